/*
 * Fits the shared archive-list rules to clients by giving them the CLIENT_ prefix, KV_CLIENT_TABLE
 * and the client wording. One column table feeds both the query's fields and the list of stored
 * names, so the two stay in step. The captions are shared state: building the list arrays hands
 * the caption setter to the layout step, and the check messages copy the captions when they are
 * composed. Build the arrays before making the checks, or renew the messages afterwards.
 */
#include "ClientListRulesUnit.h"

#include "ArchiveListRulesUnit.h"
#include "CodeTreeFunUnit.h"
#include "GridCanvasUnit.h"
#include "KVFindFormUnit.h"
#include "FieldsUnit.h"
#include "KVQueryUnit.h"
#include "ListWindowStepsUnit.h"
#include "SharedState.h"
#include "UpdateSqlUnit.h"

namespace {
const QString Prefix = QStringLiteral("CLIENT_");

// The stored columns of a client row, as the query binds them.
struct TClientColumn {
    const char* Name;
    TFieldType Type;
    int Size;
};
// The order here is the order in which fields are added and names are listed. Text columns carry a
// length, date and float columns 0.
const TClientColumn ClientColumns[] = {
    {"STATUS", ftString, 10},          {"CLIENT_REGION_ID", ftString, 16},   {"CLIENT_RECORD_ID", ftString, 16},
    {"CLIENT_ID", ftString, 20},       {"CLIENT_NAME", ftString, 50},        {"CLIENT_RELATION_NAME", ftString, 20},
    {"CLIENT_PHONE", ftString, 60},    {"CLIENT_PHONE_NEW", ftString, 80},   {"CLIENT_ADD", ftString, 160},
    {"CLIENT_EMPLOYEE_NAME", ftString, 20}, {"CLIENT_DATE_FIELD1", ftDate, 0}, {"CLIENT_DATE_FIELD2", ftDate, 0},
    {"CLIENT_DATE_FIELD3", ftDate, 0}, {"CLIENT_TEXT_FIELD1", ftString, 50}, {"CLIENT_TEXT_FIELD2", ftString, 50},
    {"CLIENT_TEXT_FIELD3", ftString, 50}, {"CLIENT_TEXT_FIELD4", ftString, 50}, {"CLIENT_TEXT_FIELD5", ftString, 50},
    {"CLIENT_TEXT_FIELD6", ftString, 160}, {"CLIENT_TEXT_NOTE", ftString, 160}, {"CLIENT_NUMBER_FIELD1", ftFloat, 0},
    {"CLIENT_NUMBER_FIELD2", ftFloat, 0}, {"CLIENT_NUMBER_FIELD3", ftFloat, 0}, {"VERIFY_NAME", ftString, 20},
    {"VERIFY_DATE", ftDate, 0},        {"EDIT_NAME", ftString, 20},          {"EDIT_DATE", ftDate, 0},
    {"CREATE_NAME", ftString, 20},     {"CREATE_DATE", ftDate, 0},
};

}  // namespace

QStringList ClientStoredColumns() {
    QStringList names;
    for (const auto& c : ClientColumns)
        names << QString::fromLatin1(c.Name);
    return names;
}

void SetClientStatements(TUpdateSQL* Update, const QStringList& Names) {
    SetArchiveStatements(Update, QStringLiteral("KV_CLIENT_TABLE"), Prefix, Names);
}

void BindClientListQuery(TKVQuery* Query, TDataSet* Regions) {
    for (const auto& c : ClientColumns)
        Query->AddField(QString::fromLatin1(c.Name), c.Type, c.Size);
    // The looked-up region name is not in ClientColumns, so statements built from
    // ClientStoredColumns leave it out.
    AddRegionLookup(Query, Prefix, Regions);
}

void SetClientFieldCaption(const QString& FieldName, const QString& Caption) {
    static QString* const texts[] = {&ClientTextField1Caption, &ClientTextField2Caption, &ClientTextField3Caption,
                                     &ClientTextField4Caption, &ClientTextField5Caption, &ClientTextField6Caption};
    if (FieldName == QLatin1String("CLIENT_ID"))
        ClientIDCaption = Caption;
    else if (FieldName == QLatin1String("CLIENT_NAME"))
        ClientNameCaption = Caption;
    // The number in the field name is one above the index: CLIENT_TEXT_FIELD3 matches at i = 2 and
    // sets ClientTextField3Caption. The bound must equal the length of texts. An unknown name
    // changes no caption.
    for (int i = 0; i < 6; ++i)
        if (FieldName == QStringLiteral("CLIENT_TEXT_FIELD%1").arg(i + 1))
            *texts[i] = Caption;
}

void BuildClientListArrays(TDataSet* Layout, TListFieldArrays& Arrays, bool DateDescending) {
    Arrays.Clear();
    AddStatusAndRegionColumns(Arrays, Prefix, QStringLiteral("客户区域"));
    TListLayoutOptions options;
    options.DateSortDescending = DateDescending;
    // CLIENT_KIND_NAME is sorted by CLIENT_KIND_ID; an empty answer names no substitute for the
    // other fields.
    options.SortFieldOf = [](const QString& Field) {
        return Field == QLatin1String("CLIENT_KIND_NAME") ? QStringLiteral("CLIENT_KIND_ID") : QString();
    };
    options.SetCaption = SetClientFieldCaption;
    // Without a layout the list still gets its fixed columns, and the captions keep their earlier
    // values.
    if (Layout)
        AppendLayoutEntries(Layout, Arrays, options);
    // Runs after the layout entries are in and before the trailing columns are added, so the
    // trailing ones are not among the columns it receives.
    MarkArchiveColumns(*Arrays.Columns, Prefix, 0);
    AddArchiveTrailingColumns(Arrays, Prefix);
}

TCheckDataArray MakeClientChecks() {
    TCheckDataArray checks = MakeArchiveChecks(Prefix, QStringLiteral("KV_CLIENT_TABLE"));
    SetClientCheckMessages(checks);
    return checks;
}

void SetClientCheckMessages(TCheckDataArray& Checks) {
    // Relies on the order of the checks, number at 0 and name at 1, and on at least two entries
    // being present. The text is a copy, so a later caption change needs another call.
    Checks[0].Message = ClientIDCaption + QStringLiteral("重复");
    Checks[1].Message = ClientNameCaption + QStringLiteral("重复,是否保存");
}

QString ClientListStatement(const QString& FindCondition, const QString& RegionCode, int Level) {
    QString filter;
    // At Level 0 RegionCode is ignored and the filter stays empty, leaving FindCondition alone to
    // narrow the list.
    if (Level > 0)
        BuildClientRegionFilter(RegionCode, Level, QString(), filter);
    return BuildListStatement(ClientSelectHead, FindCondition, filter.trimmed(), QString());
}

QString ClientEditorRefusal(TClientEditorButton Button, const TClientTreeState& State) {
    return ArchiveEditorRefusal(QStringLiteral("客户"), Button, State);
}

QString ClientMoveRefusal(const QString& RegionCode, const QString& Status) {
    return ArchiveMoveRefusal(QStringLiteral("客户"), RegionCode, Status);
}

QString ClientPhoneSearchText(const QString& Phone) { return ArchivePhoneSearchText(Phone); }

void SetUpClientQuery(TKVQuery* Query, TCheckDataArrayRef& Checks, TInsertDataArrayRef& Inserts,
                      TEditDataArrayRef& Edits) {
    SetUpArchiveQuery(Query, QStringLiteral("KV_CLIENT_TABLE"), MakeClientChecks(), Checks, Inserts, Edits);
}

void SetUpClientFindDialog(TFindFormDialog* Dialog, TKVQuery* Query) {
    SetUpArchiveFindDialog(Dialog, Query, QStringLiteral("客户资料"), QStringLiteral("KV_CLIENT_TABLE"));
}

TInsertDataArray ClientInsertDefaults(bool AutoNumber) {
    TInsertDataArray items = ArchiveInsertDefaults(Prefix);
    // Appended last, so the positions of the shared defaults are the same with and without
    // AutoNumber.
    if (AutoNumber)
        items.push_back(MakeInsertItem("CLIENT_ID", "Y", {}, 10));
    return items;
}

TEditDataArray ClientEditStamps() { return ArchiveEditStamps(); }

void DrawUnverifiedClientRow(TField* Field, TCanvas* Canvas, TColor Background, TColor HighlightText) {
    DrawUnverifiedRow(Field, Canvas, Background, HighlightText);
}

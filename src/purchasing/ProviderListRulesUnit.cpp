/*
 * Defines the provider list as data and applies it to the queries, grids and statements its
 * callers pass in. Two column tables, one for stored columns and one for running totals, feed the
 * query fields, update statements and insert defaults. BindProviderListQuery has to give a query
 * its fields before BuildProviderColumns and OrderProviderFields can match layout rows against
 * them. Much of the work goes to the archive helpers, called with the PROVIDER_ prefix and the
 * provider table, and only the provider's own parts are added here. Deleting, moving and posting
 * totals also involve the payment and purchase tables or change the database directly. The caption
 * globals are shared state, refilled at each column build.
 */
#include "ProviderListRulesUnit.h"

#include "ArchiveListRulesUnit.h"
#include "AttachmentStoreUnit.h"
#include "CodeTreeFunUnit.h"
#include "DatabaseUnit.h"
#include "FieldsUnit.h"
#include "GridCanvasUnit.h"
#include "KVFindFormUnit.h"
#include "KVFunUnit.h"
#include "KVQueryUnit.h"
#include "ListWindowStepsUnit.h"
#include "MoneyFunUnit.h"
#include "SharedState.h"
#include "UpdateSqlUnit.h"

namespace {
const QString Unverified = QStringLiteral("未审核");
const QString Prefix = QStringLiteral("PROVIDER_");

struct TProviderColumn {
    const char* Name;
    TFieldType Type;
    int Size;
};
// The order matters: it is the order in which BindProviderListQuery adds the fields, so STATUS and
// PROVIDER_REGION_ID come first, ahead of position 2 where OrderProviderFields starts placing.
// Date and float columns carry size 0.
const TProviderColumn StoredColumns[] = {
    {"STATUS", ftString, 10},
    {"PROVIDER_REGION_ID", ftString, 16},
    {"PROVIDER_RECORD_ID", ftString, 16},
    {"PROVIDER_ID", ftString, 20},
    {"PROVIDER_NAME", ftString, 50},
    {"PROVIDER_RELATION_NAME", ftString, 20},
    {"PROVIDER_PHONE", ftString, 60},
    {"PROVIDER_PHONE_NEW", ftString, 80},
    {"PROVIDER_ADD", ftString, 160},
    {"PROVIDER_EMPLOYEE_NAME", ftString, 20},
    {"PROVIDER_DATE_FIELD1", ftDate, 0},
    {"PROVIDER_DATE_FIELD2", ftDate, 0},
    {"PROVIDER_DATE_FIELD3", ftDate, 0},
    {"PROVIDER_DATE_FIELD4", ftDate, 0},
    {"PROVIDER_TEXT_FIELD1", ftString, 50},
    {"PROVIDER_TEXT_FIELD2", ftString, 50},
    {"PROVIDER_TEXT_FIELD3", ftString, 50},
    {"PROVIDER_TEXT_FIELD4", ftString, 50},
    {"PROVIDER_TEXT_FIELD5", ftString, 50},
    {"PROVIDER_TEXT_FIELD6", ftString, 160},
    {"PROVIDER_TEXT_FIELD7", ftString, 50},
    {"PROVIDER_TEXT_FIELD8", ftString, 50},
    {"PROVIDER_TEXT_FIELD9", ftString, 50},
    {"PROVIDER_TEXT_FIELD10", ftString, 50},
    {"PROVIDER_TEXT_FIELD11", ftString, 50},
    {"PROVIDER_TEXT_FIELD12", ftString, 50},
    {"PROVIDER_TEXT_NOTE", ftString, 160},
    {"PROVIDER_NUMBER_FIELD1", ftFloat, 0},
    {"PROVIDER_NUMBER_FIELD2", ftFloat, 0},
    {"PROVIDER_NUMBER_FIELD3", ftFloat, 0},
    {"PROVIDER_NUMBER_FIELD4", ftFloat, 0},
    {"PROVIDER_NUMBER_FIELD5", ftFloat, 0},
    {"PROVIDER_NUMBER_FIELD6", ftFloat, 0},
    {"VERIFY_NAME", ftString, 20},
    {"VERIFY_DATE", ftDate, 0},
    {"EDIT_NAME", ftString, 20},
    {"EDIT_DATE", ftDate, 0},
    {"CREATE_NAME", ftString, 20},
    {"CREATE_DATE", ftDate, 0},
};
// Kept apart from StoredColumns so that statements built from ProviderStoredColumns() do not name
// the totals; such a save cannot write an old total over one PostProviderTotals has changed
// meanwhile. BuildProviderColumns pairs these with its captions by index and counts on the one
// non-money total being first.
const char* const TotalColumns[] = {"PROVIDER_STOCK_NUMBER", "PROVIDER_STOCK_MONEY", "PROVIDER_PAY_MONEY",
                                    "PROVIDER_OWE_MONEY"};

QString Text(TDataSet* Set, const char* Name) { return Set->FieldByName(QString::fromLatin1(Name))->AsString(); }

// The caption global of each provider field the layout captions.
const std::pair<const char*, QString*> CaptionGlobals[] = {
    {"PROVIDER_ID", &ProviderIDCaption},
    {"PROVIDER_NAME", &ProviderNameCaption},
    {"PROVIDER_PHONE", &ProviderPhoneCaption},
    {"PROVIDER_ADD", &ProviderAddCaption},
    {"PROVIDER_RELATION_NAME", &ProviderRelationNameCaption},
    {"PROVIDER_TEXT_FIELD1", &ProviderTextField1Caption},
    {"PROVIDER_TEXT_FIELD2", &ProviderTextField2Caption},
    {"PROVIDER_TEXT_FIELD3", &ProviderTextField3Caption},
    {"PROVIDER_TEXT_FIELD4", &ProviderTextField4Caption},
    {"PROVIDER_TEXT_FIELD5", &ProviderTextField5Caption},
    {"PROVIDER_TEXT_FIELD6", &ProviderTextField6Caption},
    {"PROVIDER_TEXT_NOTE", &ProviderTextNoteCaption},
    {"PROVIDER_DATE_FIELD1", &ProviderDateField1Caption},
    {"PROVIDER_DATE_FIELD2", &ProviderDateField2Caption},
    {"PROVIDER_DATE_FIELD3", &ProviderDateField3Caption},
    {"PROVIDER_NUMBER_FIELD1", &ProviderNumberField1Caption},
    {"PROVIDER_NUMBER_FIELD2", &ProviderNumberField2Caption},
    {"PROVIDER_NUMBER_FIELD3", &ProviderNumberField3Caption},
};

}  // namespace

const TNodeTable& ProviderRegionTable() {
    static const TNodeTable table{QStringLiteral("KV_PROVIDER_REGION_TABLE"), QStringLiteral("PROVIDER_REGION_ID"),
                                  QStringLiteral("PROVIDER_REGION_NAME")};
    return table;
}

// A field without an entry in CaptionGlobals is ignored: PROVIDER_DATE_FIELD4, for example, is a
// stored column but has no caption global, so its caption is dropped here.
void SetProviderFieldCaption(const QString& FieldName, const QString& Caption) {
    for (const auto& [field, global] : CaptionGlobals)
        if (FieldName == QLatin1String(field))
            *global = Caption;
}

void ClearProviderFieldCaptions() {
    for (const auto& entry : CaptionGlobals)
        entry.second->clear();
}

QStringList ProviderStoredColumns() {
    QStringList names;
    for (const auto& c : StoredColumns)
        names << QString::fromLatin1(c.Name);
    return names;
}

QStringList ProviderTotalColumns() {
    QStringList names;
    for (const char* c : TotalColumns)
        names << QString::fromLatin1(c);
    return names;
}

// The columns a verification writes. Statements made from this list leave the rest of the provider
// row alone.
QStringList ProviderStatusColumns() {
    return {QStringLiteral("STATUS"), QStringLiteral("VERIFY_NAME"), QStringLiteral("VERIFY_DATE")};
}

void SetProviderStatements(TUpdateSQL* Update, const QStringList& Names) {
    SetArchiveStatements(Update, QStringLiteral("KV_PROVIDER_TABLE"), Prefix, Names);
}

// Totals are added behind the stored columns, and OrderProviderFields later pulls them forward.
// The region name is not a column of the provider table but is looked up in Regions.
void BindProviderListQuery(TKVQuery* Query, TDataSet* Regions) {
    for (const auto& c : StoredColumns)
        Query->AddField(QString::fromLatin1(c.Name), c.Type, c.Size);
    for (const char* c : TotalColumns)
        Query->AddField(QString::fromLatin1(c), ftFloat, 0);
    AddRegionLookup(Query, Prefix, Regions);
}

void BuildProviderColumns(TDataSet* Layout, const TDataSet* Query, TListFieldArrays& Arrays, bool DateDescending) {
    Arrays.Clear();
    // Without this, a field that is no longer in the layout would keep its caption from the
    // previous build.
    ClearProviderFieldCaptions();
    AddStatusAndRegionColumns(Arrays, Prefix, QStringLiteral("厂商区域"));
    // Taken after the status and region columns, so that MarkArchiveColumns is told where the
    // layout's entries begin.
    const size_t first = Arrays.Columns->size();
    TListLayoutOptions options;
    options.DateSortDescending = DateDescending;
    options.SetCaption = SetProviderFieldCaption;
    // With no Query every layout field is accepted; otherwise a layout row whose field the query
    // lacks gets no column.
    options.Accepts = [Query](const QString& Field) { return !Query || Query->FindField(Field); };
    // A missing or closed layout is no error: the list then has just the fixed columns, with the
    // captions left empty.
    if (Layout && Layout->Active())
        AppendLayoutEntries(Layout, Arrays, options);
    MarkArchiveColumns(*Arrays.Columns, Prefix, first);
    Arrays.AddColumn({}, {}, {}, false, false, true);
    const QString totalCaptions[] = {QStringLiteral("采购次数"), QStringLiteral("采购金额"), QStringLiteral("已付金额"),
                                     QStringLiteral("未付金额")};
    for (int i = 0; i < 4; ++i) {
        TFieldsData& total = Arrays.AddColumn(QString::fromLatin1(TotalColumns[i]), totalCaptions[i],
                                              QStringLiteral("N"), true, false, true);
        total.FindType = QStringLiteral("T");
        total.Footer = QStringLiteral("@Sum");
        // Index 0 is the number of purchases, a plain count; indexes 1 to 3 are amounts.
        total.Money = i > 0;
    }
    AddArchiveTrailingColumns(Arrays, Prefix);
}

// The query is closed even when the layout is missing or inactive and nothing gets reordered, so
// the caller has to open it again. The walk leaves Layout at its end.
void OrderProviderFields(TKVQuery* Query, TDataSet* Layout) {
    Query->CloseQuery();
    if (!Layout || !Layout->Active())
        return;
    int position = 2;
    int beforeNote = -1;
    for (Layout->First(); !Layout->Eof(); Layout->Next()) {
        const QString name = Text(Layout, "FIELD_NAME");
        TField* field = Query->FindField(name);
        if (!field)
            continue;
        // The position advances only for fields that were found, so skipped layout rows leave no
        // gap. The cap keeps the index within the query's fields.
        const int at = std::min(position++, Query->FieldCount() - 1);
        // With the note as the third field found, at is 4 and beforeNote is 3, the index of the
        // field just ahead of the note. Without a note row it stays -1 and the totals are not
        // moved.
        if (name == QLatin1String("PROVIDER_TEXT_NOTE"))
            beforeNote = at - 1;
        field->SetIndex(at);
    }
    if (beforeNote < 0)
        return;
    // Every total goes to the same index, so one brought from further back lands in front of those
    // placed before it: the owed money ends up first and the purchase count last.
    for (const char* total : TotalColumns)
        Query->FieldByName(QString::fromLatin1(total))->SetIndex(beforeNote);
}

TCheckDataArray MakeProviderChecks() {
    TCheckDataArray checks = MakeArchiveChecks(Prefix, QStringLiteral("KV_PROVIDER_TABLE"));
    // Relies on the order MakeArchiveChecks returns: number check first, name check second. The
    // second text asks whether to save anyway. Further checks keep the messages they came with.
    checks[0].Message = QStringLiteral("厂商编号重复");
    checks[1].Message = QStringLiteral("厂商名称重复,是否保存");
    return checks;
}

void SetUpProviderQuery(TKVQuery* Query, TCheckDataArrayRef& Checks, TInsertDataArrayRef& Inserts,
                        TEditDataArrayRef& Edits) {
    Query->SetDatabaseName(MainDatabaseName);
    SetUpArchiveQuery(Query, QStringLiteral("KV_PROVIDER_TABLE"), MakeProviderChecks(), Checks, Inserts, Edits);
    Query->SetStatusEditValue(Unverified);
}

void SetUpProviderFindDialog(TFindFormDialog* Dialog, TKVQuery* Query) {
    SetUpArchiveFindDialog(Dialog, Query, QStringLiteral("厂商资料"), QStringLiteral("KV_PROVIDER_TABLE"));
}

TInsertDataArray ProviderInsertDefaults(bool AutoNumber) {
    TInsertDataArray items = ArchiveInsertDefaults(Prefix);
    for (const char* total : TotalColumns)
        items.push_back(MakeInsertItem(total, "A", QStringLiteral("0")));
    // Without AutoNumber no numbering item is added here, which leaves the provider number to be
    // entered.
    if (AutoNumber)
        items.push_back(MakeInsertItem("PROVIDER_ID", "Y", {}, 10));
    return items;
}

TEditDataArray ProviderEditStamps() { return ArchiveEditStamps(); }

// A Level of 0 or less means no region restriction, and RegionCode is then ignored. The order
// passed on is empty, so a caller that wants sorted rows has to add it.
QString ProviderListStatement(const QString& FindCondition, const QString& RegionCode, int Level) {
    QString filter;
    if (Level > 0)
        BuildProviderRegionFilter(RegionCode, Level, QString(), filter);
    return BuildListStatement(ProviderSelectHead, FindCondition, filter.trimmed(), QString());
}

QString ProviderEditorRefusal(TProviderEditorButton Button, const TProviderTreeState& State) {
    return ArchiveEditorRefusal(QStringLiteral("厂商"), Button, State);
}

QString ProviderMoveRefusal(const QString& RegionCode, const QString& Status) {
    return ArchiveMoveRefusal(QStringLiteral("厂商"), RegionCode, Status);
}

// Payments are counted first, so a provider with both payments and bills gets PaymentText, and the
// bill table is queried only when there are no payments. The table name comes from the literals
// below, while the record id is bound as a parameter.
QString ProviderDeleteRefusal(const QString& RecordID, const QString& PaymentText) {
    const TSqlParams id = {{QStringLiteral("ID"), Variant(RecordID)}};
    const auto count = [&](const char* table) {
        Variant v;
        GetSqlValueParam(
            QStringLiteral("SELECT COUNT(PROVIDER_RECORD_ID) FROM %1 WHERE PROVIDER_RECORD_ID = :ID").arg(QLatin1String(table)),
            id, v);
        return v.AsFloat();
    };
    if (count("KV_STOCK_PAY_MONEY_TABLE") > 0)
        return PaymentText;
    if (count("KV_STOCK_MASTER_TABLE") > 0)
        return ProviderBillRefusal;
    return {};
}

void GuardProviderDelete(TDataSet* DataSet, TAttachmentSweep& Sweep, const QString& PaymentText) {
    const QString id = DataSet->FieldByName(QStringLiteral("PROVIDER_RECORD_ID"))->AsString();
    const QString refusal = ProviderDeleteRefusal(id, PaymentText);
    if (!refusal.isEmpty()) {
        ShowWarning(refusal);
        // Abort raises a silent exception that stops the delete, which is why the warning has to
        // come before it.
        Abort();
    }
    // Must follow the refusal check, or a refused delete would already have lost its attachments.
    // A failed sweep stops the delete, so the provider row stays.
    if (!Sweep.SweepOwner(id))
        Abort();
}

// Payments and purchase bills carry their own copy of the region id, so all three tables have to
// change together. The transaction is opened on MainDatabaseName, the database SetUpProviderQuery
// gives the query.
void MoveProviderRegion(TKVQuery* Query, const QString& Region) {
    const QString id = Query->FieldByName(QStringLiteral("PROVIDER_RECORD_ID"))->AsString();
    TKVTransaction transaction(MainDatabaseName);
    try {
        Query->InternalChange = true;
        Query->EditRecord();
        Query->FieldByName(QStringLiteral("PROVIDER_REGION_ID"))->SetAsString(Region);
        Query->InternalChange = true;
        Query->SaveRecord();
        Query->InternalChange = false;
        // A failed save is read from this flag. Going on would move the bills and payments while
        // the provider stayed in its old region; Abort leads into the handler below instead.
        if (!Query->Succeeded)
            Abort();  // the save told the user why
        const TSqlParams params = {{QStringLiteral("REGION"), Variant(Region)}, {QStringLiteral("ID"), Variant(id)}};
        for (const char* table : {"KV_STOCK_PAY_MONEY_TABLE", "KV_STOCK_MASTER_TABLE"})
            ExecParamSql(QStringLiteral("UPDATE %1 SET PROVIDER_REGION_ID = :REGION WHERE PROVIDER_RECORD_ID = :ID")
                             .arg(QLatin1String(table)),
                         params);
        transaction.Commit();
    } catch (...) {
        // The exception may have come while the flag was still set, and leaving it on would affect
        // later edits of the same query.
        Query->InternalChange = false;
        transaction.Rollback();
        // A failure in the later updates comes after the save, when there may be no edit left to
        // cancel.
        if (Query->State() == dsEdit)
            Query->CancelRecord();
        throw;
    }
}

QString ProviderPhoneSearchText(const QString& Phone) { return ArchivePhoneSearchText(Phone); }

void DrawProviderRow(TField* Field, TCanvas* Canvas) {
    DrawUnverifiedRow(Field, Canvas, UnverifiedProviderColor, UnverifiedProviderColor);
    // A selected cell keeps its highlight colours. Drawing the unverified colours first lets the
    // owing font apply on top of them.
    if (!Field || !Field->DataSet() || Canvas->Brush->Color == clHighlight)
        return;
    TField* owed = Field->DataSet()->FindField(QStringLiteral("PROVIDER_OWE_MONEY"));
    // Any non-zero balance counts, so an overpaid provider with a negative amount is coloured too.
    if (owed && MoneyTextToFloat(owed->AsString()) != 0)
        Canvas->Font->Color = OwingProviderColor;
}

// The additions happen inside one UPDATE, so postings from several users add up instead of
// overwriting each other. The owed money is recomputed from the totals, not incremented: with 1000
// purchased and 300 paid, a bill of 200 gives (1000 + 200) - (300 + 0) = 900. It is set before the
// two totals it reads, which stays right even on a database that evaluates SET from left to right.
// An unknown record id changes nothing.
void PostProviderTotals(const QString& RecordID, double Count, double StockMoney, double PayMoney) {
    ExecParamSql(QStringLiteral("UPDATE KV_PROVIDER_TABLE SET"
                                " PROVIDER_STOCK_NUMBER = COALESCE(PROVIDER_STOCK_NUMBER, 0) + :N,"
                                " PROVIDER_OWE_MONEY = (COALESCE(PROVIDER_STOCK_MONEY, 0) + :S) -"
                                " (COALESCE(PROVIDER_PAY_MONEY, 0) + :P),"
                                " PROVIDER_STOCK_MONEY = COALESCE(PROVIDER_STOCK_MONEY, 0) + :S,"
                                " PROVIDER_PAY_MONEY = COALESCE(PROVIDER_PAY_MONEY, 0) + :P"
                                " WHERE PROVIDER_RECORD_ID = :ID"),
                 {{QStringLiteral("N"), Variant(Count)},
                  {QStringLiteral("S"), Variant(StockMoney)},
                  {QStringLiteral("P"), Variant(PayMoney)},
                  {QStringLiteral("ID"), Variant(RecordID)}});
}

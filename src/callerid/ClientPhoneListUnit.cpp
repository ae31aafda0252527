/*
 * Turns the call-record layout into the call log's columns, print fields and sort keys, and
 * supplies the statements and row actions that work on the log's query. The columns grow in one
 * set of parallel arrays: fixed entries, layout entries, adjustments, stamps, then a cut to the
 * maximum, so the steps depend on their order. Building them also sets the caption globals that
 * the call editor's value lists read. The row actions work on the query's current record: a status
 * change goes through whatever statements are installed, while a region move cancels its own
 * pending edit when the write fails.
 */
#include "ClientPhoneListUnit.h"

#include <algorithm>

#include "CallRulesUnit.h"
#include "DataSetUnit.h"
#include "ExceptionTextsUnit.h"
#include "FieldsUnit.h"
#include "KVQueryUnit.h"
#include "ListFieldArraysUnit.h"
#include "ModalDialogUnit.h"
#include "SetStatusFormUnit.h"
#include "SharedState.h"
#include "SysUtilsUnit.h"
#include "UpdateSqlUnit.h"

namespace {

const QString C = QStringLiteral("C");
const QString D = QStringLiteral("D");
const QString T = QStringLiteral("T");

bool Editing(TDataSet* Query) { return Query->State() == dsEdit || Query->State() == dsInsert; }

// Does nothing outside edit or insert state. When CancelRecord throws, the plain Cancel is tried,
// so a failed CancelRecord does not by itself leave the row pending; an exception from Cancel
// reaches the caller.
void CancelPending(TKVQuery* Query) {
    if (!Editing(Query))
        return;
    try {
        Query->CancelRecord();
    } catch (...) {
        Query->Cancel();
    }
}

// The fixed leading entries: status, number, call time and the hidden call date.
void AddLeadingColumns(TListFieldArrays& Arrays) {
    TFieldsData& status = Arrays.AddColumn(QStringLiteral("STATUS"), QStringLiteral("状态"), C, true, true, true);
    status.DisplayWidth = 8;
    status.FindType = QStringLiteral("B");
    status.FindParam = CallOpenStatus + QLatin1Char(';') + CallHandledStatus;
    status.Footer = QStringLiteral("合计");
    TFieldsData& number =
        Arrays.AddColumn(QStringLiteral("PHONE_NUMBER"), QStringLiteral("来电号码"), C, true, false, true);
    number.DisplayWidth = 8;
    number.FindType = T;
    number.Footer = QStringLiteral("@Count");
    Arrays.AddColumn(QStringLiteral("PHONE_DATE_TIME"), QStringLiteral("来电时间"), C, true, false, true).DisplayWidth =
        8;
    TFieldsData& date = Arrays.AddColumn(QStringLiteral("PHONE_DATE"), QStringLiteral("来电日期"), D, false, false, true);
    date.DisplayWidth = 8;
    date.FindType = D;
}

// The region name right after the client name; the client phone found through the phone picker.
void AdjustLayoutEntries(TListFieldArrays& Arrays, size_t First) {
    TFieldsDataArray& columns = *Arrays.Columns;
    for (size_t i = First; i < columns.size(); ++i)
        if (columns[i].FieldName == QLatin1String("CLIENT_PHONE"))
            columns[i].FindType = QStringLiteral("BS");
    for (size_t i = First; i < columns.size(); ++i) {
        if (columns[i].FieldName != QLatin1String("CLIENT_NAME"))
            continue;
        TFieldsData region;
        region.FieldName = QStringLiteral("CLIENT_REGION_NAME");
        region.Caption = QStringLiteral("客户区域");
        region.DataType = C;
        region.FindType = QStringLiteral("BS");
        // Columns and Print are parallel, so the region goes in at the same index in both. With
        // four leading entries, a CLIENT_NAME in the first layout row sits at index 4 and the
        // region lands at 5. Print must already hold at least i + 1 entries.
        columns.insert(columns.begin() + static_cast<std::ptrdiff_t>(i) + 1, region);
        Arrays.Print.insert(Arrays.Print.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                            {region.FieldName, region.Caption, QStringLiteral("M"), true, true});
        return;
    }
}

void AddTrailingColumns(TListFieldArrays& Arrays) {
    const std::pair<const char*, const char*> stamps[] = {
        {"VERIFY_NAME", "审核人员"}, {"VERIFY_DATE", "审核日期"}, {"CREATE_NAME", "建档人员"},
        {"CREATE_DATE", "建档日期"}, {"EDIT_NAME", "修改人员"},   {"EDIT_DATE", "修改日期"},
    };
    for (const auto& [field, caption] : stamps) {
        const QString name = QString::fromLatin1(field);
        // The suffix picks the type: VERIFY_DATE gets D as data type and find type, VERIFY_NAME
        // gets C and T.
        const bool date = name.endsWith(QLatin1String("_DATE"));
        Arrays.AddColumn(name, QString::fromUtf8(caption), date ? D : C, true, false, true).FindType = date ? D : T;
    }
    Arrays.AddColumn(QStringLiteral("PHONE_ID"), QStringLiteral("纪录编号"), C, true, true, false);
    for (const char* hidden : {"CLIENT_REGION_ID", "CLIENT_PHONE_NEW"})
        Arrays.AddColumn(QString::fromLatin1(hidden), QString::fromLatin1(hidden), C, false, false, false);
}

}  // namespace

void KeepCallFieldCaption(const QString& FieldName, const QString& Caption) {
    QString* captions[] = {&PhoneTextField1Caption, &PhoneTextField2Caption, &PhoneTextField3Caption,
                           &PhoneTextField4Caption, &PhoneTextField5Caption, &PhoneTextField6Caption};
    // PHONE_TEXT_FIELD3 matches at n = 3 and writes captions[2]; a name other than these six and
    // CLIENT_NAME changes nothing.
    for (int n = 1; n <= 6; ++n)
        if (FieldName == QStringLiteral("PHONE_TEXT_FIELD%1").arg(n))
            *captions[n - 1] = Caption;
    if (FieldName == QLatin1String("CLIENT_NAME"))
        ClientNameCaption = Caption;
}

TCallListColumns ResetCallColumns(TDataSet* Layout, bool DateSortDescending) {
    TListFieldArrays arrays;
    AddLeadingColumns(arrays);
    const size_t first = arrays.Columns->size();
    TListLayoutOptions options;
    options.DateSortDescending = DateSortDescending;
    options.SetCaption = KeepCallFieldCaption;
    AppendLayoutEntries(Layout, arrays, options);
    AdjustLayoutEntries(arrays, first);
    AddTrailingColumns(arrays);
    // The cut falls on the end of the list. Four leading entries, nine trailing ones and the
    // region leave room for 24 layout rows out of 38; a 25th pushes out CLIENT_PHONE_NEW, the last
    // entry added, and further rows push out those before it.
    if (arrays.Columns->size() > static_cast<size_t>(CallListColumnCount))
        arrays.Columns->resize(CallListColumnCount);
    if (arrays.Print.size() > static_cast<size_t>(CallListColumnCount))
        arrays.Print.resize(CallListColumnCount);
    return {*arrays.Columns, arrays.Print, arrays.SortCaptions, arrays.SortFields};
}

const QStringList& ClientPhoneQueryFields() {
    static const QStringList fields = {
        "STATUS",           "PHONE_ID",           "PHONE_NUMBER",        "PHONE_DATE_TIME",     "CLIENT_NAME",
        "CLIENT_RELATION_NAME", "CLIENT_PHONE",   "CLIENT_REGION_NAME",  "CLIENT_ADD",          "PHONE_DATE_FIELD1",
        "PHONE_DATE_FIELD2", "PHONE_DATE_FIELD3", "PHONE_TEXT_FIELD1",   "PHONE_TEXT_FIELD2",   "PHONE_TEXT_FIELD3",
        "PHONE_TEXT_FIELD4", "PHONE_TEXT_FIELD5", "PHONE_TEXT_FIELD6",   "PHONE_TEXT_NOTE",     "PHONE_NUMBER_FIELD1",
        "PHONE_NUMBER_FIELD2", "PHONE_NUMBER_FIELD3", "VERIFY_NAME",     "PHONE_DATE",          "PHONE_TIME",
        "VERIFY_DATE",      "EDIT_NAME",          "EDIT_DATE",           "CREATE_NAME",         "CREATE_DATE",
        "CLIENT_REGION_ID", "CLIENT_PHONE_NEW"};
    return fields;
}

void OrderCallFields(TDataSet* Query, TDataSet* Layout) {
    for (int i = 1; i < Query->FieldCount(); ++i)
        Query->Fields(i)->SetVisible(false);
    OrderQueryFieldsBySlot(Query, Layout, 6);
    // Runs after the ordering, so these four show whatever the layout chose; a name the query
    // lacks is skipped.
    for (const char* name : {"CLIENT_NAME", "CREATE_DATE", "EDIT_NAME", "EDIT_DATE"})
        if (TField* field = Query->FindField(QString::fromLatin1(name)))
            field->SetVisible(true);
}

const QStringList& ClientPhoneRebuildShownFields() {
    static const QStringList fields = {"STATUS",      "CLIENT_NAME", "CREATE_NAME", "VERIFY_DATE",
                                       "VERIFY_NAME", "CREATE_DATE", "EDIT_NAME",   "EDIT_DATE"};
    return fields;
}

QString ClientPhoneStatement(const QString& FindCondition, const QString& Order) {
    return BuildListStatement(ClientPhoneSelectHead, FindCondition, QString(), Order);
}

bool CallListAsksSortOrder(const QStringList& SortCaptions) { return SortCaptions.size() >= 2; }

void SetCallStatusUpdateSql(TUpdateSQL* Update) {
    SetCallUpdateSql(Update);
    // Set after SetCallUpdateSql, so that this narrow update is the one that stands.
    Update->ModifySQL().SetText(
        QStringLiteral("update KV_CLIENT_PHONE_TABLE\nset\n  STATUS = :STATUS,\n  VERIFY_NAME = :VERIFY_NAME,\n"
                       "  VERIFY_DATE = :VERIFY_DATE\nwhere\n"
                       "  PHONE_ID = :OLD_PHONE_ID AND PHONE_NUMBER IS :OLD_PHONE_NUMBER"));
}

void ChooseCallStatus(TComponent* Owner, const QString& Current, QString& Chosen) {
    // Cleared first, so a closed dialog cannot hand back a value left over from an earlier call.
    Chosen.clear();
    auto* chooser = CreateForm<TSetStatusForm>(Owner);
    for (const QString& status : {CallOpenStatus, CallHandledStatus, CallCancelledStatus})
        chooser->KVComboBox1->Items().Add(status);
    chooser->CurrentStatus = Current;
    ExecuteDialog(chooser, [&] { Chosen = chooser->KVComboBox1->Text(); });
}

void VerifyCurrentCall(TComponent* Owner, TKVQuery* Query) {
    const QString current = Query->FieldByName(QStringLiteral("STATUS"))->AsString();
    QString chosen;
    ChooseCallStatus(Owner, current, chosen);
    // Nothing is stored for an empty or unchanged choice. A caller that wants only the status
    // columns written must have installed SetCallStatusUpdateSql beforehand.
    if (!chosen.isEmpty() && chosen != current)
        Query->VerifyRecord(chosen);
}

bool MoveCallToRegion(TKVQuery* Query, const QString& Code) {
    // The destructor lowers the flag on each way out: success, refusal, error, or an exception
    // thrown while cancelling.
    struct TEndChange {
        TKVQuery* Query;
        ~TEndChange() { Query->InternalChange = false; }
    } end{Query};
    try {
        Query->InternalChange = true;
        Query->EditRecord();
        Query->FieldByName(QStringLiteral("CLIENT_REGION_ID"))->SetAsString(Code);
        // Raised again so that SaveRecord starts with the flag set even if the edit or the field
        // write has lowered it.
        Query->InternalChange = true;
        Query->SaveRecord();
    } catch (const EAbort&) {
        // a refusal: the query has shown its message
        CancelPending(Query);
        return false;
    } catch (const std::exception& e) {
        // The edit is cancelled before the error is handled, so the row is not still pending while
        // a message is open.
        CancelPending(Query);
        HandleAppException(e);
        return false;
    }
    // SaveRecord can return without throwing and still not have stored the row, so success needs
    // both the Succeeded flag and a query that has left edit state.
    if (Query->Succeeded && !Editing(Query))
        return true;
    CancelPending(Query);  // the write was not stored; the query has said why
    return false;
}

/*
 * Keeps the rules that payment windows share over one payment table: the statements and fields of
 * the query, the defaults and checks of a new row, the columns and print fields of the list, its
 * SQL, deletion, find values and printing. SetUpPaymentQuery prepares a query and
 * GivePaymentArrays hands it what PaymentQueryArrays made. BuildPaymentFieldArrays turns the saved
 * layout into columns and, on the way, fills the shared caption strings. PaymentQueryArrays and
 * PickPaymentFindValue read those captions, so the layout should be processed before them if its
 * wording is to appear.
 */
#include "PaymentListRulesUnit.h"

#include "AttachmentStoreUnit.h"
#include "DataSetUnit.h"
#include "FieldLayoutKindUnit.h"
#include "FieldLayoutTableUnit.h"
#include "ProviderFieldLayoutUnit.h"
#include "FieldsUnit.h"
#include "FindValuePickerUnit.h"
#include "GridFooterValueUnit.h"
#include "HeldMessagesUnit.h"
#include "SysUtilsUnit.h"
#include "KVFunUnit.h"
#include "KVQueryUnit.h"
#include "MoneyFunUnit.h"
#include "SelectPrintTableFormUnit.h"
#include "SharedState.h"
#include "SysOptionsUnit.h"
#include "UpdateSqlUnit.h"

namespace {
const QString Table = QStringLiteral("KV_STOCK_PAY_MONEY_TABLE");
// The OLD_ parameters carry the key as it was before the edit. The provider id is part of the key
// and can itself be changed, so matching on the new value would miss the stored row.
const QString KeyWhere = QStringLiteral(" WHERE PROVIDER_RECORD_ID = :OLD_PROVIDER_RECORD_ID"
                                        " AND STOCK_PAY_RECORD_ID = :OLD_STOCK_PAY_RECORD_ID");

// Turns {STATUS, VERIFY_NAME} into "STATUS = :STATUS, VERIFY_NAME = :VERIFY_NAME"; a single arg
// call fills both %1 places.
QString SetList(const QStringList& columns) {
    QStringList sets;
    for (const QString& c : columns)
        sets << QStringLiteral("%1 = :%1").arg(c);
    return sets.join(QStringLiteral(", "));
}

TInsertData Item(const char* field, const char* kind, const QString& value = {}, int length = 0) {
    TInsertData item;
    item.FieldName = QString::fromLatin1(field);
    item.Caption = item.FieldName;
    item.Kind = QString::fromLatin1(kind);
    item.Value = value;
    item.Length = length;
    return item;
}

// Builds a check on one field, in two forms. With duplicate true it is marked as a duplicate test
// to be made before saving; with false it is a lookup of an existing record, and the field is also
// named in FillFields.
TCheckData Check(const char* prefix, const char* field, const QString& message, bool duplicate) {
    TCheckData check;
    check.SqlPrefix = QString::fromLatin1(prefix);
    const QString name = QString::fromLatin1(field);
    check.Pairs[0] = {name, name, {}, {}, QStringLiteral("C")};
    check.Message = message;
    check.IsDuplicateCheck = duplicate;
    check.CheckInPreSave = duplicate;
    check.TriggerField = name;
    if (!duplicate)
        check.FillFields = name;
    return check;
}

QString Text(TDataSet* Set, const char* Name) { return Set->FieldByName(QString::fromLatin1(Name))->AsString(); }

// Called back for layout entries by way of TListLayoutOptions. Fields without a shared caption are
// ignored; STOCK_PAY_TEXT_FIELD3 matches at n = 3 and writes spare[2].
void SetPaymentCaption(const QString& field, const QString& caption) {
    if (field == QLatin1String("STOCK_PAY_ID"))
        StockPayIDCaption = caption;
    else if (field == QLatin1String("STOCK_PAY_DATE"))
        StockPayDateCaption = caption;
    QString* spare[] = {&StockPayTextField1Caption, &StockPayTextField2Caption, &StockPayTextField3Caption,
                        &StockPayTextField4Caption};
    for (int n = 1; n <= 4; ++n)
        if (field == QStringLiteral("STOCK_PAY_TEXT_FIELD%1").arg(n))
            *spare[n - 1] = caption;
}

// Size is the text length of a string field and 0 for dates and numbers.
struct TPaymentField {
    const char* Name;
    TFieldType Type;
    int Size;
};
// The persistent fields in their design order: the payment's first columns, the provider's, the rest.
const TPaymentField PaymentFields[] = {
    {"STATUS", ftString, 10},          {"STOCK_PAY_ID", ftString, 20},          {"STOCK_PAY_DATE", ftDate, 0},
    {"PROVIDER_ID", ftString, 20},     {"PROVIDER_NAME", ftString, 50},         {"STOCK_PAY_MONEY", ftFloat, 0},
    {"PROVIDER_PHONE", ftString, 60},  {"PROVIDER_ADD", ftString, 160},         {"PROVIDER_RELATION_NAME", ftString, 20},
    {"PROVIDER_RECORD_ID", ftString, 16}, {"STOCK_PAY_RECORD_ID", ftString, 16}, {"BILL_RECORD_ID", ftString, 16},
    {"PROVIDER_REGION_ID", ftString, 16}, {"STOCK_PAY_EMPLOYEE_NAME", ftString, 20},
    {"STOCK_PAY_DATE_FIELD1", ftDate, 0}, {"STOCK_PAY_DATE_FIELD2", ftDate, 0},
    {"STOCK_PAY_TEXT_FIELD1", ftString, 50}, {"STOCK_PAY_TEXT_FIELD2", ftString, 50},
    {"STOCK_PAY_TEXT_FIELD3", ftString, 50}, {"STOCK_PAY_TEXT_FIELD4", ftString, 50},
    {"STOCK_PAY_TEXT_NOTE", ftString, 160}, {"STOCK_PAY_NUMBER_FIELD1", ftFloat, 0},
    {"STOCK_PAY_NUMBER_FIELD2", ftFloat, 0}, {"STOCK_PAY_NUMBER_FIELD3", ftFloat, 0},
    {"VERIFY_NAME", ftString, 20},     {"VERIFY_DATE", ftDate, 0},              {"EDIT_NAME", ftString, 20},
    {"EDIT_DATE", ftDate, 0},          {"CREATE_NAME", ftString, 20},           {"CREATE_DATE", ftDate, 0},
};

}  // namespace

// The columns written to the payment table, in the order used for both halves of the INSERT.
// PROVIDER_ID, PROVIDER_NAME and the provider's phone, address and contact are fields of the query
// but are left out here, so saving a payment does not write them.
const QStringList& PaymentColumns() {
    static const QStringList columns = {
        "PROVIDER_RECORD_ID",    "STOCK_PAY_RECORD_ID",     "STOCK_PAY_ID",            "BILL_RECORD_ID",
        "PROVIDER_REGION_ID",    "STOCK_PAY_DATE",          "STOCK_PAY_MONEY",         "STOCK_PAY_EMPLOYEE_NAME",
        "STOCK_PAY_DATE_FIELD1", "STOCK_PAY_DATE_FIELD2",   "STOCK_PAY_TEXT_FIELD1",   "STOCK_PAY_TEXT_FIELD2",
        "STOCK_PAY_TEXT_FIELD3", "STOCK_PAY_TEXT_FIELD4",   "STOCK_PAY_TEXT_NOTE",     "STOCK_PAY_NUMBER_FIELD1",
        "STOCK_PAY_NUMBER_FIELD2", "STOCK_PAY_NUMBER_FIELD3", "STATUS",                "VERIFY_NAME",
        "VERIFY_DATE",           "EDIT_NAME",               "EDIT_DATE",               "CREATE_NAME",
        "CREATE_DATE"};
    return columns;
}

const QStringList& PaymentStampFields() {
    static const QStringList fields = {"VERIFY_NAME", "VERIFY_DATE", "CREATE_NAME", "CREATE_DATE", "EDIT_NAME",
                                       "EDIT_DATE"};
    return fields;
}

void SetUpPaymentQuery(TKVQuery& Query, TUpdateSQL& UpdateSQL1, TUpdateSQL& UpStatus, TDataSet* Regions) {
    const QStringList& columns = PaymentColumns();
    // Built from the same list in the same order as the column names, so the two sides of the
    // INSERT match position by position.
    QStringList params;
    for (const QString& c : columns)
        params << QLatin1Char(':') + c;
    UpdateSQL1.ModifySQL().SetText(QStringLiteral("UPDATE %1 SET %2").arg(Table, SetList(columns)) + KeyWhere);
    UpdateSQL1.InsertSQL().SetText(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                       .arg(Table, columns.join(QStringLiteral(", ")), params.join(QStringLiteral(", "))));
    UpdateSQL1.DeleteSQL().SetText(QStringLiteral("DELETE FROM %1").arg(Table) + KeyWhere);
    // Verification writes the key, the status and the two verify stamps, so it leaves the amount
    // and the other payment columns as stored.
    UpStatus.ModifySQL().SetText(
        QStringLiteral("UPDATE %1 SET %2").arg(Table, SetList({"PROVIDER_RECORD_ID", "STOCK_PAY_RECORD_ID", "STATUS",
                                                              "VERIFY_NAME", "VERIFY_DATE"})) +
        KeyWhere);
    // Copies the finished texts, so it must follow the statements built above.
    UpStatus.InsertSQL().SetText(UpdateSQL1.InsertSQL().Text());
    UpStatus.DeleteSQL().SetText(UpdateSQL1.DeleteSQL().Text());

    Query.SetDatabaseName(MainDatabaseName);
    Query.SetCachedUpdates(true);
    Query.SetRequestLive(true);
    Query.SetUpdateObject(&UpdateSQL1);
    Query.SetTableName(Table);
    // Fields already present are kept, so a query prepared earlier does not get a second field of
    // the same name. The region, refund and status value below are guarded in the same way.
    for (const TPaymentField& f : PaymentFields)
        if (!Query.FindField(QString::fromLatin1(f.Name)))
            Query.AddField(QString::fromLatin1(f.Name), f.Type, f.Size);
    Query.ActiveStatus = true;
    if (!Query.StatusEditValues().contains(QStringLiteral("未审核")))
        Query.SetStatusEditValue(QStringLiteral("未审核"));

    TField* region = Query.FindField(QStringLiteral("PROVIDER_REGION_NAME"));
    if (!region)
        region = Query.AddField(QStringLiteral("PROVIDER_REGION_NAME"), ftString, 20, fkLookup);
    // Set on an existing field as well, so Regions can be replaced by calling this again. The
    // row's region id is looked up in Regions to give the name, which is not stored with the
    // payment.
    region->SetKeyFields(QStringLiteral("PROVIDER_REGION_ID"));
    region->SetLookupDataSet(Regions);
    region->SetLookupKeyFields(QStringLiteral("PROVIDER_REGION_ID"));
    region->SetLookupResultField(QStringLiteral("PROVIDER_REGION_NAME"));
    if (!Query.FindField(QStringLiteral("STOCK_RETURN_MONEY")))
        Query.AddField(QStringLiteral("STOCK_RETURN_MONEY"), ftFloat, 0, fkCalculated);
    // The refund is worked out from the amount whenever fields are calculated and has no column in
    // the table.
    Query.OnCalcFields = [](TDataSet* ds) {
        ds->FieldByName(QStringLiteral("STOCK_RETURN_MONEY"))
            ->SetAsFloat(PaymentReturnMoney(ds->FieldByName(QStringLiteral("STOCK_PAY_MONEY"))->AsString()));
    };
    const auto refresh = [](TDataSet*) { RefreshCurrentDate(); };
    Query.BeforeInsert = refresh;
    Query.BeforeEdit = refresh;
}

TPaymentArrays PaymentQueryArrays(bool AutoNumber) {
    TPaymentArrays arrays;
    arrays.Inserts = std::make_shared<TInsertDataArray>(TInsertDataArray{
        Item("STOCK_PAY_RECORD_ID", "T", {}, 12), Item("CREATE_NAME", "A", CurrentUserName),
        Item("CREATE_DATE", "A", CurrentDateText), Item("STOCK_PAY_DATE", "A", CurrentDateText),
        Item("STATUS", "A", QStringLiteral("未审核"))});
    // The generated number and its duplicate check below go together. With AutoNumber there are
    // six defaults and three checks; without it there are five and two, and a payment number is
    // not tested for duplicates here.
    if (AutoNumber)
        arrays.Inserts->push_back(Item("STOCK_PAY_ID", "Y", {}, 10));
    arrays.Checks = std::make_shared<TCheckDataArray>();
    arrays.Checks->push_back(Check("SELECT PROVIDER_RECORD_ID FROM KV_PROVIDER_TABLE WHERE ", "PROVIDER_RECORD_ID",
                                   QStringLiteral("没有该厂商编号和厂商名称的厂商资料,错误的厂商编号或厂商名称"), false));
    // The message uses the layout's caption for the payment number, read at this moment, and falls
    // back to a fixed text when there is none.
    if (AutoNumber)
        arrays.Checks->push_back(
            Check("SELECT STOCK_PAY_ID FROM KV_STOCK_PAY_MONEY_TABLE WHERE ", "STOCK_PAY_ID",
                  StockPayIDCaption.isEmpty() ? QStringLiteral("付款编号重复") : StockPayIDCaption + QStringLiteral("重复"),
                  true));
    arrays.Checks->push_back(Check("SELECT STOCK_PAY_RECORD_ID FROM KV_STOCK_PAY_MONEY_TABLE WHERE ",
                                   "STOCK_PAY_RECORD_ID", QStringLiteral("纪录编号重复"), true));
    arrays.Edits = std::make_shared<TEditDataArray>(
        TEditDataArray{{QStringLiteral("EDIT_NAME"), {}, CurrentUserName}, {QStringLiteral("EDIT_DATE"), {}, CurrentDateText}});
    return arrays;
}

void GivePaymentArrays(TKVQuery& Query, const TPaymentArrays& Arrays) {
    Query.SetInsertData(Arrays.Inserts);
    Query.SetCheckData(Arrays.Checks);
    Query.SetEditData(Arrays.Edits);
}

// A negative payment is a refund and keeps its sign: "-120.5" gives -120.5, while "300" and zero
// give 0.
double PaymentReturnMoney(const QString& Money) {
    const double money = MoneyTextToFloat(Money);
    return money < 0 ? money : 0;
}

// The two caption parameters hide the shared strings of the same names. An empty one drops that
// provider column from the list.
void BuildPaymentFieldArrays(TDataSet* Layout, const QString& ProviderIDCaption, const QString& ProviderNameCaption,
                             TListFieldArrays& Arrays) {
    Arrays.Clear();
    // SetPaymentCaption writes just the fields the layout contains, so without clearing first, a
    // caption from an earlier layout would remain for a field that is now gone.
    for (QString* caption : {&StockPayIDCaption, &StockPayDateCaption, &StockPayTextField1Caption,
                             &StockPayTextField2Caption, &StockPayTextField3Caption, &StockPayTextField4Caption})
        caption->clear();
    // Added ahead of the empty test, so a list without a layout still has its status column.
    AddStatusColumn(Arrays).TableAlias = QStringLiteral("A");
    if (Layout->IsEmpty()) {
        for (TPrintFields& p : Arrays.Print)
            p.DataSetName = QStringLiteral("D");
        return;
    }
    TListLayoutOptions options;
    options.DateSortDescending = DateSortDescending;
    options.SetCaption = SetPaymentCaption;
    AppendLayoutEntries(Layout, Arrays, options);
    TFieldsDataArray& columns = *Arrays.Columns;
    // Runs before the provider columns are inserted, as those need a different alias or none.
    for (TFieldsData& c : columns)
        c.TableAlias = QStringLiteral("A");
    const auto money = std::find_if(columns.begin(), columns.end(),
                                    [](const TFieldsData& c) { return c.FieldName == QLatin1String("STOCK_PAY_MONEY"); });
    // The provider and refund entries hang on the amount; a layout without it gets neither.
    if (money != columns.end()) {
        // Must come before the insertion below, which may invalidate the iterator.
        if (FinancialFormat)
            PaymentMoneyLook(*money);
        std::vector<TFieldsData> providers;
        const auto provider = [&](const char* field, const QString& caption, int width, bool visible, bool find) {
            TFieldsData entry;
            entry.FieldName = QString::fromLatin1(field);
            entry.Caption = caption;
            entry.DisplayWidth = width;
            entry.DataType = QStringLiteral("C");
            entry.Visible = visible;
            if (find) {
                // Searchable provider columns get alias B. The region name is added without a find
                // type or alias, because the query resolves it by lookup.
                entry.FindType = QStringLiteral("T");
                entry.TableAlias = QStringLiteral("B");
            }
            providers.push_back(entry);
        };
        if (!ProviderIDCaption.isEmpty())
            provider("PROVIDER_ID", ProviderIDCaption, 20, false, true);
        if (!ProviderNameCaption.isEmpty())
            provider("PROVIDER_NAME", ProviderNameCaption, 30, true, true);
        provider("PROVIDER_REGION_NAME", QStringLiteral("厂商区域"), 20, false, false);
        columns.insert(money + 1, providers.begin(), providers.end());
        // With both captions given, the print order becomes amount, refund, provider id, provider
        // name, region.
        std::vector<TPrintFields> printed = {{QStringLiteral("STOCK_RETURN_MONEY"), QStringLiteral("退款金额"), {}, true, true}};
        for (const TFieldsData& p : providers)
            printed.push_back({p.FieldName, p.Caption, {}, true, true});
        const auto at = std::find_if(Arrays.Print.begin(), Arrays.Print.end(), [](const TPrintFields& p) {
            return p.FieldName == QLatin1String("STOCK_PAY_MONEY");
        });
        // Relies on the amount having a print entry whenever it has a column.
        Arrays.Print.insert(at + 1, printed.begin(), printed.end());
    }
    AppendStampColumns(Arrays, true, QStringLiteral("D"));
    // The stamp columns were appended after the first alias pass and need their own.
    for (TFieldsData& c : columns)
        if (PaymentStampFields().contains(c.FieldName))
            c.TableAlias = QStringLiteral("A");
    // Left to the end so that it also covers the entries inserted next to the amount.
    for (TPrintFields& p : Arrays.Print)
        p.DataSetName = QStringLiteral("D");
}

void ArrangePaymentFields(TDataSet* Query, TDataSet* Layout) {
    // Starts at 1, so field 0 keeps its visibility; in a query that SetUpPaymentQuery filled from
    // nothing, that field is STATUS.
    for (int i = 1; i < Query->FieldCount(); ++i)
        Query->Fields(i)->SetVisible(false);
    if (TField* status = Query->FindField(QStringLiteral("STATUS")))
        status->SetIndex(0);
    // Slots are counted from 1 because STATUS has just taken index 0.
    OrderQueryFieldsBySlot(Query, Layout, 1);
    bool hasDate = false;
    // Reads the layout through to its end and leaves its cursor there.
    for (Layout->First(); !Layout->Eof(); Layout->Next())
        hasDate = hasDate || Text(Layout, "FIELD_NAME") == QLatin1String("STOCK_PAY_DATE");
    // The provider fields follow the payment date: with the date at index 2 the targets are 3 and
    // 4. If the layout has no date they are 0 and 1.
    int at = 0;
    if (hasDate)
        at = Query->FieldByName(QStringLiteral("STOCK_PAY_DATE"))->Index() + 1;
    const auto place = [&](const char* name) {
        if (TField* f = Query->FindField(QString::fromLatin1(name))) {
            // Held to the last valid index, since the date may already stand at the end. The
            // target advances just for a field that exists.
            f->SetIndex(std::min(at, Query->FieldCount() - 1));
            ++at;
        }
    };
    place("PROVIDER_NAME");
    place("PROVIDER_ID");
    // The first loop hid the stamps, so they are shown again once the order is settled.
    for (const QString& name : QStringList{"STATUS"} + PaymentStampFields())
        if (TField* f = Query->FindField(name))
            f->SetVisible(true);
}

// Conditions are joined with AND, so PaymentJoinSql must already contain a WHERE clause. Order is
// appended as it is and has to bring its own leading space and keywords; an empty argument adds
// nothing.
QString PaymentListSql(const QString& FindCondition, const QString& RegionFilter, const QString& Order) {
    QString sql = PaymentJoinSql;
    if (!FindCondition.isEmpty())
        sql += QStringLiteral(" AND ") + FindCondition;
    if (!RegionFilter.isEmpty())
        sql += QStringLiteral(" AND ") + RegionFilter;
    return sql + Order;
}

const std::vector<TLayoutRow>& PaymentListProviderLayoutRows() {
    // The initializer lambda runs on the first call, and the returned reference stays valid for
    // the rest of the program.
    static const std::vector<TLayoutRow> rows = [] {
        const QString S = QStringLiteral("String"), T = QStringLiteral("T"), DT = QStringLiteral("DT"),
                      Y = QStringLiteral("是");
        return std::vector<TLayoutRow>{
            {"PROVIDER_ID", "厂商编号", S, 20, 13, T, Y, 1},
            {"PROVIDER_NAME", "厂商名称", S, 50, 30, T, Y, 2},
            {"PROVIDER_REGION_NAME", "厂商区域", S, 20, 20, T, {}, 3},
            {"PROVIDER_RELATION_NAME", "联系人员", S, 20, 20, T, {}, 4},
            {"PROVIDER_PHONE", "联系电话", S, 60, 20, T, {}, 5},
            {"PROVIDER_TEXT_FIELD4", "邮编", S, 50, 10, T, {}, 6},
            {"PROVIDER_TEXT_FIELD1", "厂商类别", S, 50, 20, DT, Y, 7},
            {"PROVIDER_EMPLOYEE_NAME", "主管员工", S, 20, 20, DT, Y, 8},
            {"PROVIDER_ADD", "厂商地址", S, 120, 60, DT, Y, 21},
            {"PROVIDER_TEXT_NOTE", "厂商备注", S, 160, 80, T, {}, 26},
        };
    }();
    return rows;
}

bool FillEmptyProviderLayout() {
    return FillEmptyLayoutTable(ProviderFieldLayout(), PaymentListProviderLayoutRows());
}

// Meant to run before the payment row is deleted: when the sweep reports failure, Abort leaves by
// an exception and the delete does not go ahead.
void SweepPaymentDocuments(TDataSet* Payment, TAttachmentSweep& Sweep) {
    if (!Sweep.SweepOrphans(Payment->FieldByName(QStringLiteral("STOCK_PAY_RECORD_ID"))->AsString()))
        Abort();
}

// A closed query aborts the caller's operation, while an empty one returns quietly because there
// is nothing to delete.
void DeletePayment(TKVQuery* Query, TUpdateSQL* UpdateSQL1, TAttachmentSweep& Sweep) {
    if (!Query->GetActive())
        Abort();
    if (Query->IsEmpty())
        return;
    Query->SetUpdateObject(UpdateSQL1);
    // Declared before the delete so that it is in force until the function ends, also when the
    // delete throws.
    THeldMessages held;
    DeleteOwnerRecord(Query, Sweep);
}

// Returns false for a field without a picker here, leaving the caller to handle it. True means a
// picker was run, not that a value was chosen.
bool PickPaymentFindValue(QString& Value, QString& ID, const QString& FieldName,
                          const std::function<TSelectEmployeeForm*()>& Employees) {
    static void (*const spare[])(QString&, QString&, const QString&) = {PickStockPayTextField1, PickStockPayTextField2,
                                                                       PickStockPayTextField3, PickStockPayTextField4};
    // Parallel to the pickers above: STOCK_PAY_TEXT_FIELD2 uses entry 1 of both. The pointers let
    // each call see the present caption.
    const QString* captions[] = {&StockPayTextField1Caption, &StockPayTextField2Caption, &StockPayTextField3Caption,
                                 &StockPayTextField4Caption};
    for (int n = 1; n <= 4; ++n)
        if (FieldName == QStringLiteral("STOCK_PAY_TEXT_FIELD%1").arg(n)) {
            spare[n - 1](Value, ID, *captions[n - 1]);
            return true;
        }
    if (FieldName != QLatin1String("STOCK_PAY_EMPLOYEE_NAME"))
        return false;
    // Employees is called for this field alone, so the employee form is not requested for the
    // others.
    PickEmployeeName(Employees(), Value, ID);
    return true;
}

void PrintPaymentList(TKVQuery* Query, TKVNDBGrid* Grid, const TPrintFieldsArray& Print, const QString& PrintIndex,
                      const QString& Title, const QString& ReportName) {
    if (!Query->GetActive() || Query->IsEmpty())
        return;
    TPrintFieldsArray excel;
    // Refund fields are kept out of the Excel columns, while the full Print list still goes to the
    // report.
    for (const TPrintFields& f : Print)
        if (!f.FieldName.contains(QStringLiteral("RETURN_MONEY")))
            excel.push_back(f);
    auto* chooser = CreateForm<TSelectPrintTableForm>(nullptr);
    // One field list serves both the columns and the footer, which keeps the totals under their
    // own columns.
    const TExcelFieldArray fields = ExcelFieldsOf(excel);
    SetUpListPrint(chooser, {PrintIndex, Title, Print, Query, ReportName, fields});
    chooser->ExcelFooter = GridExcelFooter(Grid, fields);
    chooser->PrintDataSet = Query;
    RunTemplateChooser(chooser, Query);
}

// Overwrites the layout's type, width and footer for the amount. BuildPaymentFieldArrays applies
// it just when FinancialFormat is on; otherwise the layout's settings stand.
void PaymentMoneyLook(TFieldsData& Entry) {
    Entry.DataType = QStringLiteral("N");
    Entry.FindType = QStringLiteral("T");
    Entry.Footer = QStringLiteral("@Sum");
    Entry.Money = true;
    Entry.Digits = 11;
    Entry.DisplayWidth = 21;
}

#include "SellBillRecordsUnit.h"

#include <QDate>
#include <memory>

#include "BillQuerySetUpUnit.h"
#include "KVFunUnit.h"
#include "KVQueryUnit.h"
#include "MoneyFunUnit.h"
#include "NumberLengthsUnit.h"
#include "SharedState.h"
#include "SysOptionsUnit.h"
#include "SysUtilsUnit.h"
#include "UpdateSqlUnit.h"

namespace {

const QString HeaderTable = QStringLiteral("KV_SELL_MASTER_TABLE");
const QString LineTable = QStringLiteral("KV_SELL_DETAIL_TABLE");
const QString ReservationTable = QStringLiteral("KV_SELL_MASTER_ID_TABLE");

// Stored column and its display field, in the order of the calculation.
const std::pair<const char*, const char*> HeaderDisplayPairs[] = {
    {"BILL_SELL_MONEY", "NBILL_SELL_MONEY"},
    {"BILL_SELL_KICKBACK_MONEY", "NBILL_SELL_KICKBACK_MONEY"},
    {"BILL_SELL_SHOULD_MONEY", "NBILL_SELL_SHOULD_MONEY"},
    {"BILL_SELL_PAPER_NUMBER", "NBILL_SELL_PAPER_NUMBER"},
    {"BILL_SELL_PAY_MONEY", "NBILL_SELL_PAY_MONEY"},
    {"BILL_SELL_OWE_MONEY", "NBILL_SELL_OWE_MONEY"},
};
const char* const HeaderEmptyDisplays[] = {"NBILL_SELL_COST_MONEY"};
const std::pair<const char*, const char*> LineDisplayPairs[] = {
    {"DETAIL_SELL_NUMBER", "NDETAIL_SELL_NUMBER"},
    {"DETAIL_SELL_MONEY", "NDETAIL_SELL_MONEY"},
    {"DETAIL_SEKICKBACK_MONEY", "NDETAIL_SELL_KICKBACK_MONEY"},
    {"DETAIL_SELL_SHOULD_MONEY", "NDETAIL_SELL_SHOULD_MONEY"},
    {"DETAIL_SELL_PAPER_NUMBER", "NDETAIL_SELL_PAPER_NUMBER"},
};

QString Rounded(int decimals, const QString& rule, double value) {
    QString text;
    RoundByRule(decimals, rule, text, value);
    return text;
}

// The period-number kind and length of a bill number by BillNumberPeriod.
TInsertData PeriodNumberItem(int period) {
    const QString kind = period == 1 ? QStringLiteral("M") : period == 2 ? QStringLiteral("Y") : QStringLiteral("D");
    return BillInsertItem(QStringLiteral("BILL_ID"), kind, {}, SellBillNumberLength(period));
}

TCheckData BillNumberCheck() {
    return BillDuplicateCheck(QStringLiteral("SELECT BILL_ID FROM KV_SELL_MASTER_TABLE WHERE "), QStringLiteral("BILL_ID"),
                     QStringLiteral("单据编号重复"), false);
}

TCheckData RecordIdCheck() {
    return BillDuplicateCheck(QStringLiteral("SELECT BILL_RECORD_ID FROM KV_SELL_MASTER_TABLE WHERE "),
                     QStringLiteral("BILL_RECORD_ID"), QStringLiteral("纪录编号重复"), true);
}

// Display field := the sign rule of the stored column; an empty column of a delivery stays empty.
void CalcDisplay(TDataSet& dataSet, const QString& billType, const char* stored, const char* display) {
    TField* source = dataSet.FieldByName(QString::fromLatin1(stored));
    TField* target = dataSet.FieldByName(QString::fromLatin1(display));
    if (billType == SellBillTypeReturn)
        target->SetAsFloat(SellDisplayValue(billType, source->AsString()));
    else
        target->SetAsString(source->AsString());
}

}  // namespace

const QStringList& SellHeaderColumns() {
    static const QStringList columns = {
        "BILL_RECORD_ID", "BILL_ID", "BILL_TYPE", "STATUS", "BILL_DATE", "CLIENT_REGION_ID", "CLIENT_NAME",
        "CLIENT_RELATION_NAME", "CLIENT_PHONE", "CLIENT_PHONE_NEW", "CLIENT_ADD", "BILL_SELL_COST_MONEY",
        "BILL_SELL_MONEY", "BILL_SELL_KICKBACK_MONEY", "BILL_SELL_SHOULD_MONEY", "BILL_SELL_PAY_MONEY",
        "BILL_SELL_OWE_MONEY", "BILL_SELL_PAPER_NUMBER", "BILL_PAY_PAPER_NUMBER", "BILL_OWE_PAPER_NUMBER",
        "BILL_EMPLOYEE_NAME", "BILL_TEXT_FIELD1", "BILL_TEXT_FIELD2", "BILL_TEXT_FIELD3", "BILL_TEXT_FIELD4",
        "BILL_TEXT_FIELD5", "BILL_TEXT_FIELD6", "BILL_TEXT_NOTE", "BILL_DATE_FIELD1", "BILL_DATE_FIELD2",
        "BILL_NUMBER_FIELD1", "BILL_NUMBER_FIELD2", "VERIFY_NAME", "VERIFY_DATE", "EDIT_NAME", "EDIT_DATE",
        "CREATE_NAME", "CREATE_DATE"};
    return columns;
}

const QStringList& SellLineColumns() {
    static const QStringList columns = {
        "BILL_RECORD_ID", "DETAIL_RECORD_ID", "ENDPRODUCT_TYPE_ID", "ENDPRODUCT_ID", "ENDPRODUCT_NAME",
        "ENDPRODUCT_UNIT", "ENDPRODUCT_PAPER_NUMBER", "DETAIL_SELL_COST_PRICE", "DETAIL_SELL_NUMBER",
        "DETAIL_SELL_PRICE", "DETAIL_SELL_MONEY", "DETAIL_SEKICKBACK_MONEY", "DETAIL_SELL_SHOULD_MONEY",
        "DETAIL_SELL_PAPER_NUMBER", "SELL_TEXT_FIELD1", "SELL_TEXT_FIELD2", "SELL_NOTE", "SELL_DATE_FIELD1",
        "SELL_DATE_FIELD2", "SELL_NUMBER_FIELD1", "SELL_NUMBER_FIELD2", "EDIT_NAME", "EDIT_DATE", "CREATE_NAME",
        "CREATE_DATE"};
    return columns;
}

const QStringList& SellReservationColumns() {
    static const QStringList columns = {"BILL_RECORD_ID", "BILL_ID", "CREATE_NAME", "CREATE_DATE"};
    return columns;
}

QString SellPhoneSearchText(TSellHeaderVariant Variant, const QString& Phone, const QString& CallingNumber) {
    const QString blank = QStringLiteral(" ");
    if (Variant == TSellHeaderVariant::CallerList) return blank + Phone + blank + CallingNumber + blank;
    return blank + Phone + blank;
}

TSellOwing SellOwingColumns(const QString& Status, const QString& ShouldMoney, const QString& PayMoney,
                            const QString& SellPaper, const QString& PayPaper, int Decimals, const QString& Rule) {
    TSellOwing owing;
    owing.PayMoney = PayMoney.trimmed().isEmpty() ? QStringLiteral("0") : PayMoney;
    owing.PayPaper = PayPaper;
    if (Status == SellStatusCash) {
        owing.OweMoney = Rounded(Decimals, Rule, MoneyTextToFloat(ShouldMoney) - MoneyTextToFloat(owing.PayMoney));
        owing.OwePaper = QStringLiteral("0");
    } else if (Status == SellStatusTickets) {
        owing.OweMoney = QStringLiteral("0");
        owing.OwePaper = Rounded(Decimals, Rule, MoneyTextToFloat(SellPaper) - MoneyTextToFloat(PayPaper));
    } else {
        owing.PayMoney = QStringLiteral("0");
        owing.PayPaper = QStringLiteral("0");
        owing.OweMoney = ShouldMoney;
        owing.OwePaper = SellPaper;
    }
    return owing;
}

void ApplySellOwingRule(TDataSet& Header, int Decimals, const QString& Rule) {
    const auto text = [&](const char* name) { return Header.FieldByName(QString::fromLatin1(name))->AsString(); };
    const TSellOwing owing =
        SellOwingColumns(text("STATUS"), text("BILL_SELL_SHOULD_MONEY"), text("BILL_SELL_PAY_MONEY"),
                         text("BILL_SELL_PAPER_NUMBER"), text("BILL_PAY_PAPER_NUMBER"), Decimals, Rule);
    Header.FieldByName(QStringLiteral("BILL_SELL_PAY_MONEY"))->SetAsString(owing.PayMoney);
    Header.FieldByName(QStringLiteral("BILL_SELL_OWE_MONEY"))->SetAsString(owing.OweMoney);
    Header.FieldByName(QStringLiteral("BILL_PAY_PAPER_NUMBER"))->SetAsString(owing.PayPaper);
    Header.FieldByName(QStringLiteral("BILL_OWE_PAPER_NUMBER"))->SetAsString(owing.OwePaper);
}

TInsertDataArray SellHeaderInsertItems(TSellHeaderVariant Variant, bool AutoBillNumbering, int Period) {
    TInsertDataArray items;
    items.push_back(BillInsertItem(QStringLiteral("BILL_RECORD_ID"), QStringLiteral("T"), {}, 12, QStringLiteral("B")));
    items.push_back(BillInsertItem(QStringLiteral("STATUS"), QStringLiteral("A"), SellStatusOpen));
    items.push_back(BillInsertItem(QStringLiteral("CREATE_NAME"), QStringLiteral("A"), CurrentUserName));
    items.push_back(BillInsertItem(QStringLiteral("CREATE_DATE"), QStringLiteral("A"), CurrentDateText));
    items.push_back(BillInsertItem(QStringLiteral("BILL_DATE"), QStringLiteral("A"), CurrentDateText));
    if (!AutoBillNumbering)
        items.push_back(BillInsertItem(QStringLiteral("BILL_ID"), QStringLiteral("A"), QStringLiteral("  ")));
    else if (Variant == TSellHeaderVariant::CallerList)
        items.push_back(PeriodNumberItem(2));
    else
        items.push_back(PeriodNumberItem(Period));
    return items;
}

TCheckDataArray SellListHeaderChecks() {
    TCheckData number = BillNumberCheck();
    number.Pairs[1] = {QStringLiteral("BILL_TYPE"), QStringLiteral("BILL_TYPE"), {}, {}, QStringLiteral("C")};
    return {number, RecordIdCheck()};
}

TCheckDataArray SellEntryHeaderChecks(bool AutoBillNumbering) {
    TCheckData number = BillNumberCheck();
    number.CheckInPreSave = AutoBillNumbering;
    return {number, RecordIdCheck()};
}

TSellHeaderArrays SetUpSellHeaderQuery(TKVQuery& Query, TUpdateSQL& UpdateSQL1, TUpdateSQL& UpStatus,
                                       TDataSet* RegionQuery, const TSellHeaderOptions& Options) {
    const bool caller = Options.Variant == TSellHeaderVariant::CallerList;
    FillBillStatements(UpdateSQL1, HeaderTable, SellHeaderColumns(),
                   {QStringLiteral("BILL_RECORD_ID"), QStringLiteral("BILL_ID"), QStringLiteral("BILL_TYPE")});
    // The checkout also stores its collector and note.
    QStringList statusColumns = {"STATUS",          "BILL_SELL_PAY_MONEY", "BILL_SELL_OWE_MONEY",
                                 "BILL_PAY_PAPER_NUMBER", "BILL_OWE_PAPER_NUMBER", "BILL_TEXT_NOTE",
                                 "BILL_EMPLOYEE_NAME", "VERIFY_NAME", "VERIFY_DATE"};
    QStringList statusKeys = {"BILL_RECORD_ID", "BILL_ID", "BILL_TYPE"};
    if (caller) statusKeys.removeAll(QStringLiteral("BILL_TYPE"));
    FillBillStatements(UpStatus, HeaderTable, statusColumns, statusKeys, true);
    PrepareEditingQuery(Query, HeaderTable, UpdateSQL1);

    TSellHeaderArrays arrays;
    arrays.Inserts = std::make_shared<TInsertDataArray>(
        SellHeaderInsertItems(Options.Variant, Options.AutoBillNumbering, BillNumberPeriod));
    arrays.Edits = BillEditStamps();
    arrays.Checks = std::make_shared<TCheckDataArray>(SellListHeaderChecks());
    Query.SetInsertData(arrays.Inserts);
    Query.SetEditData(arrays.Edits);
    Query.SetCheckData(arrays.Checks);
    Query.ActiveStatus = true;
    Query.SetStatusEditValue(SellStatusOpen);

    TField* region = Query.FindField(QStringLiteral("CLIENT_REGION_NAME"));
    if (!region) region = Query.AddField(QStringLiteral("CLIENT_REGION_NAME"), ftString, 20, fkLookup);
    region->SetKeyFields(QStringLiteral("CLIENT_REGION_ID"));
    region->SetLookupDataSet(RegionQuery);
    region->SetLookupKeyFields(QStringLiteral("CLIENT_REGION_ID"));
    region->SetLookupResultField(QStringLiteral("CLIENT_REGION_NAME"));
    for (const auto& [stored, display] : HeaderDisplayPairs) AddCalculatedField(Query, QString::fromLatin1(display));
    for (const char* display : HeaderEmptyDisplays) AddCalculatedField(Query, QString::fromLatin1(display));

    Query.OnCalcFields = [](TDataSet* ds) {
        const QString type = ds->FieldByName(QStringLiteral("BILL_TYPE"))->AsString();
        for (const auto& [stored, display] : HeaderDisplayPairs) CalcDisplay(*ds, type, stored, display);
    };
    TInsertDataArray* inserts = arrays.Inserts.get();
    TEditDataArray* edits = arrays.Edits.get();
    const auto refresh = [inserts, edits, &Query](TDataSet*) {
        RefreshCurrentDate();
        RefreshStampValues(inserts, edits);
        Query.YearMonth = CurrentDateText.mid(0, 4) + CurrentDateText.mid(5, 2);
        Query.Day = CurrentDateText.mid(0, 4) + CurrentDateText.mid(5, 2) + CurrentDateText.mid(8, 2);
    };
    Query.BeforeInsert = refresh;
    Query.BeforeEdit = refresh;
    const TSellHeaderOptions options = Options;
    Query.BeforePost = [options, &Query](TDataSet* ds) {
        if (!Query.InternalChange) {
            const QString phone = ds->FieldByName(QStringLiteral("CLIENT_PHONE"))->AsString();
            ds->FieldByName(QStringLiteral("CLIENT_PHONE_NEW"))
                ->SetAsString(SellPhoneSearchText(options.Variant, phone, options.CallingNumber));
        }
        ApplySellOwingRule(*ds, options.MoneyDecimals, options.MoneyRule);
    };
    return arrays;
}

TCheckDataArray SellLineChecks(bool ProductByCode) {
    TCheckData lineNumber;
    lineNumber.SqlPrefix = QStringLiteral("SELECT DETAIL_RECORD_ID FROM KV_SELL_DETAIL_TABLE WHERE ");
    lineNumber.Pairs[0] = {QStringLiteral("DETAIL_RECORD_ID"), QStringLiteral("DETAIL_RECORD_ID"), {}, {},
                           QStringLiteral("N")};
    lineNumber.Pairs[1] = {QStringLiteral("BILL_RECORD_ID"), QStringLiteral("BILL_RECORD_ID"), {}, {},
                           QStringLiteral("C")};
    lineNumber.TriggerField = QStringLiteral("BILL_RECORD_ID");
    lineNumber.Message = QStringLiteral("记录编号重复");
    lineNumber.IsDuplicateCheck = true;
    lineNumber.NoRegenerate = true;

    TCheckData product;
    const TCheckFieldsData code = {QStringLiteral("ENDPRODUCT_ID"), QStringLiteral("ENDPRODUCT_ID"), {}, {},
                                   QStringLiteral("C")};
    const TCheckFieldsData name = {QStringLiteral("ENDPRODUCT_NAME"), QStringLiteral("ENDPRODUCT_NAME"), {}, {},
                                   QStringLiteral("C")};
    product.SqlPrefix = ProductByCode ? QStringLiteral("SELECT ENDPRODUCT_ID FROM BOM_ENDPRODUCT_TABLE WHERE ")
                                      : QStringLiteral("SELECT ENDPRODUCT_NAME FROM BOM_ENDPRODUCT_TABLE WHERE ");
    product.Pairs[0] = ProductByCode ? code : name;
    product.Pairs[1] = ProductByCode ? name : code;
    product.TriggerField = product.Pairs[0].FieldName;
    product.Message = QStringLiteral("产品库存中没有该产品资料");
    return {lineNumber, product};
}

TSellHeaderArrays SetUpSellLineQuery(TKVQuery& Lines, TUpdateSQL& UpdateSQL1, TDataSet* Header, bool ProductByCode) {
    FillBillStatements(UpdateSQL1, LineTable, SellLineColumns(),
                   {QStringLiteral("BILL_RECORD_ID"), QStringLiteral("DETAIL_RECORD_ID")});
    PrepareEditingQuery(Lines, LineTable, UpdateSQL1);

    TSellHeaderArrays arrays;
    arrays.Inserts = std::make_shared<TInsertDataArray>();
    TInsertData bill = BillInsertItem(QStringLiteral("BILL_RECORD_ID"), QStringLiteral("B"), QStringLiteral("BILL_RECORD_ID"));
    bill.DataSet = Header;
    arrays.Inserts->push_back(bill);
    arrays.Inserts->push_back(BillInsertItem(QStringLiteral("CREATE_NAME"), QStringLiteral("A"), CurrentUserName));
    arrays.Inserts->push_back(BillInsertItem(QStringLiteral("CREATE_DATE"), QStringLiteral("A"), CurrentDateText));
    arrays.Inserts->push_back(BillInsertItem(QStringLiteral("DETAIL_RECORD_ID"), QStringLiteral("C")));
    arrays.Edits = BillEditStamps();
    arrays.Checks = std::make_shared<TCheckDataArray>(SellLineChecks(ProductByCode));
    Lines.SetInsertData(arrays.Inserts);
    Lines.SetEditData(arrays.Edits);
    Lines.SetCheckData(arrays.Checks);

    AddCalculatedField(Lines, QStringLiteral("DETAIL_REAL_SELL_PRICE"));
    for (const auto& [stored, display] : LineDisplayPairs) AddCalculatedField(Lines, QString::fromLatin1(display));
    Lines.OnCalcFields = [Header](TDataSet* ds) {
        const QString type = Header && Header->Active()
                                 ? Header->FieldByName(QStringLiteral("BILL_TYPE"))->AsString()
                                 : QString();
        for (const auto& [stored, display] : LineDisplayPairs) CalcDisplay(*ds, type, stored, display);
    };
    TInsertDataArray* inserts = arrays.Inserts.get();
    TEditDataArray* edits = arrays.Edits.get();
    Lines.BeforeEdit = [inserts, edits](TDataSet*) { RefreshStampValues(inserts, edits); };
    Lines.BeforeInsert = Lines.BeforeEdit;
    return arrays;
}

void SetSellLineCounterBill(TKVQuery& Lines, const QString& BillRecordId) {
    TInsertDataArray* items = Lines.InsertData();
    if (!items) return;
    for (TInsertData& item : *items)
        if (item.FieldName == QLatin1String("DETAIL_RECORD_ID"))
            item.Where = QStringLiteral("BILL_RECORD_ID = ") + QuotedStr(BillRecordId);
}

QString SellBillLinesSql(const QString& BillRecordId) {
    return QStringLiteral("SELECT * FROM KV_SELL_DETAIL_TABLE WHERE BILL_RECORD_ID = ") + QuotedStr(BillRecordId) +
           QStringLiteral(" ORDER BY DETAIL_RECORD_ID");
}

TSellHeaderArrays SetUpSellReservationQuery(TKVQuery& QySellID, TUpdateSQL& uPSellID, int Period) {
    FillBillStatements(uPSellID, ReservationTable, SellReservationColumns(),
                   {QStringLiteral("BILL_RECORD_ID"), QStringLiteral("BILL_ID")});
    PrepareEditingQuery(QySellID, ReservationTable, uPSellID);
    TSellHeaderArrays arrays;
    arrays.Inserts = std::make_shared<TInsertDataArray>();
    arrays.Inserts->push_back(BillInsertItem(QStringLiteral("CREATE_NAME"), QStringLiteral("A"), CurrentUserName));
    arrays.Inserts->push_back(BillInsertItem(QStringLiteral("CREATE_DATE"), QStringLiteral("A"), CurrentDateText));
    arrays.Inserts->push_back(PeriodNumberItem(Period));
    arrays.Inserts->push_back(BillInsertItem(QStringLiteral("BILL_RECORD_ID"), QStringLiteral("T"), {}, 12));
    arrays.Checks = std::make_shared<TCheckDataArray>();
    arrays.Checks->push_back(BillDuplicateCheck(QStringLiteral("SELECT BILL_ID FROM KV_SELL_MASTER_ID_TABLE WHERE "),
                                       QStringLiteral("BILL_ID"), QStringLiteral("单据编号重复"), true));
    arrays.Checks->push_back(BillDuplicateCheck(QStringLiteral("SELECT BILL_RECORD_ID FROM KV_SELL_MASTER_ID_TABLE WHERE "),
                                       QStringLiteral("BILL_RECORD_ID"), QStringLiteral("纪录编号重复"), true));
    QySellID.SetInsertData(arrays.Inserts);
    QySellID.SetCheckData(arrays.Checks);
    TInsertDataArray* inserts = arrays.Inserts.get();
    QySellID.BeforeInsert = [inserts, &QySellID](TDataSet*) {
        RefreshStampValues(inserts, nullptr);
        QySellID.YearMonth = CurrentDateText.mid(0, 4) + CurrentDateText.mid(5, 2);
        QySellID.Day = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
    };
    return arrays;
}

/*
 * Prepares the queries behind a purchase bill: the checks on header and lines, the line query's
 * statements, stamps and calculated fields, and the totals kept in the header. SetUpStockLineQuery
 * comes first; SetStockLineCounterBill then ties the line counter to one bill, and
 * OpenStockBillLines reads that bill's lines. While lines are shown, each record passes through
 * CalcStockLineFields, which fills display fields and leaves stored columns alone. The totals go
 * the other way: WriteStockBillTotals sums the lines stored in the database, not those on screen,
 * so changed lines must be saved before it runs.
 */
#include "StockBillRecordsUnit.h"

#include <QWidget>
#include <cctype>
#include <charconv>
#include <cstdlib>

#include "BillQuerySetUpUnit.h"
#include "DataSetUnit.h"
#include "KVFunUnit.h"
#include "KVQueryUnit.h"
#include "MoneyFunUnit.h"
#include "PurchaseLineAmountsUnit.h"
#include "SharedState.h"
#include "SysUtilsUnit.h"
#include "UpdateSqlUnit.h"

namespace {

// Serves the generated statements only; the SELECT texts further down spell the table name out
// themselves and have to be changed along with it.
const QString LineTable = QStringLiteral("KV_STOCK_DETAIL_TABLE");

// Stored column and the field that shows it positive.
const std::pair<const char*, const char*> LineDisplayPairs[] = {
    {"DETAIL_STOCK_NUMBER", "NDETAIL_STOCK_NUMBER"},
    {"DETAIL_STOCK_MONEY", "NDETAIL_STOCK_MONEY"},
    {"DETAIL_STKICKBACK_MONEY", "NDETAIL_STOCK_KICKBACK_MONEY"},
    {"DETAIL_STOCK_SHOULD_MONEY", "NDETAIL_STOCK_SHOULD_MONEY"},
    {"DETAIL_STOCK_TAX_MONEY", "NDETAIL_STOCK_TAX_MONEY"},
    {"DETAIL_STTAX_SHOULD_MONEY", "NDETAIL_STOCK_TAX_SHOULD_MONEY"},
};

// Gives the first two members the same name and leaves the next two empty, for checks where one
// name serves on both sides.
TCheckFieldsData Pair(const char* field, const char* kind = "C") {
    return {QLatin1String(field), QLatin1String(field), {}, {}, QLatin1String(kind)};
}

}  // namespace

// These are the columns the generated statements cover, so a new stored column must be added here
// to be saved. Calculated fields such as NDETAIL_STOCK_NUMBER stay out, as the table has no such
// column.
const QStringList& StockLineColumns() {
    static const QStringList columns = {
        "BILL_RECORD_ID", "DETAIL_RECORD_ID", "ENDPRODUCT_TYPE_ID", "ENDPRODUCT_ID", "ENDPRODUCT_NAME",
        "ENDPRODUCT_UNIT", "DETAIL_STOCK_COST_PRICE", "DETAIL_STOCK_NUMBER", "DETAIL_STOCK_PRICE",
        "DETAIL_STOCK_MONEY", "DETAIL_STKICKBACK_MONEY", "DETAIL_STOCK_SHOULD_MONEY", "DETAIL_STOCK_TAX_RATE",
        "DETAIL_STOCK_TAX_MONEY", "DETAIL_STTAX_SHOULD_MONEY", "STOCK_TEXT_FIELD1", "STOCK_TEXT_FIELD2", "STOCK_NOTE",
        "STOCK_DATE_FIELD1", "STOCK_NUMBER_FIELD1", "STOCK_NUMBER_FIELD2", "EDIT_NAME", "EDIT_DATE", "CREATE_NAME",
        "CREATE_DATE"};
    return columns;
}

// Only the stock-in type itself gives 1; every other text gives -1.
double StockBillSign(const QString& BillType) { return BillType == StockBillTypeIn ? 1.0 : -1.0; }

TCheckDataArray StockHeaderChecks() {
    TCheckData number = BillDuplicateCheck(QStringLiteral("SELECT BILL_ID FROM KV_STOCK_MASTER_TABLE WHERE "),
                                           QStringLiteral("BILL_ID"), QStringLiteral("单据编号重复"), false);
    // Adds the type to the comparison, so the same bill number may occur once as a stock-in bill
    // and once as a return.
    number.Pairs[1] = Pair("BILL_TYPE");

    // This check wants a match rather than the absence of one: number and name must belong to the
    // same provider row, whose PROVIDER_RECORD_ID is then filled into the header. It is passed
    // over when empty.
    TCheckData provider;
    provider.SqlPrefix = QStringLiteral("SELECT PROVIDER_RECORD_ID FROM KV_PROVIDER_TABLE WHERE ");
    provider.Pairs[0] = Pair("PROVIDER_ID");
    provider.Pairs[1] = Pair("PROVIDER_NAME");
    provider.TriggerField = QStringLiteral("PROVIDER_ID");
    provider.Message = QStringLiteral("没有该厂商编号和厂商名称的厂商资料,错误的厂商编号或厂商名称");
    provider.SkipIfEmpty = true;
    provider.FillFields = QStringLiteral("PROVIDER_RECORD_ID");

    TCheckData record = BillDuplicateCheck(QStringLiteral("SELECT BILL_RECORD_ID FROM KV_STOCK_MASTER_TABLE WHERE "),
                                           QStringLiteral("BILL_RECORD_ID"), QStringLiteral("纪录编号重复"), true);
    return {number, provider, record};
}

// Three checks on a line: the product must exist under both its number and name, the same product
// twice in a bill is questioned, and the line number must be unique within its bill. Product is
// the control attached to the two product checks.
TCheckDataArray StockLineChecks(QWidget* Product) {
    TCheckData product;
    product.SqlPrefix = QStringLiteral("SELECT ENDPRODUCT_TYPE_ID FROM BOM_ENDPRODUCT_TABLE WHERE ");
    product.Pairs[0] = Pair("ENDPRODUCT_ID");
    product.Pairs[1] = Pair("ENDPRODUCT_NAME");
    product.TriggerField = QStringLiteral("ENDPRODUCT_ID");
    product.Message = QStringLiteral("产品资料数据库中没有此产品记录");
    product.FillFields = QStringLiteral("ENDPRODUCT_TYPE_ID");
    product.Control = Product;

    // A repeated product is allowed if the user agrees, hence AskToContinue; the line number check
    // below has no such way out.
    TCheckData twice;
    twice.SqlPrefix = QStringLiteral("SELECT BILL_RECORD_ID FROM KV_STOCK_DETAIL_TABLE WHERE ");
    twice.Pairs[0] = Pair("BILL_RECORD_ID");
    twice.Pairs[1] = Pair("ENDPRODUCT_ID");
    twice.Pairs[2] = Pair("ENDPRODUCT_NAME");
    twice.TriggerField = QStringLiteral("ENDPRODUCT_ID");
    twice.Message = QStringLiteral("已有此产品编号的产品记录，记录重复是否保存");
    twice.IsDuplicateCheck = true;
    twice.AskToContinue = true;
    twice.Control = Product;
    twice.NoRegenerate = true;

    TCheckData lineNumber;
    lineNumber.SqlPrefix = QStringLiteral("SELECT DETAIL_RECORD_ID FROM KV_STOCK_DETAIL_TABLE WHERE ");
    lineNumber.Pairs[0] = Pair("DETAIL_RECORD_ID", "N");
    lineNumber.Pairs[1] = Pair("BILL_RECORD_ID");
    lineNumber.TriggerField = QStringLiteral("DETAIL_RECORD_ID");
    lineNumber.Message = QStringLiteral("记录编号重复");
    lineNumber.IsDuplicateCheck = true;
    return {product, twice, lineNumber};
}

// Header is kept by pointer in the insert data and in the calculation handler, so it has to
// outlive Lines or the setup must be done again. Bill and line number together form the key of the
// generated statements.
void SetUpStockLineQuery(TKVQuery& Lines, TUpdateSQL& UpdateSQL1, TDataSet* Header) {
    FillBillStatements(UpdateSQL1, LineTable, StockLineColumns(),
                       {QStringLiteral("BILL_RECORD_ID"), QStringLiteral("DETAIL_RECORD_ID")});
    PrepareEditingQuery(Lines, LineTable, UpdateSQL1);
    auto inserts = std::make_shared<TInsertDataArray>();
    // The new line takes its bill number from the Header dataset, so the header record must be
    // current when a line is inserted.
    TInsertData bill = BillInsertItem(QStringLiteral("BILL_RECORD_ID"), QStringLiteral("B"), QStringLiteral("BILL_RECORD_ID"));
    bill.DataSet = Header;
    inserts->push_back(bill);
    inserts->push_back(BillInsertItem(QStringLiteral("CREATE_NAME"), QStringLiteral("A"), CurrentUserName));
    inserts->push_back(BillInsertItem(QStringLiteral("CREATE_DATE"), QStringLiteral("A"), CurrentDateText));
    inserts->push_back(BillInsertItem(QStringLiteral("DETAIL_RECORD_ID"), QStringLiteral("C")));
    TEditDataArrayRef edits = BillEditStamps();
    Lines.SetInsertData(inserts);
    Lines.SetEditData(edits);
    Lines.SetCheckData(std::make_shared<TCheckDataArray>(StockLineChecks()));

    // Only the display names are used here. The table lists both sides because two of them are not
    // simply the stored name with an N in front.
    for (const auto& [stored, display] : LineDisplayPairs) AddCalculatedField(Lines, QString::fromLatin1(display));
    AddCalculatedField(Lines, QStringLiteral("DETAIL_REAL_STOCK_PRICE"));
    AddCalculatedField(Lines, QStringLiteral("DETAIL_STOCK_KICKBACK_RATE"));
    // The bill type is looked up at each calculation, so a changed type shows at the next one.
    // With no header, a closed one or an empty one, the line counts as stock-in.
    Lines.OnCalcFields = [Header](TDataSet* ds) {
        const QString type = Header && Header->Active() && !Header->IsEmpty()
                                 ? Header->FieldByName(QStringLiteral("BILL_TYPE"))->AsString()
                                 : StockBillTypeIn;
        CalcStockLineFields(*ds, type, 1, QStringLiteral("四舍五入"));
    };
    TInsertDataArray* items = inserts.get();
    TEditDataArray* stamps = edits.get();
    // The handler holds plain pointers to the two lists, so whoever gives the query other insert
    // or edit data must replace BeforeEdit and BeforeInsert too. Refreshing before each edit or
    // insert keeps the name and date stamps from going stale.
    Lines.BeforeEdit = [items, stamps](TDataSet*) { RefreshStampValues(items, stamps); };
    Lines.BeforeInsert = Lines.BeforeEdit;
}

// Empty text gives 0. "12.5" is read whole by from_chars; "12abc" stops early there and goes to
// strtod, which returns 12, and a leading space or plus sign goes straight to strtod.
double PlainNumber(const QString& Text) {
    const QByteArray bytes = Text.toLatin1();
    double value = 0;
    const char* first = bytes.constData();
    const char* last = first + bytes.size();
    // A whole text in the point notation is read so whatever the locale; anything else as strtod
    // reads it.
    if (!bytes.isEmpty() && (std::isdigit(static_cast<unsigned char>(*first)) || *first == '-' || *first == '.')) {
        const auto [end, error] = std::from_chars(first, last, value);
        if (error == std::errc() && end == last)
            return value;
    }
    return std::strtod(first, nullptr);
}

TStockLinePayables StockLinePayables(double Money, double Discount, double TaxRate, const QString& MoneyRule) {
    // Each step reads the text the step before stored.
    TStockLinePayables p;
    RoundByRule(2, MoneyRule, p.ActualMoney, Money - Discount);
    RoundByRule(2, MoneyRule, p.Tax, TaxRate * PlainNumber(p.ActualMoney) / 100);
    RoundByRule(2, MoneyRule, p.PayableWithTax, PlainNumber(p.ActualMoney) + PlainNumber(p.Tax));
    return p;
}

// Works on whatever fields the dataset has: a missing stored field is read as empty text and a
// missing display field is skipped, so queries with fewer columns can share it.
void CalcStockLineFields(TDataSet& Line, const QString& BillType, int PriceDecimals, const QString& PriceRule) {
    const auto text = [&Line](const char* name) {
        const TField* field = Line.FindField(QString::fromLatin1(name));
        return field ? field->AsString() : QString();
    };
    const TPurchaseLineStored stored{text("DETAIL_STOCK_NUMBER"),       text("DETAIL_STOCK_PRICE"),
                                     text("DETAIL_STOCK_MONEY"),        text("DETAIL_STKICKBACK_MONEY"),
                                     text("DETAIL_STOCK_SHOULD_MONEY"), text("DETAIL_STOCK_TAX_MONEY"),
                                     text("DETAIL_STTAX_SHOULD_MONEY")};
    const TPurchaseLineDisplay shown = PurchaseLineDisplay(stored, BillType, PriceDecimals, PriceRule);
    const auto put = [&Line](const char* name, const std::optional<double>& value) {
        if (TField* field = Line.FindField(QString::fromLatin1(name))) {
            // A value that could not be worked out clears the field, so nothing is left over from
            // the line calculated before.
            if (value)
                field->SetAsFloat(*value);
            else
                field->SetValue(Variant());
        }
    };
    put("NDETAIL_STOCK_NUMBER", shown.Number);
    put("NDETAIL_STOCK_MONEY", shown.Money);
    put("NDETAIL_STOCK_KICKBACK_MONEY", shown.DiscountMoney);
    put("NDETAIL_STOCK_SHOULD_MONEY", shown.ActualMoney);
    put("NDETAIL_STOCK_TAX_MONEY", shown.Tax);
    put("NDETAIL_STOCK_TAX_SHOULD_MONEY", shown.Payable);
    put("DETAIL_REAL_STOCK_PRICE", shown.ActualPrice);
    put("DETAIL_STOCK_KICKBACK_RATE", shown.DiscountRate);
}

// Limits the line counter to one bill. The bill number is written into the condition as text, so
// this must be called again when another bill is taken up; a query without insert data is left
// alone.
void SetStockLineCounterBill(TKVQuery& Lines, const QString& BillRecordId) {
    TInsertDataArray* items = Lines.InsertData();
    if (!items) return;
    for (TInsertData& item : *items)
        if (item.FieldName == QLatin1String("DETAIL_RECORD_ID"))
            item.Where = QStringLiteral("BILL_RECORD_ID = ") + QuotedStr(BillRecordId);
}

// Ordering by line number gives a stable sequence each time the bill is read; the number is quoted
// because it is compared as text.
QString StockBillLinesSql(const QString& BillRecordId) {
    return QStringLiteral("SELECT * FROM KV_STOCK_DETAIL_TABLE WHERE BILL_RECORD_ID = ") + QuotedStr(BillRecordId) +
           QStringLiteral(" ORDER BY DETAIL_RECORD_ID");
}

void OpenStockBillLines(TKVQuery& Lines, const QString& BillRecordId) {
    // Closed first, since the statement is replaced and the old rows belong to the previous bill.
    Lines.CloseQuery();
    Lines.SQL().SetText(StockBillLinesSql(BillRecordId));
    Lines.OpenQuery();
}

// The order is shared with the Totals array: entry i of one belongs to entry i of the other, so
// reordering this list means changing the indices in StoredStockBillTotals.
const std::array<const char*, 5> StockBillTotalColumns = {"BILL_STTAX_SHOULD_MONEY", "BILL_STOCK_MONEY",
                                                          "BILL_STOCK_KICKBACK_MONEY", "BILL_STOCK_SHOULD_MONEY",
                                                          "BILL_STOCK_TAX_MONEY"};

// Returns false and leaves Totals untouched when the bill is not stored or its status is neither
// empty nor open, which keeps closed bills from being recalculated. The left join still returns a
// row for a bill without lines.
bool StoredStockBillTotals(const QString& BillRecordId, const QString& MoneyRule, std::array<QString, 5>& Totals) {
    const auto sums = OpenParamQuery(
        QStringLiteral("SELECT A.STATUS,SUM(B.DETAIL_STOCK_MONEY),SUM(B.DETAIL_STKICKBACK_MONEY),"
                       "SUM(B.DETAIL_STOCK_TAX_MONEY) FROM KV_STOCK_MASTER_TABLE A LEFT JOIN KV_STOCK_DETAIL_TABLE B "
                       "ON B.BILL_RECORD_ID = A.BILL_RECORD_ID WHERE A.BILL_RECORD_ID = :ID GROUP BY A.BILL_RECORD_ID"),
        {{QStringLiteral("ID"), Variant(BillRecordId)}});
    if (sums->IsEmpty()) return false;
    const QString status = sums->Fields(0)->AsString();
    if (!status.isEmpty() && status != StockStatusOpen) return false;
    const auto rounded = [&](QString& text, double value) { RoundByRule(2, MoneyRule, text, value); };
    rounded(Totals[1], sums->Fields(1)->AsFloat());
    rounded(Totals[2], sums->Fields(2)->AsFloat());
    rounded(Totals[4], sums->Fields(3)->AsFloat());
    // Built from the rounded texts, and in this order because entry 0 needs entry 3. Sums of 100,
    // 10 and 11.70 give 90 in entry 3 and 101.70 in entry 0.
    rounded(Totals[3], PlainNumber(Totals[1]) - PlainNumber(Totals[2]));
    rounded(Totals[0], PlainNumber(Totals[3]) + PlainNumber(Totals[4]));
    return true;
}

// Saves the header only if a total differs, so an unchanged bill causes no write. A header already
// being edited is saved together with its pending changes.
void WriteStockBillTotals(TKVQuery& Header, const QString& MoneyRule) {
    std::array<QString, 5> totals;
    if (!StoredStockBillTotals(Header.FieldByName(QStringLiteral("BILL_RECORD_ID"))->AsString(), MoneyRule, totals))
        return;
    const auto field = [&Header](size_t i) { return Header.FieldByName(QLatin1String(StockBillTotalColumns[i])); };
    // Amounts are compared as numbers, so 90 and 90.00 are equal. An empty column counts as
    // different even when the total is 0, so that zeros do get stored.
    bool same = true;
    for (size_t i = 0; i < totals.size(); ++i)
        same = same && !field(i)->IsNull() && MoneyTextToFloat(field(i)->AsString()) == MoneyTextToFloat(totals[i]);
    if (same) return;
    const bool editing = Header.State() == dsEdit || Header.State() == dsInsert;
    if (!editing) {
        Header.InternalChange = true;
        Header.EditRecord();
    }
    for (size_t i = 0; i < totals.size(); ++i) field(i)->SetAsString(totals[i]);
    // Set here again because a header that was already in edit skipped the block above; the save
    // then runs with the flag on in both cases.
    Header.InternalChange = true;
    Header.SaveRecord();
    Header.InternalChange = false;
    // A header still in edit or insert counts as not saved, even if no error was reported. Abort
    // raises an exception, so the caller's following steps do not run on old totals.
    if (!Header.Succeeded || Header.State() == dsEdit || Header.State() == dsInsert) Abort();
}

// Remembers the caption of four product and text fields in shared variables; other field names are
// ignored. The last call wins, so windows with different layouts overwrite each other's captions.
void KeepStockLineFieldCaption(const QString& FieldName, const QString& Caption) {
    if (FieldName == QLatin1String("ENDPRODUCT_ID"))
        EndproductIDCaption = Caption;
    else if (FieldName == QLatin1String("ENDPRODUCT_NAME"))
        EndproductNameCaption = Caption;
    else if (FieldName == QLatin1String("STOCK_TEXT_FIELD1"))
        StockTextField1Caption = Caption;
    else if (FieldName == QLatin1String("STOCK_TEXT_FIELD2"))
        StockTextField2Caption = Caption;
}

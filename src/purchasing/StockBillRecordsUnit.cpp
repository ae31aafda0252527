#include "StockBillRecordsUnit.h"

#include <QWidget>
#include <cstdlib>

#include "BillQuerySetUpUnit.h"
#include "DataSetUnit.h"
#include "KVFunUnit.h"
#include "KVQueryUnit.h"
#include "MoneyFunUnit.h"
#include "PurchaseLineAmountsUnit.h"
#include "SharedState.h"
#include "UpdateSqlUnit.h"

namespace {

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

TCheckFieldsData Pair(const char* field, const char* kind = "C") {
    return {QLatin1String(field), QLatin1String(field), {}, {}, QLatin1String(kind)};
}

}  // namespace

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

double StockBillSign(const QString& BillType) { return BillType == StockBillTypeIn ? 1.0 : -1.0; }

TCheckDataArray StockHeaderChecks() {
    TCheckData number = BillDuplicateCheck(QStringLiteral("SELECT BILL_ID FROM KV_STOCK_MASTER_TABLE WHERE "),
                                           QStringLiteral("BILL_ID"), QStringLiteral("单据编号重复"), false);
    number.Pairs[1] = Pair("BILL_TYPE");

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

TCheckDataArray StockLineChecks(QWidget* Product) {
    TCheckData product;
    product.SqlPrefix = QStringLiteral("SELECT ENDPRODUCT_TYPE_ID FROM BOM_ENDPRODUCT_TABLE WHERE ");
    product.Pairs[0] = Pair("ENDPRODUCT_ID");
    product.Pairs[1] = Pair("ENDPRODUCT_NAME");
    product.TriggerField = QStringLiteral("ENDPRODUCT_ID");
    product.Message = QStringLiteral("产品资料数据库中没有此产品记录");
    product.FillFields = QStringLiteral("ENDPRODUCT_TYPE_ID");
    product.Control = Product;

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

void SetUpStockLineQuery(TKVQuery& Lines, TUpdateSQL& UpdateSQL1, TDataSet* Header) {
    FillBillStatements(UpdateSQL1, LineTable, StockLineColumns(),
                       {QStringLiteral("BILL_RECORD_ID"), QStringLiteral("DETAIL_RECORD_ID")});
    PrepareEditingQuery(Lines, LineTable, UpdateSQL1);
    auto inserts = std::make_shared<TInsertDataArray>();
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

    for (const auto& [stored, display] : LineDisplayPairs) AddCalculatedField(Lines, QString::fromLatin1(display));
    AddCalculatedField(Lines, QStringLiteral("DETAIL_REAL_STOCK_PRICE"));
    AddCalculatedField(Lines, QStringLiteral("DETAIL_STOCK_KICKBACK_RATE"));
    Lines.OnCalcFields = [Header](TDataSet* ds) {
        const QString type = Header && Header->Active() && !Header->IsEmpty()
                                 ? Header->FieldByName(QStringLiteral("BILL_TYPE"))->AsString()
                                 : StockBillTypeIn;
        CalcStockLineFields(*ds, type, 1, QStringLiteral("四舍五入"));
    };
    TInsertDataArray* items = inserts.get();
    TEditDataArray* stamps = edits.get();
    Lines.BeforeEdit = [items, stamps](TDataSet*) { RefreshStampValues(items, stamps); };
    Lines.BeforeInsert = Lines.BeforeEdit;
}

double PlainNumber(const QString& Text) { return std::strtod(Text.toLatin1().constData(), nullptr); }

TStockLinePayables StockLinePayables(double Money, double Discount, double TaxRate, const QString& MoneyRule) {
    // Each step reads the text the step before stored.
    TStockLinePayables p;
    RoundByRule(2, MoneyRule, p.ActualMoney, Money - Discount);
    RoundByRule(2, MoneyRule, p.Tax, TaxRate * PlainNumber(p.ActualMoney) / 100);
    RoundByRule(2, MoneyRule, p.PayableWithTax, PlainNumber(p.ActualMoney) + PlainNumber(p.Tax));
    return p;
}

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

void SetStockLineCounterBill(TKVQuery& Lines, const QString& BillRecordId) {
    TInsertDataArray* items = Lines.InsertData();
    if (!items) return;
    for (TInsertData& item : *items)
        if (item.FieldName == QLatin1String("DETAIL_RECORD_ID"))
            item.Where = QStringLiteral("BILL_RECORD_ID = ") + QuotedStr(BillRecordId);
}

QString StockBillLinesSql(const QString& BillRecordId) {
    return QStringLiteral("SELECT * FROM KV_STOCK_DETAIL_TABLE WHERE BILL_RECORD_ID = ") + QuotedStr(BillRecordId) +
           QStringLiteral(" ORDER BY DETAIL_RECORD_ID");
}

void OpenStockBillLines(TKVQuery& Lines, const QString& BillRecordId) {
    Lines.CloseQuery();
    Lines.SQL().SetText(StockBillLinesSql(BillRecordId));
    Lines.OpenQuery();
}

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

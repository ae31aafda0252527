/*
 * Carries a verified bill into the ledgers and the supplier's totals, or takes it out again along
 * the same path with Post false. The header values come from the caller, while the lines are read
 * from the table on each run. A reversal therefore recalculates every unit cost from the lines as
 * now stored and the rounding now passed in. Lines go first, then payables, then totals, and the
 * first False ends the run.
 */
#include "PurchaseBillVerifyUnit.h"

#include "DataSetUnit.h"
#include "QueryUnit.h"
#include "KVFunUnit.h"
#include "MoneyFunUnit.h"
#include "PayablesLedgerUnit.h"
#include "ProviderTotalsUnit.h"
#include "StockLedgerUnit.h"

namespace {

bool PostLines(const TPurchaseBillPosting& Bill, int PriceDecimals, const QString& PriceRule, bool Post) {
    const std::unique_ptr<TQuery> lines =
        OpenParamQuery(QStringLiteral("SELECT * FROM KV_STOCK_DETAIL_TABLE WHERE BILL_RECORD_ID = :BILL"),
                       {{QStringLiteral("BILL"), Variant(Bill.BillRecordID)}});
    const auto text = [&](const char* name) { return lines->FieldByName(QString::fromLatin1(name))->AsString(); };
    for (lines->First(); !lines->Eof(); lines->Next()) {
        const double quantity = MoneyTextToFloat(text("DETAIL_STOCK_NUMBER"));
        const QString cost = PurchaseLineUnitCost(text("DETAIL_STTAX_SHOULD_MONEY"), text("DETAIL_STOCK_SHOULD_MONEY"),
                                                  text("DETAIL_STOCK_NUMBER"), PriceDecimals, PriceRule);
        // Quantity keeps its stored sign and Post alone gives the direction, so a return's line of
        // -4 is passed as -4 both when posting and when reversing.
        if (!PostEndproductMonth(Bill.BillDate, text("ENDPRODUCT_TYPE_ID"), text("ENDPRODUCT_ID"),
                                 text("ENDPRODUCT_NAME"), text("ENDPRODUCT_UNIT"), cost, ShortestFloatText(quantity),
                                 QStringLiteral("0"), PriceDecimals, PriceRule, Post))
            return false;
    }
    // A bill without lines also gets here, so its payable and the supplier's totals are still
    // posted.
    return true;
}

}  // namespace

QString PurchaseLineUnitCost(const QString& PayableWithTax, const QString& PayableBeforeTax, const QString& Quantity,
                             int PriceDecimals, const QString& PriceRule) {
    // A return's amounts and quantity are both negative, so its unit cost is positive.
    double money = MoneyTextToFloat(PayableWithTax);
    // A line with no payable with tax falls back to the amount before tax: 0 and 100 for a
    // quantity of 4 cost 25.
    if (money == 0) money = MoneyTextToFloat(PayableBeforeTax);
    const double quantity = MoneyTextToFloat(Quantity);
    QString cost = QStringLiteral("0");
    if (quantity != 0) RoundByRule(PriceDecimals, PriceRule, cost, money / quantity);
    return cost;
}

TPurchaseBillPosting PurchaseBillPostingOf(TDataSet* Header) {
    const auto text = [&](const char* name) { return Header->FieldByName(QString::fromLatin1(name))->AsString(); };
    // The values fill the struct by position, so this order must follow its field order.
    return {text("BILL_RECORD_ID"), text("BILL_DATE"),     text("PROVIDER_RECORD_ID"),
            text("PROVIDER_ID"),    text("PROVIDER_NAME"), text("BILL_STTAX_SHOULD_MONEY")};
}

bool PostPurchaseBillVerify(const TPurchaseBillPosting& Bill, int PriceDecimals, const QString& PriceRule, bool Post) {
    if (!PostLines(Bill, PriceDecimals, PriceRule, Post)) return false;
    const QString money = ShortestFloatText(MoneyTextToFloat(Bill.PayableWithTax));
    if (!PostStockMoneyMonth(Bill.BillDate, Bill.ProviderID, Bill.ProviderName, Bill.ProviderRecordID, money,
                             QStringLiteral("0"), Post))
        return false;
    // The totals take signed differences instead of the Post flag. A return of -500 adds 1 bill
    // and -500 when posted, then -1 bill and +500 when reversed.
    const double sign = Post ? 1 : -1;
    return AddProviderTotals(Bill.ProviderRecordID, Post ? 1 : -1, sign * MoneyTextToFloat(Bill.PayableWithTax), 0,
                             QStringLiteral("修改厂商资料里的采购金额、未付金额发生错误"));
}

/*
 * Computes the totals of a bill from its line grid and line records and writes them to the bill
 * header. SellGridTotals collects the footer texts and the cost sum, SellBillTotals signs and
 * rounds them, and WriteSellBillTotals stores the result.
 */
#include "SellBillTotalsUnit.h"

#include "DataSetUnit.h"
#include "GridFooterValueUnit.h"
#include "MoneyFunUnit.h"
#include "SellBillRecordsUnit.h"

TSellBillTotals SellBillTotals(const QString& BillType, const QString& MoneyFooter, const QString& KickbackFooter,
                               const QString& PaperFooter, double CostSum, int MoneyDecimals,
                               const QString& MoneyRule) {
    // A footer of 120 gives 120 on a delivery bill and -120 on any other type. CostSum is used
    // with the sign it comes with.
    const double sign = BillType == SellBillTypeDelivery ? 1 : -1;
    TSellBillTotals totals;
    totals.Money = sign * MoneyTextToFloat(MoneyFooter);
    totals.Kickback = sign * MoneyTextToFloat(KickbackFooter);
    totals.Paper = sign * MoneyTextToFloat(PaperFooter);
    // Both operands already carry the sign: a return with footers 100 and 10 gives -100 - (-10) =
    // -90.
    RoundByRule(MoneyDecimals, MoneyRule, totals.ShouldMoney, totals.Money - totals.Kickback);
    QString cost;
    RoundByRule(MoneyDecimals, MoneyRule, cost, CostSum);
    totals.Cost = MoneyTextToFloat(cost);
    return totals;
}

double SellLinesCostSum(TDataSet& Lines) {
    // A closed or empty line set costs 0, and its cursor is not touched.
    if (!Lines.Active() || Lines.IsEmpty()) return 0;
    // The destructor restores the place even when reading a line throws. A failing GotoBookmark is
    // swallowed so that the bookmark is still freed and the controls are enabled again.
    struct TKeepPlace {
        TDataSet& Lines;
        TBookmark Here;
        ~TKeepPlace() {
            try {
                Lines.GotoBookmark(Here);
            } catch (...) {
            }
            Lines.FreeBookmark(Here);
            Lines.EnableControls();
        }
    };
    Lines.DisableControls();
    TKeepPlace place{Lines, Lines.GetBookmark()};
    double sum = 0;
    for (Lines.First(); !Lines.Eof(); Lines.Next())
        sum += MoneyTextToFloat(Lines.FieldByName(QStringLiteral("DETAIL_SELL_COST_PRICE"))->AsString()) *
               MoneyTextToFloat(Lines.FieldByName(QStringLiteral("DETAIL_SELL_NUMBER"))->AsString());
    return sum;
}

TSellBillTotals SellGridTotals(TKVNDBGrid* Grid, TDataSet& Lines, const QString& BillType, int MoneyDecimals,
                               const QString& MoneyRule) {
    QString money, kickback, paper;
    // The sums come from the grid, so these columns must exist there; BuildSellLineColumns adds a
    // hidden amount column when the layout has none.
    GetGridFooterValue(Grid, QStringLiteral("NDETAIL_SELL_MONEY"), money);
    GetGridFooterValue(Grid, QStringLiteral("NDETAIL_SELL_KICKBACK_MONEY"), kickback);
    GetGridFooterValue(Grid, QStringLiteral("NDETAIL_SELL_PAPER_NUMBER"), paper);
    return SellBillTotals(BillType, money, kickback, paper, SellLinesCostSum(Lines), MoneyDecimals, MoneyRule);
}

void WriteSellBillTotals(TDataSet& Header, const TSellBillTotals& Totals) {
    Header.FieldByName(QStringLiteral("BILL_SELL_COST_MONEY"))->SetAsFloat(Totals.Cost);
    Header.FieldByName(QStringLiteral("BILL_SELL_MONEY"))->SetAsFloat(Totals.Money);
    Header.FieldByName(QStringLiteral("BILL_SELL_KICKBACK_MONEY"))->SetAsFloat(Totals.Kickback);
    Header.FieldByName(QStringLiteral("BILL_SELL_SHOULD_MONEY"))->SetAsString(Totals.ShouldMoney);
    Header.FieldByName(QStringLiteral("BILL_SELL_PAPER_NUMBER"))->SetAsFloat(Totals.Paper);
}

#pragma once
// The header totals of a delivery bill, taken from its lines: amount, discount and tickets from the
// line grid's footer sums (shown values, turned back to the bill's sign), the receivable as amount
// less discount and the cost as the sum of cost price x quantity, both rounded by the amount rule.

#include <QString>

class TDataSet;
class TKVNDBGrid;

struct TSellBillTotals {
    double Money = 0;      // BILL_SELL_MONEY
    double Kickback = 0;   // BILL_SELL_KICKBACK_MONEY
    double Paper = 0;      // BILL_SELL_PAPER_NUMBER
    QString ShouldMoney;   // BILL_SELL_SHOULD_MONEY, rounded
    double Cost = 0;       // BILL_SELL_COST_MONEY, rounded
};

// The totals from the footer texts of NDETAIL_SELL_MONEY, NDETAIL_SELL_KICKBACK_MONEY and
// NDETAIL_SELL_PAPER_NUMBER (empty: 0), signed for any bill type but 送水单, and the lines' cost sum.
TSellBillTotals SellBillTotals(const QString& BillType, const QString& MoneyFooter, const QString& KickbackFooter,
                               const QString& PaperFooter, double CostSum, int MoneyDecimals,
                               const QString& MoneyRule);
// The sum of DETAIL_SELL_COST_PRICE x DETAIL_SELL_NUMBER over every line of Lines; the cursor
// returns to the line it stood on.
double SellLinesCostSum(TDataSet& Lines);
// The totals of the bill whose lines Grid shows.
TSellBillTotals SellGridTotals(TKVNDBGrid* Grid, TDataSet& Lines, const QString& BillType, int MoneyDecimals,
                               const QString& MoneyRule);
// Writes the five totals into the header record (edit or insert state).
void WriteSellBillTotals(TDataSet& Header, const TSellBillTotals& Totals);

#pragma once
// What a bill line shows of its stored values: the sign of a return bill turned, so users read
// positive numbers, and the net unit price (receivable over quantity). The bill entry window's line
// query and the print lines of the delivery list calculate their fields by it.

#include <QString>

class TDataSet;

// The shown text of a stored line value: on a return bill -1 x the stored number (an empty value
// shows 0), on any other bill the stored text as it is.
QString SellLineShownText(const QString& BillType, const QString& StoredText);
// The net unit price of a line from its stored (signed) quantity, receivable and unit price:
// empty for a quantity of 0, the unit price for a receivable of 0, else receivable / quantity
// rounded as a price.
QString SellNetUnitPrice(const QString& NumberText, const QString& ShouldMoneyText, const QString& PriceText,
                         int PriceDecimals, const QString& PriceRule);
// Fills the calculated fields of the current line (NDETAIL_SELL_NUMBER ... NDETAIL_SELL_PAPER_NUMBER
// and DETAIL_REAL_SELL_PRICE, those the dataset has) for a bill of BillType.
void CalcSellLineFields(TDataSet& Line, const QString& BillType, int PriceDecimals, const QString& PriceRule);

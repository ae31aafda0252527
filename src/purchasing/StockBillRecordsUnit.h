#pragma once
// The purchase bill records as the entry window works on them: the line query on
// KV_STOCK_DETAIL_TABLE with its insert items, stamps, checks and calculated fields, the header
// checks handed to the caller's header query, and the plain rules behind them (the sign of return
// bills).

#include <QString>
#include <QStringList>
#include <array>

#include "FieldsDataUnit.h"

class QWidget;
class TDataSet;
class TKVQuery;
class TUpdateSQL;

inline const QString StockBillTypeIn = QStringLiteral("采购入库");
inline const QString StockBillTypeReturn = QStringLiteral("采购退货");
inline const QString StockStatusOpen = QStringLiteral("未审核");
inline const QString StockStatusVerified = QStringLiteral("已审核");

// The stored columns of the line table, in the order of its update statement.
const QStringList& StockLineColumns();
// -1 for a bill that is not a stock-in bill, 1 otherwise.
double StockBillSign(const QString& BillType);

// The header checks: bill number within its type, the provider by number and name, record id.
TCheckDataArray StockHeaderChecks();
// The line checks: the product, the same product twice (a question), the line number.
// The line checks: the product, the same product twice (a question), the line number; the first
// two focus Product when they refuse.
TCheckDataArray StockLineChecks(QWidget* Product = nullptr);

// Sets up a closed line query: table, cached updates, update statement, insert items (the header's
// record id, stamps, the line counter), edit stamps, the checks and the calculated fields.
void SetUpStockLineQuery(TKVQuery& Lines, TUpdateSQL& UpdateSQL1, TDataSet* Header);
// What the post of a line recomputes from its stored money, discount and tax rate, each rounded to 2 places by MoneyRule: actual money, tax and payable with tax.
struct TStockLinePayables {
    QString ActualMoney, Tax, PayableWithTax;
};
// A number as RoundByRule writes it ("-12.30").
double PlainNumber(const QString& Text);
TStockLinePayables StockLinePayables(double Money, double Discount, double TaxRate, const QString& MoneyRule);
// The calculated fields of one line (QueryCalcFields of both purchase bill windows): the six N
// fields, DETAIL_REAL_STOCK_PRICE and DETAIL_STOCK_KICKBACK_RATE, from its stored columns.
void CalcStockLineFields(TDataSet& Line, const QString& BillType, int PriceDecimals, const QString& PriceRule);
// Points the line counter at the bill whose lines are appended next.
void SetStockLineCounterBill(TKVQuery& Lines, const QString& BillRecordId);
// "SELECT * FROM KV_STOCK_DETAIL_TABLE WHERE BILL_RECORD_ID = '<id>' ORDER BY DETAIL_RECORD_ID".
QString StockBillLinesSql(const QString& BillRecordId);
// The caption globals of the product number and name and the two spare line texts, from a line
// layout row.
void KeepStockLineFieldCaption(const QString& FieldName, const QString& Caption);
// Opens Lines again on the lines of that bill.
void OpenStockBillLines(TKVQuery& Lines, const QString& BillRecordId);

// The header columns of the five bill totals: payable with tax, money, discount, payable, tax.
extern const std::array<const char*, 5> StockBillTotalColumns;
// The five totals of the stored bill from its stored lines, read in one grouped statement: money,
// discount and tax are the lines' sums, payable is money less discount and payable with tax is
// payable plus tax, each to 2 places by MoneyRule. False, with nothing read, when the bill is not
// stored or not open ("未审核" or no status).
bool StoredStockBillTotals(const QString& BillRecordId, const QString& MoneyRule, std::array<QString, 5>& Totals);
// Writes those totals into the current header row of an open bill as a program change and saves
// it, unless the row holds them already; inside the caller's unit of work. A header that is not
// stored afterwards ends with the silent abort.
void WriteStockBillTotals(TKVQuery& Header, const QString& MoneyRule);

#pragma once
// The delivery bill records as the list windows and the bill entry window work on them: the header
// query on KV_SELL_MASTER_TABLE in its two list variants, the line query on KV_SELL_DETAIL_TABLE and
// the bill-number reservation query on KV_SELL_MASTER_ID_TABLE, with their insert items, stamps,
// checks and statements, and the plain rules behind them (sign of return bills, owing columns).

#include <QString>
#include <QStringList>

#include "FieldsDataUnit.h"
#include "SellBillTypesUnit.h"

class TDataSet;
class TKVQuery;
class TUpdateSQL;

// Which list window's header query: the delivery list or the caller's bill list.
enum class TSellHeaderVariant { DeliveryList, CallerList };

// The stored columns of the three tables, in the order of their update statements.
const QStringList& SellHeaderColumns();
const QStringList& SellLineColumns();
const QStringList& SellReservationColumns();

// ---- plain rules

// The phone search column: " phone " for the delivery list, " phone number " for the caller's list.
QString SellPhoneSearchText(TSellHeaderVariant Variant, const QString& Phone, const QString& CallingNumber);

// The payment columns of a header as its status makes them; texts as the fields hold them.
struct TSellOwing {
    QString PayMoney, OweMoney, PayPaper, OwePaper;
};
TSellOwing SellOwingColumns(const QString& Status, const QString& ShouldMoney, const QString& PayMoney,
                            const QString& SellPaper, const QString& PayPaper, int Decimals, const QString& Rule);
// Writes SellOwingColumns into the current header record.
void ApplySellOwingRule(TDataSet& Header, int Decimals, const QString& Rule);

// ---- header query

struct TSellHeaderOptions {
    TSellHeaderVariant Variant = TSellHeaderVariant::DeliveryList;
    bool AutoBillNumbering = false;
    int MoneyDecimals = 1;
    QString MoneyRule;
    QString CallingNumber;  // the caller's list: the number that called
};

// The arrays a header query shares with its window.
struct TSellHeaderArrays {
    TInsertDataArrayRef Inserts;
    TEditDataArrayRef Edits;
    TCheckDataArrayRef Checks;
};

// Sets up a closed header query as a list window does: table, cached updates, update statements
// (UpdateSQL1 attached), status statements, insert items, edit stamps, the list's own checks, the
// status lock, the display and lookup fields and the before-post rule. RegionQuery is the lookup
// source of CLIENT_REGION_NAME.
TSellHeaderArrays SetUpSellHeaderQuery(TKVQuery& Query, TUpdateSQL& UpdateSQL1, TUpdateSQL& UpStatus,
                                       TDataSet* RegionQuery, const TSellHeaderOptions& Options);
// The insert items of the header query; A items take the user and date current at the call.
TInsertDataArray SellHeaderInsertItems(TSellHeaderVariant Variant, bool AutoBillNumbering, int Period);
// The list windows' checks: bill number within its bill type, record id.
TCheckDataArray SellListHeaderChecks();
// The entry window's checks: bill number over both types, record id (the number check runs in the
// first local save only with automatic numbering).
TCheckDataArray SellEntryHeaderChecks(bool AutoBillNumbering);

// ---- line query

// Sets up a closed line query: table, cached updates, update statements, insert items (record id of
// Header, stamps, line counter), edit stamps, the two checks and the display fields.
TSellHeaderArrays SetUpSellLineQuery(TKVQuery& Lines, TUpdateSQL& UpdateSQL1, TDataSet* Header,
                                     bool ProductByCode);
// The line checks; the product check by code first when the line layout has a product-code row.
TCheckDataArray SellLineChecks(bool ProductByCode);
// Points the line counter at the bill whose lines are appended next.
void SetSellLineCounterBill(TKVQuery& Lines, const QString& BillRecordId);
// "SELECT * FROM KV_SELL_DETAIL_TABLE WHERE BILL_RECORD_ID = '<id>' ORDER BY DETAIL_RECORD_ID".
QString SellBillLinesSql(const QString& BillRecordId);

// ---- reservation query

TSellHeaderArrays SetUpSellReservationQuery(TKVQuery& QySellID, TUpdateSQL& uPSellID, int Period);

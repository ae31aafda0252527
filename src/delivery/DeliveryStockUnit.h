#pragma once
// The delivery stock posting of one bill: every line of KV_SELL_DETAIL_TABLE of the bill goes out of
// the product stock and its ledger month, or back. It joins the caller's transaction.

#include <QString>

// Posts the lines of the bill BillRecordID dated BillDate ("YYYY-MM-DD") out of stock (Post) or
// back, in the order read, through PostEndproductMonth with price "0", quantity in "0" and the
// line's DETAIL_SELL_NUMBER as quantity out. False at the first refused line (after the ledger's
// own message); the lines before it stay posted unless the caller rolls them back.
bool PostDeliveryBillStock(const QString& BillRecordID, const QString& BillDate, int PriceDecimals,
                           const QString& PriceRule, bool Post);

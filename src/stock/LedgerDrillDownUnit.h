#pragma once
// What the stock ledger's drill-downs take from a ledger row: the date range (stored as
// yyyy-mm-dd), the popups' title, the delivery-line condition and the purchase-line statement,
// with the product and the dates as bound values.

#include <QString>

#include "KVFunUnit.h"

struct TLedgerRange {
    bool Valid = false;
    QString Start;  // ISO dates
    QString End;
    QString Title;  // "日期范围:" + YYYY年MM月DD日 + "--" + YYYY年MM月DD日
};

// The range of a row's start and end dates; not Valid when either is missing or no date.
TLedgerRange LedgerRange(const QString& StartText, const QString& EndText);
// The refusal shown for a row without a range.
QString LedgerRangeRefusal();

// Lines (A) of the product on bills (B) past 未派送 within the range, both ends included.
QString LedgerSellLineFilter();
// Verified purchase lines of the product within the range, with the supplier.
QString LedgerPurchaseLinesSql();
// :ENDPRODUCT_ID, :ENDPRODUCT_NAME, :START_DATE and :END_DATE.
TSqlParams LedgerDrillParams(const QString& ProductID, const QString& ProductName, const TLedgerRange& Range);

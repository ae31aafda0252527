#pragma once
// The rules of the caller's bill list: its column entries and print fields from the header layout,
// the order of its query's fields with the money block behind the bill date, its sort order and its
// header query's before-post rule with the calling number.

#include <QString>

#include "SendDududListUnit.h"

class TDataSet;

inline constexpr int CallerBillColumnCount = 58;
inline constexpr int CallerBillPrintFieldCount = 96;
inline const QString CallerBillDefaultOrder = QStringLiteral(" ORDER BY BILL_DATE,BILL_ID");
// The binding the bill prints of the list and of its entry and checkout windows give their header.
inline const QString CallerBillBinding = QStringLiteral("M,SelectClientSendDududForm.Query");

// The columns of the open header layout: status and bill type, one entry a layout row, the paid and
// owing entries the layout lacks, the ticket pair with a ticket row, the stamps; an empty layout
// gives the first two only. Print lists of CallerBillColumnCount entries; sort keys of the rows
// marked "是". Sets the header caption globals and their defaults.
TSendDududColumns CallerBillColumns(TDataSet* Layout, bool FinancialFormat, bool DateSortDescending);

// Moves the layout's fields to positions 3, 4, ... of Query and, with BILL_DATE in the layout, the
// five money fields together to two places behind the position BILL_DATE had before its move.
void OrderCallerBillFields(TDataSet* Query, TDataSet* Layout);

// Before every post of the list's header: CLIENT_PHONE_NEW gets the client's phone and the calling
// number between blanks unless the save is the program's; then the owing columns by status.
void CallerBillBeforePost(TDataSet& Header, bool ProgramDriven, const QString& CallingNumber, int MoneyDecimals,
                          const QString& MoneyRule);

// The display values of a row: the four amounts and tickets turned positive on a return bill.
void CallerBillDisplayValues(TDataSet& Header);

#pragma once
// The rules of the settled-bill query: its columns from the header layout (the delivery list's,
// with the differences of settled bills), the list statement over the header table of one
// settlement year and its row colours.

#include <QString>

#include "GraphicsUnit.h"
#include "SendDududListUnit.h"

class TDataSet;

inline const QString SettledBillPlaceholderSql =
    QStringLiteral("SELECT * FROM KV_YEAR_SELL_MASTER_TABLE WHERE BILL_RECORD_ID = 'BILL_RECORD_ID'");
inline const QString SettledBillDefaultOrder = QStringLiteral(" ORDER BY BILL_ID,BILL_DATE");
// The find condition that shows no bill, and its order, after a cancelled opening find.
inline const QString SettledBillNoRowsCondition = QStringLiteral("BILL_RECORD_ID ='BILL_RECORD_ID'");
inline const QString SettledBillNoRowsOrder = QStringLiteral(" ORDER BY BILL_ID");

// The delivery list's columns with the status offered as "现金结账;水票结账", "合计" under status and
// bill type, the layout's display fields (NBILL_) hidden without footer. Of the caption globals
// only the bill number, bill date and the six bill texts are set; the others keep their values.
TSendDududColumns ResetSettledBillColumns(TDataSet* Layout, bool FinancialFormat, bool DateSortDescending);

// Whether a year text is a chosen year at all (it reads as a number other than 0).
bool SettledYearChosen(const QString& Year);
// The statement over the year's header table, without its order: the find condition after
// " WHERE " when there is one. Empty for a year that names no tables (not four digits).
QString SettledBillStatement(const QString& Year, const QString& FindCondition);
// The probe that fails when the year's header table is missing; empty as above.
QString SettledBillProbe(const QString& Year);

// Colours a cell of a settled bill; Brush comes in as the highlight colour when the cell is drawn
// selected.
void SettledBillRowColours(const QString& Status, const QString& BillType, const QString& OweMoney,
                           const QString& OwePaper, TColor& Brush, TColor& Font);

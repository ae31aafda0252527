#pragma once
// The purchase bill entry window's line columns, print fields and cell colours, built from the line
// field layout and the bill's header as plain functions.

#include <QString>
#include <vector>

#include "FieldsDataUnit.h"
#include "GraphicsUnit.h"
#include "LineColumnRowsUnit.h"

inline constexpr int StockLineFieldEntries = 58;
inline constexpr int StockLinePrintEntries = 128;
inline constexpr int StockHeaderPrintFirst = 48;  // header print fields are copied in from this entry on

struct TStockLineColumns {
    TFieldsDataArray Columns;  // the used entries, in order
    TPrintFieldsArray Print;   // StockLinePrintEntries entries, line fields from entry 0
};
// The columns of the rows, the hidden summed money column when no row shows it, the four stamps.
TStockLineColumns BuildStockLineColumns(const std::vector<TLineColumnRow>& Rows, bool FinancialFormat,
                                        int MoneyDecimals, const QString& MoneyRule);
// Copies the header print fields into entries StockHeaderPrintFirst on.
void CopyStockHeaderPrintFields(TPrintFieldsArray& LinePrintFields, const TPrintFieldsArray& HeaderPrintFields);
// The colours of a line cell from the bill's status and type; Background and Font hold the cell's
// colours and take the new ones. Footer takes the footer's font colour.
void StockLineCellColours(const QString& Status, const QString& BillType, TColor& Background, TColor& Font,
                          TColor& Footer);

#pragma once
// The bill entry window's line columns, print fields and cell colours, built from the line field
// layout and the bill's header as plain functions.

#include <QString>
#include <vector>

#include "FieldsDataUnit.h"
#include "GraphicsUnit.h"
#include "LineColumnRowsUnit.h"

class TDataSet;

inline constexpr int LineColumnEntries = 48;
inline constexpr int BillPrintEntries = 96;
inline constexpr int HeaderPrintFirst = 38;  // header print fields are copied in from this entry on


struct TSellLineColumns {
    TFieldsDataArray Columns;  // the used entries, in order
    TPrintFieldsArray Print;   // BillPrintEntries entries, line fields from entry 0
    bool ProductByCode = false;  // the layout has a product-code row
};
// The columns of the rows, the hidden summed money column when no row shows it, the four stamps;
// no rows give no columns at all.
TSellLineColumns BuildSellLineColumns(const std::vector<TLineColumnRow>& Rows, bool FinancialFormat);

// Copies the header print fields into entries HeaderPrintFirst on (again at each print).
void CopyHeaderPrintFields(TPrintFieldsArray& BillPrintFields, const TPrintFieldsArray& HeaderPrintFields);

// The colours of a line cell from the bill's status, type and owed money; Background and Font hold
// the cell's current colours and take the new ones.
void SellLineCellColours(const QString& Status, const QString& BillType, const QString& OweMoney,
                         TColor& Background, TColor& Font);

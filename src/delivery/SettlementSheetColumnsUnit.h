#pragma once
// The columns of the settlement sheet's product grid and its print fields, built from the delivery
// line layout: the header's print fields first, then one column a layout row, then the ticket sum
// and the cost and gain sums.

#include <vector>

#include "FieldLayoutKindUnit.h"
#include "FieldsDataUnit.h"

inline constexpr int SheetColumnCount = 38;
inline constexpr int SheetPrintFieldCount = 45;
// The first column and detail print field entry after the header's.
inline constexpr int SheetFirstLineEntry = 8;

// The rows of an open layout query, in the order read.
class TDataSet;
std::vector<TLayoutRow> ReadLayoutRows(TDataSet& LayoutQuery);

// Fills Columns (SheetColumnCount entries) and PrintFields (SheetPrintFieldCount entries) anew.
// Manage shows cost and gain in money boxes; FinancialFormat the line amounts. Sets the caption
// globals of the product code, name, spare texts and ticket sum.
void ResetSheetColumns(const std::vector<TLayoutRow>& LayoutRows, bool Manage, bool FinancialFormat,
                       TFieldsDataArray& Columns, TPrintFieldsArray& PrintFields);
// The Excel columns: every detail print field, in order.
TExcelFieldArray SheetExcelFields(const TPrintFieldsArray& PrintFields);

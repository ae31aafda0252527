#pragma once
// The steps the bill windows build their line grid columns and print fields with: a column of a
// line-layout row, the financial money format, the hidden summed money column, the four stamp
// columns and the detail print fields with the header's copied in behind them.

#include <QString>

#include "FieldsDataUnit.h"
#include "LineColumnRowsUnit.h"

// The column of a line-layout row (table alias A): numbers summed in the footer, the line number's
// footer "合计" and the product code's "@Count".
TFieldsData LineLayoutColumn(const TLineColumnRow& Row);
// A money column in the financial format: summed, 11 digits, 21 wide.
void UseFinancialMoneyFormat(TFieldsData& Column);
// The hidden column of Field summed in the footer, for a footer sum no row shows.
TFieldsData HiddenSumColumn(const QString& Field);
// The four stamp columns: who created the line and when, who edited it last and when.
void AppendStampColumns(TFieldsDataArray& Columns);
// A print field of the lines.
TPrintFields LinePrintField(const QString& Field, const QString& Caption);
// Copies the header print fields into Line from entry First on, Line grown to Entries first.
void CopyHeaderPrintFieldsAt(TPrintFieldsArray& Line, const TPrintFieldsArray& Header, int Entries, int First);

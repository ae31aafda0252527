#pragma once
// Reads the first worksheet (in workbook order) of an .xlsx file: shared and inline strings,
// numbers without exponent, Booleans as "TRUE"/"FALSE", date-styled numbers as dates.

#include "ExcelSheetUnit.h"

// Raises EExcelError for a file that is no workbook or is damaged.
TSheetTable ReadXlsxSheet(const QString& FileName);

#pragma once
// Reads the first worksheet of an .xls workbook (the compound-file form) through FreeXL.

#include "ExcelSheetUnit.h"

// Raises EExcelError for a file FreeXL cannot read.
TSheetTable ReadXlsSheet(const QString& FileName);

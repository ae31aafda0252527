#pragma once
// Reads the first worksheet of an .xls workbook (the compound-file form): the container through
// libgsf, its workbook stream through the program's own BIFF record reader.

#include <QByteArray>

#include "ExcelSheetUnit.h"

// Raises EExcelError for a file that is no compound file with a workbook stream, or whose workbook
// is damaged.
TSheetTable ReadXlsSheet(const QString& FileName);
// The same on the bytes of such a file.
TSheetTable ReadXlsBytes(const QByteArray& Bytes);

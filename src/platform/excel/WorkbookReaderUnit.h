#pragma once
// Reads the first worksheet of a workbook file as a table: .xlsx, .xls (compound file) or the bare
// BIFF stream of the program's own writer, told apart by their first bytes, not by the name.
// The sheet comes back as an open in-memory dataset with one string field per column, named by
// the column's caption in the first row (an empty caption becomes "F" + the column number from 1,
// a repeated one gets its column number appended), and one record per later row.

#include <QString>
#include <memory>

#include "ExcelSheetUnit.h"
#include "MemDataSetUnit.h"

// Raises EExcelError when the file is no workbook the readers know, or is damaged or cut short.
TSheetTable ReadWorkbookSheet(const QString& FileName);
std::unique_ptr<TMemDataSet> ReadWorkbook(const QString& FileName, TComponent* Owner = nullptr);
// The dataset of a sheet, as ReadWorkbook gives it.
std::unique_ptr<TMemDataSet> SheetDataSet(const TSheetTable& Sheet, TComponent* Owner = nullptr);

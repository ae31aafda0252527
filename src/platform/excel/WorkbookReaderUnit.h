#pragma once
// Reads the first worksheet of a workbook file as a table: .xlsx, .xls (compound file) or the bare
// BIFF stream of the program's own writer, told apart by their first bytes, not by the name.
// The sheet comes back as an open in-memory dataset with one string field per column, named by
// the column's caption in the first row (an empty caption becomes "F" + the column number from 1,
// a repeated one gets its column number appended), and one record per later row, up to the last
// row and column that hold a text.

#include <QString>
#include <memory>

#include "ExcelSheetUnit.h"
#include "MemDataSetUnit.h"

// A sheet whose used range is larger than the import can take; the message names its rows and
// columns.
ZZ_EXCEPTION_CLASS(ESheetTooLarge, EExcelError)
// The largest used range a sheet's dataset is made for: the caption row and its records, its columns.
constexpr int MaxSheetRows = 65536;
constexpr int MaxSheetColumns = 256;

// Raises EExcelError when the file is no workbook the readers know, or is damaged or cut short.
TSheetTable ReadWorkbookSheet(const QString& FileName);
std::unique_ptr<TMemDataSet> ReadWorkbook(const QString& FileName, TComponent* Owner = nullptr);
// The dataset of a sheet, as ReadWorkbook gives it; raises ESheetTooLarge, before building anything,
// for a sheet beyond MaxSheetRows or MaxSheetColumns.
std::unique_ptr<TMemDataSet> SheetDataSet(const TSheetTable& Sheet, TComponent* Owner = nullptr);

#pragma once
// One worksheet as the readers give it: the text of every cell, row by row from 0, and the error
// every workbook reader and writer raises.

#include <QString>
#include <vector>

#include "SysUtilsUnit.h"

// A workbook that cannot be read or written; the message names what failed.
ZZ_EXCEPTION_CLASS(EExcelError, Exception)

class TSheetTable {
public:
    // Rows and columns grow to hold the cell; a cell set twice keeps the later text.
    void SetCell(int Row, int Column, const QString& Text);
    int RowCount() const { return static_cast<int>(FRows.size()); }
    // The widest row's column count.
    int ColumnCount() const { return FColumns; }
    // '' outside the cells set.
    QString Cell(int Row, int Column) const;

private:
    std::vector<std::vector<QString>> FRows;
    int FColumns = 0;
};

#pragma once
// One worksheet as the readers give it: the text of every cell, row by row from 0, and the error
// every workbook reader and writer raises. Only cells that hold text are kept, so a sheet costs
// what its cells hold, wherever they stand.

#include <QString>
#include <map>

#include "SysUtilsUnit.h"

// A workbook that cannot be read or written; the message names what failed.
ZZ_EXCEPTION_CLASS(EExcelError, Exception)

class TSheetTable {
public:
    // A cell set twice keeps the later text; an empty text clears the cell.
    void SetCell(int Row, int Column, const QString& Text);
    // The used range: up to the last row and the last column that hold a text.
    int RowCount() const;
    int ColumnCount() const;
    // '' outside the cells set.
    QString Cell(int Row, int Column) const;
    // Calls Visit(Row, Column, Text) for every cell that holds a text, row by row.
    template <class F>
    void ForEachCell(F Visit) const {
        for (const auto& [key, text] : FCells)
            Visit(static_cast<int>(key >> 16), static_cast<int>(key & 0xFFFF), text);
    }

private:
    static quint64 Key(int Row, int Column) { return (static_cast<quint64>(Row) << 16) | static_cast<quint64>(Column); }
    std::map<quint64, QString> FCells;
};

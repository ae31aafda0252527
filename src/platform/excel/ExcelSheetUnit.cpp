/*
 * Keeps the cells in one ordered map whose key holds the row above the low 16 bits and the column
 * in them, so map order is row by row and the last key gives the last row.
 */
#include "ExcelSheetUnit.h"

#include <algorithm>

namespace {
// Beyond the largest sheet any workbook format holds (1,048,576 rows, 16,384 columns).
constexpr int MaxRows = 1 << 20;
constexpr int MaxColumns = 1 << 14;
}  // namespace

void TSheetTable::SetCell(int Row, int Column, const QString& Text) {
    if (Row < 0 || Column < 0 || Row >= MaxRows || Column >= MaxColumns)
        throw EExcelError(QStringLiteral("单元格位置超出工作表范围"));
    if (Text.isEmpty())
        FCells.erase(Key(Row, Column));
    else
        FCells[Key(Row, Column)] = Text;
}

int TSheetTable::RowCount() const { return FCells.empty() ? 0 : static_cast<int>(FCells.rbegin()->first >> 16) + 1; }

int TSheetTable::ColumnCount() const {
    // Keys sort by row first, so the widest column may sit in any row and every cell is looked at.
    int columns = 0;
    for (const auto& cell : FCells)
        columns = std::max(columns, static_cast<int>(cell.first & 0xFFFF) + 1);
    return columns;
}

QString TSheetTable::Cell(int Row, int Column) const {
    if (Row < 0 || Column < 0 || Row >= MaxRows || Column >= MaxColumns)
        return QString();
    const auto cell = FCells.find(Key(Row, Column));
    return cell == FCells.end() ? QString() : cell->second;
}

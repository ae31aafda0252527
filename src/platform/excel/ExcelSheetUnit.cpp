#include "ExcelSheetUnit.h"

namespace {
// Beyond the largest sheet any workbook format holds (1,048,576 rows, 16,384 columns).
constexpr int MaxRows = 1 << 20;
constexpr int MaxColumns = 1 << 14;
}  // namespace

void TSheetTable::SetCell(int Row, int Column, const QString& Text) {
    if (Row < 0 || Column < 0 || Row >= MaxRows || Column >= MaxColumns)
        throw EExcelError(QStringLiteral("单元格位置超出工作表范围"));
    if (Row >= RowCount())
        FRows.resize(static_cast<size_t>(Row) + 1);
    auto& row = FRows[static_cast<size_t>(Row)];
    if (Column >= static_cast<int>(row.size()))
        row.resize(static_cast<size_t>(Column) + 1);
    row[static_cast<size_t>(Column)] = Text;
    FColumns = std::max(FColumns, Column + 1);
}

QString TSheetTable::Cell(int Row, int Column) const {
    if (Row < 0 || Row >= RowCount() || Column < 0)
        return QString();
    const auto& row = FRows[static_cast<size_t>(Row)];
    return Column < static_cast<int>(row.size()) ? row[static_cast<size_t>(Column)] : QString();
}

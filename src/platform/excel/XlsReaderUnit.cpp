#include "XlsReaderUnit.h"

#include <QFile>
#include <freexl.h>

#include "ExcelCellTextUnit.h"

namespace {
class TFreeXl {
public:
    explicit TFreeXl(const QString& fileName) {
        FResult = freexl_open(QFile::encodeName(fileName).constData(), &FHandle);
    }
    ~TFreeXl() {
        if (FHandle)
            freexl_close(FHandle);
    }
    TFreeXl(const TFreeXl&) = delete;
    TFreeXl& operator=(const TFreeXl&) = delete;
    bool Opened() const { return FResult == FREEXL_OK && FHandle; }
    const void* Handle() const { return FHandle; }

private:
    const void* FHandle = nullptr;
    int FResult = FREEXL_OK;
};

[[noreturn]] void Fail(const QString& what) {
    throw EExcelError(QStringLiteral("Excel文件读取错误：") + what);
}

QString CellText(const FreeXL_CellValue& cell) {
    switch (cell.type) {
        case FREEXL_CELL_INT: return QString::number(cell.value.int_value);
        case FREEXL_CELL_DOUBLE: return PlainNumberText(cell.value.double_value);
        case FREEXL_CELL_TEXT:
        case FREEXL_CELL_SST_TEXT:
        case FREEXL_CELL_DATE:
        case FREEXL_CELL_DATETIME:
        case FREEXL_CELL_TIME: return cell.value.text_value ? QString::fromUtf8(cell.value.text_value) : QString();
        default: return QString();
    }
}
}  // namespace

TSheetTable ReadXlsSheet(const QString& FileName) {
    TFreeXl book(FileName);
    if (!book.Opened())
        Fail(QStringLiteral("不是Excel工作簿"));
    unsigned int sheets = 0;
    if (freexl_get_info(book.Handle(), FREEXL_BIFF_SHEET_COUNT, &sheets) != FREEXL_OK || sheets == 0)
        Fail(QStringLiteral("没有工作表"));
    unsigned int rows = 0;
    unsigned short columns = 0;
    if (freexl_select_active_worksheet(book.Handle(), 0) != FREEXL_OK ||
        freexl_worksheet_dimensions(book.Handle(), &rows, &columns) != FREEXL_OK)
        Fail(QStringLiteral("工作表"));
    TSheetTable table;
    for (unsigned int r = 0; r < rows; ++r) {
        for (unsigned short c = 0; c < columns; ++c) {
            FreeXL_CellValue cell{};
            if (freexl_get_cell_value(book.Handle(), r, c, &cell) != FREEXL_OK)
                Fail(QStringLiteral("单元格"));
            const QString text = CellText(cell);
            if (!text.isEmpty())
                table.SetCell(static_cast<int>(r), c, text);
        }
    }
    return table;
}

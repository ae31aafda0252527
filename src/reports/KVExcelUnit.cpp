#include "KVExcelUnit.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "ConvertUnit.h"
#include "ExcelApplicationUnit.h"
#include "FieldsUnit.h"
#include "GbkTextUnit.h"
#include "KVFunUnit.h"
#include "KeptPositionUnit.h"
#include "Utf8TextUnit.h"
#include "WaitCursorUnit.h"

namespace {
const QString NoSpreadsheetText = QStringLiteral("必须安装Microsoft Excel才能将数据导出到Excel中 ");
const QString WritingFailedText = QStringLiteral("Excel打开过程发生错误");

// A text cell, with the text format first when the text needs it.
void PutText(TExcelApplication& app, int row, int column, const QString& text) {
    if (NeedsTextFormat(text))
        app.SetCellNumberFormat(row, column, QStringLiteral("@"));
    app.SetCellValue(row, column, text);
}

bool NeedsTextFormatOfLength(int bytes, bool point) {
    return bytes > 10 || ((bytes == 9 || bytes == 10) && !point);
}

// The GBK length of UTF-8 as GbkByteLength counts it, from the characters whose GBK lengths are
// known without converting (-1 when another one stands in it); False when the bytes are not what
// IsPlainUtf8 accepts.
bool PlainGbkLength(QByteArrayView bytes, int& length) {
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return false;
    length = 0;
    for (qsizetype at = 0; at < bytes.size();) {
        if (static_cast<unsigned char>(bytes[at]) < 0x80) {
            ++at;
            length += length >= 0 ? 1 : 0;
            continue;
        }
        char32_t c = 0;
        if (!NextUtf8Char(bytes, at, c))
            return false;
        if ((c >= 0x4E00 && c <= 0x9FA5) || (c >= 0xFF01 && c <= 0xFF5E))
            length += length >= 0 ? 2 : 0;
        else
            length = -1;
    }
    return true;
}

// A text cell of plain UTF-8 whose GBK length (as PlainGbkLength gives it) is known, as PutText
// puts it.
void PutUtf8(TExcelApplication& app, int row, int column, QByteArrayView utf8, int gbkLength) {
    if (gbkLength < 0 ? NeedsTextFormat(utf8) : NeedsTextFormatOfLength(gbkLength, utf8.contains('.')))
        app.SetCellNumberFormat(row, column, QStringLiteral("@"));
    app.SetCellText(row, column, utf8);
}

// A stored text, trimmed, as PutText puts it; False when its bytes are not plain UTF-8.
bool PutStoredText(TExcelApplication& app, int row, int column, QByteArrayView stored) {
    int length = 0;
    if (!PlainGbkLength(stored, length))
        return false;
    const QByteArrayView text = TrimmedUtf8(stored);
    PutUtf8(app, row, column, text, text.size() == stored.size() ? length : -1);
    return true;
}

// Whether FloatToStr(Value) is at most 8 characters long, so that its cell holds the number its
// text reads as, which is then Value itself (positive for a zero): when Value is the nearest double
// to a decimal of at most 8 characters, that decimal is its shortest text.
bool ShortNumberText(double Value) {
    if (Value == 0)
        return true;
    double scale = 1;
    for (int decimals = 0; decimals <= 6; ++decimals, scale *= 10) {
        const double scaled = Value * scale;
        if (!(std::fabs(scaled) < 1e7))
            return false;
        if (scaled != std::trunc(scaled) || scaled / scale != Value)
            continue;
        const auto whole = static_cast<qint64>(std::fabs(scaled));
        if (decimals > 0 && whole % 10 == 0)
            return false;  // FloatToStr may write fewer digits: it decides
        int digits = 1;
        for (qint64 rest = whole; rest >= 10; rest /= 10)
            ++digits;
        const int length = (Value < 0 ? 1 : 0) + (decimals == 0 ? digits : std::max(digits, decimals + 1) + 1);
        return length <= 8;
    }
    return false;
}

// The text of a number field, as PutText puts it; a short ASCII one without a UTF-8 copy of its own.
void PutNumberText(TExcelApplication& app, int row, int column, const QString& text) {
    char ascii[32];
    if (text.size() > qsizetype(sizeof ascii)) {
        PutText(app, row, column, text.trimmed());
        return;
    }
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].unicode() >= 0x80) {
            PutText(app, row, column, text.trimmed());
            return;
        }
        ascii[i] = static_cast<char>(text[i].unicode());
    }
    PutStoredText(app, row, column, QByteArrayView(ascii, text.size()));
}

// The field's text trimmed, as PutText puts it. Stored texts and numbers go over without a QString
// between where their text is known to be the same; other values through the field's AsString.
void PutField(TExcelApplication& app, int row, int column, const TField& field) {
    const TCellView cell = field.Cell();
    const TFieldType type = field.DataType();
    const bool plain = type != ftBoolean && !IsDateType(type);
    if (cell.Type == TCellType::Null) {
        app.SetCellText(row, column, {});
        return;
    }
    if (cell.Type == TCellType::Text && plain && PutStoredText(app, row, column, QByteArrayView(cell.Data, cell.Size)))
        return;
    if (cell.Type == TCellType::Float && plain && !IsIntegerType(type)) {
        if (ShortNumberText(cell.Float))
            app.SetCellValue(row, column, cell.Float == 0 ? 0.0 : cell.Float);
        else
            PutNumberText(app, row, column, FloatToStr(cell.Float));
        return;
    }
    if (cell.Type == TCellType::Int && plain) {
        // Up to 8 characters a whole number is its own cell value.
        if (cell.Int > -10000000 && cell.Int < 100000000) {
            app.SetCellValue(row, column, static_cast<double>(cell.Int));
        } else {
            char digits[24];
            const auto end = std::to_chars(digits, digits + sizeof digits, cell.Int).ptr;
            PutStoredText(app, row, column, QByteArrayView(digits, end - digits));
        }
        return;
    }
    PutText(app, row, column, field.AsString().trimmed());
}

// Title or footer items from FirstRow: an item with a Caption puts it in FirstRow and its Name in
// the row below; the result is the row after the last one written (FirstRow when none was).
int PutItems(TExcelApplication& app, const TExcelFieldArray& items, int firstRow, int firstColumn) {
    int next = firstRow;
    for (size_t i = 0; i < items.size(); ++i) {
        const TExcelFieldName& item = items[i];
        if (item.Name.isEmpty())
            continue;
        const int column = firstColumn + static_cast<int>(i);
        if (item.Caption.isEmpty()) {
            PutText(app, firstRow, column, item.Name);
            next = firstRow + 1;
        } else {
            PutText(app, firstRow, column, item.Caption);
            PutText(app, firstRow + 1, column, item.Name);
            next = firstRow + 2;
        }
    }
    return next;
}
}  // namespace

bool NeedsTextFormat(const QString& Text) {
    return NeedsTextFormatOfLength(GbkByteLength(Text), Text.contains(QLatin1Char('.')));
}

bool NeedsTextFormat(QByteArrayView Utf8) {
    int length = 0;
    if (!PlainGbkLength(Utf8, length) || length < 0)
        return NeedsTextFormat(QString::fromUtf8(Utf8));
    return NeedsTextFormatOfLength(length, Utf8.contains('.'));
}

TKVExcel::TKVExcel(TComponent* AOwner) : TComponent(AOwner) {}

TKVExcel::~TKVExcel() = default;

void TKVExcel::Notification(TComponent* AComponent, TOperation Operation) {
    TComponent::Notification(AComponent, Operation);
    if (Operation == opRemove)
        DataSet.Removed(AComponent);
}

void TKVExcel::ExportDataSet(const TExcelFieldArray& Fields, const TExcelFieldArray& Titles,
                             const TExcelFieldArray& Footers) {
    TDataSet* data = DataSet;
    if (!data || !data->Active()) {
        ShowWarning(QStringLiteral("没有数据源"));
        return;
    }
    if (ReportName.trimmed().isEmpty()) {
        ShowWarning(QStringLiteral("没有报表名称"));
        return;
    }
    if (data->RecordCount() <= 0) {
        ShowWarning(QStringLiteral("没有数据"));
        return;
    }
    TWaitCursor wait;
    TExcelApplication app;
    try {
        app.AddWorkbook();
        app.SetSheetName(ReportName);
    } catch (const Exception&) {
        wait.Restore();
        ShowWarning(NoSpreadsheetText);
        return;
    }
    QString file;
    try {
        WriteCells(app, Fields, Titles, Footers);
        file = app.SaveWorkbook();
    } catch (const Exception&) {
        wait.Restore();
        ShowWarning(WritingFailedText);
        return;
    }
    FWorkbookFileName = file;
    const bool opened = app.OpenWorkbook(file);
    wait.Restore();
    if (!opened)
        ShowWarning(NoSpreadsheetText);
}

void TKVExcel::WriteCells(TExcelApplication& App, const TExcelFieldArray& Fields, const TExcelFieldArray& Titles,
                          const TExcelFieldArray& Footers) {
    TDataSet& data = *DataSet;
    const int heading = PutItems(App, Titles, 1, 1);
    const int offset = ID ? 1 : 0;
    if (ID)
        App.SetCellValue(heading, 1, QStringLiteral("序号"));
    for (size_t i = 0; i < Fields.size(); ++i)
        App.SetCellValue(heading, offset + static_cast<int>(i) + 1, Fields[i].Caption);
    std::vector<TField*> fields;
    for (const TExcelFieldName& item : Fields)
        fields.push_back(item.Name.isEmpty() ? nullptr : data.FieldByName(item.Name));
    int row = heading + 1;
    const auto columns = offset + std::count_if(fields.begin(), fields.end(), [](const TField* f) { return f != nullptr; });
    App.ReserveCells(static_cast<qsizetype>(data.RecordCount()) * columns);
    {
        TKeptPosition kept(data);
        data.First();
        for (int n = 1; !data.Eof(); ++n, ++row) {
            if (ID)
                App.SetCellValue(row, 1, static_cast<double>(n));
            for (size_t i = 0; i < fields.size(); ++i)
                if (fields[i])
                    PutField(App, row, offset + static_cast<int>(i) + 1, *fields[i]);
            data.Next();
        }
    }
    PutItems(App, Footers, row, offset + 1);
}

#include "BiffReaderUnit.h"

#include <QtEndian>
#include <cstring>

#include "ExcelCellTextUnit.h"
#include "GbkTextUnit.h"

namespace {
constexpr quint16 BofTypes[] = {0x0809, 0x0409, 0x0209, 0x0009};
constexpr quint16 EofType = 0x000A, LabelType = 0x0204, NumberType = 0x0203, RkType = 0x027E, BlankType = 0x0201;

[[noreturn]] void Fail(const QString& what) {
    throw EExcelError(QStringLiteral("Excel文件读取错误：") + what);
}

quint16 U16(const char* p) { return qFromLittleEndian<quint16>(p); }

double RkValue(quint32 rk) {
    double value = 0;
    if (rk & 2) {
        value = static_cast<double>(static_cast<qint32>(rk) >> 2);
    } else {
        const quint64 bits = static_cast<quint64>(rk & 0xFFFFFFFCu) << 32;
        std::memcpy(&value, &bits, sizeof value);
    }
    return (rk & 1) ? value / 100 : value;
}

// Row and column of a cell record; the record must hold at least need bytes.
void CellPosition(const char* data, quint16 length, quint16 need, int& row, int& column) {
    if (length < need)
        Fail(QStringLiteral("记录长度错误"));
    row = U16(data);
    column = U16(data + 2);
}
}  // namespace

bool IsBareBiffStream(const QByteArray& Bytes) {
    if (Bytes.size() < 4)
        return false;
    const quint16 type = U16(Bytes.constData());
    for (const quint16 bof : BofTypes)
        if (type == bof)
            return true;
    return false;
}

TSheetTable ReadBiffStream(const QByteArray& Bytes) {
    if (!IsBareBiffStream(Bytes))
        Fail(QStringLiteral("不是Excel工作表"));
    TSheetTable table;
    qsizetype pos = 0;
    while (pos + 4 <= Bytes.size()) {
        const quint16 type = U16(Bytes.constData() + pos);
        const quint16 length = U16(Bytes.constData() + pos + 2);
        pos += 4;
        if (pos + length > Bytes.size())
            break;
        const char* data = Bytes.constData() + pos;
        pos += length;
        int row = 0, column = 0;
        switch (type) {
            case EofType: return table;
            case LabelType: {
                CellPosition(data, length, 8, row, column);
                const quint16 n = U16(data + 6);
                QString text;
                if (8 + n > length || !FromGbk(QByteArray(data + 8, n), text))
                    Fail(QStringLiteral("文字记录错误"));
                table.SetCell(row, column, text);
                break;
            }
            case NumberType: {
                CellPosition(data, length, 14, row, column);
                table.SetCell(row, column, PlainNumberText(qFromLittleEndian<double>(data + 6)));
                break;
            }
            case RkType: {
                CellPosition(data, length, 10, row, column);
                table.SetCell(row, column, PlainNumberText(RkValue(qFromLittleEndian<quint32>(data + 6))));
                break;
            }
            case BlankType: {
                CellPosition(data, length, 6, row, column);
                table.SetCell(row, column, QString());
                break;
            }
            default: break;
        }
    }
    Fail(QStringLiteral("文件不完整"));
}

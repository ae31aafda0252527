/*
 * Turns an open dataset into little-endian BIFF records in a byte array, which then goes to a file
 * or a stream in one write. SaveToFile and SaveToStream both run WriteDataSet, which asks Refusal
 * first, then points FOut at the caller's array and emits titles, headings, records and footers.
 * The writers share FOut, Row and Column: WriteDataSet sets the row, and a cell writer working at
 * the cursor moves the column on.
 */
#include "DatasetToExcelUnit.h"

#include <QSaveFile>
#include <QtEndian>
#include <cstring>

#include "FieldsUnit.h"
#include "GbkTextUnit.h"
#include "KVFunUnit.h"
#include "KeptPositionUnit.h"
#include "WaitCursorUnit.h"

namespace {
constexpr quint16 BofType = 0x0809, EofType = 0x000A, LabelType = 0x0204, NumberType = 0x0203, RkType = 0x027E,
                  BlankType = 0x0201;
constexpr quint16 BlankFormat = 0x0017;
// The signed 30-bit range, -2^29 to 2^29 - 1. The encoding multiplies by 4 and adds 2, so the
// largest value gives 2147483646, which still fits a qint32.
constexpr qint64 RkMin = -536870912, RkMax = 536870911;
constexpr int MaxRow = 65535;

void Put16(QByteArray& out, quint16 value) {
    char raw[2];
    qToLittleEndian<quint16>(value, raw);
    out.append(raw, 2);
}

void Put32(QByteArray& out, quint32 value) {
    char raw[4];
    qToLittleEndian<quint32>(value, raw);
    out.append(raw, 4);
}

void PutDouble(QByteArray& out, double value) {
    quint64 bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    char raw[8];
    qToLittleEndian<quint64>(bits, raw);
    out.append(raw, 8);
}

bool IsRkType(TFieldType type) {
    return type == ftSmallint || type == ftInteger || type == ftWord || type == ftAutoInc || type == ftLargeint;
}

bool IsBlobType(TFieldType type) {
    return type == ftBlob || type == ftMemo || type == ftGraphic;
}
}  // namespace

QByteArray CutGbkText(const QString& Text, int MaxBytes) {
    QByteArray bytes = ToGbk(Text);
    if (bytes.size() <= MaxBytes)
        return bytes;
    // The walk starts at the front because the second byte of a GBK pair can also be 0x81 or
    // above, so the bytes near the cut don't show where a character begins. With MaxBytes 3 and
    // two double-byte characters, end stops at 2.
    qsizetype end = 0;
    while (end < bytes.size()) {
        const qsizetype step = static_cast<unsigned char>(bytes[end]) >= 0x81 ? 2 : 1;
        if (end + step > MaxBytes)
            break;
        end += step;
    }
    bytes.truncate(end);
    return bytes;
}

TDatasetToExcel::TDatasetToExcel(TComponent* AOwner) : TComponent(AOwner) {}

void TDatasetToExcel::Notification(TComponent* AComponent, TOperation Operation) {
    TComponent::Notification(AComponent, Operation);
    if (Operation == opRemove)
        Dataset.Removed(AComponent);
}

int TDatasetToExcel::TitleRows() const {
    int rows = 0;
    for (const TExcelFieldName& item : Titles)
        if (!item.Name.isEmpty())
            rows = item.Caption.isEmpty() ? 1 : 2;
    return rows;
}

QString TDatasetToExcel::Refusal() const {
    TDataSet* data = Dataset;
    if (!data || !data->Active())
        return QStringLiteral("没有数据源");
    if (data->RecordCount() <= 0)
        return QStringLiteral("没有数据");
    // WriteRecord looks these names up again for each record and uses the result unchecked, so an
    // unknown field has to be refused here. Unnamed entries are skipped by the writers too.
    for (const TExcelFieldName& item : Fields)
        if (!item.Name.isEmpty() && !data->FindField(item.Name))
            return QStringLiteral("数据源里没有导出字段：") + item.Name;
    // Titles, records and footers add up to the index of the last row, since the heading row takes
    // the index after the titles: 2 title rows, 10 records and 1 footer row end at row 13. The
    // limit keeps that index within 16 bits.
    int footerRows = 0;
    for (const TExcelFieldName& item : Footers)
        if (!item.Name.isEmpty())
            footerRows = std::max(footerRows, item.Caption.isEmpty() ? 1 : 2);
    // The heading row, one row per record, then the footer rows.
    if (TitleRows() + qint64(data->RecordCount()) + footerRows > MaxRow)
        return QStringLiteral("数据超过65535行，不能导出");
    return QString();
}

bool TDatasetToExcel::SaveToFile(const QString& FileName, const TExcelFieldArray& AFields,
                                 const TExcelFieldArray& ATitles, const TExcelFieldArray& AFooters) {
    Fields = AFields;
    Titles = ATitles;
    Footers = AFooters;
    FFileName = FileName;
    QByteArray sheet;
    if (!WriteDataSet(sheet))
        return false;
    bool written = false;
    {
        TWaitCursor wait;
        QSaveFile file(FileName);
        written = file.open(QIODevice::WriteOnly) && file.write(sheet) == sheet.size() && file.commit();
    }
    if (!written) {
        ShowWarning(QStringLiteral("文件") + FileName + QStringLiteral("写入错误，数据没有导出"));
        return false;
    }
    ShowWarning(QStringLiteral("数据成功导出到：") + FileName);
    return true;
}

bool TDatasetToExcel::SaveToStream(QIODevice& Stream) {
    QByteArray sheet;
    if (!WriteDataSet(sheet))
        return false;
    return Stream.write(sheet) == sheet.size();
}

bool TDatasetToExcel::WriteDataSet(QByteArray& Out) {
    Out.clear();
    const QString refusal = Refusal();
    if (!refusal.isEmpty()) {
        ShowWarning(refusal);
        return false;
    }
    TDataSet& data = *Dataset;
    TWaitCursor wait;
    FOut = &Out;
    // Resets FOut on every way out, including an exception from the dataset; otherwise it would
    // still point at the caller's array after that is gone.
    struct TDone {
        QByteArray*& Out;
        ~TDone() { Out = nullptr; }
    } done{FOut};
    Row = 0;
    Column = 0;
    WriteBOF();
    WriteTitles(Titles, 0, 0);
    const int heading = TitleRows();
    Row = static_cast<quint16>(heading);
    Column = 0;
    if (ID)
        WriteStringCell(QStringLiteral("序号"));
    for (const TExcelFieldName& item : Fields)
        if (!item.Name.isEmpty())
            WriteStringCell(item.Caption);
    {
        TKeptPosition kept(data);
        data.First();
        int ordinal = 1;
        while (!data.Eof()) {
            Row = static_cast<quint16>(heading + ordinal);
            Column = 0;
            WriteRecord(ordinal++);
            data.Next();
        }
        // After the loop ordinal is one past the last record: with 2 title rows and 3 records it
        // is 4, so the footers start at row 6. The offset shifts them by the number column, as the
        // fields are shifted.
        WriteTitles(Footers, heading + ordinal, ID ? 1 : 0);
    }
    WriteEOF();
    return true;
}

void TDatasetToExcel::WriteTitles(const TExcelFieldArray& Items, int FirstRow, int Offset) {
    for (size_t i = 0; i < Items.size(); ++i) {
        const TExcelFieldName& item = Items[i];
        if (item.Name.isEmpty())
            continue;
        // The column follows the position in the list, so an unnamed item leaves a gap, unlike the
        // heading and record rows, which close up.
        const int column = static_cast<int>(i) + Offset;
        if (item.Caption.isEmpty()) {
            WriteStringCellAt(item.Name, FirstRow, column);
        } else {
            WriteStringCellAt(item.Caption, FirstRow, column);
            WriteStringCellAt(item.Name, FirstRow + 1, column);
        }
    }
}

void TDatasetToExcel::WriteRecord(int Ordinal) {
    if (ID)
        WriteIntegerCell(Ordinal);
    TDataSet& data = *Dataset;
    for (const TExcelFieldName& item : Fields) {
        if (item.Name.isEmpty())
            continue;
        const TField* field = data.FieldByName(item.Name);
        // The text is tested before the type so that an empty numeric field gives a blank cell and
        // not a zero. Each branch writes exactly one cell, which keeps the columns in step with
        // the headings.
        const QString text = field->AsString();
        if (text.isEmpty())
            WriteBlank();
        else if (IsRkType(field->DataType()))
            WriteIntegerCell(field->AsInteger());
        else if (field->DataType() == ftFloat || field->DataType() == ftCurrency)
            WriteFloatCell(field->AsFloat());
        else if (IsBlobType(field->DataType()))
            WriteStringCell(QString());
        else
            WriteStringCell(text);
    }
}

void TDatasetToExcel::Record(quint16 Type, quint16 Length) {
    Put16(*FOut, Type);
    Put16(*FOut, Length);
}

// Length counts the six bytes written here plus the payload the caller appends: 6 + 8 for a
// double, 6 + 4 for an RK, 6 alone for a blank.
void TDatasetToExcel::CellRecord(quint16 Type, quint16 Length, int ARow, int AColumn, quint16 Format) {
    Record(Type, Length);
    Put16(*FOut, static_cast<quint16>(ARow));
    Put16(*FOut, static_cast<quint16>(AColumn));
    Put16(*FOut, Format);
}

void TDatasetToExcel::WriteBOF() {
    if (!FOut)
        return;
    Record(BofType, 8);
    Put16(*FOut, 0x0000);
    Put16(*FOut, 0x0010);
    Put32(*FOut, 0);
}

void TDatasetToExcel::WriteEOF() {
    if (FOut)
        Record(EofType, 0);
}

void TDatasetToExcel::WriteStringCellAt(const QString& Text, int ARow, int AColumn) {
    if (!FOut)
        return;
    // The default limit keeps the 16-bit record length from overflowing: 8 + 65527 is 65535.
    const QByteArray bytes = CutGbkText(Text);
    CellRecord(LabelType, static_cast<quint16>(8 + bytes.size()), ARow, AColumn, 0);
    Put16(*FOut, static_cast<quint16>(bytes.size()));
    FOut->append(bytes);
}

void TDatasetToExcel::WriteStringCell(const QString& Text) {
    WriteStringCellAt(Text, Row, Column);
    NextCol();
}

void TDatasetToExcel::WriteFloatCell(double Value) {
    if (FOut) {
        CellRecord(NumberType, 14, Row, Column, 0);
        PutDouble(*FOut, Value);
    }
    NextCol();
}

void TDatasetToExcel::WriteIntegerCell(qint64 Value) {
    if (Value < RkMin || Value > RkMax) {
        WriteFloatCell(static_cast<double>(Value));
        return;
    }
    if (FOut) {
        CellRecord(RkType, 10, Row, Column, 0);
        // The low two bits tell the reader how to decode the rest: 2 marks a plain integer, so 5
        // is stored as 5 * 4 + 2 = 22.
        Put32(*FOut, static_cast<quint32>(static_cast<qint32>(Value) * 4 + 2));
    }
    NextCol();
}

void TDatasetToExcel::WriteBlank() {
    if (FOut)
        CellRecord(BlankType, 6, Row, Column, BlankFormat);
    NextCol();
}

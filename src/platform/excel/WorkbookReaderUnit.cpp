/*
 * Picks one of three readers by a file's first bytes, each giving the same kind of sheet table.
 * SheetDataSet then turns such a table into a dataset: the size limits are checked first, the
 * field names come from row 0, and the later rows are appended as their cells are visited. Reading
 * and building are separate steps, so a table can be had without a dataset.
 */
#include "WorkbookReaderUnit.h"

#include <QFile>
#include <QSet>

#include "BiffReaderUnit.h"
#include "FieldsUnit.h"
#include "XlsReaderUnit.h"
#include "XlsxReaderUnit.h"

namespace {
constexpr qint64 MaxStreamBytes = qint64(512) << 20;

[[noreturn]] void Fail(const QString& what) {
    throw EExcelError(QStringLiteral("Excel文件读取错误：") + what);
}

// Distinct field names from the first row's captions.
QStringList FieldNames(const TSheetTable& sheet) {
    QStringList names;
    QSet<QString> taken;
    for (int c = 0; c < sheet.ColumnCount(); ++c) {
        const QString number = QString::number(c + 1);
        QString name = sheet.Cell(0, c).trimmed();
        if (name.isEmpty())
            name = QStringLiteral("F") + number;
        if (taken.contains(name.toUpper()))
            name += number;
        const QString base = name;
        // Appending the column number can itself hit a caption: "A", "A3", "A" makes the third
        // name "A3", which is taken, so it becomes "A3_2". Names are compared without regard to
        // case.
        for (int n = 2; taken.contains(name.toUpper()); ++n)
            name = base + QLatin1Char('_') + QString::number(n);
        taken.insert(name.toUpper());
        names << name;
    }
    return names;
}
}  // namespace

TSheetTable ReadWorkbookSheet(const QString& FileName) {
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly))
        Fail(QStringLiteral("文件打不开"));
    // Peeking leaves the read position at 0, so readAll below still gets the stream from its first
    // byte.
    const QByteArray head = file.peek(8);
    if (head.startsWith("PK\x03\x04")) {
        file.close();
        return ReadXlsxSheet(FileName);
    }
    if (head == QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8)) {
        file.close();
        return ReadXlsSheet(FileName);
    }
    if (IsBareBiffStream(head)) {
        if (file.size() > MaxStreamBytes)
            Fail(QStringLiteral("文件太大"));
        return ReadBiffStream(file.readAll());
    }
    Fail(QStringLiteral("不是Excel工作簿"));
}

std::unique_ptr<TMemDataSet> ReadWorkbook(const QString& FileName, TComponent* Owner) {
    return SheetDataSet(ReadWorkbookSheet(FileName), Owner);
}

std::unique_ptr<TMemDataSet> SheetDataSet(const TSheetTable& Sheet, TComponent* Owner) {
    const int rows = Sheet.RowCount(), columns = Sheet.ColumnCount();
    if (rows > MaxSheetRows || columns > MaxSheetColumns)
        throw ESheetTooLarge(QStringLiteral("工作表有%1行%2列,超出导入能用的%3行%4列")
                                 .arg(rows)
                                 .arg(columns)
                                 .arg(MaxSheetRows)
                                 .arg(MaxSheetColumns));
    auto data = std::make_unique<TMemDataSet>(Owner);
    const QStringList names = FieldNames(Sheet);
    for (const QString& name : names)
        data->FieldDefs().Add(name, ftString);
    data->CreateDataSet();
    std::vector<TField*> fields;
    for (const QString& name : names)
        fields.push_back(data->FieldByName(name));
    // The record of row `open` is being filled; rows without cells become empty records.
    int open = 0;
    Sheet.ForEachCell([&](int row, int column, const QString& text) {
        if (row == 0)
            return;
        // Relies on cells arriving in ascending row order. After row 1, a cell in row 4 posts the
        // open record and appends three, so rows 2 and 3 stay empty; further cells of row 4 skip
        // the loop.
        for (; open < row; ++open) {
            if (open > 0)
                data->Post();
            data->Append();
        }
        fields[static_cast<size_t>(column)]->SetAsString(text);
    });
    // The loop posts a record when a later row begins, so the last one is still pending here.
    if (open > 0)
        data->Post();
    data->First();
    return data;
}

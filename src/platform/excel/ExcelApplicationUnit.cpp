/*
 * Collects one sheet's cells in memory and writes them as an .xlsx file only in SaveWorkbook.
 * AddWorkbook must come first: it resets the cell state, and naming the sheet, setting a cell or
 * saving raises an error without it. The setters find or make their cell through Cell and store a
 * number there or an offset into FTexts; SaveWorkbook walks the cells in the order they were first
 * set. The opener is shared by the whole program.
 */
#include "ExcelApplicationUnit.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <memory>
#include <xlsxwriter.h>

#include "ShellApiUnit.h"
#include "Utf8TextUnit.h"

namespace {
TWorkbookOpener& InstalledOpener() {
    static TWorkbookOpener opener;
    return opener;
}

// ShellExecute reports failure by a value of 32 or less, as the Windows call does.
bool DesktopOpen(const QString& FileName) {
    return ShellExecute(QStringLiteral("open"), FileName) > 32;
}

[[noreturn]] void Fail(const QString& what) {
    throw EExcelError(what);
}

QString LxwText(lxw_error error) {
    return QString::fromUtf8(lxw_strerror(error));
}

struct TWorkbookFree {
    void operator()(lxw_workbook* workbook) const { lxw_workbook_free(workbook); }
};

// A text the automation interface would read as a number: digits with an optional sign, point and
// exponent, blanks around them (as QString::trimmed sees blanks).
bool NumberOfText(QByteArrayView utf8, double& number) {
    const QByteArrayView t = TrimmedUtf8(utf8);
    qsizetype i = 0;
    const auto digits = [&] {
        const qsizetype from = i;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9')
            ++i;
        return i - from;
    };
    if (i < t.size() && (t[i] == '+' || t[i] == '-'))
        ++i;
    qsizetype mantissa = digits();
    if (i < t.size() && t[i] == '.') {
        ++i;
        mantissa += digits();
    }
    // A digit must stand before or after the point: "5." and ".5" are numbers, "." and "+" are
    // texts. So is "1e", whose exponent has no digits.
    if (mantissa == 0)
        return false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-'))
            ++i;
        if (digits() == 0)
            return false;
    }
    if (i != t.size())
        return false;
    // The text is ASCII now; from_chars rounds as the text conversion does, without its set-up.
    if (t.size() < 64) {
        const QByteArrayView signless = t.startsWith('+') ? t.sliced(1) : t;
        const auto [end, error] = std::from_chars(signless.begin(), signless.end(), number);
        if (error == std::errc() && end == signless.end())
            return std::isfinite(number);
    }
    bool ok = false;
    number = QString::fromLatin1(t).toDouble(&ok);
    return ok && std::isfinite(number);
}
}  // namespace

TWorkbookOpener SetWorkbookOpener(TWorkbookOpener Opener) {
    TWorkbookOpener previous = InstalledOpener();
    InstalledOpener() = std::move(Opener);
    return previous;
}

QString SafeFileName(const QString& Text) {
    QString name;
    for (const QChar c : Text)
        name += c.unicode() < 0x20 || QStringLiteral("\\/:*?\"<>|").contains(c) ? QLatin1Char('_') : c;
    // Control characters have become "_" by now, so a tab at either end stays as "_", while blanks
    // and dots go: " a/b. " gives "a_b".
    while (!name.isEmpty() && (name.front().isSpace() || name.front() == QLatin1Char('.')))
        name.remove(0, 1);
    while (!name.isEmpty() && (name.back().isSpace() || name.back() == QLatin1Char('.')))
        name.chop(1);
    return name.isEmpty() ? QStringLiteral("Sheet") : name;
}

void TExcelApplication::AddWorkbook() {
    FHasWorkbook = true;
    FSheetName = QStringLiteral("Sheet1");
    FCells.clear();
    // Offset 0 means no text, so the buffer starts with one byte that no text can use.
    FTexts = QByteArray(1, '\0');
    FIndex.clear();
    FHashed = 0;
    FHashedMax = 0;
}

void TExcelApplication::SetSheetName(const QString& Name) {
    if (!FHasWorkbook)
        Fail(QStringLiteral("没有工作簿"));
    // The writer's own rules decide, on a scratch workbook that is never written nor given a sheet.
    static const std::unique_ptr<lxw_workbook, TWorkbookFree> scratch(workbook_new("scratch.xlsx"));
    // Made once, on the first call, and shared by all applications; if that failed, later calls
    // end here too.
    if (!scratch)
        Fail(QStringLiteral("工作簿不能建立"));
    const QByteArray name = Name.toUtf8();
    const lxw_error error = name.isEmpty() ? LXW_ERROR_PARAMETER_VALIDATION
                                           : workbook_validate_sheet_name(scratch.get(), name.constData());
    if (error != LXW_NO_ERROR)
        Fail(QStringLiteral("工作表名称错误：") + Name + QStringLiteral("（") + LxwText(error) + QStringLiteral("）"));
    FSheetName = Name;
}

quint64 TExcelApplication::TCell::Key() const {
    // Comparing keys compares rows first, then columns: row 2, column 3 gives 0x0000000200000003.
    // The casts through quint32 keep a negative column out of the row half.
    return (static_cast<quint64>(static_cast<quint32>(Row)) << 32) | static_cast<quint32>(Column);
}

// The reference holds only until the next new cell, which may move the vector. For example, (1,1),
// (1,2), (2,1) form a rising run without an index. (1,3) breaks it: all four enter FIndex, FHashed
// becomes 4 and FHashedMax the key of (2,1). (2,2) then starts a new run behind them.
TExcelApplication::TCell& TExcelApplication::Cell(int Row, int Column) {
    if (!FHasWorkbook)
        Fail(QStringLiteral("没有工作簿"));
    TCell wanted;
    wanted.Row = Row;
    wanted.Column = Column;
    const quint64 key = wanted.Key();
    const auto tail = FCells.begin() + FHashed;
    // Cells of the run behind the hashed ones have keys above FHashedMax, so a greater key cannot
    // be in FIndex, and a smaller or equal one cannot be in the run.
    const bool afterHashed = FHashed == 0 || key > FHashedMax;
    // Beyond every cell so far: a new one, at the end of the rising run; or the last one again.
    if (afterHashed && (tail == FCells.end() || key > FCells.back().Key()))
        return FCells.emplace_back(wanted);
    if (afterHashed && key == FCells.back().Key())
        return FCells.back();
    if (!afterHashed)
        if (const auto it = FIndex.constFind(key); it != FIndex.constEnd())
            return FCells[static_cast<size_t>(*it)];
    const auto found = std::lower_bound(tail, FCells.end(), key, [](const TCell& c, quint64 k) { return c.Key() < k; });
    if (found != FCells.end() && found->Key() == key)
        return *found;
    // A new cell out of order: the run goes into the index, and the cell with it.
    for (auto c = tail; c != FCells.end(); ++c)
        FIndex.insert(c->Key(), static_cast<int>(c - FCells.begin()));
    FIndex.insert(key, static_cast<int>(FCells.size()));
    FHashed = static_cast<int>(FCells.size()) + 1;
    FHashedMax = std::max({FHashedMax, key, FCells.back().Key()});
    return FCells.emplace_back(wanted);
}

void TExcelApplication::PutText(TCell& Cell, QByteArrayView Utf8) {
    // The format counts at the moment the text is set: with "@" given first, "007" stays a text,
    // otherwise it becomes the number 7, and a format set later does not convert it back.
    Cell.IsNumber = !Cell.TextFormat && NumberOfText(Utf8, Cell.Number);
    if (Cell.IsNumber || Utf8.isEmpty()) {
        Cell.Text = 0;
        return;
    }
    // Texts are only appended; a replaced one keeps its bytes until AddWorkbook. After the initial
    // zero, "ab" starts at 1, the buffer grows to 4 bytes, and the next text starts at 4.
    Cell.Text = FTexts.size();
    FTexts.resize(Cell.Text + Utf8.size() + 1);
    std::memcpy(FTexts.data() + Cell.Text, Utf8.data(), static_cast<size_t>(Utf8.size()));
    FTexts[Cell.Text + Utf8.size()] = '\0';
}

void TExcelApplication::SetCellValue(int Row, int Column, const QString& Value) {
    PutText(Cell(Row, Column), Value.toUtf8());
}

void TExcelApplication::SetCellText(int Row, int Column, QByteArrayView Utf8) {
    Q_ASSERT(IsPlainUtf8(Utf8));
    PutText(Cell(Row, Column), Utf8);
}

void TExcelApplication::SetCellValue(int Row, int Column, double Value) {
    // The text format is not looked at: a number stays a number even in a cell with "@".
    TCell& cell = Cell(Row, Column);
    cell.IsNumber = true;
    cell.Number = Value;
    cell.Text = 0;
}

void TExcelApplication::SetCellNumberFormat(int Row, int Column, const QString& Format) {
    Cell(Row, Column).TextFormat = Format == QLatin1String("@");
}

QString TExcelApplication::FreeFileName(const QString& Folder) const {
    const QString base = QDir(Folder).filePath(SafeFileName(FSheetName));
    for (int n = 0;; ++n) {
        const QString path = base + (n == 0 ? QString() : QString::number(n)) + QStringLiteral(".xlsx");
        // NewOnly fails on an existing file, so nothing is overwritten, and the empty file it
        // makes holds the name until the workbook is written. The names tried are Sheet1.xlsx,
        // Sheet11.xlsx, Sheet12.xlsx and so on.
        QFile reserve(path);
        if (reserve.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return path;
        // When the file could not be made and yet does not exist, the name is not taken but the
        // folder refuses it, so further numbers would not help.
        if (!reserve.exists() || n > 9999)
            Fail(QStringLiteral("文件不能建立：") + path);
    }
}

QString TExcelApplication::SaveWorkbook(const QString& Folder) {
    if (!FHasWorkbook)
        Fail(QStringLiteral("没有工作簿"));
    const QString path = FreeFileName(Folder.isEmpty() ? GetTempPath() : Folder);
    // The reserved file exists from here on, so failures go through this to remove it.
    const auto fail = [&](const QString& what) {
        QFile::remove(path);
        Fail(what);
    };
    std::unique_ptr<lxw_workbook, TWorkbookFree> workbook(workbook_new(QFile::encodeName(path).constData()));
    if (!workbook)
        fail(QStringLiteral("工作簿不能建立"));
    lxw_worksheet* sheet = workbook_add_worksheet(workbook.get(), FSheetName.toUtf8().constData());
    lxw_format* text = workbook_add_format(workbook.get());
    if (!sheet || !text)
        fail(QStringLiteral("工作表不能建立"));
    format_set_num_format(text, "@");
    for (const TCell& cell : FCells) {
        if (cell.Row < 1 || cell.Column < 1 || cell.Row > LXW_ROW_MAX || cell.Column > LXW_COL_MAX)
            fail(QStringLiteral("单元格(%1,%2)超出工作表范围").arg(cell.Row).arg(cell.Column));
        const auto row = static_cast<lxw_row_t>(cell.Row - 1);
        const auto col = static_cast<lxw_col_t>(cell.Column - 1);
        lxw_format* format = cell.TextFormat ? text : nullptr;
        // A cell with neither number nor text is written only to carry the text format.
        const lxw_error error = cell.IsNumber ? worksheet_write_number(sheet, row, col, cell.Number, format)
                                : cell.Text == 0 ? (format ? worksheet_write_blank(sheet, row, col, format) : LXW_NO_ERROR)
                                                 : worksheet_write_string(sheet, row, col, FTexts.constData() + cell.Text, format);
        if (error != LXW_NO_ERROR)
            fail(QStringLiteral("单元格(%1,%2)：").arg(cell.Row).arg(cell.Column) + LxwText(error));
    }
    // workbook_close frees the workbook even when it fails, so the pointer gives up ownership
    // first; otherwise it would be freed twice.
    const lxw_error closed = workbook_close(workbook.release());
    if (closed != LXW_NO_ERROR)
        fail(QStringLiteral("工作簿保存错误：") + LxwText(closed));
    return path;
}

bool TExcelApplication::OpenWorkbook(const QString& FileName) const {
    const TWorkbookOpener& opener = InstalledOpener();
    return opener ? opener(FileName) : DesktopOpen(FileName);
}

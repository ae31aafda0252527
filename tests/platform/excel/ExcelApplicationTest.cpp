#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "ExcelApplicationUnit.h"
#include "WorkbookReaderUnit.h"

namespace {
// Records the workbooks opened for the user, for its lifetime.
struct TRecordingOpener {
    // The installed lambda holds this object's address, so the recorder must stay in place while
    // installed. Answer is read at each call, which lets a test change the reply midway.
    TRecordingOpener() {
        Previous = SetWorkbookOpener([this](const QString& file) {
            Opened << file;
            return Answer;
        });
    }
    // Puts the former opener back; otherwise the global one would go on writing into a destroyed
    // object.
    ~TRecordingOpener() { SetWorkbookOpener(Previous); }
    TWorkbookOpener Previous;
    QStringList Opened;
    bool Answer = true;
};
}  // namespace

TEST(ExcelApplication, SheetNamesTheWorkbookRefuses) {
    TExcelApplication app;
    app.AddWorkbook();
    EXPECT_EQ(app.SheetName(), "Sheet1");
    // Covers an empty name, one character over the limit of 31, and the characters a sheet name
    // may not hold, with the apostrophe tried at both ends.
    for (const QString& name : {QString(), QString(32, 'x'), QStringLiteral("a/b"), QStringLiteral("季度[1]"),
                                QStringLiteral("'客户'"), QStringLiteral("a:b"), QStringLiteral("a?")})
        EXPECT_THROW(app.SetSheetName(name), EExcelError) << name.toStdString();
    EXPECT_EQ(app.SheetName(), "Sheet1") << "a refused name changes nothing";
    // Each of these characters takes three bytes in UTF-8, 93 in all, so a limit counted in bytes
    // would wrongly refuse the name.
    app.SetSheetName(QString(31, QChar(0x5BA2)));
    EXPECT_EQ(app.SheetName().size(), 31) << "31 characters, Chinese ones included, are allowed";
}

TEST(ExcelApplication, SafeFileNames) {
    // Forbidden characters are replaced one for one, so the six between x and y give six
    // underscores. Blanks and dots are stripped from both ends, and when nothing remains, as with
    // "...", the name falls back to "Sheet".
    const std::pair<QString, QString> cases[] = {
        {"客户资料", "客户资料"}, {"a/b\\c:d", "a_b_c_d"}, {" .报表. ", "报表"}, {"...", "Sheet"}, {"x*?\"<>|y", "x______y"},
    };
    for (const auto& [text, name] : cases)
        EXPECT_EQ(SafeFileName(text), name) << text.toStdString();
}

TEST(ExcelApplication, SavesCellsAsTheAutomationInterfaceSetsThem) {
    QTemporaryDir dir;
    TExcelApplication app;
    app.AddWorkbook();
    app.SetSheetName(QStringLiteral("客户资料"));
    app.SetCellValue(1, 1, QStringLiteral("名称"));
    app.SetCellValue(1, 2, QStringLiteral("电话"));
    app.SetCellValue(1, 3, QStringLiteral("数量"));
    app.SetCellValue(2, 1, QStringLiteral("张三"));
    // "@" is the text format. Without it the digits would be stored as a number, as " 0012 " is in
    // the next column, and the leading zero would be lost.
    app.SetCellNumberFormat(2, 2, QStringLiteral("@"));
    app.SetCellValue(2, 2, QStringLiteral("013812345678"));
    app.SetCellValue(2, 3, QStringLiteral(" 0012 "));
    app.SetCellValue(3, 3, 7.0);
    app.SetCellValue(3, 1, QStringLiteral("first"));
    app.SetCellValue(3, 1, QStringLiteral("second"));
    const QString first = app.SaveWorkbook(dir.path());
    EXPECT_EQ(QFileInfo(first).fileName(), "客户资料.xlsx");
    const QString second = app.SaveWorkbook(dir.path());
    EXPECT_EQ(QFileInfo(second).fileName(), "客户资料1.xlsx") << "a workbook the user may have open is never overwritten";

    const TSheetTable sheet = ReadWorkbookSheet(first);
    EXPECT_EQ(sheet.Cell(1, 1), "013812345678") << "a text-format cell keeps the digits as typed";
    EXPECT_EQ(sheet.Cell(1, 2), "12") << "a number typed as text becomes the number";
    EXPECT_EQ(sheet.Cell(2, 2), "7");
    EXPECT_EQ(sheet.Cell(2, 0), "second");
    EXPECT_EQ(ReadWorkbookSheet(second).Cell(1, 0), "张三");
}

// Cells set in any order, some again: each keeps its last value; texts that read as numbers are
// numbers, at the nearest double.
TEST(ExcelApplication, CellsSetInAnyOrderKeepTheirLastValue) {
    QTemporaryDir dir;
    TExcelApplication app;
    app.AddWorkbook();
    // Twelve calls hit eight different cells, four of them twice, which is the CellCount expected
    // below. "+0.1" must leave no trace once " 12.50 " replaces it, and "1e400" is beyond the
    // range of a double, so it stays a text.
    const struct {
        int Row, Column;
        const char* Text;
    } sets[] = {{1, 2, "b"}, {1, 1, "a"}, {2, 1, "c"}, {1, 2, "B"}, {3, 3, "+0.1"}, {2, 1, "C"}, {3, 1, "1e3"},
                {2, 2, "-.5"},  {1, 1, "A"}, {3, 2, "5."},  {4, 1, "1e400"}, {3, 3, " 12.50 "}};
    for (const auto& c : sets)
        app.SetCellValue(c.Row, c.Column, QString::fromUtf8(c.Text));
    EXPECT_EQ(app.CellCount(), 8);
    const TSheetTable sheet = ReadWorkbookSheet(app.SaveWorkbook(dir.path()));
    const struct {
        int Row, Column;
        const char* Text;
    } expected[] = {{0, 0, "A"}, {0, 1, "B"}, {1, 0, "C"}, {1, 1, "-0.5"}, {2, 0, "1000"},
                    {2, 1, "5"}, {2, 2, "12.5"}, {3, 0, "1e400"}};
    for (const auto& c : expected)
        EXPECT_EQ(sheet.Cell(c.Row, c.Column), QString::fromUtf8(c.Text)) << c.Row << "," << c.Column;
}

TEST(ExcelApplication, AWorkbookThatCannotBeWrittenLeavesNoFile) {
    QTemporaryDir dir;
    TExcelApplication app;
    app.AddWorkbook();
    // A cell holds at most 32767 characters. The save has to fail as a whole, leaving neither a
    // partial workbook nor a temporary file in the folder.
    app.SetCellValue(1, 1, QString(40000, 'x'));  // longer than a cell holds
    EXPECT_THROW(app.SaveWorkbook(dir.path()), EExcelError);
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());

    // A missing target folder is an error; it is not created on the way.
    TExcelApplication missing;
    missing.AddWorkbook();
    missing.SetCellValue(1, 1, QStringLiteral("a"));
    EXPECT_THROW(missing.SaveWorkbook(dir.filePath("no/such/folder")), EExcelError);
}

TEST(ExcelApplication, OpensThroughTheInstalledOpener) {
    TRecordingOpener opener;
    TExcelApplication app;
    EXPECT_TRUE(app.OpenWorkbook("/tmp/a.xlsx"));
    // The opener's reply becomes the result of OpenWorkbook, and the refused file is still
    // recorded.
    opener.Answer = false;
    EXPECT_FALSE(app.OpenWorkbook("/tmp/b.xlsx"));
    EXPECT_EQ(opener.Opened, QStringList({"/tmp/a.xlsx", "/tmp/b.xlsx"}));
}

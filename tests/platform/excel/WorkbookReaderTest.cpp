/*
 * Checks that xlsx and xls workbooks, and bare BIFF streams, come out as the same kind of text
 * table and dataset. Sheets are written with libxlsxwriter, built byte by byte or taken from the
 * fixture folder, then read through ReadWorkbook, which gives a dataset, or ReadWorkbookSheet,
 * which gives the raw cells. In a dataset the first sheet row supplies the field names and the
 * rows below become records of string fields. Truncated, altered or oversized input has to end in
 * an EExcelError or one of its specific forms.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <tuple>
#include <QTemporaryDir>
#include <minizip/zip.h>
#include <xlsxwriter.h>

#include "BiffReaderUnit.h"
#include "ExcelCellTextUnit.h"
#include "FieldsUnit.h"
#include "WorkbookReaderUnit.h"
#include "XlsReaderUnit.h"

namespace {

// The sheet every reader test holds (make_fixture_xls.py writes the same one as fixture.xls):
// captions with an empty and a repeated one, an 11-digit phone number and a whole number stored as
// numbers, a date-styled number, a fraction.
const QStringList ExpectedFields = {"客户名称", "联系电话", "数量", "F4", "送水日期", "客户名称6"};
// Values are compared as the text a user would see: the phone number without exponent or decimals,
// the date in ISO form, missing cells as empty strings.
const std::vector<QStringList> ExpectedRows = {
    {"张三", "13812345678", "12", "x", "2024-03-05", "dup"},
    {"李四", "010-1234", "12.5", "", "", ""},
};

void ExpectFixtureSheet(TMemDataSet& data) {
    // Fatal on purpose: the loop below indexes ExpectedFields by the dataset's field count.
    ASSERT_EQ(data.FieldCount(), ExpectedFields.size());
    for (int c = 0; c < data.FieldCount(); ++c) {
        // Names that cannot be taken from the caption row use the column position counted from 1:
        // the empty fourth caption gives F4, and the repeated one in the sixth column gets a 6
        // appended.
        EXPECT_EQ(data.Fields(c)->FieldName(), ExpectedFields[c]);
        EXPECT_EQ(data.Fields(c)->DataType(), ftString);
    }
    ASSERT_EQ(data.RecordCount(), static_cast<int>(ExpectedRows.size()));
    data.First();
    for (const QStringList& row : ExpectedRows) {
        for (int c = 0; c < row.size(); ++c)
            EXPECT_EQ(data.Fields(c)->AsString(), row[c]) << "row " << data.RecNo() << " column " << c + 1;
        data.Next();
    }
}

// Writes the fixture sheet with libxlsxwriter; constant memory mode stores its texts inline.
void WriteFixtureXlsx(const QString& path, bool constantMemory) {
    lxw_workbook_options options{};
    options.constant_memory = constantMemory ? LXW_TRUE : LXW_FALSE;
    lxw_workbook* book = workbook_new_opt(QFile::encodeName(path).constData(), &options);
    ASSERT_TRUE(book);
    lxw_worksheet* sheet = workbook_add_worksheet(book, "客户");
    lxw_format* date = workbook_add_format(book);
    format_set_num_format(date, "yyyy/m/d");
    const char* captions[] = {"客户名称", "联系电话", "数量", nullptr, "送水日期", "客户名称"};
    // In constant memory mode a row is flushed as soon as a later one is begun, so cells must be
    // written from the top row down. The null caption is skipped, leaving that cell out of the
    // file altogether.
    for (lxw_col_t c = 0; c < 6; ++c)
        if (captions[c])
            worksheet_write_string(sheet, 0, c, captions[c], nullptr);
    worksheet_write_string(sheet, 1, 0, "张三", nullptr);
    worksheet_write_number(sheet, 1, 1, 13812345678.0, nullptr);
    worksheet_write_number(sheet, 1, 2, 12, nullptr);
    worksheet_write_string(sheet, 1, 3, "x", nullptr);
    lxw_datetime day = {2024, 3, 5, 0, 0, 0};
    // The file stores a date as a plain serial number; only the cell format marks it as a date.
    // The reader gives 2024-03-05 whatever order or separators the format asks for.
    worksheet_write_datetime(sheet, 1, 4, &day, date);
    worksheet_write_string(sheet, 1, 5, "dup", nullptr);
    worksheet_write_string(sheet, 2, 0, "李四", nullptr);
    worksheet_write_string(sheet, 2, 1, "010-1234", nullptr);
    worksheet_write_number(sheet, 2, 2, 12.5, nullptr);
    // A second sheet with a text of its own, which would show up if the reader went past the
    // first.
    worksheet_write_string(workbook_add_worksheet(book, "第二页"), 0, 0, "不读", nullptr);
    // Nothing is complete on disk before this call, which writes the package and frees the book
    // with its sheets and formats.
    ASSERT_EQ(workbook_close(book), LXW_NO_ERROR);
}

// Makes a well-formed zip with a single entry, so a test can offer a package that opens as an
// archive but holds no workbook.
void WriteZip(const QString& path, const char* entry, const QByteArray& content) {
    zipFile zip = zipOpen64(QFile::encodeName(path).constData(), 0);
    ASSERT_TRUE(zip);
    zipOpenNewFileInZip64(zip, entry, nullptr, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, Z_DEFAULT_COMPRESSION, 0);
    zipWriteInFileInZip(zip, content.constData(), static_cast<unsigned>(content.size()));
    zipCloseFileInZip(zip);
    zipClose(zip, nullptr);
}

// A file that cannot be opened gives empty bytes, not an error, so callers that depend on the
// content must check for that.
QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

}  // namespace

TEST(CellText, NumbersAndDates) {
    // Numbers are written out in full, never with an exponent, and without the noise of binary
    // fractions: 0.1 + 0.2 is 0.30000000000000004 as a double but must read "0.3".
    const std::pair<double, const char*> numbers[] = {
        {13812345678.0, "13812345678"}, {12, "12"}, {12.5, "12.5"}, {-7, "-7"}, {0.1 + 0.2, "0.3"},
        {1.5e-7, "0.00000015"}, {1e20, "100000000000000000000"}, {0, "0"}, {123456.789, "123456.789"},
    };
    for (const auto& [value, text] : numbers)
        EXPECT_EQ(PlainNumberText(value), QString::fromLatin1(text)) << text;

    // Built-in formats are recognised by their number alone, so no format text is passed. Custom
    // ones start at 164 and are judged by their text, where letters in quotes or in brackets, such
    // as the d in [Red], must not count as date parts.
    EXPECT_EQ(DateFormatKind(14, {}), TDateFormatKind::Date);
    EXPECT_EQ(DateFormatKind(22, {}), TDateFormatKind::DateTime);
    EXPECT_EQ(DateFormatKind(20, {}), TDateFormatKind::Time);
    EXPECT_EQ(DateFormatKind(0, "General"), TDateFormatKind::NotDate);
    EXPECT_EQ(DateFormatKind(164, "yyyy\"年\"m\"月\"d\"日\""), TDateFormatKind::Date);
    EXPECT_EQ(DateFormatKind(165, "[Red]0.00;[Blue]-0.00"), TDateFormatKind::NotDate);
    EXPECT_EQ(DateFormatKind(166, "0.00\"d\""), TDateFormatKind::NotDate) << "quoted letters are texts";
    EXPECT_EQ(DateFormatKind(167, "yyyy-mm-dd hh:mm"), TDateFormatKind::DateTime);

    // The whole part of a serial counts days and the fraction is the time of day: .75 is 18 hours.
    // Asked for a Date, the function drops the fraction.
    EXPECT_EQ(SerialDateText(45356, false, TDateFormatKind::Date), "2024-03-05");
    EXPECT_EQ(SerialDateText(45356.75, false, TDateFormatKind::DateTime), "2024-03-05 18:00:00");
    EXPECT_EQ(SerialDateText(45356.75, false, TDateFormatKind::Date), "2024-03-05");
    EXPECT_EQ(SerialDateText(0.5, false, TDateFormatKind::Time), "12:00:00");
    // The 1900 system counts a 29 February 1900 that never existed as serial 60. Serial 61 is
    // therefore 1 March, although only 59 real days come before it, and the two sides of that gap
    // need different offsets.
    EXPECT_EQ(SerialDateText(1, false, TDateFormatKind::Date), "1900-01-01");
    EXPECT_EQ(SerialDateText(61, false, TDateFormatKind::Date), "1900-03-01");
    // The true argument selects the 1904 system, in which serial 0 is already a valid date.
    EXPECT_EQ(SerialDateText(0, true, TDateFormatKind::Date), "1904-01-01");
}

// The parameter goes to WriteFixtureXlsx as constantMemory: false stores the texts in the shared
// string table, true stores them in the cells. Both must read the same.
class XlsxReader : public ::testing::TestWithParam<bool> {};

TEST_P(XlsxReader, ReadsTheFirstSheetWithCaptionsNumbersAndDates) {
    QTemporaryDir dir;
    const QString path = dir.filePath("客户.xlsx");
    WriteFixtureXlsx(path, GetParam());
    const auto data = ReadWorkbook(path);
    ExpectFixtureSheet(*data);
}

INSTANTIATE_TEST_SUITE_P(SharedAndInlineStrings, XlsxReader, ::testing::Bool());

TEST(XlsReader, ReadsTheFixtureLikeTheXlsx) {
    const auto data = ReadWorkbook(QStringLiteral(EXCEL_FIXTURES "/fixture.xls"));
    ExpectFixtureSheet(*data);
}

TEST(WorkbookReader, FilesThatAreNoReadableWorkbookRaiseTheError) {
    QTemporaryDir dir;
    const QString xlsx = dir.filePath("good.xlsx");
    WriteFixtureXlsx(xlsx, false);
    const QByteArray good = FileBytes(xlsx);
    const QByteArray xls = FileBytes(QStringLiteral(EXCEL_FIXTURES "/fixture.xls"));
    WriteZip(dir.filePath("letter.docx"), "word/document.xml", "<w:document/>");
    QByteArray flipped = good;
    // XOR with a nonzero value changes each of the 64 bytes while the file keeps its length, so
    // the damage cannot be noticed by size.
    for (qsizetype i = flipped.size() / 3; i < flipped.size() / 3 + 64; ++i)
        flipped[i] = static_cast<char>(flipped[i] ^ 0x5A);
    const std::pair<const char*, QByteArray> cases[] = {
        {"truncated.xlsx", good.left(good.size() / 2)},
        {"damaged.xlsx", flipped},
        {"truncated.xls", xls.left(1024)},
        {"notes.txt", "客户名称,联系电话\n张三,138\n"},
        {"empty.xls", QByteArray()},
        {"cut.biff", QByteArray("\x09\x08\x08\x00\x00\x00\x10\x00\x00\x00\x00\x00\x04\x02\x20\x00", 16)},
    };
    for (const auto& [name, bytes] : cases)
        WriteBytes(dir.filePath(name), bytes);
    // missing.xlsx is never written, so a file that does not exist is held to the same error as a
    // damaged one.
    for (const char* name : {"letter.docx", "truncated.xlsx", "damaged.xlsx", "truncated.xls", "notes.txt",
                             "empty.xls", "cut.biff", "missing.xlsx"})
        EXPECT_THROW(ReadWorkbook(dir.filePath(name)), EExcelError) << name;
}

TEST(BiffReader, ReadsLabelNumberRkAndBlankCells) {
    QByteArray s;
    // Appends one record: type, then data length, both as 16 bits with the low byte first, then
    // the data. Type 0x0204 goes out as 04 02. The length is taken from the data, so the two
    // cannot disagree.
    const auto rec = [&](quint16 type, const QByteArray& data) {
        s.append(static_cast<char>(type & 0xFF)).append(static_cast<char>(type >> 8));
        s.append(static_cast<char>(data.size() & 0xFF)).append(static_cast<char>(data.size() >> 8));
        s.append(data);
    };
    rec(0x0809, QByteArray("\x00\x00\x10\x00\x00\x00\x00\x00", 8));
    rec(0x0204, QByteArray("\x00\x00\x00\x00\x00\x00\x04\x00\xCB\xCD\xCB\xAE", 12));  // "送水" at A1
    rec(0x027E, QByteArray("\x01\x00\x00\x00\x00\x00\x1E\x00\x00\x00", 10));          // 7 at A2
    rec(0x027E, QByteArray("\x01\x00\x01\x00\x00\x00\x8B\x13\x00\x00", 10));          // 12.5 as 1250 / 100 at B2
    rec(0x0203, QByteArray("\x01\x00\x02\x00\x00\x00\x00\x00\x00\x00\x00\x00\x29\x40", 14));  // 12.5 at C2
    rec(0x0201, QByteArray("\x01\x00\x03\x00\x17\x00", 6));                            // D2 blank
    rec(0x000A, QByteArray());
    const TSheetTable sheet = ReadBiffStream(s);
    EXPECT_EQ(sheet.RowCount(), 2);
    EXPECT_EQ(sheet.ColumnCount(), 3) << "the blank cell ends the used range";
    EXPECT_EQ(sheet.Cell(0, 0), "送水");
    EXPECT_EQ(sheet.Cell(1, 0), "7");
    EXPECT_EQ(sheet.Cell(1, 1), "12.5");
    EXPECT_EQ(sheet.Cell(1, 2), "12.5");
    // Column index 3 lies outside the used range, and Cell answers with an empty text instead of
    // failing.
    EXPECT_EQ(sheet.Cell(1, 3), "");
}

// Every single damaged byte of a compound-file workbook gives its sheet or the error, never a crash.
TEST(XlsReader, EveryDamagedByteGivesTheSheetOrTheError) {
    const QByteArray xls = FileBytes(QStringLiteral(EXCEL_FIXTURES "/fixture.xls"));
    // Without this check an unreadable fixture would give empty bytes and the loops would test
    // nothing.
    ASSERT_FALSE(xls.isEmpty());
    int refused = 0;
    for (const char value : {'\x80', '\xFF'}) {
        for (qsizetype at = 0; at < xls.size(); ++at) {
            // Writing the value already there would damage nothing.
            if (xls[at] == value)
                continue;
            QByteArray damaged = xls;
            damaged[at] = value;
            try {
                // The dataset is built as well, since a damaged position may parse as a cell and
                // be refused only for the range it opens up. An exception of another type is not
                // caught here and fails the test.
                SheetDataSet(ReadXlsBytes(damaged));
            } catch (const EExcelError&) {
                ++refused;
            }
        }
    }
    EXPECT_GT(refused, 0);
}

// A workbook with one cell in its far corner: the sheet holds that one cell, and its dataset is
// refused by its used range before it is built.
TEST(WorkbookReader, ASheetBeyondTheImportsRangeIsRefusedByItsRowsAndColumns) {
    const std::tuple<const char*, int, QString> cases[] = {
        {"corner.biff", 65536, "7"},
        {"corner.xlsx", 1048576, "x"},
    };
    for (const auto& [name, rows, text] : cases) {
        const QString path = QStringLiteral(EXCEL_FIXTURES "/") + name;
        // Reading the raw sheet must succeed even here. A full grid of 1048576 by 16384 would be
        // about 17 billion cells, so the table can hold only those present.
        const TSheetTable sheet = ReadWorkbookSheet(path);
        EXPECT_EQ(sheet.RowCount(), rows) << name;
        EXPECT_EQ(sheet.ColumnCount(), 16384) << name;
        EXPECT_EQ(sheet.Cell(rows - 1, 16383), text) << name;
        try {
            ReadWorkbook(path);
            ADD_FAILURE() << name << " was read";
        } catch (const ESheetTooLarge& e) {
            // The 65536 rows of corner.biff are just within the limit, so it is refused for its
            // columns alone; corner.xlsx exceeds both limits.
            EXPECT_EQ(e.Message(), QStringLiteral("工作表有%1行16384列,超出导入能用的65536行256列").arg(rows)) << name;
        }
    }
}

TEST(WorkbookReader, TheDatasetEndsAtTheLastRowAndColumnHoldingAText) {
    TSheetTable sheet;
    sheet.SetCell(0, 0, "客户名称");
    sheet.SetCell(0, 1, "电话");
    sheet.SetCell(2, 1, "138");
    sheet.SetCell(3, 0, "张三");
    sheet.SetCell(3, 5, "clear me");
    // Clearing the only text in column 5 has to shrink the used range again, and an empty text set
    // in the far corner must not widen it. The last texts are then in row 3 and column 1, which
    // gives 4 rows and 2 columns.
    sheet.SetCell(3, 5, "");
    sheet.SetCell(65535, 16383, "");
    EXPECT_EQ(sheet.RowCount(), 4);
    EXPECT_EQ(sheet.ColumnCount(), 2);
    const auto data = SheetDataSet(sheet);
    ASSERT_EQ(data->FieldCount(), 2);
    // Row 0 became the captions, leaving three records. The blank row between captions and data is
    // kept as an empty record, not skipped.
    const std::vector<QStringList> rows = {{"", ""}, {"", "138"}, {"张三", ""}};
    ASSERT_EQ(data->RecordCount(), 3);
    // Reading starts without a call to First, so SheetDataSet must hand the dataset over
    // positioned on its first record.
    for (const QStringList& row : rows) {
        EXPECT_EQ(data->Fields(0)->AsString(), row[0]) << data->RecNo();
        EXPECT_EQ(data->Fields(1)->AsString(), row[1]) << data->RecNo();
        data->Next();
    }
}

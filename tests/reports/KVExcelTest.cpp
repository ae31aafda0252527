/*
 * Exports datasets through TKVExcel and checks the workbook, the messages shown and the file
 * passed on for opening. The fixture's recording opener stands in for the spreadsheet program, so
 * a test finds the written file in Opener.Opened. SheetRows turns that file back into texts for
 * the layout cases. The KVExcelSameWorkbook tests go further: they build a second workbook cell by
 * cell from the fields' texts and compare the parts of both byte for byte.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QFileInfo>
#include <cmath>
#include <cstring>
#include <limits>
#include <minizip/unzip.h>
#include <random>

#include "KVExcelUnit.h"
#include "QueryUnit.h"
#include "ReportsFixture.h"
#include "WorkbookReaderUnit.h"

namespace {
// The space at the end belongs to the message, as the tests compare whole texts.
const QString NoSpreadsheet = QStringLiteral("必须安装Microsoft Excel才能将数据导出到Excel中 ");

// Rows come back without their empty cells at the end, so an expected row stops at its last text.
// Gaps before that text are kept.
std::vector<QStringList> SheetRows(const QString& file) {
    const TSheetTable sheet = ReadWorkbookSheet(file);
    std::vector<QStringList> rows;
    for (int r = 0; r < sheet.RowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < sheet.ColumnCount(); ++c)
            row << sheet.Cell(r, c);
        while (!row.isEmpty() && row.back().isEmpty())
            row.removeLast();
        rows.push_back(row);
    }
    return rows;
}

// One part of a workbook file, as stored ('' when missing).
QByteArray ZipPart(const QString& file, const char* part) {
    unzFile zip = unzOpen64(QFile::encodeName(file).constData());
    QByteArray bytes;
    // The 1 asks for a case-sensitive match of the part's name. Each step runs only if the one
    // before succeeded, so a file that can't be opened or a missing part leaves bytes empty.
    if (zip && unzLocateFile(zip, part, 1) == UNZ_OK && unzOpenCurrentFile(zip) == UNZ_OK) {
        char buffer[8192];
        // The read returns 0 at the end of the part and a negative number on an error; both end
        // the loop.
        for (int got; (got = unzReadCurrentFile(zip, buffer, sizeof buffer)) > 0;)
            bytes.append(buffer, got);
        unzCloseCurrentFile(zip);
    }
    if (zip)
        unzClose(zip);
    return bytes;
}

// The sheet of Fields written cell by cell with the fields' texts, as the automation interface is
// given them: headings in row 1, a record a row, every text trimmed and given the text format
// first where it needs it.
QString CellByCellWorkbook(TDataSet& data, const TExcelFieldArray& fields, const QString& sheet, const QString& folder) {
    // Serves as the plain, slow reference for the export. Rows and columns count from 1 here, so
    // field i goes to column i + 1 and the first record to row 2. The dataset is left at its end.
    TExcelApplication app;
    app.AddWorkbook();
    app.SetSheetName(sheet);
    for (size_t i = 0; i < fields.size(); ++i)
        app.SetCellValue(1, static_cast<int>(i) + 1, fields[i].Caption);
    data.First();
    for (int row = 2; !data.Eof(); ++row, data.Next())
        for (size_t i = 0; i < fields.size(); ++i) {
            const QString text = data.FieldByName(fields[i].Name)->AsString().trimmed();
            // The format has to be there before the value: under the default format "012345678"
            // would be taken as a number and lose its leading zero.
            if (NeedsTextFormat(text))
                app.SetCellNumberFormat(row, static_cast<int>(i) + 1, QStringLiteral("@"));
            app.SetCellValue(row, static_cast<int>(i) + 1, text);
        }
    return app.SaveWorkbook(folder);
}

// Uses the field's name as its heading too, so that both workbooks get the same first row.
TExcelFieldArray AllFields(const TDataSet& data) {
    TExcelFieldArray fields;
    for (int i = 0; i < data.FieldCount(); ++i)
        fields.push_back({data.Fields(i)->FieldName(), data.Fields(i)->FieldName()});
    return fields;
}
}  // namespace

class KVExcelTest : public ReportsTest {
protected:
    void SetUp() override {
        ReportsTest::SetUp();
        Excel.ReportName = QStringLiteral("客户资料");
    }
    TKVExcel Excel;
    TRecordingOpener Opener;
};

struct TExportCase {
    const char* Name;
    bool ID;
    TExcelFieldArray Titles;
    TExcelFieldArray Footers;
    std::vector<QStringList> Rows;
};

class KVExcelExport : public KVExcelTest, public ::testing::WithParamInterface<TExportCase> {};

TEST_P(KVExcelExport, TheWorkbookHoldsTheCells) {
    const TExportCase& c = GetParam();
    auto data = TwoClients();
    // Puts the dataset on record 2, which the RecNo check at the end expects to find again.
    data->Next();
    Excel.DataSet = data.get();
    Excel.ID = c.ID;
    // The item with an empty name has no field behind it, yet it keeps its column: the heading 备注
    // over blank cells.
    Excel.ExportDataSet({{"NAME", "客户名称"}, {"", "备注"}, {"QTY", "数量"}}, c.Titles, c.Footers);
    EXPECT_TRUE(Boxes.Shown.empty()) << Boxes.LastText().toStdString();
    // ASSERT, because the lines below read Opened[0].
    ASSERT_EQ(Opener.Opened.size(), 1) << "the opener is called once per export";
    EXPECT_EQ(Opener.Opened[0], Excel.WorkbookFileName());
    const QFileInfo file(Opener.Opened[0]);
    EXPECT_TRUE(file.fileName().startsWith("客户资料") && file.suffix() == "xlsx") << "named after the report";
    EXPECT_EQ(SheetRows(Opener.Opened[0]), c.Rows);
    EXPECT_EQ(data->RecNo(), 2) << "the dataset keeps its record";
    EXPECT_FALSE(data->ControlsDisabled());
}

// In a title or footer pair the second text stands above the first, and a lone text takes the
// upper row, as 合计 does. With numbering on, the footers move one column to the right while the
// title stays in the first column.
INSTANTIATE_TEST_SUITE_P(
    Cases, KVExcelExport,
    ::testing::Values(
        TExportCase{"Plain", false, {}, {}, {{"客户名称", "备注", "数量"}, {"张三", "", "7"}, {"李四"}}},
        TExportCase{"Numbered", true, {}, {}, {{"序号", "客户名称", "备注", "数量"}, {"1", "张三", "", "7"}, {"2", "李四"}}},
        TExportCase{"TitlesAndFooters", true, {{"客户资料", "青岚送水"}}, {{"合计", ""}, {"", ""}, {"7", "数量合计"}},
                    {{"青岚送水"},
                     {"客户资料"},
                     {"序号", "客户名称", "备注", "数量"},
                     {"1", "张三", "", "7"},
                     {"2", "李四"},
                     {"", "合计", "", "数量合计"},
                     {"", "", "", "7"}}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(KVExcelTest, LongDigitTextsGetTheTextFormat) {
    // The edge lies between 8 and 9 digits. Chinese characters count double: four make 8 and need
    // no text format, five make 10 and do. "12345.678" is 9 characters long, but as a decimal
    // number it goes without.
    const std::pair<const char*, bool> cases[] = {
        {"13812345678", true}, {"012345678", true}, {"0123456789", true}, {"12345.678", false},
        {"01234567", false}, {"青岚送水", false}, {"青岚送水一", true}, {"", false}, {"ｱｲｳｴｵ", false}, {"€€€€", false},
        {"€€€€€", false}, {"éééééa", true}, {"😀😀😀", false},
    };
    for (const auto& [text, format] : cases) {
        EXPECT_EQ(NeedsTextFormat(QString::fromUtf8(text)), format) << text;
        // The overload for UTF-8 bytes has to give the same answer as the one for QString.
        EXPECT_EQ(NeedsTextFormat(QByteArrayView(text)), format) << text;
    }

    auto data = Clients({{"a", "012345678", 1, Variant()}, {"b", "01234567", 2, Variant()}, {"c", "12345.678", 3, Variant()}});
    Excel.DataSet = data.get();
    Excel.ExportDataSet({{"PHONE", "电话"}}, {}, {});
    ASSERT_EQ(Opener.Opened.size(), 1);
    EXPECT_EQ(SheetRows(Opener.Opened[0]),
              (std::vector<QStringList>{{"电话"}, {"012345678"}, {"1234567"}, {"12345.678"}}))
        << "a text-format cell keeps its leading zero; a default one takes the number";
}

// The export reads stored values without their texts where it can; the workbook it writes must be
// the one the fields' texts give, cell for cell, format for format.
class KVExcelSameWorkbook : public KVExcelTest {
protected:
    // The export runs first, because building the reference moves the dataset to its end. Both
    // workbooks get the same fields and the same sheet name, so a difference can come just from
    // the cells and their formats.
    void ExpectCellByCellWorkbook(TDataSet& data) {
        const TExcelFieldArray fields = AllFields(data);
        Excel.DataSet = &data;
        Excel.ExportDataSet(fields, {}, {});
        ASSERT_EQ(Opener.Opened.size(), 1) << Boxes.LastText().toStdString();
        const QString expected = CellByCellWorkbook(data, fields, Excel.ReportName, Dir.path());
        for (const char* part : {"xl/workbook.xml", "xl/styles.xml", "xl/sharedStrings.xml", "xl/worksheets/sheet1.xml"}) {
            const QByteArray written = ZipPart(Opener.Opened[0], part);
            // ZipPart returns empty bytes for a missing part, so two missing parts would compare
            // as equal without this check.
            EXPECT_FALSE(written.isEmpty()) << part;
            EXPECT_EQ(written, ZipPart(expected, part)) << part;
        }
    }
};

TEST_F(KVExcelSameWorkbook, AwkwardValues) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // The spaces U+3000, U+00A0, U+2028 and U+0085 are removed by trimmed(), while U+FEFF is not a
    // space to Qt and stays. The text with a zero byte needs its length given, or it would end
    // after "a".
    const QString texts[] = {
        "", "   ", "  青岚  ", u"\u3000客户\u3000"_qs, u"\u00A0x\u00A0"_qs, "\ttab\n", u"\uFEFF开头"_qs, u"a\uFEFF"_qs,
        "0012", " 12.50 ", "+5", "-0", "1e3", "1E+400", ".5", "5.", "- 5", "13812345678", "012345678", "0123456789",
        "12345.678", "123456.78", "青岚送水", "青岚送水一", u"ｱｲｳｴ"_qs, "€5", "é", u"😀😀😀"_qs, u"ＡＢＣＤＥ"_qs,
        QString::fromUtf8("a\0b", 3), "a&b<c>\"d\"", "\x01", QString(300, QChar(0x5BA2)), u"\u2028x"_qs, u"x\u0085"_qs,
    };
    // Several values sit on both sides of 8 characters: 99999999 has 8 and 100000000 has 9, while
    // with the sign -9999999 has 8 and -10000000 has 9.
    const Variant quantities[] = {0, 7, -7, 99999999, 100000000, -9999999, -10000000, 123456789, qint64(1) << 53,
                                  std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::min(), Variant(), "12"};
    // 0.1 + 0.2 needs 17 digits to be written exactly enough to read back, 5e-324 is the smallest
    // positive double, and 9007199254740993.0 is rounded to an even neighbour when compiled.
    const Variant prices[] = {0.0, -0.0, 12.5, 0.1, 0.1 + 0.2, 1e-5, 1.5e-5, 0.0001, 1234567.5, 12345678.0, 1e7,
                              99999.99, -1234.567, -0.5, 1e15, 1e16, 1e300, 5e-324, 1.0 / 3, 2.675, 123456.7, -123456.7,
                              9007199254740993.0, nan, inf, -inf, Variant(), "1.5"};
    const Variant days[] = {"2024-03-05", Variant()};
    const Variant flags[] = {true, false, Variant()};
    TMemDataSet data;
    data.FieldDefs().Add("TEXT", ftString, 400);
    data.FieldDefs().Add("QTY", ftInteger);
    data.FieldDefs().Add("PRICE", ftFloat);
    data.FieldDefs().Add("MONEY", ftCurrency);
    data.FieldDefs().Add("DAY", ftDate);
    data.FieldDefs().Add("FLAG", ftBoolean);
    data.FieldDefs().Add("NOTE", ftMemo);
    data.CreateDataSet();
    const size_t rows = std::size(prices);
    // Runs as long as the longer of the two lists, 35 texts against 28 prices, and the shorter
    // lists start over through the remainder. So each listed value is used at least once.
    for (size_t r = 0; r < std::max(rows, std::size(texts)); ++r) {
        data.Append();
        data.Fields(0)->SetAsString(texts[r % std::size(texts)]);
        data.Fields(1)->SetValue(quantities[r % std::size(quantities)]);
        data.Fields(2)->SetValue(prices[r % rows]);
        // Shifted by 5, so MONEY differs from PRICE in the same record: record 0 has 0.0 in PRICE
        // and 1e-5 in MONEY.
        data.Fields(3)->SetValue(prices[(r + 5) % rows]);
        data.Fields(4)->SetValue(days[r % std::size(days)]);
        data.Fields(5)->SetValue(flags[r % std::size(flags)]);
        data.Fields(6)->SetAsString(texts[(r + 3) % std::size(texts)]);
        data.Post();
    }
    ExpectCellByCellWorkbook(data);
}

// Short decimals, their neighbours and any doubles; whole numbers about the 8-character edge.
TEST_F(KVExcelSameWorkbook, ManyNumbers) {
    // The fixed seed gives the same numbers on each run, so a failure can be repeated.
    std::mt19937_64 random(65);
    TMemDataSet data;
    data.FieldDefs().Add("PRICE", ftFloat);
    data.FieldDefs().Add("QTY", ftInteger);
    data.CreateDataSet();
    for (int r = 0; r < 3000; ++r) {
        const int decimals = static_cast<int>(random() % 9);
        const auto digits = static_cast<qint64>(random() % 1000000000) - 500000000;
        // The first power of ten limits how many digits are left, the second places the decimal
        // point. Digits 123456789 with a remainder by 10000 and two decimals give 6789 / 100 =
        // 67.89.
        double price = static_cast<double>(digits % static_cast<qint64>(std::pow(10, random() % 10))) / std::pow(10, decimals);
        // Takes the closest double above (r = 1) or below (r = 6) a short decimal, whose shortest
        // text is usually much longer.
        if (r % 5 == 1)
            price = std::nextafter(price, r % 2 ? 1e300 : -1e300);
        if (r % 5 == 2) {
            // Uses 64 random bits as a double, so very large and very small numbers, infinities
            // and NaN can occur as well.
            const quint64 bits = random();
            std::memcpy(&price, &bits, sizeof price);
        }
        data.Append();
        data.Fields(0)->SetAsFloat(price);
        // From -200,000,000 to 199,999,999, so the texts fall on both sides of 8 characters.
        data.Fields(1)->SetAsInteger(static_cast<qint64>(random() % 400000000) - 200000000);
        data.Post();
    }
    ExpectCellByCellWorkbook(data);
}

// Values as SQLite keeps them: whole numbers in text columns, texts and fractions in number
// columns, bytes that are no UTF-8, blobs, untyped columns.
TEST_F(KVExcelSameWorkbook, StoredValuesOfEveryKind) {
    // SQLite treats a column's type as a preference. In QTY, 'x' and 2.5 are stored as they are
    // since neither converts to a whole number, and RAW has no type, so nothing is converted
    // there.
    ASSERT_TRUE(ExecSql(MainDatabaseName, "CREATE TABLE ZZ_EXPORT_CASES (ID INTEGER, NAME VARCHAR(20), QTY INTEGER, "
                                          "PRICE REAL, DAY DATE, NOTE TEXT, RAW)"));
    // CAST of a blob to TEXT keeps the bytes unchecked. That is how C3 28, the lone FF and the
    // surrogate ED A0 80, none of them valid UTF-8, get into text values; EF BB BF 41 is a byte
    // order mark before "A".
    ASSERT_TRUE(ExecSql(MainDatabaseName,
                        "INSERT INTO ZZ_EXPORT_CASES VALUES "
                        "(1, 42, 'x', 'abc', '2024-03-05 00:00:00', CAST(X'41C328' AS TEXT), 7), "
                        "(2, CAST(X'EFBBBF41' AS TEXT), 2.5, 7, 20240305, ' 12 ', 2.5), "
                        "(3, X'00FF', 123456789, 12345678901, 'not a day', CAST(X'EDA080' AS TEXT), 'text'), "
                        "(4, CAST(X'FF' AS TEXT), NULL, NULL, NULL, NULL, X'41'), "
                        "(5, '  0012 ', -0.0, 0.30000000000000004, '2024-03-05 10:11:12', '青岚', 1e300)"));
    TQuery query;
    query.SetDatabaseName(MainDatabaseName);
    query.SQL().SetText("SELECT * FROM ZZ_EXPORT_CASES ORDER BY ID");
    query.Open();
    // Makes sure the five records are really read, since two empty exports would also be equal.
    ASSERT_EQ(query.RecordCount(), 5);
    ExpectCellByCellWorkbook(query);
}

TEST_F(KVExcelTest, RefusalsComeBeforeTheSpreadsheetStarts) {
    auto data = TwoClients();
    auto empty = Clients({});
    struct TCase {
        TDataSet* Data;
        QString Report;
        QString Message;
    };
    // A name of spaces counts as no name. The last two names fail as sheet names: Excel allows no
    // square brackets in them and at most 31 characters, and the 32 here are one too many.
    const TCase cases[] = {
        {nullptr, "客户资料", "没有数据源"},
        {data.get(), "  ", "没有报表名称"},
        {empty.get(), "客户资料", "没有数据"},
        {data.get(), "客户[资料]", NoSpreadsheet},
        {data.get(), QString(32, 'x'), NoSpreadsheet},
    };
    for (const TCase& c : cases) {
        Boxes.Clear();
        Excel.DataSet = c.Data;
        Excel.ReportName = c.Report;
        Excel.ExportDataSet(Columns(), {}, {});
        EXPECT_EQ(Boxes.Texts(), std::vector<QString>{c.Message}) << c.Report.toStdString();
    }
    EXPECT_TRUE(Opener.Opened.empty());
}

TEST_F(KVExcelTest, AFailingOpenerOrWriteIsTold) {
    auto data = TwoClients();
    Excel.DataSet = data.get();
    Opener.Answer = false;
    bool waiting = false;
    // Replaces the opener for one export to look at the cursor in the middle of it. The previous
    // opener is returned and must be put back before the second half, which relies on it to
    // record.
    const TWorkbookOpener recording = SetWorkbookOpener([&](const QString& file) {
        // overrideCursor() is null when no cursor is set, so it is tested before its shape is
        // read.
        waiting = QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
        Opener.Opened << file;
        return false;
    });
    Excel.ExportDataSet(Columns(), {}, {});
    SetWorkbookOpener(recording);
    EXPECT_TRUE(waiting) << "the wait cursor is up while the export works";
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "and gone after a failure";
    EXPECT_EQ(Boxes.Texts(), std::vector<QString>{NoSpreadsheet});
    EXPECT_EQ(Opener.Opened.size(), 1);

    Boxes.Clear();
    // The opener would now succeed, so the message below can come just from the failed write.
    Opener.Answer = true;
    // A cell in Excel holds at most 32,767 characters, so 40,000 make the write fail. Opened keeps
    // its one entry from the first half.
    auto longText = Clients({{QString(40000, 'x'), "", 1, Variant()}});
    Excel.DataSet = longText.get();
    Excel.ExportDataSet(Columns(), {}, {});
    EXPECT_EQ(Boxes.Texts(), std::vector<QString>{"Excel打开过程发生错误"});
    EXPECT_EQ(Opener.Opened.size(), 1) << "nothing is opened after a failed write";
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

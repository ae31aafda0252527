/*
 * Checks the .xls writer on two levels: the exact bytes of its records, and the sheet that a
 * reader gets back from them. Write hands a dataset to the shared Writer, saves out.xls in the
 * test's folder and returns the bytes, which go to Records and CellRecord or to ReadBiffStream.
 * The stream is a chain of records, each with a two-byte type, a two-byte length and then that
 * many bytes of data, all little-endian. The refusal cases call SaveToFile themselves, because
 * Write expects success.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QtEndian>

#include "BiffReaderUnit.h"
#include "DatasetToExcelUnit.h"
#include "GbkTextUnit.h"
#include "ReportsFixture.h"
#include "WorkbookReaderUnit.h"

namespace {
// Data leaves out the 4-byte header, unlike the result of CellRecord.
struct TRecord {
    quint16 Type;
    QByteArray Data;
};

std::vector<TRecord> Records(const QByteArray& stream) {
    std::vector<TRecord> out;
    // A record needs at least its 4 header bytes. The comparison is <= so that a closing record
    // without data, which ends exactly at the stream's end, is still counted.
    for (qsizetype pos = 0; pos + 4 <= stream.size();) {
        const quint16 type = qFromLittleEndian<quint16>(stream.constData() + pos);
        const quint16 length = qFromLittleEndian<quint16>(stream.constData() + pos + 2);
        out.push_back({type, stream.mid(pos + 4, length)});
        pos += 4 + length;
    }
    return out;
}

// The record of the cell at (row, column), with its 4-byte header.
QByteArray CellRecord(const QByteArray& stream, int row, int column) {
    for (qsizetype pos = 0; pos + 4 <= stream.size();) {
        const quint16 length = qFromLittleEndian<quint16>(stream.constData() + pos + 2);
        // A cell's data starts with its row and column, so 6 bytes is the least it can have. The
        // opening record 0x0809 is left out because its data begins 00 00 10 00 and would pass for
        // a cell at row 0, column 16.
        if (length >= 6 && qFromLittleEndian<quint16>(stream.constData() + pos + 4) == row &&
            qFromLittleEndian<quint16>(stream.constData() + pos + 6) == column &&
            qFromLittleEndian<quint16>(stream.constData() + pos) != 0x0809)
            return stream.mid(pos, 4 + length);
        pos += 4 + length;
    }
    // An empty result means that no such cell was written.
    return {};
}

QByteArray Bytes(std::initializer_list<int> bytes) {
    QByteArray out;
    for (int b : bytes)
        out.append(static_cast<char>(b));
    return out;
}
}  // namespace

class DatasetToExcelTest : public ReportsTest {
protected:
    // The box text is added to a failure because SaveToFile itself returns just true or false.
    QByteArray Write(TDataSet* data, const TExcelFieldArray& fields, bool id, const TExcelFieldArray& titles = {},
                     const TExcelFieldArray& footers = {}) {
        Writer.Dataset = data;
        Writer.ID = id;
        const QString path = Dir.filePath("out.xls");
        EXPECT_TRUE(Writer.SaveToFile(path, fields, titles, footers)) << Boxes.LastText().toStdString();
        return FileBytes(path);
    }
    TDatasetToExcel Writer;
};

TEST_F(DatasetToExcelTest, WritesTheRecordsByteForByte) {
    auto data = Clients({{"青岚送水", "", 7, 12.5}, {"李四", "", Variant(), Variant()}});
    // Moves to record 2, so that the RecNo check below would notice an export that leaves the
    // dataset elsewhere.
    data->Next();
    const QByteArray s = Write(data.get(), {{"NAME", "客户名称"}, {"QTY", "数量"}, {"PRICE", "单价"}}, true);
    EXPECT_EQ(Boxes.LastText(), "数据成功导出到：" + Dir.filePath("out.xls"));
    EXPECT_EQ(data->RecNo(), 2) << "the dataset keeps its record";
    EXPECT_FALSE(data->ControlsDisabled());

    EXPECT_TRUE(s.startsWith(Bytes({0x09, 0x08, 8, 0, 0, 0, 0x10, 0, 0, 0, 0, 0})));
    EXPECT_TRUE(s.endsWith(Bytes({0x0A, 0, 0, 0})));
    // Whole records with their headers. Numbering takes column 0, so NAME, QTY and PRICE stand in
    // columns 1 to 3. A whole number n is stored as n * 4 + 2, so ordinal 1 gives 6. A text's
    // length counts GBK bytes: four characters make 8, and with 8 bytes before them the record is
    // 16 long.
    const std::pair<std::pair<int, int>, QByteArray> cells[] = {
        {{1, 0}, Bytes({0x7E, 0x02, 10, 0, 1, 0, 0, 0, 0, 0, 6, 0, 0, 0})},                  // ordinal 1 as RK
        {{1, 2}, Bytes({0x7E, 0x02, 10, 0, 1, 0, 2, 0, 0, 0, 30, 0, 0, 0})},                 // 7: 7 * 4 + 2
        {{1, 3}, Bytes({0x03, 0x02, 14, 0, 1, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x29, 0x40})},  // 12.5
        {{2, 2}, Bytes({0x01, 0x02, 6, 0, 2, 0, 2, 0, 0x17, 0})},                           // null number
        {{2, 3}, Bytes({0x01, 0x02, 6, 0, 2, 0, 3, 0, 0x17, 0})},
        {{1, 1}, Bytes({0x04, 0x02, 16, 0, 1, 0, 1, 0, 0, 0, 8, 0}) + ToGbk("青岚送水")},         // n = 8
        {{0, 0}, Bytes({0x04, 0x02, 12, 0, 0, 0, 0, 0, 0, 0, 4, 0}) + ToGbk("序号")},
    };
    for (const auto& [at, bytes] : cells)
        EXPECT_EQ(CellRecord(s, at.first, at.second).toHex(' '), bytes.toHex(' ')) << at.first << "," << at.second;
    // The opening record, four headings, two rows of four cells and the closing record: 14. A null
    // still takes a blank record, so it counts too.
    EXPECT_EQ(Records(s).size(), 1u + 4 + 4 + 4 + 1);
}

struct TLayoutCase {
    // Becomes the end of the test's name, where GoogleTest takes letters and digits and needs each
    // name to be unique.
    const char* Name;
    bool ID;
    TExcelFieldArray Fields;
    TExcelFieldArray Titles;
    TExcelFieldArray Footers;
    std::vector<QStringList> Rows;  // the sheet as the reader gives it back
};

class DatasetToExcelLayout : public DatasetToExcelTest, public ::testing::WithParamInterface<TLayoutCase> {};

TEST_P(DatasetToExcelLayout, RowsFollowTitlesNumberingAndFooters) {
    const TLayoutCase& c = GetParam();
    auto data = TwoClients();
    const TSheetTable sheet = ReadBiffStream(Write(data.get(), c.Fields, c.ID, c.Titles, c.Footers));
    // ASSERT, because the loop indexes c.Rows by the sheet's row number.
    ASSERT_EQ(sheet.RowCount(), static_cast<int>(c.Rows.size()));
    for (int r = 0; r < sheet.RowCount(); ++r) {
        QStringList row;
        for (int col = 0; col < sheet.ColumnCount(); ++col)
            row << sheet.Cell(r, col);
        // Empty cells at the end of a row are dropped, so the cases can leave them out. Empty
        // cells before a text stay and keep checking its column.
        while (!row.isEmpty() && row.back().isEmpty())
            row.removeLast();
        EXPECT_EQ(row, c.Rows[static_cast<size_t>(r)]) << "row " << r;
    }
}

// Pairs in Titles and Footers go by column. The second text stands above the first, as with 合计
// over 2户; when no pair has a second text there is a single row. Numbering moves the footers one
// column to the right.
INSTANTIATE_TEST_SUITE_P(
    Cases, DatasetToExcelLayout,
    ::testing::Values(
        TLayoutCase{"NumberedWithFooters", true, {{"NAME", "客户名称"}, {"QTY", "数量"}}, {},
                    {{"合计", ""}, {"7", ""}},
                    {{"序号", "客户名称", "数量"}, {"1", "张三", "7"}, {"2", "李四"}, {"", "合计", "7"}}},
        TLayoutCase{"OneTitleRow", false, {{"NAME", "客户名称"}}, {{"客户资料", ""}}, {},
                    {{"客户资料"}, {"客户名称"}, {"张三"}, {"李四"}}},
        TLayoutCase{"TwoTitleRowsAndAFooterWithItsCaption", false, {{"NAME", "客户名称"}, {"PHONE", "电话"}},
                    {{"", ""}, {"客户资料", "青岚送水"}}, {{"", ""}, {"2户", "合计"}},
                    {{"", "青岚送水"}, {"", "客户资料"}, {"客户名称", "电话"}, {"张三", "13812345678"},
                     {"李四", "010-1234"}, {"", "合计"}, {"", "2户"}}},
        TLayoutCase{"EmptyColumnItemsLeaveNoGap", false, {{"NAME", "客户名称"}, {"", "空"}, {"PRICE", "单价"}}, {}, {},
                    {{"客户名称", "单价"}, {"张三", "12.5"}, {"李四"}}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(DatasetToExcelTest, RefusalsLeaveAnExistingFileAsItWas) {
    const QString path = Dir.filePath("kept.xls");
    const QByteArray old = "the user's workbook";
    auto data = TwoClients();
    auto empty = Clients({});
    auto closed = TwoClients();
    closed->Close();
    std::unique_ptr<TMemDataSet> many;
    {
        // 65,535 records and the heading fill the 65,536 rows of an .xls sheet exactly. The footer
        // in the last case needs one row more, and that is what gets refused.
        many = std::make_unique<TMemDataSet>();
        many->FieldDefs().Add("N", ftInteger);
        many->CreateDataSet();
        for (int i = 0; i < 65535; ++i) {
            many->Append();
            many->Fields(0)->SetAsInteger(i);
            many->Post();
        }
    }
    struct TCase {
        TDataSet* Data;
        TExcelFieldArray Fields;
        TExcelFieldArray Footers;
        QString Message;
    };
    const TCase cases[] = {
        {nullptr, Columns(), {}, "没有数据源"},
        {closed.get(), Columns(), {}, "没有数据源"},
        {empty.get(), Columns(), {}, "没有数据"},
        {data.get(), {{"NAME", "客户名称"}, {"NOPE", "不存在"}}, {}, "数据源里没有导出字段：NOPE"},
        {many.get(), {{"N", "编号"}}, {{"合计", ""}}, "数据超过65535行，不能导出"},
    };
    for (const TCase& c : cases) {
        // Written anew for each case, so that one case's result cannot hide behind another's.
        WriteBytes(path, old);
        Writer.Dataset = c.Data;
        Boxes.Clear();
        EXPECT_FALSE(Writer.SaveToFile(path, c.Fields, {}, c.Footers));
        EXPECT_EQ(Boxes.Texts(), std::vector<QString>{c.Message});
        EXPECT_EQ(FileBytes(path), old) << c.Message.toStdString();
    }
    Writer.Dataset = many.get();
    EXPECT_TRUE(Writer.SaveToFile(path, {{"N", "编号"}}, {}, {})) << "65,535 records fill rows 1 to 65,535";
}

TEST_F(DatasetToExcelTest, AnExistingFileIsReplacedNotAppendedTo) {
    const QString path = Dir.filePath("out.xls");
    // Far longer than the export, so leftover bytes of the old file would break the size limit
    // below.
    WriteBytes(path, QByteArray(100000, 'x'));
    auto data = TwoClients();
    const QByteArray s = Write(data.get(), Columns(), false);
    ASSERT_TRUE(IsBareBiffStream(s));
    EXPECT_LT(s.size(), 1000);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    const auto back = ReadWorkbook(path);  // the file the writer made reads back as a workbook
    ASSERT_EQ(back->FieldCount(), 4);
    EXPECT_EQ(back->Fields(0)->FieldName(), "客户名称");
    EXPECT_EQ(back->Fields(0)->AsString(), "张三");
    EXPECT_EQ(back->Fields(2)->AsString(), "7");
    EXPECT_EQ(back->Fields(3)->AsString(), "12.5");
}

TEST_F(DatasetToExcelTest, LargeIntegersAndLongTextsStayWithinTheirRecords) {
    // 0x9752 takes two bytes in GBK, so the text needs 80,000 bytes, more than a 16-bit length can
    // hold. The quantity 2^40 is exactly representable as a double.
    auto data = Clients({{QString(40000, QChar(0x9752)), "", qint64(1) << 40, Variant()}});
    const QByteArray s = Write(data.get(), {{"NAME", "客户名称"}, {"QTY", "数量"}}, false);
    const QByteArray number = CellRecord(s, 1, 1);
    EXPECT_EQ(qFromLittleEndian<quint16>(number.constData()), 0x0203) << "outside the 30 bits of RK: NUMBER";
    EXPECT_EQ(qFromLittleEndian<double>(number.constData() + 10), double(qint64(1) << 40));
    const QByteArray label = CellRecord(s, 1, 0);
    // A record's data holds at most 65,535 bytes and 8 go before the text, leaving 65,527. That is
    // odd and would split a character, so the cut falls at 65,526 bytes, which is 32,763
    // characters.
    EXPECT_EQ(qFromLittleEndian<quint16>(label.constData() + 10), 65526) << "cut at a character boundary";
    EXPECT_EQ(ReadBiffStream(s).Cell(1, 0), QString(32763, QChar(0x9752)));
}

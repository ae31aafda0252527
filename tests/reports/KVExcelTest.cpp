#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QFileInfo>

#include "KVExcelUnit.h"
#include "ReportsFixture.h"
#include "WorkbookReaderUnit.h"

namespace {
const QString NoSpreadsheet = QStringLiteral("必须安装Microsoft Excel才能将数据导出到Excel中 ");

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
    data->Next();
    Excel.DataSet = data.get();
    Excel.ID = c.ID;
    Excel.ExportDataSet({{"NAME", "客户名称"}, {"", "备注"}, {"QTY", "数量"}}, c.Titles, c.Footers);
    EXPECT_TRUE(Boxes.Shown.empty()) << Boxes.LastText().toStdString();
    ASSERT_EQ(Opener.Opened.size(), 1) << "the opener is called once per export";
    EXPECT_EQ(Opener.Opened[0], Excel.WorkbookFileName());
    const QFileInfo file(Opener.Opened[0]);
    EXPECT_TRUE(file.fileName().startsWith("客户资料") && file.suffix() == "xlsx") << "named after the report";
    EXPECT_EQ(SheetRows(Opener.Opened[0]), c.Rows);
    EXPECT_EQ(data->RecNo(), 2) << "the dataset keeps its record";
    EXPECT_FALSE(data->ControlsDisabled());
}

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
    const std::pair<const char*, bool> cases[] = {
        {"13812345678", true}, {"012345678", true}, {"0123456789", true}, {"12345.678", false},
        {"01234567", false}, {"青岚送水", false}, {"青岚送水一", true}, {"", false},
    };
    for (const auto& [text, format] : cases)
        EXPECT_EQ(NeedsTextFormat(QString::fromUtf8(text)), format) << text;

    auto data = Clients({{"a", "012345678", 1, Variant()}, {"b", "01234567", 2, Variant()}, {"c", "12345.678", 3, Variant()}});
    Excel.DataSet = data.get();
    Excel.ExportDataSet({{"PHONE", "电话"}}, {}, {});
    ASSERT_EQ(Opener.Opened.size(), 1);
    EXPECT_EQ(SheetRows(Opener.Opened[0]),
              (std::vector<QStringList>{{"电话"}, {"012345678"}, {"1234567"}, {"12345.678"}}))
        << "a text-format cell keeps its leading zero; a default one takes the number";
}

TEST_F(KVExcelTest, RefusalsComeBeforeTheSpreadsheetStarts) {
    auto data = TwoClients();
    auto empty = Clients({});
    struct TCase {
        TDataSet* Data;
        QString Report;
        QString Message;
    };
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
    const TWorkbookOpener recording = SetWorkbookOpener([&](const QString& file) {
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
    Opener.Answer = true;
    auto longText = Clients({{QString(40000, 'x'), "", 1, Variant()}});
    Excel.DataSet = longText.get();
    Excel.ExportDataSet(Columns(), {}, {});
    EXPECT_EQ(Boxes.Texts(), std::vector<QString>{"Excel打开过程发生错误"});
    EXPECT_EQ(Opener.Opened.size(), 1) << "nothing is opened after a failed write";
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

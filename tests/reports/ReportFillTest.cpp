/*
 * Fills report templates from in-memory datasets and compares the text of every resulting page
 * with hand-written expectations. Each TFillCase names a template, its records, the pages and the
 * messages; one parameterised test builds the dataset, loads the template, fills the pages and
 * checks all three results. The shared rows at the top act as building blocks for both templates
 * and expected pages. A separate test lays out its template in the designer, to check that merged
 * header cells are linked again on every page.
 */
#include <gtest/gtest.h>

#include "ReportsFixture.h"
#include "RunTimeTestSupport.h"

namespace {
const QString NoRecords = QStringLiteral("没有数据记录");

// The number after the rows in Template sets how many plain lines a page holds, which is what
// places the page breaks. Empty Messages means that the fill must show no message at all.
struct TFillCase {
    const char* Name;
    TTemplateLines Template;
    std::vector<Variant> Quantities;  // one record each; an empty Variant is null
    bool AddSpace = false;
    std::vector<TPageTexts> Pages;
    std::vector<QString> Messages;
    QString LongName = {};  // the name of record 2 when set
};

const QStringList Header{"标题", "", ""};
// The bracketed fields make this the row that is repeated for each record.
const QStringList Detail{"<序号>", "[名称]", "[数量]"};
// Adds up column 3 over the current page only; the part after the bar formats the result, so 1 + 2
// + 3 appears as 6.00.
const QStringList PageSum{"合计", "", "<Sumpage(3)>|0.00"};
// Runs over the whole report and has no format: quantities 1 to 5 on two pages give page sums of
// 6.00 and 9.00 but a total of 15.
const QStringList Total{"总计", "", "<SUM(3)>"};

// The expected text of record n, matching the names that the test gives its records, counted from
// 1.
QStringList Row(int n, int qty) {
    return {QString::number(n), QStringLiteral("客户%1").arg(n), QString::number(qty)};
}
QStringList Blank() {
    return {"", "", ""};
}

// The break cases count lines. With five per page, three records, the header and the page sum
// would fill page 1 and leave no place for the total, so record 3 moves to page 2 and the sums
// become 3.00 and 3.00. In the wrapped case the long name takes two lines, so header, record 1 and
// record 2 would need four of the three available, and record 2 starts a new page.
std::vector<TFillCase> FillCases() {
    // A sum in the header runs up to the end of its own page: 1 + 2 is 3, then 1 + 2 + 3 + 4 is
    // 10. Page numbers such as 1/5 need the final page count. Null quantities give an empty cell
    // and page sum but a total of 0, and each faulty sum prints 0 and adds one message.
    return {
        {"NoDetailRow", {{Header, {"a", "b", "<单位名称>"}}, 40}, {1, 2}, false,
         {{{"标题", "", ""}, {"a", "b", "X公司"}}}, {}},
        {"BreaksWithPageSumsAndRunningTotal", {{Header, Detail, PageSum, Total}, 5}, {1, 2, 3, 4, 5}, false,
         {{Header, Row(1, 1), Row(2, 2), Row(3, 3), {"合计", "", "6.00"}},
          {Header, Row(4, 4), Row(5, 5), {"合计", "", "9.00"}, {"总计", "", "15"}}},
         {}},
        {"DetailRowLast", {{Header, Detail}, 2}, {1, 2, 3}, false,
         {{Header, Row(1, 1)}, {Header, Row(2, 2)}, {Header, Row(3, 3)}}, {}},
        {"ReportFooterDoesNotFit", {{Header, Detail, PageSum, Total}, 5}, {1, 2, 3}, false,
         {{Header, Row(1, 1), Row(2, 2), {"合计", "", "3.00"}},
          {Header, Row(3, 3), {"合计", "", "3.00"}, {"总计", "", "6"}}},
         {}},
        {"AddSpaceFillsThePage", {{Header, Detail, PageSum, Total}, 6}, {1, 2}, true,
         {{Header, Row(1, 1), Row(2, 2), Blank(), {"合计", "", "3.00"}, {"总计", "", "3"}}}, {}},
        {"AddSpaceWithoutRows", {{Header, Detail, PageSum, Total}, 6, 5}, {}, true,
         {{Header, Blank(), Blank(), Blank(), {"合计", "", ""}, {"总计", "", "0"}}}, {}},
        {"NoRowsNoPage", {{Header, Detail, PageSum}, 6}, {}, false, {}, {NoRecords}},
        {"PageNumbers", {{{"<PAGENUM>", "<pagenum/>", "<PAGENUM->"}, Detail}, 2}, {1, 2, 3, 4, 5}, false,
         {{{"第 1 页", "第 1/5 页", "第 5-1 页"}, Row(1, 1)},
          {{"第 2 页", "第 2/5 页", "第 5-2 页"}, Row(2, 2)},
          {{"第 3 页", "第 3/5 页", "第 5-3 页"}, Row(3, 3)},
          {{"第 4 页", "第 4/5 页", "第 5-4 页"}, Row(4, 4)},
          {{"第 5 页", "第 5/5 页", "第 5-5 页"}, Row(5, 5)}},
         {}},
        {"SumInHeader", {{{"<SUM(3)>", "", ""}, Detail}, 3}, {1, 2, 3, 4}, false,
         {{{"3", "", ""}, Row(1, 1), Row(2, 2)}, {{"10", "", ""}, Row(3, 3), Row(4, 4)}}, {}},
        {"NullColumn", {{Header, Detail, PageSum, Total}, 10}, {Variant(), Variant()}, false,
         {{Header, {"1", "客户1", ""}, {"2", "客户2", ""}, {"合计", "", ""}, {"总计", "", "0"}}}, {}},
        {"BadSumColumns", {{Header, Detail, {"<SUM(0)>", "<SUM(4)>", "<SUM(3>"}}, 10}, {1}, false,
         {{Header, Row(1, 1), {"0", "0", "0"}}},
         {QStringLiteral("模板中`SumAll()括号内参数不应为零"), QStringLiteral("统计时发生错误，请检查`SumAll()设置是否正确"),
          QStringLiteral("统计时发生错误，请检查`SumAll()设置是否正确")}},
        {"WrappedRowMovesTheBreak", {{Header, Detail}, 3, 1}, {1, 2, 3}, false,
         {{Header, Row(1, 1)}, {Header, {"2", "这是一个很长的客户名称它在单元格里折成两行", "2"}}, {Header, Row(3, 3)}},
         {}, QStringLiteral("这是一个很长的客户名称它在单元格里折成两行")},
    };
}

class ReportFillTest : public ReportsTest, public ::testing::WithParamInterface<TFillCase> {};

TEST_P(ReportFillTest, FillsThePages) {
    const TFillCase& c = GetParam();
    // Declared before the runtime, which keeps a pointer to it, so the dataset is destroyed last.
    TMemDataSet data;
    data.FieldDefs().Add(QStringLiteral("NAME"), ftString, 200);
    data.FieldDefs().Add(QStringLiteral("QTY"), ftInteger);
    data.CreateDataSet();
    for (size_t i = 0; i < c.Quantities.size(); ++i) {
        data.Append();
        // Index 1 is record 2, the only one whose name a case can replace.
        data.FieldByName("NAME")->SetAsString(i == 1 && !c.LongName.isEmpty() ? c.LongName
                                                                               : QStringLiteral("客户%1").arg(i + 1));
        // Skipping the assignment leaves the field null, which is not the same as storing 0: a
        // null prints as an empty cell.
        if (!c.Quantities[i].IsEmpty())
            data.FieldByName("QTY")->SetValue(c.Quantities[i]);
        data.Post();
    }
    TReportRunTime runtime(nullptr);
    // Links the captions used in the template, as in [名称], to the dataset's field names.
    runtime.PrintFields = {{"NAME", "名称", "d", false, true}, {"QTY", "数量", "d", false, true}};
    runtime.AddSpace = c.AddSpace;
    runtime.SetVariable(QStringLiteral("单位名称"), QStringLiteral("X公司"));
    ASSERT_TRUE(LoadTemplate(runtime, MakeTemplate(c.Template)));
    runtime.AddDataset(QStringLiteral("D"), &data);

    const int counted = FillPages(runtime);

    EXPECT_EQ(counted, static_cast<int>(c.Pages.size()));
    EXPECT_EQ(AllPages(runtime), c.Pages);
    // Compares the messages in order, so a missing, extra or repeated one fails the case.
    EXPECT_EQ(Boxes.Texts(), c.Messages);
}

// The names become part of the test names, so they must be unique and consist of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Templates, ReportFillTest, ::testing::ValuesIn(FillCases()),
                         [](const auto& info) { return std::string(info.param.Name); });
}  // namespace

namespace {
TEST_F(ReportsTest, MergedHeaderCellsStayMergedOnEveryPage) {
    TDesigner d;
    // Without vertical margins the page height below counts lines only.
    d.Control->TopMarginPx = d.Control->BottomMarginPx = 0;
    d.Control->NewTable(2, 3);
    d.Cell(0, 0)->SetCellText(QStringLiteral("客户"));
    d.Cell(0, 1)->SetCellText(QStringLiteral("上"));
    d.Cell(1, 1)->SetCellText(QStringLiteral("下"));
    d.Cell(2, 0)->SetCellText(QStringLiteral("[名称]"));
    d.Select({{0, 0}, {1, 0}});
    d.Control->CombineCells();
    ASSERT_EQ(d.Cell(1, 0)->OwnerCell, d.Cell(0, 0));
    d.Control->UpdateLines();
    // Room for the two header lines and one record; the 2 spare units are too few for another
    // line. Three records therefore need three pages.
    d.Control->PageHeight = 3 * d.Control->Line(2)->LineHeight() + 2;
    TMemDataSet data;
    data.FieldDefs().Add(QStringLiteral("NAME"), ftString, 20);
    data.CreateDataSet();
    for (const char* name : {"甲", "乙", "丙"}) {
        data.Append();
        data.FieldByName("NAME")->SetAsString(QString::fromUtf8(name));
        data.Post();
    }
    TReportRunTime runtime(nullptr);
    runtime.PrintFields = {{"NAME", "名称", "D", false, true}};
    ASSERT_TRUE(LoadTemplate(runtime, d.Save()));
    runtime.DefaultDataSet = &data;

    ASSERT_EQ(FillPages(runtime), 3);
    for (int page = 1; page <= 3; ++page) {
        ASSERT_TRUE(runtime.LoadPage(page));
        const TReportTemplate& p = runtime.PageLines();
        ASSERT_EQ(p.LineCount(), 3);
        EXPECT_EQ(p.Line(1)->Cell(0)->OwnerCell, p.Line(0)->Cell(0)) << page;
        EXPECT_EQ(p.Line(0)->Cell(0)->CellText, QStringLiteral("客户"));
        EXPECT_EQ(p.Line(2)->Cell(0)->CellText, QString::fromUtf8(page == 1 ? "甲" : page == 2 ? "乙" : "丙"));
    }
}
}  // namespace

// The columns of a shipped list: which hold their values on one line, and how wide they are.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "CellTextUnit.h"
#include "ListColumnWidthsUnit.h"

namespace {

TLogFont FontOfSize(int Size) {
    TLogFont font = DefaultLogFont();
    font.lfHeight = -Size;
    font.lfWeight = 0;
    return font;
}

// The lines Text takes in a printed cell Width wide, with Margin on each side.
int PrintedLines(const QString& Text, int Size, int Width, int Margin) {
    return static_cast<int>(WrapCellText(Text, LogFontToQFont(FontOfSize(Size)), Width - 2 * Margin - 2).size());
}

TEST(ListColumnWidths, EachFieldHasTheKindOfItsTypeOrName) {
    const struct {
        const char* Field;
        const char* Type;
        bool Money;
        TColumnValue Kind;
    } cases[] = {
        {"CLIENT_ID", "C", false, TColumnValue::Code},          {"BILL_NO", "", false, TColumnValue::Code},
        {"REGION_CODE", "", false, TColumnValue::Code},         {"CLIENT_PHONE", "C", false, TColumnValue::Phone},
        {"PROVIDER_PHONE", "", false, TColumnValue::Phone},     {"CREATE_DATE", "D", false, TColumnValue::Date},
        {"CLIENT_DATE_FIELD1", "", false, TColumnValue::Date},  {"CHECK_TIME", "D", false, TColumnValue::Date},
        {"CHECK_DATE_TIME", "C", false, TColumnValue::DateTime},
        {"ENDPRODUCT_NUMBER", "", false, TColumnValue::Number},
        {"DETAIL_STOCK_TAX_RATE", "N", false, TColumnValue::Number},
        {"BILL_STOCK_MONEY", "N", true, TColumnValue::Amount},  {"CLIENT_NAME", "C", false, TColumnValue::Text},
        {"CLIENT_ADD", "C", false, TColumnValue::Text},         {"STATUS", "C", false, TColumnValue::Text},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Field);
        const TListColumn column{QString::fromLatin1(c.Field), QStringLiteral("标题"), QString::fromLatin1(c.Type), 0,
                                 c.Money};
        EXPECT_EQ(ColumnValueKind(column), c.Kind);
        EXPECT_EQ(ColumnValueSample(column).isEmpty(), c.Kind == TColumnValue::Text);
    }
    EXPECT_EQ(ColumnValueSample({"BILL_DATE", "日期", "D", 20, false}).size(), 10) << "a date is ten characters";
    EXPECT_EQ(ColumnValueSample({"CLIENT_ID", "编号", "C", 13, false}).size(), 13) << "a code its display width";
    EXPECT_EQ(ColumnValueSample({"ENDPRODUCT_NUMBER", "数量", "N", 6, false}).size(), 6);
    EXPECT_EQ(ColumnValueSample({"BILL_SELL_MONEY", "金额", "N", 8, true}), "-0000000.00")
        << "an amount holds -1234567.89 whatever its display width";
    EXPECT_EQ(ColumnValueSample({"NDETAIL_SELL_NUMBER", "数量", "N", 10, false}), "-0000000.00")
        << "a quantity as wide as an amount holds one, sign and all";
}

// Every caption and one-line value stays on one line in the cell printed at its width, in the
// largest font that allows it; free texts share the rest. On a sheet too short for them in the
// smallest font a code keeps the eleven digits the system writes, and columns give way: the stamp,
// the free texts, the phone and the code, then the name, the amount last.
TEST(ListColumnWidths, ColumnsHoldTheirCaptionsAndValuesOnOneLine) {
    const std::vector<TListColumn> columns = {
        {"CLIENT_ID", "客户编号", "C", 13, false},          {"CLIENT_NAME", "客户名称", "C", 30, false},
        {"CLIENT_PHONE", "联系电话", "C", 20, false},       {"CLIENT_ADD", "客户地址", "C", 60, false},
        {"CREATE_DATE", "建档日期", "D", 0, false},          {"BILL_SELL_MONEY", "金额", "N", 10, true},
    };
    const struct {
        int Width;
        std::vector<size_t> Shown;
    } cases[] = {{650, {0, 1, 2, 3, 4, 5}}, {380, {0, 1, 2, 3, 4, 5}}, {300, {0, 1, 2, 3, 5}},
                 {250, {0, 1, 2, 5}},       {200, {0, 1, 5}},           {100, {1, 5}},
                 {40, {5}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Width);
        const TListColumnLayout layout = LayOutListColumns(columns, c.Width, 2, 12, 8);
        ASSERT_EQ(layout.Shown, c.Shown);
        ASSERT_EQ(layout.Widths.size(), c.Shown.size());
        EXPECT_EQ(std::accumulate(layout.Widths.begin(), layout.Widths.end(), 0), c.Width);
        if (c.Width < 50)
            continue;  // narrower than the amount in the smallest font: the one column takes the sheet
        EXPECT_GE(layout.FontSize, 8);
        const bool whole = c.Shown.size() == columns.size();
        for (size_t k = 0; k < c.Shown.size(); ++k) {
            const TListColumn& column = columns[c.Shown[k]];
            SCOPED_TRACE(column.FieldName.toStdString());
            EXPECT_EQ(PrintedLines(column.Caption, layout.FontSize, layout.Widths[k], 2), 1);
            QString sample = ColumnValueSample(column);
            if (!whole && ColumnValueKind(column) == TColumnValue::Code)
                sample = QStringLiteral("20260000001");
            if (!sample.isEmpty()) {
                EXPECT_EQ(PrintedLines(sample, layout.FontSize, layout.Widths[k], 2), 1);
            }
        }
        if (whole && layout.FontSize < 12) {
            const int next = layout.FontSize + 1;
            const TListColumnLayout larger = LayOutListColumns(columns, c.Width, 2, next, next);
            bool holds = larger.Shown == layout.Shown;
            for (size_t k = 0; holds && k < larger.Shown.size(); ++k)
                holds = PrintedLines(ColumnValueSample(columns[k]), next, larger.Widths[k], 2) == 1;
            EXPECT_FALSE(holds) << "the next larger font holds them too";
        }
    }
    const TListColumnLayout roomy = LayOutListColumns(columns, 650, 2, 12, 8);
    EXPECT_EQ(roomy.FontSize, 12);
    EXPECT_GT(roomy.Widths[3], roomy.Widths[4]) << "the address takes the spare room, the date keeps its width";
}

// Statuses and kinds give way before names and units, whatever their order on the sheet: each
// sheet is as wide as the columns it is to print need.
TEST(ListColumnWidths, StatusesAndKindsGiveWayBeforeNamesAndUnits) {
    const std::vector<TListColumn> columns = {
        {"STATUS", "状态", "C", 8, false},          {"BILL_TYPE", "单据类别", "C", 8, false},
        {"ENDPRODUCT_TYPE_NAME", "产品类别", "C", 0, false}, {"ENDPRODUCT_NAME", "产品名称", "C", 20, false},
        {"ENDPRODUCT_UNIT", "单位", "C", 4, false}, {"STOCK_NOTE", "备注", "C", 80, false},
        {"CREATE_NAME", "建档人员", "C", 0, false}, {"NDETAIL_STOCK_MONEY", "产品金额", "N", 10, true},
    };
    const auto need = [&](size_t i) {
        const QString sample = ColumnValueSample(columns[i]);
        return std::max(OneLineCellWidth(columns[i].Caption, FontOfSize(8), 2),
                        sample.isEmpty() ? 0 : OneLineCellWidth(sample, FontOfSize(8), 2));
    };
    const std::vector<size_t> cases[] = {
        {0, 1, 2, 3, 4, 5, 7}, {0, 1, 2, 3, 4, 7}, {0, 1, 3, 4, 7}, {0, 3, 4, 7}, {3, 4, 7}, {3, 7}};
    for (const auto& shown : cases) {
        int room = 0;
        for (size_t i : shown)
            room += need(i);
        SCOPED_TRACE(room);
        EXPECT_EQ(LayOutListColumns(columns, room, 2, 8, 8).Shown, shown);
    }
}

}  // namespace

// The line panel's placement and tidy pass, checked on the placement records without widgets.
#include <gtest/gtest.h>

#include "SellLineLayoutUnit.h"

namespace {

using Rows = std::vector<TPlacedRow>;

// Slot 8 is left out on purpose of the checks below: label 108 must be hidden, and the tab numbers
// must run on without a gap.
const Rows DefaultLineRows = {
    {"DETAIL_RECORD_ID", "T", "1", "序号"},          {"ENDPRODUCT_ID", "DT", "2", "产品编号"},
    {"ENDPRODUCT_NAME", "DT", "3", "产品名称"},      {"ENDPRODUCT_UNIT", "DT", "4", "单位"},
    {"NDETAIL_SELL_NUMBER", "T", "5", "数量"},       {"DETAIL_SELL_PRICE", "T", "6", "单价"},
    {"NDETAIL_SELL_MONEY", "T", "7", "金额"},        {"ENDPRODUCT_PAPER_NUMBER", "T", "9", "单价水票数"},
    {"NDETAIL_SELL_PAPER_NUMBER", "T", "10", "合计水票数"}, {"SELL_NOTE", "T", "21", "备注"},
};

const TEditorPlace& Editor(const TSellLineLayout& L, const char* name) {
    return L.P.Editors.at(QString::fromLatin1(name));
}

// Several quantities have two editors in one place, a bound KVDBEdit_ and an unbound KVEdit_ twin.
// One layout row places both, and they share a tab number, such as 4 for the quantity in slot 5.
// Slot 9 gets tab 7 and not 8, because the empty slot 8 uses up no number.
TEST(SellLineLayout, DefaultLayout) {
    const TSellLineLayout L = LayOutSellLines(DefaultLineRows);
    const std::pair<const char*, int> tabs[] = {
        {"KVDBEdit_DETAIL_RECORD_ID", 0},       {"KVDBComboEdit_ENDPRODUCT_ID", 1},
        {"KVDBComboEdit_ENDPRODUCT_NAME", 2},   {"KVDBEdit_ENDPRODUCT_UNIT", 3},
        {"KVDBEdit_DETAIL_SELL_NUMBER", 4},     {"KVEdit_DETAIL_SELL_NUMBER", 4},
        {"KVDBComboEdit_DETAIL_SELL_PRICE", 5}, {"KVDBEdit_DETAIL_SELL_MONEY", 6},
        {"KVEdit_DETAIL_SELL_MONEY", 6},        {"KVDBEdit_ENDPRODUCT_PAPER_NUMBER", 7},
        {"KVDBEdit_NDETAIL_SELL_PAPER_NUMBER", 8}, {"KVEdit_NDETAIL_SELL_PAPER_NUMBER", 8},
        {"KVDBEdit_SELL_ENDPRODUCT_NOTE", 9}};
    for (const auto& [name, tab] : tabs) EXPECT_EQ(Editor(L, name).TabOrder, tab) << name;
    // Left 465 and Top 27 are slot 7, the place of the bound money editor. The twin covers it, so
    // it must also be raised above it to be seen.
    EXPECT_EQ(Editor(L, "KVEdit_DETAIL_SELL_MONEY").Left, 465);
    EXPECT_EQ(Editor(L, "KVEdit_DETAIL_SELL_MONEY").Top, 27);
    EXPECT_GT(Editor(L, "KVEdit_DETAIL_SELL_MONEY").Raised, 0);
    EXPECT_GE(Editor(L, "KVEdit_DETAIL_SELL_SHOULD_MONEY").Top, 1000);  // its bound twin is not placed
    EXPECT_FALSE(Editor(L, "KVEdit_DETAIL_SELL_SHOULD_MONEY").TabStop);
    EXPECT_EQ(Editor(L, "KVDBComboEdit_DETAIL_SELL_PRICE").DataField, "DETAIL_SELL_PRICE");
    // The product code can widen, but slot 3 next to it is taken, so it keeps the basic 135.
    EXPECT_EQ(Editor(L, "KVDBComboEdit_ENDPRODUCT_ID").Width, 135);
    // Line labels are numbered from 101, so slot n belongs to label 100 + n. Slot 8 and slots 11
    // to 20 have no row and are hidden.
    for (int n = 1; n <= 21; ++n)
        EXPECT_EQ(L.P.Labels.at(100 + n).Visible, n != 8 && (n <= 10 || n == 21)) << n;
    EXPECT_EQ(L.LabelColors.at(102), TSlotColor::Red);
    EXPECT_EQ(L.LabelColors.at(104), TSlotColor::Blue);
    // Label 121 sits 5 below the note editor's Top: 67 + 5 = 72.
    EXPECT_EQ(L.P.Labels.at(121).Top, 72);
    EXPECT_EQ(Editor(L, "KVDBEdit_SELL_ENDPRODUCT_NOTE").Top, 67);
    EXPECT_EQ(L.Panel3Height, 94);
}

struct LineCase {
    const char* Name;
    Rows LayoutRows;
    const char* Editor;
    int Left, Top, Width;  // -1: Left and Width not checked, Top out of view
    // Stays at 112 unless a note in slot 21 moves up. A note placed in an ordinary slot, such as
    // slot 5, leaves this label alone.
    int Label121Top;
    // 27 below the Top of the lowest row in use, so slot 12 at Top 47 gives 74. It is 22 when
    // nothing below the first row is used.
    int Panel;
};

class SellLineLayoutCases : public ::testing::TestWithParam<LineCase> {};

// As the struct notes, a Top of -1 means the editor has to be parked at 1000 or lower, while a
// Left or Width of -1 is skipped. Label 121 and the panel height are checked in every case.
TEST_P(SellLineLayoutCases, Placement) {
    const LineCase& c = GetParam();
    const TSellLineLayout L = LayOutSellLines(c.LayoutRows);
    const TEditorPlace& e = L.P.Editors.at(QString::fromLatin1(c.Editor));
    if (c.Left >= 0) {
        EXPECT_EQ(e.Left, c.Left);
    }
    if (c.Top >= 0) {
        EXPECT_EQ(e.Top, c.Top);
    } else {
        EXPECT_GE(e.Top, 1000);
    }
    if (c.Width >= 0) {
        EXPECT_EQ(e.Width, c.Width);
    }
    EXPECT_EQ(L.P.Labels.at(121).Top, c.Label121Top);
    EXPECT_EQ(L.Panel3Height, c.Panel);
}

// Gives every slot a row, so the note cannot move up. The repeated field does no harm here, since
// the case reads only the note, its label and the panel height.
Rows AllLineSlots() {
    Rows rows;
    for (int n = 1; n <= 20; ++n) rows.push_back({"SELL_NUMBER_FIELD2", "T", QString::number(n), "数"});
    rows.push_back({"SELL_NOTE", "T", "21", "备注"});
    return rows;
}

// Widening stops at the first taken slot: the note in slot 5 with slot 8 used spans three columns,
// 135 + 2 × 201 = 537. Text, product and note editors widen; the price does not, even with the row
// free. In NoteTestC rows 2, 4 and 5 are used, so the note takes row 3 at Top 47, while slot 17
// still holds the panel at 87 + 27 = 114. An empty slot text places nothing, and neither does
// ENDPRODUCT_NAME with kind T.
INSTANTIATE_TEST_SUITE_P(
    Cases, SellLineLayoutCases,
    ::testing::Values(
        LineCase{"Empty", {}, "KVDBComboEdit_ENDPRODUCT_ID", -1, -1, 135, 112, 22},
        LineCase{"AllSlots", AllLineSlots(), "KVDBEdit_SELL_ENDPRODUCT_NOTE", 63, 107, 738, 112, 134},
        LineCase{"ChoiceText", {{"SELL_TEXT_FIELD1", "DT", "6", "甲"}}, "KVDBComboEdit_SELL_TEXT_FIELD1", 264, 27,
                 537, 112, 54},
        LineCase{"ChoiceTextParksPlain", {{"SELL_TEXT_FIELD1", "DT", "6", "甲"}}, "KVDBEdit_SELL_TEXT_FIELD1", -1, -1,
                 -1, 112, 54},
        LineCase{"PlainText", {{"SELL_TEXT_FIELD1", "T", "6", "甲"}}, "KVDBEdit_SELL_TEXT_FIELD1", 264, 27, 537, 112,
                 54},
        LineCase{"ProductNameWidensThree", {{"ENDPRODUCT_NAME", "DT", "5", "名"}}, "KVDBComboEdit_ENDPRODUCT_NAME",
                 63, 27, 738, 112, 54},
        LineCase{"NoteWidensTwo", {{"SELL_NOTE", "T", "5", "注"}, {"SELL_DATE_FIELD1", "D", "8", "日"}},
                 "KVDBEdit_SELL_ENDPRODUCT_NOTE", 63, 27, 537, 112, 54},
        LineCase{"CodeWidensOne", {{"ENDPRODUCT_ID", "ES", "5", "码"}, {"SELL_DATE_FIELD1", "D", "7", "日"}},
                 "KVDBComboEdit_ENDPRODUCT_ID", 63, 27, 336, 112, 54},
        LineCase{"PriceNeverWidens", {{"NDETAIL_SELL_PRICE", "T", "5", "价"}}, "KVDBComboEdit_DETAIL_SELL_PRICE", 63,
                 27, 135, 112, 54},
        LineCase{"RowFourWidens", {{"SELL_TEXT_FIELD2", "T", "13", "乙"}}, "KVDBEdit_SELL_TEXT_FIELD2", 63, 67, 738,
                 112, 94},
        LineCase{"NameWithTextKindNotPlaced", {{"ENDPRODUCT_NAME", "T", "3", "名"}}, "KVDBComboEdit_ENDPRODUCT_NAME",
                 -1, -1, 135, 112, 22},
        LineCase{"SlotZero", {{"SELL_NOTE", "T", "", "注"}}, "KVDBEdit_SELL_ENDPRODUCT_NOTE", -1, -1, 738, 112, 22},
        LineCase{"NoteTestA",
                 {{"SELL_DATE_FIELD1", "D", "9", "日"}, {"SELL_DATE_FIELD2", "D", "16", "日"}, {"SELL_NOTE", "T", "21", "注"}},
                 "KVDBEdit_SELL_ENDPRODUCT_NOTE", 63, 87, 738, 92, 114},
        LineCase{"NoteTestB",
                 {{"SELL_DATE_FIELD1", "D", "9", "日"}, {"SELL_DATE_FIELD2", "D", "17", "日"}, {"SELL_NOTE", "T", "21", "注"}},
                 "KVDBEdit_SELL_ENDPRODUCT_NOTE", 63, 67, 738, 72, 114},
        LineCase{"NoteTestC",
                 {{"SELL_DATE_FIELD1", "D", "5", "日"}, {"SELL_DATE_FIELD2", "D", "13", "日"},
                  {"DETAIL_RECORD_ID", "T", "17", "号"}, {"SELL_NOTE", "T", "21", "注"}},
                 "KVDBEdit_SELL_ENDPRODUCT_NOTE", 63, 47, 738, 52, 114},
        LineCase{"NoteTestD", {{"SELL_DATE_FIELD1", "D", "2", "日"}, {"SELL_NOTE", "T", "21", "注"}},
                 "KVDBEdit_SELL_ENDPRODUCT_NOTE", 63, 27, 738, 32, 54},
        LineCase{"LowestLabel112", {{"SELL_DATE_FIELD1", "D", "12", "日"}}, "KVDBComboEdit_SELL_ENDPRODUCT_DATE_FIELD1",
                 666, 47, 135, 112, 74},
        LineCase{"CaptionUndefined",
                 {{"SELL_TEXT_FIELD2", "T", "5", "未定义"}, {"SELL_TEXT_FIELD1", "T", "6", "甲"}},
                 "KVDBEdit_SELL_TEXT_FIELD1", 264, 27, 537, 112, 54}),
    [](const auto& info) { return std::string(info.param.Name); });

// The slots used are 1, 11, 12, 20 and 21, yet the tabs run 0 to 4 and leave the counter at 5, so
// the gaps do not count.
TEST(SellLineLayout, ColoursTabSequenceAndStartState) {
    const TSellLineLayout L = LayOutSellLines({{"ENDPRODUCT_ID", "DT", "1", "码"},
                                                {"DETAIL_RECORD_ID", "T", "11", "号"},
                                                {"SELL_TEXT_FIELD1", "T", "12", "甲"},
                                                {"ENDPRODUCT_UNIT", "T", "20", "单位"},
                                                {"SELL_NUMBER_FIELD1", "T", "21", "数"}});
    // The product code turned label 102 red in the default layout, but in slot 1 no colour is
    // recorded at all. Code that reads LabelColors must allow for a missing entry.
    EXPECT_EQ(L.LabelColors.count(101), 0u);  // slot 1 keeps the design colour
    // The unit's blue follows the field and not the slot: it was on label 104 in the default
    // layout and is on 120 here.
    EXPECT_EQ(L.LabelColors.at(120), TSlotColor::Blue);
    EXPECT_EQ(Editor(L, "KVDBEdit_DETAIL_RECORD_ID").TabOrder, 1);
    EXPECT_EQ(Editor(L, "KVDBEdit_SELL_TEXT_FIELD1").TabOrder, 2);
    EXPECT_EQ(Editor(L, "KVDBEdit_ENDPRODUCT_UNIT").TabOrder, 3);
    EXPECT_EQ(Editor(L, "KVDBEdit_SELL_ENDPRODUCT_NUMBER_FIELD1").TabOrder, 4);
    EXPECT_EQ(L.LineTabCounter, 5);

    // With no rows, label 101 keeps the caption 产品名称 and stays visible.
    const TSellLineLayout empty = LayOutSellLines({});
    EXPECT_EQ(empty.P.Labels.at(101).Caption, "产品名称");
    EXPECT_TRUE(empty.P.Labels.at(101).Visible);
    for (const auto& [name, e] : empty.P.Editors)
        EXPECT_EQ(e.Bound, name == "KVDBEdit_ENDPRODUCT_UNIT" || name == "KVDBComboEdit_ENDPRODUCT_ID")
            << name.toStdString();
}

}  // namespace

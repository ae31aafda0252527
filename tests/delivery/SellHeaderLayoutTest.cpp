// The header panel's placement and tidy pass, checked on the placement records without widgets.
#include <gtest/gtest.h>

#include "SellHeaderLayoutUnit.h"

namespace {

using Rows = std::vector<TPlacedRow>;

// Each row gives a field name, a one- or two-letter kind, a slot number held as text, and a
// caption. The slots are 1 to 10 and 21, so labels 11 to 20 have no row and must come out hidden.
const Rows DefaultRows = {
    {"BILL_ID", "T", "1", "单据编号"},         {"BILL_DATE", "D", "2", "单据日期"},
    {"CLIENT_NAME", "DT", "3", "客户名称"},    {"CLIENT_REGION_NAME", "DT", "4", "客户区域"},
    {"CLIENT_RELATION_NAME", "T", "5", "联系人员"}, {"CLIENT_PHONE", "T", "6", "联系电话"},
    {"CLIENT_ADD", "T", "7", "客户地址"},      {"BILL_SELL_SHOULD_MONEY", "T", "8", "单据金额"},
    {"BILL_SELL_PAPER_NUMBER", "T", "9", "应收水票"}, {"BILL_EMPLOYEE_NAME", "DT", "10", "送水人员"},
    {"BILL_TEXT_NOTE", "T", "21", "备注"},
};

// Looks an editor record up by its widget name. at() throws on an unknown name, so a misspelt or
// missing editor fails the test instead of adding a blank record. The reference points into L, so
// L has to outlive it.
const TEditorPlace& Editor(const TSellHeaderLayout& L, const char* name) {
    return L.P.Editors.at(QString::fromLatin1(name));
}

TEST(SellHeaderLayout, DefaultLayout) {
    const TSellHeaderLayout L = LayOutSellHeader(DefaultRows, false, false);
    // Tab numbers come from a running counter, not from the slot: the note sits in slot 21 but
    // gets tab 10, because ten rows precede it.
    const std::pair<const char*, int> tabs[] = {
        {"KVDBEdit_BILL_ID", 0}, {"KVDBComboEdit_BILL_DATE", 1}, {"KVDBComboEdit_CLIENT_NAME", 2},
        {"KVDBComboEdit_CLIENT_REGION_NAME", 3}, {"KVDBEdit_CLIENT_RELATION_NAME", 4}, {"KVDBEdit_CLIENT_PHONE", 5},
        {"KVDBEdit_CLIENT_ADD", 6}, {"KVDBEdit_BILL_SELL_SHOULD_MONEY", 7}, {"KVDBEdit_BILL_SELL_PAPER_NUMBER", 8},
        {"KVDBComboEdit_BILL_EMPLOYEE_NAME", 9}, {"KVDBEdit_BILL_TEXT_NOTE", 10}};
    for (const auto& [name, tab] : tabs) {
        EXPECT_EQ(Editor(L, name).TabOrder, tab) << name;
        EXPECT_TRUE(Editor(L, name).Bound) << name;
        // The address in slot 7 keeps 135 because slot 8 beside it is taken. The note spans the
        // full four-column width of 738.
        EXPECT_EQ(Editor(L, name).Width, QString(name) == "KVDBEdit_BILL_TEXT_NOTE" ? 738 : 135) << name;
    }
    // The phone has a tab number like the others, yet Tab skips it.
    EXPECT_FALSE(Editor(L, "KVDBEdit_CLIENT_PHONE").TabStop);
    EXPECT_TRUE(Editor(L, "KVDBEdit_BILL_SELL_SHOULD_MONEY").TabStop);
    // The layout row says BILL_SELL_SHOULD_MONEY, but the editor is bound to the field with the
    // leading N. A change to the name mapping must keep that difference.
    EXPECT_EQ(Editor(L, "KVDBEdit_BILL_SELL_SHOULD_MONEY").DataField, "NBILL_SELL_SHOULD_MONEY");
    EXPECT_EQ(Editor(L, "KVDBEdit_CLIENT_ADD").Left, 465);
    EXPECT_EQ(Editor(L, "KVDBEdit_CLIENT_ADD").Top, 27);
    for (int n = 1; n <= 21; ++n) EXPECT_EQ(L.P.Labels.at(n).Visible, n <= 10 || n == 21) << n;
    EXPECT_EQ(L.LabelColors.at(3), TSlotColor::Red);
    EXPECT_EQ(L.LabelColors.at(4), TSlotColor::Blue);
    EXPECT_EQ(L.LabelColors.at(8), TSlotColor::Blue);
    EXPECT_EQ(L.P.Labels.at(21).Top, 69);
    EXPECT_EQ(Editor(L, "KVDBEdit_BILL_TEXT_NOTE").Top, 67);
    // The first three slot rows are in use, so the note moves up to Top 67 and the panel ends 27
    // below that: 67 + 27 = 94.
    EXPECT_EQ(L.Panel5Height, 94);
    // An editor without a layout row is left unbound and parked at Top 1000 or more, out of view,
    // so its record still exists and can be looked up.
    EXPECT_FALSE(Editor(L, "KVDBEdit_BILL_TEXT_FIELD1").Bound);
    EXPECT_GE(Editor(L, "KVDBEdit_BILL_TEXT_FIELD1").Top, 1000);
}

// One case: rows, then what to check of one editor (Left/Top/Width, -1: not checked), label 21's Top,
// the panel height and the labels expected hidden among 1..21.
struct LayoutCase {
    // Becomes part of the generated test's name, so it must be unique in the list and hold only
    // letters, digits and underscores.
    const char* Name;
    Rows LayoutRows;
    const char* Editor;
    // Slots run four to a row. Columns are 201 apart starting at Left 63, and rows are 20 apart
    // starting at Top 7. Slot 6 is the second column of the second row, hence Left 264 and Top 27.
    // A text editor that widens gains 201 for each free slot to its right: 135, 336, 537, then 738
    // across the whole row.
    int Left, Top, Width;
    // The label sits 2 below the note editor's Top, so a note at 67 puts it at 69. In the cases
    // where the note row does not move, it stays at 109.
    int Label21Top;
    // The panel ends 27 below the Top of the lowest row in use: slot 19 is at 87, which gives 114.
    // With nothing below the first row it is 25.
    int Panel;
};

class SellHeaderLayoutCases : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(SellHeaderLayoutCases, Placement) {
    const LayoutCase& c = GetParam();
    const TSellHeaderLayout L = LayOutSellHeader(c.LayoutRows, false, false);
    const TEditorPlace& e = L.P.Editors.at(QString::fromLatin1(c.Editor));
    if (c.Left >= 0) {
        EXPECT_EQ(e.Left, c.Left);
    }
    if (c.Top >= 0) {
        EXPECT_EQ(e.Top, c.Top);
    } else {
        // A Top of -1 still checks something: the editor must be parked out of view. The two
        // variants of BILL_TEXT_FIELD3 rely on this, since kind T places the plain edit and kind
        // ES the combo, and the one not chosen has to be out of the way.
        EXPECT_GE(e.Top, 1000);
    }
    if (c.Width >= 0) {
        EXPECT_EQ(e.Width, c.Width);
    }
    EXPECT_EQ(L.P.Labels.at(21).Top, c.Label21Top);
    EXPECT_EQ(L.Panel5Height, c.Panel);
}

// Fills all 21 slots so that no row is free and the note has to stay at Top 107. Slots 2 to 20 can
// share one field because the case using these rows looks only at the note, label 21 and the panel
// height.
Rows AllSlots() {
    Rows rows = {{"BILL_ID", "T", "1", "编号"}};
    for (int n = 2; n <= 20; ++n) rows.push_back({"BILL_NUMBER_FIELD1", "T", QString::number(n), "数"});
    rows.push_back({"BILL_TEXT_NOTE", "T", "21", "备注"});
    return rows;
}

// In the note cases the note goes to the lowest free row that has a used row straight above it.
// NoteTestA leaves rows 2 and 5 free and gets row 5, Top 87. In NoteTestB row 4 is free while slot
// 17 is used, so the note takes 67, above that slot, and the panel still reaches 87 + 27 = 114. A
// slot of "2.5" is not rounded to a neighbour, and a kind the field does not accept leaves its
// editor parked.
INSTANTIATE_TEST_SUITE_P(
    Cases, SellHeaderLayoutCases,
    ::testing::Values(
        LayoutCase{"Empty", {}, "KVDBEdit_BILL_ID", 63, -1, 135, 109, 25},
        LayoutCase{"AllSlots", AllSlots(), "KVDBEdit_BILL_TEXT_NOTE", 63, 107, 738, 109, 134},
        LayoutCase{"BillIdElsewhere", {{"BILL_ID", "T", "7", "编号"}}, "KVDBEdit_BILL_ID", 63, 7, 135, 109, 25},
        LayoutCase{"PlainTextVariant", {{"BILL_TEXT_FIELD3", "T", "6", "附加"}}, "KVDBEdit_BILL_TEXT_FIELD3", 264,
                   27, 537, 109, 54},
        LayoutCase{"ChoiceVariantParksPlain", {{"BILL_TEXT_FIELD3", "ES", "6", "附加"}}, "KVDBEdit_BILL_TEXT_FIELD3",
                   -1, -1, -1, 109, 54},
        LayoutCase{"ChoiceVariant", {{"BILL_TEXT_FIELD3", "ES", "6", "附加"}}, "KVDBComboEdit_BILL_TEXT_FIELD3", 264,
                   27, 537, 109, 54},
        LayoutCase{"WidenThree", {{"BILL_TEXT_FIELD1", "T", "5", "甲"}}, "KVDBEdit_BILL_TEXT_FIELD1", 63, 27, 738,
                   109, 54},
        LayoutCase{"WidenTwo", {{"BILL_TEXT_FIELD1", "DT", "5", "甲"}, {"BILL_DATE", "D", "8", "日"}},
                   "KVDBComboEdit_BILL_TEXT_FIELD1", 63, 27, 537, 109, 54},
        LayoutCase{"WidenOne", {{"BILL_TEXT_FIELD1", "T", "5", "甲"}, {"BILL_DATE", "D", "7", "日"}},
                   "KVDBEdit_BILL_TEXT_FIELD1", 63, 27, 336, 109, 54},
        LayoutCase{"DateNeverWidens", {{"BILL_DATE", "D", "5", "日"}}, "KVDBComboEdit_BILL_DATE", 63, 27, 135, 109,
                   54},
        LayoutCase{"PhoneNotInSlot21", {{"CLIENT_PHONE", "T", "21", "电话"}}, "KVDBEdit_CLIENT_PHONE", -1, -1, 135,
                   109, 25},
        LayoutCase{"FractionalSlot", {{"BILL_DATE", "D", "2.5", "日"}}, "KVDBComboEdit_BILL_DATE", -1, -1, 135, 109,
                   25},
        LayoutCase{"KindNotTaken", {{"CLIENT_NAME", "T", "3", "客户"}}, "KVDBComboEdit_CLIENT_NAME", -1, -1, 135, 109,
                   25},
        // note row tests a-d
        LayoutCase{"NoteTestA",
                   {{"BILL_DATE", "D", "2", "日"}, {"BILL_NUMBER_FIELD1", "T", "9", "数"},
                    {"BILL_NUMBER_FIELD2", "T", "13", "数"}, {"BILL_TEXT_NOTE", "T", "21", "备注"}},
                   "KVDBEdit_BILL_TEXT_NOTE", 63, 87, 738, 89, 114},
        LayoutCase{"NoteTestBAboveUsedRow5",
                   {{"BILL_NUMBER_FIELD1", "T", "9", "数"}, {"BILL_NUMBER_FIELD2", "T", "17", "数"},
                    {"BILL_TEXT_NOTE", "T", "21", "备注"}},
                   "KVDBEdit_BILL_TEXT_NOTE", 63, 67, 738, 69, 114},
        LayoutCase{"NoteTestC", {{"BILL_DATE", "D", "5", "日"}, {"BILL_TEXT_NOTE", "T", "21", "备注"}},
                   "KVDBEdit_BILL_TEXT_NOTE", 63, 47, 738, 49, 74},
        LayoutCase{"NoteTestD", {{"BILL_DATE", "D", "2", "日"}, {"BILL_TEXT_NOTE", "T", "21", "备注"}},
                   "KVDBEdit_BILL_TEXT_NOTE", 63, 27, 738, 29, 54},
        LayoutCase{"NoteStaysWithRowsInUse",
                   {{"BILL_DATE", "D", "5", "日"}, {"BILL_NUMBER_FIELD1", "T", "9", "数"},
                    {"BILL_NUMBER_FIELD2", "T", "13", "数"}, {"BILL_DATE_FIELD1", "D", "17", "日"},
                    {"BILL_TEXT_NOTE", "T", "21", "备注"}},
                   "KVDBEdit_BILL_TEXT_NOTE", 63, 107, 738, 109, 134},
        LayoutCase{"CaptionUndefinedHidesItsLabel",
                   {{"BILL_TEXT_FIELD2", "T", "5", "未定义"}, {"BILL_TEXT_FIELD1", "T", "6", "甲"},
                    {"BILL_DATE", "D", "19", "日"}},
                   "KVDBEdit_BILL_TEXT_FIELD1", 264, 27, 537, 109, 114}),
    [](const auto& info) { return std::string(info.param.Name); });

// Labels 1 and 2 survive an empty layout, label 2 even with the caption 未定义, while 3 to 21 are
// hidden. No editor may be bound when no row asks for it.
TEST(SellHeaderLayout, EmptyLayoutKeepsFirstTwoLabels) {
    const TSellHeaderLayout L = LayOutSellHeader({}, true, false);
    EXPECT_EQ(L.P.Labels.at(1).Caption, "单据编号");
    EXPECT_EQ(L.P.Labels.at(2).Caption, "未定义");
    EXPECT_TRUE(L.P.Labels.at(2).Visible);
    for (int n = 3; n <= 21; ++n) EXPECT_FALSE(L.P.Labels.at(n).Visible) << n;
    for (const auto& [name, e] : L.P.Editors) EXPECT_FALSE(e.Bound) << name.toStdString();
}

// BILL_ID goes to slot 1 whatever slot its row names, so its caption lands on label 1 and label 7
// keeps 未定义. The number is locked only when automatic numbering is on and the manage flag is off.
TEST(SellHeaderLayout, BillIdTakesSlotOneAndLocksWithAutomaticNumbersWithoutManage) {
    const Rows rows = {{"BILL_DATE", "D", "2", "日"}, {"BILL_ID", "T", "7", "编号"}};
    for (const auto& [autoNumbers, manage, locked] : {std::tuple{true, false, true}, std::tuple{true, true, false},
                                                      std::tuple{false, false, false}}) {
        const TSellHeaderLayout L = LayOutSellHeader(rows, autoNumbers, manage);
        EXPECT_EQ(L.BillIdLocked, locked);
        // The bill number's tab is fixed at 0 and not taken from the counter, which already stood
        // at 1 after the date. Its row still advances the counter, so two rows leave it at 2.
        EXPECT_EQ(Editor(L, "KVDBEdit_BILL_ID").TabOrder, 0);
        EXPECT_EQ(Editor(L, "KVDBComboEdit_BILL_DATE").TabOrder, 0);  // the counter was 0 for the date
        EXPECT_EQ(L.HeaderTabCounter, 2);
        EXPECT_EQ(L.P.Labels.at(1).Caption, "编号");
        EXPECT_EQ(L.P.Labels.at(7).Caption, "未定义");
    }
}

}  // namespace

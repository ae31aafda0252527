/*
 * Feeds field layout rows to ApplyFieldLayout for the bill header and to ApplyLineFieldLayout for
 * the bill lines, and compares the places, captions, colours and panel heights they return with
 * tables of cases. Labels and Where turn a result into short texts, so a case can state what it
 * expects as strings. The tests read the returned data and open no window. The last test covers
 * the step after placement, in which ShowLineAmountEditors chooses between the bound and the typed
 * editor of an amount.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <algorithm>

#include "StockHeaderLayoutUnit.h"
#include "StockLayoutRowsFixture.h"
#include "StockLineLayoutUnit.h"

namespace {

using V = TStockPanelVariant;

// Gives left, top, width and tab order, as in 63,7,135 tab0. An editor at or below the out-of-view
// limit reads as away, with bound added if it is still tied to its field. That keeps an unused
// editor apart from one whose field has a layout row but no usable slot. An unknown editor name
// throws and fails the test.
QString Where(const TFieldPlacement& P, const char* editor) {
    const TEditorPlace& e = P.Editors.at(QLatin1String(editor));
    if (e.Top >= StockOutOfViewTop) return e.Bound ? QStringLiteral("away bound") : QStringLiteral("away");
    return QStringLiteral("%1,%2,%3 tab%4").arg(e.Left).arg(e.Top).arg(e.Width).arg(e.TabOrder);
}
// The visible labels of slots First .. First + 20 as "n:caption@top", coloured ones marked.
QString Labels(const TFieldPlacement& P, const std::map<int, TStockLabelColor>& colors, int base) {
    QStringList out;
    for (int n = 1; n <= 21; ++n) {
        // The same slot has different label numbers in the two panels: slot 5 is label 5 in the
        // header and label 105 in the lines. The text shows the slot, so both read alike.
        const TSlotLabel& l = P.Labels.at(base + n);
        if (!l.Visible) continue;
        QString text = QStringLiteral("%1:%2@%3").arg(n).arg(l.Caption).arg(l.Top);
        // The marks are r for red, b for blue and k for black. A label without an entry gets none,
        // so 3:厂商名称@9b is a blue caption and 2:单据日期@9 has no colour of its own.
        const auto c = colors.find(base + n);
        if (c != colors.end())
            text += c->second == TStockLabelColor::Red ? "r" : c->second == TStockLabelColor::Blue ? "b" : "k";
        out << text;
    }
    return out.join(' ');
}

// One case for either panel. Labels covers all 21 slots, so a caption that should not be there
// fails as well, while Editors checks just the editors it names. A negative Height means that the
// header test leaves the height unchecked; the line test compares it in each case.
struct THeaderCase {
    const char* Name;
    std::vector<TPlacedRow> Rows;
    V Variant;
    const char* Labels;
    int Height;
    std::vector<std::pair<const char*, const char*>> Editors;
};

}  // namespace

// Slots run four to a row, 201 apart from 63, with rows 20 apart from top 7. Slot 9 opens the
// third row at 63,47. An editor is 135 wide, or 336 over two slots and 738 over four. A text field
// grows over free slots to its right: slot 9 with 10 to 12 free gets 738, but slot 13 stops before
// the used slot 15 and gets 336. A date keeps 135.
TEST(StockHeaderLayoutTest, PlacementCases) {
    // The two variants place the note differently. With slots 5, 9 and 17 used, entry puts it in
    // the free fourth row at top 67, and display puts it below everything at 107. In the cases
    // with placed fields the checked height is the lowest editor's top plus 27 for entry and plus
    // 28 for display: 87 gives 114 and 107 gives 135. An empty layout has heights of its own, 25
    // and 109.
    const THeaderCase cases[] = {
        {"default rows, entry", DefaultHeader, V::Entry,
         "1:单据编号@9 2:单据日期@9 3:厂商名称@9b 5:经办人员@29 21:备注@49", 74,
         {{"KVDBEdit_BILL_ID", "63,7,135 tab0"},
          {"KVDBComboEdit_BILL_DATE", "264,7,135 tab2"},
          {"KVDBComboEdit_PROVIDER_NAME", "465,7,336 tab3"},
          {"KVDBComboEdit_BILL_EMPLOYEE_NAME", "63,27,135 tab5"},
          {"KVDBEdit_BILL_TEXT_NOTE", "63,47,738 tab21"}}},
        {"default rows, display", DefaultHeader, V::Display,
         "1:单据编号@9 2:单据日期@9 3:厂商名称@9 5:经办人员@29 9:备注@49", 75,
         {{"KVDBComboEdit_PROVIDER_NAME", "465,7,336 tab3"}, {"KVDBEdit_BILL_TEXT_NOTE", "63,47,738 tab21"}}},
        {"empty layout, entry", {}, V::Entry, "1:单据编号@9 2:未定义@9", 25,
         {{"KVDBEdit_BILL_ID", "away"}, {"KVDBEdit_BILL_TEXT_NOTE", "away"}}},
        {"empty layout, display", {}, V::Display, "1:单据编号@9 2:未定义@9", 109, {}},
        {"rows 1 to 3 and 5 used, entry",
         Rows({{"BILL_NUMBER_FIELD1", "T", "5", "数一"}, {"BILL_DATE_FIELD1", "D", "9", "日一"},
               {"BILL_NUMBER_FIELD2", "T", "17", "数二"}, {"BILL_TEXT_NOTE", "T", "21", "备注"}}),
         V::Entry, "1:单据编号@9 2:未定义@9 5:数一@29 9:日一@49 17:数二@89 21:备注@69", 114,
         {{"KVDBEdit_BILL_TEXT_NOTE", "63,67,738 tab21"}, {"KVDBComboEdit_BILL_DATE_FIELD1", "63,47,135 tab9"}}},
        {"rows 1 to 3 and 5 used, display",
         Rows({{"BILL_NUMBER_FIELD1", "T", "5", "数一"}, {"BILL_DATE_FIELD1", "D", "9", "日一"},
               {"BILL_NUMBER_FIELD2", "T", "17", "数二"}, {"BILL_TEXT_NOTE", "T", "21", "备注"}}),
         V::Display, "1:单据编号@9 2:未定义@9 5:数一@29 9:日一@49 17:数二@89 21:备注@109", 135,
         {{"KVDBEdit_BILL_TEXT_NOTE", "63,107,336 tab21"}}},
        {"rows 1 and 2 used, no note", Rows({{"BILL_NUMBER_FIELD1", "T", "6", "数一"}}), V::Entry,
         "1:单据编号@9 2:未定义@9 6:数一@29", 54, {}},
        {"widening by editor kind",
         Rows({{"BILL_TEXT_FIELD1", "T", "9", "字一"}, {"BILL_TEXT_FIELD2", "DT", "13", "字二"},
               {"BILL_TEXT_FIELD3", "T", "15", "字三"}, {"BILL_DATE_FIELD2", "D", "17", "日二"},
               {"PROVIDER_ID", "T", "3", "编号"}}),
         V::Entry, "1:单据编号@9 2:未定义@9 3:编号@9b 9:字一@49 13:字二@69 15:字三@69 17:日二@89", 114,
         {{"KVDBEdit_BILL_TEXT_FIELD1", "63,47,738 tab9"},
          {"KVDBComboEdit_BILL_TEXT_FIELD2", "63,67,336 tab13"},
          {"KVDBEdit_BILL_TEXT_FIELD3", "465,67,336 tab15"},
          {"KVDBComboEdit_BILL_DATE_FIELD2", "63,87,135 tab17"},
          {"KVDBEdit_PROVIDER_ID", "465,7,135 tab3"},
          {"KVDBEdit_BILL_TEXT_FIELD2", "away"},
          {"KVDBComboEdit_BILL_TEXT_FIELD1", "away"}}},
        {"provider text fields at 466, not in slot 21",
         Rows({{"PROVIDER_PHONE", "T", "7", "电话"}, {"PROVIDER_REGION_NAME", "T", "11", "区域"},
               {"PROVIDER_ADD", "T", "21", "地址"}, {"PROVIDER_PHONE", "DT", "4", "x"}}),
         V::Entry, "1:单据编号@9 2:未定义@9 7:电话@29b 11:区域@49b", 74,
         {{"KVDBEdit_PROVIDER_PHONE", "466,27,336 tab7"},
          {"KVDBEdit_PROVIDER_REGION_NAME", "466,47,336 tab11"},
          {"KVDBEdit_PROVIDER_ADD", "away bound"}}},
        {"display colours only the contacts, leaves the region unwidened",
         Rows({{"PROVIDER_REGION_NAME", "T", "11", "区域"}, {"NBILL_STOCK_PAY_MONEY", "T", "5", "已付"},
               {"NBILL_STOCK_MONEY", "T", "6", "金额"}}),
         V::Display, "1:单据编号@9 2:未定义@9 5:已付@29 6:金额@29 11:区域@49b", -1,
         {{"KVDBEdit_PROVIDER_REGION_NAME", "466,47,135 tab11"}, {"KVDBEdit_BILL_STOCK_PAY_MONEY", "63,27,135 tab5"}}},
        {"slots out of range and unknown pairs",
         Rows({{"BILL_TEXT_FIELD1", "T", "", "空"}, {"BILL_NUMBER_FIELD1", "T", "22", "大"},
               {"BILL_DATE_FIELD1", "D", "0", "零"}, {"NBILL_STOCK_OWE_MONEY", "T", "6", "未付"},
               {"PROVIDER_NAME", "T", "7", "名"}, {"BILL_EMPLOYEE_NAME", "DT", "8", "未定义"},
               {"BILL_TEXT_FIELD4", "T", "7", "字四"}, {"BILL_ID", "T", "13", "编号"}}),
         V::Entry, "1:编号@9 2:未定义@9 7:字四@29", 54,
         {{"KVDBEdit_BILL_TEXT_FIELD1", "away bound"},
          {"KVDBEdit_BILL_NUMBER_FIELD1", "away bound"},
          {"KVDBComboEdit_BILL_DATE_FIELD1", "away bound"},
          {"KVDBEdit_BILL_TEXT_FIELD4", "465,27,336 tab7"},
          {"KVDBComboEdit_BILL_EMPLOYEE_NAME", "666,27,135 tab8"},
          {"KVDBEdit_BILL_ID", "63,7,135 tab0"}}},
    };
    for (const THeaderCase& c : cases) {
        const TStockHeaderLayout L = ApplyFieldLayout(c.Rows, c.Variant);
        EXPECT_EQ(Labels(L.P, L.LabelColors, 0), QString::fromUtf8(c.Labels)) << c.Name;
        if (c.Height >= 0) {
            EXPECT_EQ(L.Panel5Height, c.Height) << c.Name;
        }
        // Looked up by control name, because a field can have both a plain and a combo editor. The
        // row's type picks one of them and the other must read as away.
        for (const auto& [editor, where] : c.Editors) EXPECT_EQ(Where(L.P, editor), where) << c.Name << " " << editor;
    }
    // Collects the editors that can be reached by Tab and sorts them by tab order. Cutting the
    // name after its first underscore drops the control's prefix, so KVDBEdit_BILL_ID becomes
    // BILL_ID. The result is the order in which a user moves through a new bill's header.
    const TStockHeaderLayout L = ApplyFieldLayout(DefaultHeader, V::Entry);
    std::vector<std::pair<int, QString>> tabs;
    for (const auto& [name, e] : L.P.Editors)
        if (e.TabStop) tabs.emplace_back(e.TabOrder, name);
    std::sort(tabs.begin(), tabs.end());
    QStringList order;
    for (const auto& t : tabs) order << t.second.section('_', 1);
    EXPECT_EQ(order.join(' '), "BILL_ID BILL_DATE PROVIDER_NAME BILL_EMPLOYEE_NAME BILL_TEXT_NOTE");
}

// Uses the same grid of slots, with labels at top 12 instead of 9.
TEST(StockLineLayoutTest, PlacementCases) {
    // In entry the default note keeps label 21, while display gives it the first slot of the next
    // free row, here 13; its editor has the same place in both. The product number with a DT row
    // goes to slot 2 whatever slot the row names, so a row saying 5 still gives 2:编号. With a T row
    // it brings only its caption, and the editor stays out of view.
    const THeaderCase cases[] = {
        {"default rows, entry", DefaultLines, V::Entry,
         "1:序号@12 2:产品编号@12r 3:产品名称@12r 4:单位@12b 5:产品数量@32 6:产品单价@32 7:产品金额@32 8:优惠金额@32 "
         "9:实售金额@52 10:税率@52 11:纳税金额@52b 12:应付金额@52b 21:备注@72",
         94,
         {{"KVDBEdit_DETAIL_RECORD_ID", "63,7,135 tab1"},
          {"KVDBComboEdit_ENDPRODUCT_ID", "264,7,135 tab2"},
          {"KVDBComboEdit_ENDPRODUCT_NAME", "465,7,135 tab3"},
          {"KVDBEdit_STOCK_ENDPRODUCT_NOTE", "63,67,738 tab21"},
          {"KVEdit_DETAIL_STOCK_NUMBER", "63,27,135 tab5"},
          {"KVEdit_DETAIL_STOCK_TAX_SHOULD_MONEY", "666,47,135 tab12"},
          {"KVEdit_DETAIL_REAL_STOCK_PRICE", "away"}}},
        {"default rows, display", DefaultLines, V::Display,
         "1:序号@12 2:产品编号@12 3:产品名称@12 4:单位@12 5:产品数量@32 6:产品单价@32 7:产品金额@32 8:优惠金额@32 "
         "9:实售金额@52 10:税率@52 11:纳税金额@52 12:应付金额@52 13:备注@72",
         95, {{"KVDBEdit_STOCK_ENDPRODUCT_NOTE", "63,67,738 tab21"}}},
        {"empty layout", {}, V::Entry, "1:产品名称@12", 22, {{"KVDBComboEdit_ENDPRODUCT_ID", "away"}}},
        {"spare text widens over free slots",
         Rows({{"STOCK_TEXT_FIELD1", "DT", "9", "字一"}, {"STOCK_TEXT_FIELD2", "T", "13", "字二"},
               {"STOCK_NUMBER_FIELD1", "T", "15", "数一"}, {"STOCK_DATE_FIELD1", "D", "18", "日一"}}),
         V::Entry, "1:产品名称@12 9:字一@52 13:字二@72 15:数一@72 18:日一@92", 114,
         {{"KVDBComboEdit_STOCK_ENDPRODUCT_TEXT_FIELD1", "63,47,738 tab9"},
          {"KVDBEdit_STOCK_ENDPRODUCT_TEXT_FIELD2", "63,67,336 tab13"},
          {"KVDBEdit_STOCK_ENDPRODUCT_TEXT_FIELD1", "away"},
          {"KVDBComboEdit_STOCK_ENDPRODUCT_DATE_FIELD1", "264,87,135 tab18"}}},
        {"product number elsewhere and with T, note with DT",
         Rows({{"ENDPRODUCT_ID", "DT", "5", "编号"}, {"ENDPRODUCT_NAME", "T", "6", "名称"},
               {"ENDPRODUCT_NAME", "DT", "1", "名二"}, {"STOCK_NOTE", "DT", "21", "说明"},
               {"ENDPRODUCT_STANDARD", "DT", "7", "规格"}, {"STOCK_DATE_FIELD1", "D", "14", "日一"}}),
         V::Entry, "1:产品名称@12 2:编号@12r 14:日一@72 21:说明@92", 114,
         {{"KVDBComboEdit_ENDPRODUCT_ID", "264,7,135 tab2"},
          {"KVDBComboEdit_ENDPRODUCT_NAME", "away bound"},
          {"KVDBEdit_STOCK_ENDPRODUCT_NOTE", "63,87,738 tab21"},
          {"KVDBComboEdit_STOCK_ENDPRODUCT_DATE_FIELD1", "264,67,135 tab14"}}},
        {"product number with T keeps only its caption", Rows({{"ENDPRODUCT_ID", "T", "2", "编号"}}), V::Entry,
         "1:产品名称@12 2:编号@12", 22, {{"KVDBComboEdit_ENDPRODUCT_ID", "away bound"}}},
    };
    for (const THeaderCase& c : cases) {
        const TStockLineLayout L = ApplyLineFieldLayout(c.Rows, c.Variant);
        // The base shifts the lookup to the line labels, while the expected text still counts
        // slots from 1.
        EXPECT_EQ(Labels(L.P, L.LabelColors, StockLineLabelBase), QString::fromUtf8(c.Labels)) << c.Name;
        EXPECT_EQ(L.Panel3Height, c.Height) << c.Name;
        for (const auto& [editor, where] : c.Editors) EXPECT_EQ(Where(L.P, editor), where) << c.Name << " " << editor;
    }
    // Two fields that the default cases leave out of view. Both must be listed as shown, yet Tab
    // passes over the real price. Label 105 belongs to slot 5, where the kickback rate sits, and
    // must be black by an entry of its own, not by having none.
    const TStockLineLayout L = ApplyLineFieldLayout(
        Rows({{"DETAIL_STOCK_KICKBACK_RATE", "T", "5", "折扣"}, {"DETAIL_REAL_STOCK_PRICE", "T", "6", "实价"}}), V::Entry);
    EXPECT_EQ(L.Shown, (std::set<QString>{"KVDBEdit_DETAIL_STOCK_KICKBACK_RATE", "KVDBEdit_DETAIL_REAL_STOCK_PRICE"}));
    EXPECT_FALSE(L.P.Editors.at("KVDBEdit_DETAIL_REAL_STOCK_PRICE").TabStop);
    EXPECT_EQ(L.LabelColors.at(105), TStockLabelColor::Black);
}

TEST(StockLineLayoutTest, TheStateOfALineChoosesTheEditorOfEachPlacedPair) {
    // Quantity and real price lie in view, at 27 and 47. The amount at 1040 counts as out of view,
    // so neither state of the line may bring up an editor for it.
    const std::map<QString, int> tops = {{"KVDBEdit_DETAIL_STOCK_NUMBER", 27},
                                         {"KVDBEdit_DETAIL_STOCK_MONEY", 1040},
                                         {"KVDBEdit_DETAIL_REAL_STOCK_PRICE", 47}};
    // Writes each pair as its field name with typed or bound, for the editor that is to be seen.
    const auto text = [](const std::vector<TLinePairShown>& shown) {
        QStringList out;
        for (const TLinePairShown& s : shown) out << s.Bound.section('_', 1) + (s.UnboundShown ? "=typed" : "=bound");
        return out.join(' ');
    };
    // The flag switches all placed pairs together: true shows the typed editors, false the bound
    // ones. The two results name the same fields, so only the kind of editor changes.
    EXPECT_EQ(text(ShowLineAmountEditors(V::Entry, true, tops)),
              "DETAIL_STOCK_NUMBER=typed DETAIL_REAL_STOCK_PRICE=typed");
    EXPECT_EQ(text(ShowLineAmountEditors(V::Entry, false, tops)),
              "DETAIL_STOCK_NUMBER=bound DETAIL_REAL_STOCK_PRICE=bound");
    // Display answers with six pairs although no positions are given, so unlike entry it does not
    // leave out pairs that have no place in view.
    EXPECT_EQ(ShowLineAmountEditors(V::Display, false, {}).size(), 6u);
}

/*
 * Tests where the ledger form puts its editors and labels for a given set of layout rows, without
 * opening a window. A table of cases feeds rows to PlaceLedgerFields and compares position, width
 * and label visibility. A second test uses the default layout to check captions, editors without a
 * slot and label colours.
 */
#include <gtest/gtest.h>

#include "EndproductMonthFieldLayoutUnit.h"
#include "EndproductMonthRulesUnit.h"
#include "FieldLayoutKindUnit.h"

namespace {

std::vector<TPlacedRow> Rows(std::initializer_list<TPlacedRow> rows) { return rows; }

// Turns the default layout into the row form the placement takes, with the slot number as text.
// Changing the default rows therefore changes what the "seeded" case expects.
std::vector<TPlacedRow> Seeded() {
    std::vector<TPlacedRow> rows;
    for (const TLayoutRow& r : EndproductMonthFieldLayout().DefaultRows)
        rows.push_back({r.FieldName, r.FindType, QString::number(r.Order), r.Caption});
    return rows;
}

const TPlacedRow Month{"ENDPRODUCT_MONTH", "T", "1", "台账年月"};

struct TExpected {
    const char* Editor;
    int Left, Top, Width;
};

struct TCase {
    const char* Name;
    std::vector<TPlacedRow> Rows;
    std::vector<TExpected> Editors;
    std::vector<int> Shown;   // labels visible
    std::vector<int> Hidden;  // labels hidden
};

// Slots fill a grid of four columns, 201 apart from left 63, with rows 20 apart from top 10. Slot
// 21 is thus column 0 of row 5: left 63, top 10 + 5 * 20 = 110.
TEST(LedgerEditorPlacement, PlacesATableOfLayouts) {
    // A text editor grows over the free slots to its right, up to the edge at 801: from left 264
    // that is 537 wide, from 63 it is 738. A date or number field keeps 135. The note ignores its
    // slot 25 and takes the first row below the last one in use, so the label shown is 5 or 13.
    const TCase cases[] = {
        {"seeded",
         Seeded(),
         {{"KVDBComboEdit_ENDPRODUCT_MONTH", 63, 10, 135}, {"KVDBComboEdit_ENDPRODUCT_ID", 264, 10, 135},
          {"KVDBComboEdit_ENDPRODUCT_UNIT", 666, 10, 135}, {"KVDBEdit_TODAY_NUMBER", 666, 30, 135},
          {"KVDBComboEdit_BILL_END_DATE", 264, 50, 135}, {"KVDBEdit_NOTE", 63, 70, 738}},
         {1, 2, 10, 13},
         {11, 12, 14, 21, 25}},
        {"slot 21", Rows({Month, {"PRIOR_NUMBER", "T", "21", "前月"}}), {{"KVDBEdit_PRIOR_NUMBER", 63, 110, 135}}, {21}, {17}},
        {"spare text widened",
         Rows({Month, {"ENDPRODUCT_ID", "DT", "2", "编号"}, {"MONTH_TEXT_FIELD1", "DT", "6", "甲"}}),
         {{"KVDBComboEdit_MONTH_TEXT_FIELD1", 264, 30, 537}, {"KVDBComboEdit_ENDPRODUCT_ID", 264, 10, 537}},
         {2, 6},
         {7, 8}},
        {"a date keeps its width", Rows({Month, {"BILL_START_DATE", "D", "6", "起"}}),
         {{"KVDBComboEdit_BILL_START_DATE", 264, 30, 135}}, {6}, {}},
        {"slot 2 free", Rows({Month, {"ENDPRODUCT_NAME", "DT", "3", "名称"}}),
         {{"KVDBComboEdit_ENDPRODUCT_MONTH", 63, 10, 336}}, {2, 3}, {4}},
        {"the month alone", Rows({Month}), {{"KVDBComboEdit_ENDPRODUCT_MONTH", 63, 10, 738}}, {1, 2}, {3, 4}},
        {"number and name as typed text",
         Rows({Month, {"ENDPRODUCT_ID", "T", "2", "编号"}, {"ENDPRODUCT_NAME", "T", "3", "名称"}}),
         {{"KVDBComboEdit_ENDPRODUCT_ID", 264, 10, 135}, {"KVDBComboEdit_ENDPRODUCT_NAME", 465, 10, 336}},
         {2, 3},
         {}},
        {"the note pulled up to row 2", Rows({Month, {"NOTE", "T", "25", "备注"}}), {{"KVDBEdit_NOTE", 63, 30, 738}}, {5}, {25}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const TFieldPlacement p = PlaceLedgerFields(c.Rows);
        for (const TExpected& e : c.Editors) {
            const TEditorPlace& place = p.Editors.at(e.Editor);
            EXPECT_TRUE(place.Bound) << e.Editor;
            EXPECT_EQ(place.Left, e.Left) << e.Editor;
            EXPECT_EQ(place.Top, e.Top) << e.Editor;
            EXPECT_EQ(place.Width, e.Width) << e.Editor;
        }
        for (int n : c.Shown)
            EXPECT_TRUE(p.Labels.at(n).Visible) << n;
        for (int n : c.Hidden)
            EXPECT_FALSE(p.Labels.at(n).Visible) << n;
    }
}

// The note's caption moves with it from label 25 to label 13, and label 25 falls back to the text
// for an undefined slot.
TEST(LedgerEditorPlacement, TheSeededNoteMovesItsCaptionAndUnplacedEditorsStayAway) {
    const TFieldPlacement p = PlaceLedgerFields(Seeded());
    EXPECT_EQ(p.Labels.at(13).Caption, "备注");
    EXPECT_EQ(p.Labels.at(25).Caption, UndefinedSlotText);
    EXPECT_EQ(p.Labels.at(2).Caption, "产品编号");
    // Editors whose field has no row are left unbound and parked at top 1000, far below the grid.
    for (const char* unplaced : {"KVDBEdit_MONTH_NUMBER_FIELD1", "KVDBComboEdit_MONTH_TEXT_FIELD1", "KVDBEdit_MONTH_TEXT_FIELD2"}) {
        EXPECT_FALSE(p.Editors.at(unplaced).Bound) << unplaced;
        EXPECT_EQ(p.Editors.at(unplaced).Top, 1000) << unplaced;
    }
    const std::map<int, TColor> colours = LedgerLabelColours(Seeded());
    EXPECT_EQ(colours.at(1), clBlue);
    EXPECT_EQ(colours.at(2), clRed);
    EXPECT_EQ(colours.at(8), clBlue);
    // A label without a colour of its own has no entry in the map, so look it up with count or
    // find first.
    EXPECT_EQ(colours.count(5), 0u);
}

}  // namespace

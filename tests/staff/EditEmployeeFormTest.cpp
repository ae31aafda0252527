/*
 * Checks how a field layout becomes editor positions, label visibility, captions and tab order, by
 * calling PlaceEmployeeFields directly without opening a window. One test runs a table of layouts
 * and compares only the editors and labels each case names; the other looks at tab order, binding
 * and captions for the default and the empty layout.
 */
#include <gtest/gtest.h>

#include "EditEmployeeFormUnit.h"
#include "EmployeeFieldLayoutUnit.h"
#include "FieldLayoutKindUnit.h"

namespace {

// Turns the default layout's rows into the form the placement takes, where the order is text
// instead of a number.
std::vector<TPlacedRow> RowsOf(const std::vector<TLayoutRow>& rows) {
    std::vector<TPlacedRow> out;
    for (const TLayoutRow& r : rows)
        out.push_back({r.FieldName, r.FindType, QString::number(r.Order), r.Caption});
    return out;
}

// The rows most cases share; the fields under test are put between orders 2 and 22.
const TPlacedRow Id{"EMPLOYEE_ID", "T", "1", "员工编号"};
const TPlacedRow Name{"EMPLOYEE_NAME", "T", "2", "员工姓名"};
const TPlacedRow Note{"EMPLOYEE_TEXT_NOTE", "T", "22", "备注"};

struct TExpect {
    QString Editor;
    int Left, Top, Width;
};

}  // namespace

// Placements of a table of layouts against the editor's slot grid.
TEST(EmployeeEditorPlacement, PositionsWidthsAndTheNoteRow) {
    // Slots run four to a row: columns start at 63, 264, 465 and 666, rows at 10 and every 20
    // below. Order 5 is thus the first slot of row two, at 63, 30. An editor is 135 wide and gains
    // 201 for each further column it covers, giving 336, 537 and 738. A top of 1000 marks an
    // editor that is parked out of view, and a visible note label sits 4 below the top of the note
    // editor.
    const struct {
        const char* Name;
        std::vector<TPlacedRow> Rows;
        std::vector<TExpect> Editors;
        int NoteLabelTop;  // 0: the note label hidden
        std::vector<int> HiddenLabels;
    } cases[] = {
        {"default layout, rule B",
         RowsOf(EmployeeFieldLayout().DefaultRows),
         {{"KVDBComboEdit_EMPLOYEE_TEXT_FIELD1", 465, 10, 135},
          {"KVDBComboEdit_EMPLOYEE_DATE_FIELD1", 666, 10, 135},
          {"KVDBEdit_EMPLOYEE_TEXT_FIELD2", 63, 30, 135},
          {"KVDBEdit_EMPLOYEE_NUMBER_FIELD2", 666, 50, 135},
          {"KVDBEdit5", 264, 10, 135},
          {"KVDBEdit_EMPLOYEE_TEXT_NOTE", 63, 70, 738},
          {"KVDBEdit_EMPLOYEE_TEXT_FIELD1", 63, 1000, 135}},
         74,
         {13, 16, 17, 20}},
        {"slot 5 text widens, rule C",
         {Id, Name, {"EMPLOYEE_TEXT_FIELD1", "T", "3", "a"}, {"EMPLOYEE_TEXT_FIELD2", "T", "4", "b"},
          {"EMPLOYEE_TEXT_FIELD3", "T", "5", "c"}, Note},
         {{"KVDBEdit_EMPLOYEE_TEXT_FIELD3", 63, 30, 738}, {"KVDBEdit_EMPLOYEE_TEXT_NOTE", 63, 50, 738}},
         54,
         {6, 9}},
        {"slot 5 a date never widens",
         {Id, Name, {"EMPLOYEE_TEXT_FIELD1", "T", "3", "a"}, {"EMPLOYEE_TEXT_FIELD2", "T", "4", "b"},
          {"EMPLOYEE_DATE_FIELD1", "D", "5", "c"}, Note},
         {{"KVDBComboEdit_EMPLOYEE_DATE_FIELD1", 63, 30, 135}},
         54,
         {}},
        {"slot 3 free widens the name",
         {Id, Name, {"EMPLOYEE_TEXT_FIELD1", "T", "4", "a"}},
         {{"KVDBEdit5", 264, 10, 336}},
         0,
         {3, 21}},
        {"slots 3 and 4 free, rule D", {Id, Name, Note}, {{"KVDBEdit5", 264, 10, 537}, {"KVDBEdit_EMPLOYEE_TEXT_NOTE", 63, 30, 738}}, 34, {}},
        {"rows 1 to 3 and 5, rule B between rows 3 and 5",
         {Id, Name, {"EMPLOYEE_TEXT_FIELD1", "T", "5", "a"}, {"EMPLOYEE_TEXT_FIELD2", "T", "9", "b"},
          {"EMPLOYEE_TEXT_FIELD3", "T", "17", "c"}, Note},
         {{"KVDBEdit_EMPLOYEE_TEXT_NOTE", 63, 70, 738}},
         74,
         {}},
        {"rows 1 to 5 used, rule A does not lift the note above row 5",
         {Id, Name, {"EMPLOYEE_TEXT_FIELD1", "T", "5", "a"}, {"EMPLOYEE_TEXT_FIELD2", "T", "9", "b"},
          {"EMPLOYEE_TEXT_FIELD3", "T", "13", "c"}, {"EMPLOYEE_TEXT_FIELD4", "T", "17", "d"}, Note},
         {{"KVDBEdit_EMPLOYEE_TEXT_NOTE", 63, 110, 738}},
         114,
         {}},
        {"a pool field outside 3 to 20 is bound, not shown",
         {Id, Name, {"EMPLOYEE_TEXT_FIELD7", "T", "21", "x"}, {"EMPLOYEE_NUMBER_FIELD3", "T", "1", "y"}, Note},
         {{"KVDBEdit_EMPLOYEE_TEXT_FIELD7", 63, 1000, 135}, {"KVDBEdit_EMPLOYEE_NUMBER_FIELD3", 63, 1000, 135}},
         34,
         {}},
        {"no note row", {Id, Name, {"EMPLOYEE_TEXT_FIELD1", "T", "3", "a"}}, {{"KVDBEdit_EMPLOYEE_TEXT_NOTE", 63, 1000, 738}}, 0, {21}},
        {"empty layout", {}, {{"KVDBEdit41", 63, 10, 135}, {"KVDBEdit_EMPLOYEE_TEXT_NOTE", 63, 110, 738}}, 0, {21}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const TFieldPlacement p = PlaceEmployeeFields(c.Rows);
        for (const TExpect& e : c.Editors) {
            // Must come before the lookup, since at() throws for a missing key and would end the
            // test without naming the editor.
            ASSERT_TRUE(p.Editors.count(e.Editor)) << e.Editor.toStdString();
            const TEditorPlace& place = p.Editors.at(e.Editor);
            EXPECT_EQ(place.Left, e.Left) << e.Editor.toStdString();
            EXPECT_EQ(place.Top, e.Top) << e.Editor.toStdString();
            EXPECT_EQ(place.Width, e.Width) << e.Editor.toStdString();
        }
        // Label 21 belongs to the note. Zero can serve as the mark for hidden because no visible
        // label has that top.
        if (c.NoteLabelTop) {
            EXPECT_TRUE(p.Labels.at(21).Visible);
            EXPECT_EQ(p.Labels.at(21).Top, c.NoteLabelTop);
        } else {
            EXPECT_FALSE(p.Labels.at(21).Visible);
        }
        for (int label : c.HiddenLabels)
            EXPECT_FALSE(p.Labels.at(label).Visible) << label;
        // The labels of the number and the name stay visible in every case, even for the empty
        // layout.
        EXPECT_TRUE(p.Labels.at(1).Visible);
        EXPECT_TRUE(p.Labels.at(2).Visible);
    }
}

// A field can have both a plain and a combo editor, so the keys name the editor, not just the
// field. In the default layout the note comes last at tab position 22, and a field without a row
// there is left unbound.
TEST(EmployeeEditorPlacement, TheFixedEditorsAndTheEmptyLayoutCaptions) {
    TFieldPlacement p = PlaceEmployeeFields(RowsOf(EmployeeFieldLayout().DefaultRows));
    EXPECT_EQ(p.Editors.at("KVDBEdit41").TabOrder, 0);
    EXPECT_EQ(p.Editors.at("KVDBEdit5").TabOrder, 1);
    EXPECT_EQ(p.Editors.at("KVDBEdit_EMPLOYEE_TEXT_NOTE").TabOrder, 22);
    EXPECT_EQ(p.Editors.at("KVDBComboEdit_EMPLOYEE_DATE_FIELD1").TabOrder, 4);
    EXPECT_FALSE(p.Editors.at("KVDBEdit_EMPLOYEE_TEXT_FIELD7").Bound);
    EXPECT_EQ(p.Labels.at(3).Caption, "性别");
    // With no rows the captions come from built-in texts. The note editor is still bound, at tab
    // position 21 instead of 22, and its caption appears on label 12 while label 21 reads as
    // undefined.
    p = PlaceEmployeeFields({});
    EXPECT_EQ(p.Labels.at(1).Caption, "资料编号");
    EXPECT_EQ(p.Labels.at(2).Caption, "资料名称");
    EXPECT_EQ(p.Labels.at(12).Caption, "备注");
    EXPECT_EQ(p.Labels.at(21).Caption, "未定义");
    EXPECT_EQ(p.Editors.at("KVDBEdit_EMPLOYEE_TEXT_NOTE").TabOrder, 21);
    EXPECT_TRUE(p.Editors.at("KVDBEdit_EMPLOYEE_TEXT_NOTE").Bound);
}

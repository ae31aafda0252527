/*
 * Checks the arithmetic that turns layout rows into editor and label positions, with no database
 * or form involved. Check takes a parameter set and runs its cases through StartPlacement and
 * ApplyFieldLayout, then compares the result as short texts built by Where and Shown. In the
 * client editor's grid, slot n lies in row (n-1)/4 and column (n-1)%4, with columns 201 apart from
 * Left 63 and rows 20 apart from Top 10. Windows differ by their TPlacementParams, while the
 * engine stays the same.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "FieldLayoutKindUnit.h"
#include "FieldPlacementSetsUnit.h"

namespace {
// "FIELD FIND ORDER CAPTION" each.
std::vector<TPlacedRow> Rows(const QStringList& rowTexts) {
    std::vector<TPlacedRow> rows;
    for (const QString& rowText : rowTexts) {
        // Splitting at single spaces means that a caption in a test row can hold no space, and a
        // text with fewer than four parts would be indexed past its end.
        const QStringList p = rowText.split(' ');
        rows.push_back({p[0], p[1], p[2], p[3]});
    }
    return rows;
}

// "Left,Top,Width", with " tab N" for an editor that takes a tab stop.
QString Where(const TFieldPlacement& p, const QString& editor) {
    // Uses find, not operator[], so that asking about an unknown editor gives "none" and does not
    // add an entry to the placement.
    const auto it = p.Editors.find(editor);
    if (it == p.Editors.end())
        return QStringLiteral("none");
    const TEditorPlace& e = it->second;
    QString out = QStringLiteral("%1,%2,%3").arg(e.Left).arg(e.Top).arg(e.Width);
    if (e.TabStop)
        out += QStringLiteral(" tab %1").arg(e.TabOrder);
    return out;
}

// The visible labels, "N:caption@Top".
QString Shown(const TFieldPlacement& p) {
    // Labels come out in number order, so expected texts must list them that way and not in the
    // order of the rows. A hidden label is left out altogether, which is how the cases prove that
    // one is hidden.
    QStringList out;
    for (const auto& [n, label] : p.Labels)
        if (label.Visible)
            out << QStringLiteral("%1:%2@%3").arg(n).arg(label.Caption).arg(label.Top);
    return out.join(' ');
}

// Editors not listed in a case are not checked. An expected place without " tab N" is a check too:
// it says that the editor takes no tab stop.
struct TPlacementCase {
    const char* Name;
    QStringList Rows;
    std::vector<std::pair<QString, QString>> Editors;  // editor, Where
    QString Labels;                                     // Shown ("-": none); '' not checked
};

void Check(const TPlacementParams& params, const std::vector<TPlacementCase>& cases) {
    for (const TPlacementCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new placement for each case, since ApplyFieldLayout changes the one it is given and
        // moved lines would carry over into the next case.
        TFieldPlacement p = StartPlacement(params);
        ApplyFieldLayout(p, params, Rows(c.Rows));
        for (const auto& [editor, where] : c.Editors) {
            EXPECT_EQ(Where(p, editor).toStdString(), where.toStdString()) << editor.toStdString();
        }
        if (!c.Labels.isEmpty()) {
            EXPECT_EQ(Shown(p).toStdString(), c.Labels == QLatin1String("-") ? "" : c.Labels.toStdString());
        }
    }
}

// Slots 3, 6 and 8 are left empty for the widening, and rows 3 to 5 for the address and note lines
// to move into.
const QStringList ClientDefaults = {
    "CLIENT_ID T 1 客户编号",       "CLIENT_NAME T 2 客户名称",      "CLIENT_RELATION_NAME T 4 联系人员",
    "CLIENT_PHONE T 5 联系电话",    "CLIENT_EMPLOYEE_NAME DT 7 主管员工", "CLIENT_ADD DT 21 客户地址",
    "CLIENT_TEXT_NOTE T 22 客户备注",
};
// Where an editor stays that no row has placed: Top 1000 puts it out of sight, while Left and
// Width keep their starting values.
const QString Hidden = QStringLiteral("63,1000,135");
}  // namespace

TEST(FieldPlacementTest, TheClientEditorPlacesWidensAndMovesTheLinesUp) {
    // A text editor widens over the empty slots to its right: the name in slot 2 has slot 3 free
    // and slot 4 taken, so 135 + 201 = 336. Numbers and the employee choice keep 135. The address
    // line moves to the first row of the free run above it and borrows that row's first label: row
    // 3 gives Top 50 and label 9. The note follows one row below, or takes the address line's old
    // Top 110 when row 5 is used or has gone to the address, and keeps label 22 and tab 22 even
    // when its row says 26.
    const std::vector<TPlacementCase> cases = {
        {"default rows",
         ClientDefaults,
         {{"KVDBEdit41", "63,10,135 tab 1"},
          {"KVDBEdit5", "264,10,336 tab 2"},
          {"KVDBEdit_CLIENT_RELATION_NAME", "666,10,135 tab 4"},
          {"KVDBEdit_CLIENT_PHONE", "63,30,336 tab 5"},
          {"KVDBComboEdit_CLIENT_EMPLOYEE_NAME", "465,30,135 tab 7"},
          {"KVDBEdit_CLIENT_ADD", "63,50,738 tab 21"},
          {"KVDBEdit_TEXT_NOTE", "63,70,738 tab 22"},
          {"KVDBEdit_CLIENT_TEXT_FIELD1", Hidden}},
         "1:客户编号@14 2:客户名称@14 4:联系人员@14 5:联系电话@34 7:主管员工@34 9:客户地址@54 22:客户备注@74"},
        {"the last row is never widened; the address goes up to row 2 and the note to the address line",
         {"CLIENT_TEXT_FIELD1 T 17 甲", "CLIENT_ADD T 21 地址", "CLIENT_TEXT_NOTE T 26 备注"},
         {{"KVDBEdit_CLIENT_TEXT_FIELD1", "63,90,135 tab 17"},
          {"KVDBComboEdit_CLIENT_TEXT_FIELD1", Hidden},
          {"KVDBEdit_CLIENT_ADD", "63,30,738 tab 21"},
          {"KVDBEdit_TEXT_NOTE", "63,110,738 tab 22"}},
         "5:地址@34 17:甲@94 22:备注@114"},
        {"R4 in use, R5 empty: the address into row 5, the note to the address line",
         {"CLIENT_DATE_FIELD1 D 13 日期", "CLIENT_ADD T 21 地址", "CLIENT_TEXT_NOTE T 22 备注"},
         {{"KVDBComboEdit_DATE_FIELD1", "63,70,135 tab 13"},
          {"KVDBEdit_CLIENT_ADD", "63,90,738 tab 21"},
          {"KVDBEdit_TEXT_NOTE", "63,110,738 tab 22"}},
         "13:日期@74 17:地址@94 22:备注@114"},
        {"R3 in use: the address into row 4, the note into row 5; numbers keep their width",
         {"CLIENT_NUMBER_FIELD1 T 9 数", "CLIENT_ADD T 21 地址", "CLIENT_TEXT_NOTE T 22 备注"},
         {{"KVDBEdit_NUMBER_FIELD1", "63,50,135 tab 9"},
          {"KVDBEdit_CLIENT_ADD", "63,70,738 tab 21"},
          {"KVDBEdit_TEXT_NOTE", "63,90,738 tab 22"}},
         "9:数@54 13:地址@74 22:备注@94"},
        {"every row used: the lines stay; a choice twin replaces the plain one and widens",
         {"CLIENT_ID T 1 编号", "CLIENT_TEXT_FIELD2 DT 5 乙", "CLIENT_PHONE T 9 电话", "CLIENT_RELATION_NAME T 15 人",
          "CLIENT_EMPLOYEE_NAME DT 17 员工", "CLIENT_ADD T 21 地址", "CLIENT_TEXT_NOTE T 22 备注"},
         {{"KVDBComboEdit_CLIENT_TEXT_FIELD2", "63,30,738 tab 5"},
          {"KVDBEdit_CLIENT_TEXT_FIELD2", Hidden},
          {"KVDBEdit_CLIENT_PHONE", "63,50,738 tab 9"},
          {"KVDBEdit_CLIENT_RELATION_NAME", "465,70,336 tab 15"},
          {"KVDBComboEdit_CLIENT_EMPLOYEE_NAME", "63,90,135 tab 17"},
          {"KVDBEdit_CLIENT_ADD", "63,110,738 tab 21"},
          {"KVDBEdit_TEXT_NOTE", "63,130,738 tab 22"}},
         "1:编号@14 5:乙@34 9:电话@54 15:人@74 17:员工@94 21:地址@114 22:备注@134"},
        {"a find type its step does not expect, a slot outside the range: bound, out of sight, no tab stop",
         {"CLIENT_NUMBER_FIELD2 DT 6 数", "CLIENT_TEXT_FIELD3 T 30 丙", "CLIENT_TEXT_FIELD4 DT 2.5 丁",
          "CLIENT_DATE_FIELD2 D 2 日期"},
         {{"KVDBEdit_NUMBER_FIELD2", Hidden},
          {"KVDBEdit_CLIENT_TEXT_FIELD3", Hidden},
          {"KVDBComboEdit_CLIENT_TEXT_FIELD3", Hidden},
          {"KVDBComboEdit_CLIENT_TEXT_FIELD4", Hidden},
          {"KVDBComboEdit_DATE_FIELD2", Hidden},
          {"KVDBEdit41", "63,10,135"}},
         "-"},
    };
    Check(ClientEditorPlacement(), cases);

    // The out-of-sight editors are still bound to their columns.
    TFieldPlacement p = StartPlacement(ClientEditorPlacement());
    // Slot 30 gives the field no place, yet its editor must still carry the column, so that being
    // out of sight does not cut it off from the data.
    ApplyFieldLayout(p, ClientEditorPlacement(), Rows({"CLIENT_TEXT_FIELD3 T 30 丙"}));
    EXPECT_TRUE(p.Editors["KVDBEdit_CLIENT_TEXT_FIELD3"].Bound);
    EXPECT_EQ(p.Editors["KVDBEdit_CLIENT_TEXT_FIELD3"].DataField, "CLIENT_TEXT_FIELD3");
}

TEST(FieldPlacementTest, ThePreviewsPlaceIntoTheSlotOnly) {
    const QString undefinedFrom3 = [] {
        QStringList out;
        // Before any row is applied, a preview shows all 22 labels as undefined. Labels 1 to 20
        // follow the grid, so label 9 has Top 14 + 20 * 2 = 54, while the two line labels stand at
        // 0.
        for (int n = 1; n <= 22; ++n)
            out << QStringLiteral("%1:%2@%3").arg(n).arg(UndefinedSlotText).arg(n <= 20 ? 14 + 20 * ((n - 1) / 4) : 0);
        return out.join(' ');
    }();
    // CLIENT_TEXT_FIELD1 in slot 9 keeps 135 although slots 10 to 12 are empty, which the editor's
    // set would have widened to 738. The fourth column is at 668 here, except for the category,
    // which stays at 666. The address has no row and still keeps its line at Top 110, without a
    // tab stop.
    Check(ClientPreviewPlacement(),
          {
              {"client preview: no widening, free labels stay, the category at the editor's Lefts",
               {"CLIENT_RELATION_NAME T 4 人", "CLIENT_KIND_NAME DT 8 类别", "CLIENT_TEXT_FIELD1 DT 9 甲",
                "CLIENT_NUMBER_FIELD5 T 20 数", "CLIENT_ID T 1 编号", "CLIENT_TEXT_NOTE T 26 备注"},
               {{"KVDBEdit_CLIENT_RELATION_NAME", "668,10,135 tab 4"},
                {"KVDBComboEdit_CLIENT_KIND_NAME", "666,30,135 tab 8"},
                {"KVDBComboEdit_TEXT_FIELD1", "63,50,135 tab 9"},
                {"KVDBEdit_TEXT_FIELD1", "63,1000,135"},
                {"KVDBEdit_NUMBER_FIELD5", "668,90,135 tab 20"},
                {"KVDBEdit_CLIENT_ID", "64,10,135 tab 1"},
                {"KVDBEdit_TEXT_NOTE", "63,130,738 tab 22"},
                {"KVDBEdit_CLIENT_ADD", "63,110,738"}},
               "1:编号@14 2:未定义@14 3:未定义@14 4:人@14 5:未定义@34 6:未定义@34 7:未定义@34 8:类别@34 9:甲@54"
               " 10:未定义@54 11:未定义@54 12:未定义@54 13:未定义@74 14:未定义@74 15:未定义@74 16:未定义@74"
               " 17:未定义@94 18:未定义@94 19:未定义@94 20:数@94 21:未定义@0 22:备注@0"},
          });
    TFieldPlacement p = StartPlacement(ClientPreviewPlacement());
    EXPECT_EQ(Shown(p), undefinedFrom3);
    // Label 0 in the result means that the field was not placed.
    EXPECT_EQ(PlaceFieldEditor(p, ClientPreviewPlacement(), "CLIENT_TEXT_FIELD1", "T", 2, "甲").Label, 0)
        << "slots 1 and 2 hold the number and the name";
    EXPECT_EQ(PlaceFieldEditor(p, ClientPreviewPlacement(), "CLIENT_KIND_NAME", "DT", 3, "类别").Label, 3);
    // No tab stop yet: PlaceFieldEditor by itself gives the position, while the same editor takes
    // "tab 8" above after ApplyFieldLayout.
    EXPECT_EQ(Where(p, "KVDBComboEdit_CLIENT_KIND_NAME"), "465,10,135");

    // The second CLIENT_NAME row has find type T, which this choice field does not accept. It
    // places nothing and leaves the place given by the first row untouched.
    Check(ClientPhonePreviewPlacement(),
          {
              {"call-record preview: slots 1 to 20; the lines never move",
               {"CLIENT_NAME DT 1 客户", "CLIENT_PHONE T 4 电话", "PHONE_NUMBER_FIELD3 T 20 数", "CLIENT_NAME T 2 错",
                "PHONE_TEXT_FIELD6 DT 5 内容", "CLIENT_ADD T 21 地址"},
               {{"KVDBComboEdit_CLIENT_NAME", "63,10,135 tab 1"},
                {"KVDBEdit_CLIENT_PHONE", "668,10,135 tab 4"},
                {"KVDBEdit_NUMBER_FIELD3", "668,90,135 tab 20"},
                {"KVDBComboEdit_TEXT_FIELD6", "63,30,135 tab 5"},
                {"KVDBEdit_TEXT_FIELD6", "63,1000,135"},
                {"KVDBEdit_CLIENT_ADD", "63,111,738 tab 21"},
                {"KVDBEdit_TEXT_NOTE", "63,130,738"}},
               {}},
          });
}

TEST(FieldPlacementTest, TheLaterEditorsAreParameterSetsOfTheSameEngine) {
    // A product editor: six grid rows, the number step from slot 1, the note line in slot 25 and
    // no address line; every row widens.
    TPlacementParams product;
    product.FirstSlot = 2;
    product.LastSlot = 25;
    // The number step has its own lower bound, so the price may stand in slot 1 although FirstSlot
    // keeps other fields out of it.
    product.NumberFirstSlot = 1;
    product.Rows = 6;
    product.LabelCount = 25;
    product.WidenRows = 6;
    product.FixedColumns = {
        {"ENDPRODUCT_ID", "KVDBEdit_ENDPRODUCT_ID", 1, 0, 63, 10},
        {"ENDPRODUCT_TEXT_NOTE", "KVDBEdit_ENDPRODUCT_TEXT_NOTE", 25, 25, 63, 130, 738},
    };
    product.Note = {"ENDPRODUCT_TEXT_NOTE", 25, 130, 134, 63, 25};
    product.Fields = {
        {psText, "ENDPRODUCT_NAME", "KVDBEdit_ENDPRODUCT_NAME", {}, true},
        {psText, "ENDPRODUCT_TEXT_FIELD1", "KVDBEdit_ENDPRODUCT_TEXT_FIELD1", "KVDBComboEdit_ENDPRODUCT_TEXT_FIELD1", true},
        {psText, "ENDPRODUCT_TEXT_NOTE", "KVDBEdit_ENDPRODUCT_TEXT_NOTE", {}, false, true, 0, false, 738},
        {psNumber, "ENDPRODUCT_SELL_PRICE", "KVDBComboEdit_ENDPRODUCT_SELL_PRICE", {}},
    };
    // The name in slot 2 has three free columns to the right of its Left: 135 + 2 * 201 = 537.
    // Slot 21 begins the sixth row, Top 10 + 20 * 5 = 110, and widens to 738 because WidenRows is
    // 6. Rows 2 to 5 are empty, so the note rises from 130 to 30 and its label from 134 to 34.
    Check(product, {{"the name widened, the sixth row widened, the note pulled up to row 2",
                     {"ENDPRODUCT_ID T 1 编号", "ENDPRODUCT_NAME T 2 名称", "ENDPRODUCT_TEXT_FIELD1 T 21 甲",
                      "ENDPRODUCT_SELL_PRICE T 1 价格", "ENDPRODUCT_TEXT_NOTE T 25 备注"},
                     {{"KVDBEdit_ENDPRODUCT_NAME", "264,10,537 tab 2"},
                      {"KVDBEdit_ENDPRODUCT_TEXT_FIELD1", "63,110,738 tab 21"},
                      {"KVDBComboEdit_ENDPRODUCT_SELL_PRICE", "63,10,135 tab 1"},
                      {"KVDBEdit_ENDPRODUCT_TEXT_NOTE", "63,30,738 tab 25"}},
                     "1:价格@14 2:名称@14 21:甲@114 25:备注@34"}});

    // The incoming-call window: slots 1 to 20, row 5 widens, lone fields are pulled up, the lines
    // move without the lower-than-target condition, and the record panel takes its height.
    TPlacementParams call;
    call.FirstSlot = 1;
    call.WidenRows = 5;
    // Lets a field that stands alone below empty rows rise to them. Its width is settled first,
    // from the neighbours in the slot it was stored in.
    call.PullUpLoneFields = true;
    call.LineNeedsLower = false;
    call.NoteStaysWithAddress = true;
    call.SetPanelHeight = true;
    call.FixedColumns = {
        {"CLIENT_ADD", "KVDBEdit_CLIENT_ADD", 21, 21, 63, 110, 738},
        {"PHONE_TEXT_NOTE", "KVDBEdit_PHONE_TEXT_NOTE", 22, 22, 63, 130, 738},
    };
    call.Address = {"CLIENT_ADD", 21, 110, 114, 63, 21};
    call.Note = {"PHONE_TEXT_NOTE", 22, 130, 134, 63, 22};
    call.Fields = {{psChoice, "CLIENT_NAME", "KVDBComboEdit_CLIENT_NAME", {}, true}};
    const QStringList lines = {"CLIENT_ADD T 21 地址", "PHONE_TEXT_NOTE T 22 备注"};
    // The customer moves from row 5 to row 2, Top 30, and takes label 5, but its tab order remains
    // 17, the slot in the layout. With row 2 now filled, the address goes to row 3 and the note to
    // row 4.
    Check(call, {{"slot 17 alone moves to slot 5's place, widened before the move",
                  QStringList{"CLIENT_NAME DT 17 客户"} + lines,
                  {{"KVDBComboEdit_CLIENT_NAME", "63,30,738 tab 17"},
                   {"KVDBEdit_CLIENT_ADD", "63,50,738 tab 21"},
                   {"KVDBEdit_PHONE_TEXT_NOTE", "63,70,738 tab 22"}},
                  "5:客户@34 9:地址@54 22:备注@74"}});
    // Where and Shown do not cover the panel height, so the same rows are laid out again to read
    // it: 98 with the note at Top 70.
    TFieldPlacement p = StartPlacement(call);
    ApplyFieldLayout(p, call, Rows(QStringList{"CLIENT_NAME DT 17 客户"} + lines));
    EXPECT_EQ(p.PanelHeight, 98);
}

namespace {
// Rows 1 and 2 are in use and rows 3 to 5 are free, so the note of slot 21 has room to rise.
const QStringList PaymentDefaults = {
    "STOCK_PAY_ID T 1 付款编号",         "STOCK_PAY_DATE D 2 付款日期",         "STOCK_PAY_TEXT_FIELD1 DT 3 摘要",
    "STOCK_PAY_MONEY T 5 付款金额",       "STOCK_PAY_EMPLOYEE_NAME DT 6 经办人员", "STOCK_PAY_TEXT_NOTE T 21 备注",
};
const QString PayHidden = QStringLiteral("63,1000,135");
}  // namespace

TEST(FieldPlacementTest, ThePaymentEditorPlacesWidensSpareTextsAndLiftsTheNote) {
    // Only the spare text fields widen here; numbers, dates, the employee and a text in slot 1
    // keep 135. The note's place depends on the last used row among rows 2 to 4: it goes directly
    // below that row, to Top 30 if none is used, or 50, 70 or 90. If row 4 and row 5 are both used
    // it stays at 110. A used row 5 does not hold it back otherwise: with slots 11 and 20 filled,
    // the note goes to 70, above the money at 90.
    const std::vector<TPlacementCase> cases = {
        {"default rows",
         PaymentDefaults,
         {{"KVDBEdit_STOCK_PAY_ID", "63,10,135 tab 1"},
          {"KVDBComboEdit_STOCK_PAY_DATE", "264,10,135 tab 2"},
          {"KVDBComboEdit_STOCK_PAY_TEXT_FIELD1", "465,10,336 tab 3"},
          {"KVDBEdit_STOCK_PAY_TEXT_FIELD1", PayHidden},
          {"KVDBEdit_STOCK_PAY_MONEY", "63,30,135 tab 5"},
          {"KVDBComboEdit_STOCK_PAY_EMPLOYEE_NAME", "264,30,135 tab 6"},
          {"KVDBEdit_STOCK_PAY_TEXT_NOTE", "63,50,738 tab 21"},
          {"KVDBEdit_STOCK_PAY_NUMBER_FIELD1", PayHidden}},
         "1:付款编号@14 2:付款日期@14 3:摘要@14 5:付款金额@34 6:经办人员@34 21:备注@54"},
        {"every row used: no label hidden in them, the note stays; slot 1 and the fourth column keep 135",
         {"STOCK_PAY_TEXT_FIELD1 T 1 甲", "STOCK_PAY_TEXT_FIELD2 T 8 乙", "STOCK_PAY_NUMBER_FIELD1 T 9 数",
          "STOCK_PAY_DATE_FIELD1 D 13 日", "STOCK_PAY_ID T 17 号", "STOCK_PAY_MONEY T 18 额", "STOCK_PAY_TEXT_NOTE T 21 备注"},
         {{"KVDBEdit_STOCK_PAY_TEXT_FIELD1", "63,10,135 tab 1"},
          {"KVDBEdit_STOCK_PAY_TEXT_FIELD2", "666,30,135 tab 8"},
          {"KVDBEdit_STOCK_PAY_NUMBER_FIELD1", "63,50,135 tab 9"},
          {"KVDBComboEdit_STOCK_PAY_DATE_FIELD1", "63,70,135 tab 13"},
          {"KVDBEdit_STOCK_PAY_TEXT_NOTE", "63,110,738 tab 21"}},
         "1:甲@14 2:付款日期@14 8:乙@34 9:数@54 13:日@74 17:号@94 18:额@94 21:备注@114"},
        {"an administrator's \"未定义\" is an empty slot: hidden, widened over, the note lifted; rows 1 and 5: Top 30",
         {"STOCK_PAY_TEXT_FIELD2 DT 17 乙", "STOCK_PAY_NUMBER_FIELD2 T 18 未定义", "STOCK_PAY_TEXT_NOTE T 21 备注"},
         {{"KVDBComboEdit_STOCK_PAY_TEXT_FIELD2", "63,90,738 tab 17"},
          {"KVDBEdit_STOCK_PAY_NUMBER_FIELD2", "264,90,135 tab 18"},
          {"KVDBEdit_STOCK_PAY_TEXT_NOTE", "63,30,738 tab 21"}},
         "1:记录编号@14 2:付款日期@14 17:乙@94 21:备注@34"},
        {"row 4 used, row 5 empty: Top 90; a number before empty slots keeps 135",
         {"STOCK_PAY_NUMBER_FIELD3 T 13 数", "STOCK_PAY_TEXT_FIELD3 T 5 丙", "STOCK_PAY_TEXT_FIELD4 T 10 丁",
          "STOCK_PAY_TEXT_NOTE T 21 备注"},
         {{"KVDBEdit_STOCK_PAY_NUMBER_FIELD3", "63,70,135 tab 13"},
          {"KVDBEdit_STOCK_PAY_TEXT_FIELD3", "63,30,738 tab 5"},
          {"KVDBEdit_STOCK_PAY_TEXT_FIELD4", "264,50,537 tab 10"},
          {"KVDBEdit_STOCK_PAY_TEXT_NOTE", "63,90,738 tab 21"}},
         "1:记录编号@14 2:付款日期@14 5:丙@34 10:丁@54 13:数@74 21:备注@94"},
        {"row 3 used, row 4 empty: Top 70; row 5 in use below the lifted note",
         {"STOCK_PAY_DATE_FIELD2 D 11 日", "STOCK_PAY_MONEY T 20 额", "STOCK_PAY_TEXT_NOTE T 21 备注"},
         {{"KVDBComboEdit_STOCK_PAY_DATE_FIELD2", "465,50,135 tab 11"},
          {"KVDBEdit_STOCK_PAY_MONEY", "666,90,135 tab 20"},
          {"KVDBEdit_STOCK_PAY_TEXT_NOTE", "63,70,738 tab 21"}},
         "1:记录编号@14 2:付款日期@14 11:日@54 20:额@94 21:备注@74"},
        {"no note row: its label hidden, its editor out of sight, no lift; a kind without an editor places nothing",
         {"STOCK_PAY_MONEY T 5 额", "STOCK_PAY_DATE T 6 期", "STOCK_PAY_EMPLOYEE_NAME T 7 人", "STOCK_PAY_ID T 2.5 号"},
         {{"KVDBEdit_STOCK_PAY_MONEY", "63,30,135 tab 5"},
          {"KVDBComboEdit_STOCK_PAY_DATE", PayHidden},
          {"KVDBComboEdit_STOCK_PAY_EMPLOYEE_NAME", PayHidden},
          {"KVDBEdit_STOCK_PAY_ID", PayHidden},
          {"KVDBEdit_STOCK_PAY_TEXT_NOTE", "63,1000,738"}},
         "1:记录编号@14 2:付款日期@14 5:额@34"},
        {"two rows in one slot: both editors there, the label of the row read last",
         {"STOCK_PAY_TEXT_FIELD1 T 7 甲", "STOCK_PAY_NUMBER_FIELD1 T 7 数", "STOCK_PAY_TEXT_NOTE T 21 备注"},
         {{"KVDBEdit_STOCK_PAY_TEXT_FIELD1", "465,30,336 tab 7"},
          {"KVDBEdit_STOCK_PAY_NUMBER_FIELD1", "465,30,135 tab 7"},
          {"KVDBEdit_STOCK_PAY_TEXT_NOTE", "63,50,738 tab 21"}},
         "1:记录编号@14 2:付款日期@14 7:数@34 21:备注@54"},
    };
    Check(StockPayEditorPlacement(), cases);
    TFieldPlacement p = StartPlacement(StockPayEditorPlacement());
    // Labels 1 and 2 are shown with their built-in captions even when no row names them, which is
    // why they also appear in the cases above that leave those slots empty.
    ApplyFieldLayout(p, StockPayEditorPlacement(), {});
    EXPECT_EQ(Shown(p).toStdString(), "1:记录编号@14 2:付款日期@14") << "an empty layout";
}

TEST(FieldPlacementTest, AProvidersPaymentsLayOutSevenPixelsHigherAndSizeTheirPanel) {
    // The grid is the payment editor's with other starting Tops: editors at 7 and labels at 9,
    // again 20 apart per row. Slot 14 lies in row 4, so the note goes to row 5: 7 + 80 = 87, with
    // its label at 9 + 80 = 89.
    Check(ProviderPaymentsPlacement(),
          {{"default rows",
            PaymentDefaults,
            {{"KVDBEdit_STOCK_PAY_ID", "63,7,135 tab 1"},
             {"KVDBComboEdit_STOCK_PAY_TEXT_FIELD1", "465,7,336 tab 3"},
             {"KVDBEdit_STOCK_PAY_MONEY", "63,27,135 tab 5"},
             {"KVDBEdit_STOCK_PAY_TEXT_NOTE", "63,47,738 tab 21"}},
            "1:付款编号@9 2:付款日期@9 3:摘要@9 5:付款金额@29 6:经办人员@29 21:备注@49"},
           {"rows 4 used: the note to 87/89",
            {"STOCK_PAY_DATE_FIELD1 D 14 日", "STOCK_PAY_TEXT_NOTE T 21 备注"},
            {{"KVDBEdit_STOCK_PAY_TEXT_NOTE", "63,87,738 tab 21"}},
            "1:记录编号@9 2:付款日期@9 14:日@69 21:备注@89"}});
    // With a note row, the panel height is the Top of the note's label plus 25: the default rows
    // lift that label to 49, giving 74, and a note alone rises to row 2, 29 + 25 = 54. Without a
    // note row the height is 25, even if other fields are placed, as the last entry shows.
    for (const auto& [rows, height] : std::vector<std::pair<QStringList, int>>{
             {PaymentDefaults, 49 + 25}, {{"STOCK_PAY_TEXT_NOTE T 21 备注"}, 29 + 25}, {{}, 25},
             {{"STOCK_PAY_ID T 1 号", "STOCK_PAY_DATE D 2 期"}, 25}}) {
        TFieldPlacement p = StartPlacement(ProviderPaymentsPlacement());
        ApplyFieldLayout(p, ProviderPaymentsPlacement(), Rows(rows));
        EXPECT_EQ(p.PanelHeight, height) << rows.join('|').toStdString();
    }
}

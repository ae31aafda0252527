/*
 * Turns the rows of a header field layout into placement records for the bill entry panel, without
 * touching any control. StartSellHeaderLayout parks the editors out of view, each row then goes
 * through the date, choice, text and number routines until one takes it, and the tidy pass closes
 * the layout. The routines share one table that maps a field and routine to an editor, and one tab
 * counter in the layout record. Rows must therefore be placed in order and after the start state
 * is built.
 */
#include "SellHeaderLayoutUnit.h"

#include <algorithm>

#include "MoneyFunUnit.h"

namespace {

// Editors with a Top from here on count as parked; a placement gives them a real Top again.
constexpr int OutOfViewTop = 1000;
constexpr int EditorWidth = 135;
constexpr int NoteWidth = 738;

enum class TRoutine { Date, Choice, Text, Number };

// Field and Routine together select a row. A field with two editors has one row under Choice and
// one under Text, each naming the other's editor as Twin.
struct THeaderField {
    const char* Field;
    TRoutine Routine;
    const char* Editor;
    const char* Twin;       // the other variant, moved out of view
    const char* DataField;  // '' : the field itself
    // A slot outside this range is not placed. Choice rows begin at 2, which leaves slot 1 to
    // others, while the client display rows end at 20.
    int First, Last;        // slots accepted
    bool Widenable;
    bool ClientDisplay;  // never a tab stop, width 135, brought to the front
    TSlotColor Color;
};

// An editor named here is picked up by SellHeaderEditorNames as well, so a new row also gets a
// parked start position. The names are compared and converted as Latin-1. A filled DataField binds
// the editor to another field than the one the layout names, as BILL_SELL_MONEY does with
// NBILL_SELL_MONEY.
const THeaderField HeaderFields[] = {
    {"BILL_DATE", TRoutine::Date, "KVDBComboEdit_BILL_DATE", "", "", 1, 21, false, false, TSlotColor::Normal},
    {"BILL_DATE_FIELD1", TRoutine::Date, "KVDBComboEdit_BILL_DATE_FIELD1", "", "", 1, 21, false, false, TSlotColor::Normal},
    {"BILL_DATE_FIELD2", TRoutine::Date, "KVDBComboEdit_BILL_DATE_FIELD2", "", "", 1, 21, false, false, TSlotColor::Normal},
    {"BILL_TEXT_FIELD1", TRoutine::Choice, "KVDBComboEdit_BILL_TEXT_FIELD1", "KVDBEdit_BILL_TEXT_FIELD1", "", 2, 21, true, false, TSlotColor::Normal},
    {"BILL_TEXT_FIELD2", TRoutine::Choice, "KVDBComboEdit_BILL_TEXT_FIELD2", "KVDBEdit_BILL_TEXT_FIELD2", "", 2, 21, true, false, TSlotColor::Normal},
    {"BILL_TEXT_FIELD3", TRoutine::Choice, "KVDBComboEdit_BILL_TEXT_FIELD3", "KVDBEdit_BILL_TEXT_FIELD3", "", 2, 21, true, false, TSlotColor::Normal},
    {"BILL_TEXT_FIELD4", TRoutine::Choice, "KVDBComboEdit_BILL_TEXT_FIELD4", "KVDBEdit_BILL_TEXT_FIELD4", "", 2, 21, true, false, TSlotColor::Normal},
    {"BILL_TEXT_FIELD5", TRoutine::Choice, "KVDBComboEdit_BILL_TEXT_FIELD5", "KVDBEdit_BILL_TEXT_FIELD5", "", 2, 21, true, false, TSlotColor::Normal},
    {"BILL_TEXT_FIELD6", TRoutine::Choice, "KVDBComboEdit_BILL_TEXT_FIELD6", "KVDBEdit_BILL_TEXT_FIELD6", "", 2, 21, true, false, TSlotColor::Normal},
    {"CLIENT_NAME", TRoutine::Choice, "KVDBComboEdit_CLIENT_NAME", "", "", 2, 21, false, false, TSlotColor::Red},
    {"CLIENT_REGION_NAME", TRoutine::Choice, "KVDBComboEdit_CLIENT_REGION_NAME", "", "", 2, 21, false, false, TSlotColor::Blue},
    {"BILL_EMPLOYEE_NAME", TRoutine::Choice, "KVDBComboEdit_BILL_EMPLOYEE_NAME", "", "", 2, 21, false, false, TSlotColor::Normal},
    {"CLIENT_PHONE", TRoutine::Text, "KVDBEdit_CLIENT_PHONE", "", "", 1, 20, true, true, TSlotColor::Normal},
    {"CLIENT_RELATION_NAME", TRoutine::Text, "KVDBEdit_CLIENT_RELATION_NAME", "", "", 1, 20, true, true, TSlotColor::Normal},
    {"CLIENT_ADD", TRoutine::Text, "KVDBEdit_CLIENT_ADD", "", "", 1, 20, true, true, TSlotColor::Normal},
    {"BILL_TEXT_FIELD1", TRoutine::Text, "KVDBEdit_BILL_TEXT_FIELD1", "KVDBComboEdit_BILL_TEXT_FIELD1", "", 2, 21, true, false, TSlotColor::Normal},
    {"BILL_TEXT_FIELD2", TRoutine::Text, "KVDBEdit_BILL_TEXT_FIELD2", "KVDBComboEdit_BILL_TEXT_FIELD2", "", 2, 21, true, false, TSlotColor::Normal},
    {"BILL_TEXT_FIELD3", TRoutine::Text, "KVDBEdit_BILL_TEXT_FIELD3", "KVDBComboEdit_BILL_TEXT_FIELD3", "", 2, 21, true, false, TSlotColor::Normal},
    {"BILL_TEXT_FIELD4", TRoutine::Text, "KVDBEdit_BILL_TEXT_FIELD4", "KVDBComboEdit_BILL_TEXT_FIELD4", "", 2, 21, true, false, TSlotColor::Normal},
    {"BILL_TEXT_FIELD5", TRoutine::Text, "KVDBEdit_BILL_TEXT_FIELD5", "KVDBComboEdit_BILL_TEXT_FIELD5", "", 2, 21, true, false, TSlotColor::Normal},
    {"BILL_TEXT_FIELD6", TRoutine::Text, "KVDBEdit_BILL_TEXT_FIELD6", "KVDBComboEdit_BILL_TEXT_FIELD6", "", 2, 21, true, false, TSlotColor::Normal},
    {"BILL_TEXT_NOTE", TRoutine::Text, "KVDBEdit_BILL_TEXT_NOTE", "", "", 2, 21, true, false, TSlotColor::Normal},
    {"BILL_NUMBER_FIELD1", TRoutine::Number, "KVDBEdit_BILL_NUMBER_FIELD1", "", "", 1, 21, false, false, TSlotColor::Normal},
    {"BILL_NUMBER_FIELD2", TRoutine::Number, "KVDBEdit_BILL_NUMBER_FIELD2", "", "", 1, 21, false, false, TSlotColor::Normal},
    {"BILL_SELL_MONEY", TRoutine::Number, "KVDBEdit_BILL_SELL_MONEY", "", "NBILL_SELL_MONEY", 1, 21, false, false, TSlotColor::Blue},
    {"BILL_SELL_KICKBACK_MONEY", TRoutine::Number, "KVDBEdit_BILL_SELL_KICKBACK_MONEY", "", "NBILL_SELL_KICKBACK_MONEY", 1, 21, false, false, TSlotColor::Blue},
    {"BILL_SELL_SHOULD_MONEY", TRoutine::Number, "KVDBEdit_BILL_SELL_SHOULD_MONEY", "", "NBILL_SELL_SHOULD_MONEY", 1, 21, false, false, TSlotColor::Blue},
    {"BILL_SELL_PAY_MONEY", TRoutine::Number, "KVDBEdit_BILL_SELL_PAY_MONEY", "", "NBILL_SELL_PAY_MONEY", 1, 21, false, false, TSlotColor::Blue},
    {"BILL_SELL_OWE_MONEY", TRoutine::Number, "KVDBEdit_BILL_SELL_OWE_MONEY", "", "NBILL_SELL_OWE_MONEY", 1, 21, false, false, TSlotColor::Blue},
    {"BILL_SELL_PAPER_NUMBER", TRoutine::Number, "KVDBEdit_BILL_SELL_PAPER_NUMBER", "", "NBILL_SELL_PAPER_NUMBER", 1, 21, false, false, TSlotColor::Blue},
};

// The input kind decides between editors of the same field: BILL_TEXT_FIELD1 with DT or ES goes to
// the combo editor, with T to the plain one. Text and Number both take T, so there the field name
// alone tells them apart.
bool KindTaken(TRoutine routine, const QString& kind) {
    switch (routine) {
        case TRoutine::Date:
            return kind == QLatin1String("D") || kind == QLatin1String("BS");
        case TRoutine::Choice:
            return kind == QLatin1String("DT") || kind == QLatin1String("ES");
        case TRoutine::Text:
        case TRoutine::Number:
            return kind == QLatin1String("T");
    }
    return false;
}

// Rows are 20 apart and counted from 1, so a slot in row 3 has its label at 9 + 40 = 49 and its
// editor at 7 + 40 = 47.
int LabelTop(int slot) { return 9 + 20 * (HeaderSlotRow(slot) - 1); }
int EditorTop(int slot) { return 7 + 20 * (HeaderSlotRow(slot) - 1); }

// The common steps of a routine that knows the pair, then the slot's placement.
void Place(TSellHeaderLayout& L, const THeaderField& f, const QString& caption, double slot) {
    TEditorPlace& e = L.P.Editors[QString::fromLatin1(f.Editor)];
    // Binding comes before the slot check, so a row whose slot is refused still has its editor
    // bound to the field.
    e.Bound = true;
    e.DataField = QString::fromLatin1(*f.DataField ? f.DataField : f.Field);
    e.TabStop = !f.ClientDisplay;
    // Only one editor of a pair may show. The twin is moved away even if the slot turns out to be
    // refused below.
    if (*f.Twin) L.P.Editors[QString::fromLatin1(f.Twin)].Top = OutOfViewTop;
    // With 0 the editor keeps its present position, no label changes and no tab position is used
    // up.
    const int n = WholeSlot(slot, f.First, f.Last);
    if (n == 0) return;
    // The counter is read here and raised only at the end, so placed editors get consecutive tab
    // positions in row order, whatever their slots.
    e.TabOrder = L.HeaderTabCounter;
    e.Left = HeaderSlotLeft(n);
    e.Top = EditorTop(n);
    if (f.ClientDisplay) {
        e.Width = EditorWidth;
        // The count is raised before it is stored, so the first raised editor gets 1 and a later
        // one a higher number.
        e.Raised = ++L.P.RaiseCount;
    }
    // When two rows name the same slot, the later caption replaces the earlier one.
    L.P.Labels[n].Caption = caption;
    // Only special colours are recorded, so a slot without an entry has no colour set by a
    // placement.
    if (f.Color != TSlotColor::Normal) L.LabelColors[n] = f.Color;
    // Registers the editor under its slot for the tidy pass; other editors stay out of this list.
    if (f.Widenable) L.P.SlotEditors[n] = QString::fromLatin1(f.Editor);
    ++L.HeaderTabCounter;
}

// Returns the editor name once field, kind and routine match, even if Place refused the slot. An
// empty result means only that this routine does not know the pair, which lets PlaceFieldEditor
// try the next one.
QString PlaceBy(TSellHeaderLayout& L, TRoutine routine, const QString& field, const QString& kind,
                const QString& caption, double slot) {
    if (!KindTaken(routine, kind)) return {};
    for (const THeaderField& f : HeaderFields) {
        if (f.Routine != routine || field != QLatin1String(f.Field)) continue;
        Place(L, f, caption, slot);
        return QString::fromLatin1(f.Editor);
    }
    return {};
}

}  // namespace


const std::vector<QString>& SellHeaderEditorNames() {
    static const std::vector<QString> names = [] {
        // The bill number editor has no table row because PlaceTextEditor handles it by itself, so
        // it is added by hand.
        std::vector<QString> list{QStringLiteral("KVDBEdit_BILL_ID")};
        for (const THeaderField& f : HeaderFields) {
            const QString name = QString::fromLatin1(f.Editor);
            // Each name is listed once, in table order; the position in this list also decides
            // where the editor is parked.
            if (std::find(list.begin(), list.end(), name) == list.end()) list.push_back(name);
        }
        return list;
    }();
    return names;
}

TSellHeaderLayout StartSellHeaderLayout() {
    TSellHeaderLayout L;
    int parked = 0;
    for (const QString& name : SellHeaderEditorNames()) {
        TEditorPlace& e = L.P.Editors[name];
        e.Left = 63;
        // Parked editors are stacked 20 apart, at 1000, 1020, 1040 and so on, so they do not share
        // one spot.
        e.Top = OutOfViewTop + 20 * parked++;
        e.Width = name == QLatin1String("KVDBEdit_BILL_TEXT_NOTE") ? NoteWidth : EditorWidth;
    }
    // All 21 slots start with a visible label; a placement overwrites the caption, and the tidy
    // pass deals with the slots left free.
    for (int n = 1; n <= 21; ++n)
        L.P.Labels[n] = {n == 1 ? QStringLiteral("单据编号") : UndefinedSlotCaption, LabelTop(n), true};
    return L;
}

QString PlaceDateEditor(TSellHeaderLayout& L, const QString& FieldName, const QString& FindType,
                        const QString& Caption, double Slot) {
    return PlaceBy(L, TRoutine::Date, FieldName, FindType, Caption, Slot);
}

QString PlaceChoiceEditor(TSellHeaderLayout& L, const QString& FieldName, const QString& FindType,
                          const QString& Caption, double Slot) {
    return PlaceBy(L, TRoutine::Choice, FieldName, FindType, Caption, Slot);
}

QString PlaceTextEditor(TSellHeaderLayout& L, const QString& FieldName, const QString& FindType,
                        const QString& Caption, double Slot, bool AutoBillNumbering, bool Manage) {
    // BILL_ID is taken here only with kind T. With another kind it goes to the table, which has no
    // row for it, and comes back unplaced.
    if (FieldName != QLatin1String("BILL_ID") || FindType != QLatin1String("T"))
        return PlaceBy(L, TRoutine::Text, FieldName, FindType, Caption, Slot);
    // The bill number always takes slot 1 and tab position 0.
    const QString editor = QStringLiteral("KVDBEdit_BILL_ID");
    TEditorPlace& e = L.P.Editors[editor];
    e.Bound = true;
    e.DataField = FieldName;
    e.TabStop = true;
    e.TabOrder = 0;
    e.Left = HeaderSlotLeft(1);
    e.Top = EditorTop(1);
    L.P.Labels[1].Caption = Caption;
    // With automatic numbering the number may be typed only when Manage is set. The flag is only
    // ever raised here, and the window has to act on it.
    if (AutoBillNumbering && !Manage) L.BillIdLocked = true;
    // The bill number uses up a tab position although its own is fixed at 0, so when it is the
    // first row the next placed editor gets 1.
    ++L.HeaderTabCounter;
    return editor;
}

QString PlaceNumberEditor(TSellHeaderLayout& L, const QString& FieldName, const QString& FindType,
                          const QString& Caption, double Slot) {
    return PlaceBy(L, TRoutine::Number, FieldName, FindType, Caption, Slot);
}

QString PlaceFieldEditor(TSellHeaderLayout& L, const QString& FieldName, const QString& FindType,
                         const QString& Caption, double Slot, bool AutoBillNumbering, bool Manage) {
    // At most one routine places a row, since the next is tried only after an empty result. A row
    // that none of them knows leaves the layout unchanged and returns an empty name.
    QString editor = PlaceDateEditor(L, FieldName, FindType, Caption, Slot);
    if (editor.isEmpty()) editor = PlaceChoiceEditor(L, FieldName, FindType, Caption, Slot);
    if (editor.isEmpty()) editor = PlaceTextEditor(L, FieldName, FindType, Caption, Slot, AutoBillNumbering, Manage);
    if (editor.isEmpty()) editor = PlaceNumberEditor(L, FieldName, FindType, Caption, Slot);
    return editor;
}


// Has to run after the last row, because it works on the slots and editors the rows have filled
// and sets the panel height from them.
void TidyFieldLayout(TSellHeaderLayout& L) {
    TidySlotPanel(L.P, {0, 3, 2, QStringLiteral("KVDBEdit_BILL_TEXT_NOTE"), 25}, L.Panel5Height);
}

TSellHeaderLayout LayOutSellHeader(const std::vector<TPlacedRow>& Rows, bool AutoBillNumbering, bool Manage) {
    TSellHeaderLayout L = StartSellHeaderLayout();
    // The order of Rows sets the tab order, while row.Order sets the slot. Order is text and
    // becomes a double here; WholeSlot then checks it against the range of the field.
    for (const TPlacedRow& row : Rows)
        PlaceFieldEditor(L, row.FieldName, row.FindType, row.Caption, MoneyTextToFloat(row.Order), AutoBillNumbering,
                         Manage);
    TidyFieldLayout(L);
    return L;
}

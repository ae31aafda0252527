/*
 * Works out where the line editors of the bill window stand, as plain data with no control
 * touched. A start step parks the editors, each layout row then finds its field and input kind in
 * one table and puts the matching editor into a slot, and a tidy step finishes the panel and lays
 * the unbound amount editors over their twins. All steps write into the same TSellLineLayout and
 * must run in that order, as LayOutSellLines does.
 */
#include "SellLineLayoutUnit.h"

#include <QStringList>
#include <algorithm>

#include "MoneyFunUnit.h"
#include "SlotEditorStepsUnit.h"

namespace {

const QString NoteEditor = QStringLiteral("KVDBEdit_SELL_ENDPRODUCT_NOTE");

enum class TRoutine { Date, Choice, Text, Number };

// One way to show a field: a row applies when the routine, the field and the input kind all match.
// Twin names the other editor for the same field, which goes out of view once this one is chosen.
struct TLineField {
    const char* Field;
    TRoutine Routine;
    const char* Kinds;  // input kinds taken, separated by '|'
    const char* Editor;
    const char* Twin;
    const char* DataField;  // '' : the field itself
    bool Widenable;
    TSlotColor Color;  // in slots 2-21
};

// A field may have several rows, told apart by kind: SELL_TEXT_FIELD1 with kind ES takes the combo
// editor and with kind T the plain one. DETAIL_SELL_PRICE and NDETAIL_SELL_PRICE share one editor
// and both bind it to DETAIL_SELL_PRICE.
const TLineField LineFields[] = {
    {"SELL_DATE_FIELD1", TRoutine::Date, "D|BS", "KVDBComboEdit_SELL_ENDPRODUCT_DATE_FIELD1", "", "", false, TSlotColor::Normal},
    {"SELL_DATE_FIELD2", TRoutine::Date, "D|BS", "KVDBComboEdit_SELL_ENDPRODUCT_DATE_FIELD2", "", "", false, TSlotColor::Normal},
    {"SELL_TEXT_FIELD1", TRoutine::Choice, "DT|ES", "KVDBComboEdit_SELL_TEXT_FIELD1", "KVDBEdit_SELL_TEXT_FIELD1", "", true, TSlotColor::Normal},
    {"SELL_TEXT_FIELD2", TRoutine::Choice, "DT|ES", "KVDBComboEdit_SELL_TEXT_FIELD2", "KVDBEdit_SELL_TEXT_FIELD2", "", true, TSlotColor::Normal},
    {"ENDPRODUCT_ID", TRoutine::Choice, "DT|ES", "KVDBComboEdit_ENDPRODUCT_ID", "", "", true, TSlotColor::Red},
    {"ENDPRODUCT_NAME", TRoutine::Choice, "DT|ES", "KVDBComboEdit_ENDPRODUCT_NAME", "", "", true, TSlotColor::Red},
    {"ENDPRODUCT_UNIT", TRoutine::Choice, "DT|ES", "KVDBEdit_ENDPRODUCT_UNIT", "", "", false, TSlotColor::Blue},
    {"ENDPRODUCT_UNIT", TRoutine::Text, "T", "KVDBEdit_ENDPRODUCT_UNIT", "", "", false, TSlotColor::Blue},
    {"SELL_TEXT_FIELD1", TRoutine::Text, "T", "KVDBEdit_SELL_TEXT_FIELD1", "KVDBComboEdit_SELL_TEXT_FIELD1", "", true, TSlotColor::Normal},
    {"SELL_TEXT_FIELD2", TRoutine::Text, "T", "KVDBEdit_SELL_TEXT_FIELD2", "KVDBComboEdit_SELL_TEXT_FIELD2", "", true, TSlotColor::Normal},
    {"SELL_NOTE", TRoutine::Text, "T", "KVDBEdit_SELL_ENDPRODUCT_NOTE", "", "", true, TSlotColor::Normal},
    {"SELL_NUMBER_FIELD1", TRoutine::Number, "T", "KVDBEdit_SELL_ENDPRODUCT_NUMBER_FIELD1", "", "", false, TSlotColor::Normal},
    {"SELL_NUMBER_FIELD2", TRoutine::Number, "T", "KVDBEdit_SELL_ENDPRODUCT_NUMBER_FIELD2", "", "", false, TSlotColor::Normal},
    {"DETAIL_RECORD_ID", TRoutine::Number, "T", "KVDBEdit_DETAIL_RECORD_ID", "", "", false, TSlotColor::Normal},
    {"NDETAIL_SELL_NUMBER", TRoutine::Number, "T", "KVDBEdit_DETAIL_SELL_NUMBER", "", "", false, TSlotColor::Normal},
    {"DETAIL_SELL_PRICE", TRoutine::Number, "T", "KVDBComboEdit_DETAIL_SELL_PRICE", "", "DETAIL_SELL_PRICE", false, TSlotColor::Normal},
    {"NDETAIL_SELL_PRICE", TRoutine::Number, "T", "KVDBComboEdit_DETAIL_SELL_PRICE", "", "DETAIL_SELL_PRICE", false, TSlotColor::Normal},
    {"NDETAIL_SELL_MONEY", TRoutine::Number, "T", "KVDBEdit_DETAIL_SELL_MONEY", "", "", false, TSlotColor::Normal},
    {"NDETAIL_SELL_KICKBACK_MONEY", TRoutine::Number, "T", "KVDBEdit_DETAIL_SELL_KICKBACK_MONEY", "", "", false, TSlotColor::Normal},
    {"NDETAIL_SELL_SHOULD_MONEY", TRoutine::Number, "T", "KVDBEdit_DETAIL_SELL_SHOULD_MONEY", "", "", false, TSlotColor::Normal},
    {"ENDPRODUCT_PAPER_NUMBER", TRoutine::Number, "T", "KVDBEdit_ENDPRODUCT_PAPER_NUMBER", "", "", false, TSlotColor::Normal},
    {"NDETAIL_SELL_PAPER_NUMBER", TRoutine::Number, "T", "KVDBEdit_NDETAIL_SELL_PAPER_NUMBER", "", "", false, TSlotColor::Normal},
};

void Place(TSellLineLayout& L, const TLineField& f, const QString& caption, double slot) {
    TEditorPlace& e = L.P.Editors[QString::fromLatin1(f.Editor)];
    e.Bound = true;
    e.DataField = QString::fromLatin1(*f.DataField ? f.DataField : f.Field);
    e.TabStop = true;
    if (*f.Twin) L.P.Editors[QString::fromLatin1(f.Twin)].Top = SlotOutOfViewTop;
    // Binding and the twin's move come before this test, so an editor whose slot comes out as 0 is
    // still bound but gets no position, caption or Tab number.
    const int n = WholeSlot(slot, 1, 21);
    if (n == 0) return;
    e.TabOrder = L.LineTabCounter;
    e.Left = HeaderSlotLeft(n);
    // Rows are 20 apart: slot row 1 gives 7 and row 3 gives 47, which is 5 above the labels set in
    // StartSellLineLayout (12 and 52).
    e.Top = 7 + 20 * (HeaderSlotRow(n) - 1);
    L.P.Labels[LineLabelBase + n].Caption = caption;
    if (n >= 2 && f.Color != TSlotColor::Normal) L.LabelColors[LineLabelBase + n] = f.Color;
    if (f.Widenable) L.P.SlotEditors[n] = QString::fromLatin1(f.Editor);
    ++L.LineTabCounter;
}

QString PlaceBy(TSellLineLayout& L, TRoutine routine, const QString& field, const QString& kind,
                const QString& caption, double slot) {
    for (const TLineField& f : LineFields) {
        if (f.Routine != routine || field != QLatin1String(f.Field)) continue;
        // The kinds are split and compared whole; a substring search would let kind T match DT|ES.
        if (!QString::fromLatin1(f.Kinds).split(QLatin1Char('|')).contains(kind)) continue;
        Place(L, f, caption, slot);
        // The name comes back even when the slot was 0; an empty string means no row matched and
        // the layout is unchanged.
        return QString::fromLatin1(f.Editor);
    }
    return {};
}

}  // namespace

const std::vector<std::pair<QString, QString>>& SellLineOverlayPairs() {
    static const std::vector<std::pair<QString, QString>> pairs = {
        {"KVEdit_NDETAIL_SELL_PAPER_NUMBER", "KVDBEdit_NDETAIL_SELL_PAPER_NUMBER"},
        {"KVEdit_DETAIL_SELL_NUMBER", "KVDBEdit_DETAIL_SELL_NUMBER"},
        {"KVEdit_DETAIL_SELL_MONEY", "KVDBEdit_DETAIL_SELL_MONEY"},
        {"KVEdit_DETAIL_SELL_KICKBACK_MONEY", "KVDBEdit_DETAIL_SELL_KICKBACK_MONEY"},
        {"KVEdit_DETAIL_SELL_SHOULD_MONEY", "KVDBEdit_DETAIL_SELL_SHOULD_MONEY"},
    };
    return pairs;
}

const std::vector<QString>& SellLineEditorNames() {
    static const std::vector<QString> names = [] {
        std::vector<QString> list;
        for (const TLineField& f : LineFields) {
            const QString name = QString::fromLatin1(f.Editor);
            // ENDPRODUCT_UNIT and the price editor stand in two rows each, so the 22 rows give 20
            // names, and the 5 overlays make 25.
            if (std::find(list.begin(), list.end(), name) == list.end()) list.push_back(name);
        }
        for (const auto& [unbound, bound] : SellLineOverlayPairs()) list.push_back(unbound);
        return list;
    }();
    return names;
}

TSellLineLayout StartSellLineLayout() {
    TSellLineLayout L;
    ParkSlotEditors(L.P, SellLineEditorNames(), NoteEditor);
    // These two are bound whether or not a layout row shows them. The field name is what follows
    // the first underscore: KVDBEdit_ENDPRODUCT_UNIT gives ENDPRODUCT_UNIT.
    for (const char* bound : {"KVDBEdit_ENDPRODUCT_UNIT", "KVDBComboEdit_ENDPRODUCT_ID"}) {
        TEditorPlace& e = L.P.Editors[QString::fromLatin1(bound)];
        e.Bound = true;
        e.DataField = QString::fromLatin1(bound).section(QLatin1Char('_'), 1);
    }
    StartSlotLabels(L.P, LineLabelBase, QStringLiteral("产品名称"), [](int n) { return 12 + 20 * (HeaderSlotRow(n) - 1); });
    return L;
}

QString PlaceLineDateEditor(TSellLineLayout& L, const QString& FieldName, const QString& FindType,
                            const QString& Caption, double Slot) {
    return PlaceBy(L, TRoutine::Date, FieldName, FindType, Caption, Slot);
}

QString PlaceLineChoiceEditor(TSellLineLayout& L, const QString& FieldName, const QString& FindType,
                              const QString& Caption, double Slot) {
    return PlaceBy(L, TRoutine::Choice, FieldName, FindType, Caption, Slot);
}

QString PlaceLineTextEditor(TSellLineLayout& L, const QString& FieldName, const QString& FindType,
                            const QString& Caption, double Slot) {
    return PlaceBy(L, TRoutine::Text, FieldName, FindType, Caption, Slot);
}

QString PlaceLineNumberEditor(TSellLineLayout& L, const QString& FieldName, const QString& FindType,
                              const QString& Caption, double Slot) {
    return PlaceBy(L, TRoutine::Number, FieldName, FindType, Caption, Slot);
}

// No field and kind pair fits two rows of the table, so the order of the four routines doesn't
// decide the editor; a new row that repeats a pair under another routine would make it matter.
QString PlaceLineFieldEditor(TSellLineLayout& L, const QString& FieldName, const QString& FindType,
                             const QString& Caption, double Slot) {
    return PlaceInFirstStep<TSellLineLayout>(
        {PlaceLineDateEditor, PlaceLineChoiceEditor, PlaceLineTextEditor, PlaceLineNumberEditor}, L, FieldName, FindType,
        Caption, Slot);
}

void TidyLineFieldLayout(TSellLineLayout& L) {
    // Settles the bound editors before the loop, because each overlay takes its place from its
    // bound twin.
    TidySlotPanel(L.P, {LineLabelBase, 2, 5, NoteEditor, 22}, L.Panel3Height);
    // The unbound amount editors over their bound twins, just before them in the Tab sequence.
    for (const auto& [unbound, bound] : SellLineOverlayPairs()) {
        TEditorPlace& over = LayEditorOver(L.P, unbound, bound);
        over.TabStop = over.TabOrder >= 0;
    }
}

// Row order sets the Tab numbers handed out here, while the Order text picks the slot: rows with
// Order 3 and then 1 get Tab numbers 0 and 1 before the tidy pass. A row that matches no editor is
// passed over without notice.
TSellLineLayout LayOutSellLines(const std::vector<TPlacedRow>& Rows) {
    TSellLineLayout L = StartSellLineLayout();
    for (const TPlacedRow& row : Rows)
        PlaceLineFieldEditor(L, row.FieldName, row.FindType, row.Caption, MoneyTextToFloat(row.Order));
    TidyLineFieldLayout(L);
    return L;
}

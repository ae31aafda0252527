/*
 * Works out where the editors of a bill line stand in the panel, which labels are coloured and
 * which hidden editors appear, all in one TStockLineLayout that the steps change in turn.
 * ApplyLineFieldLayout starts with the editors parked, binds the three named rows, sends each row
 * through the placing steps and tidies the result. The steps share one field table per window
 * variant, searched by PlaceBy. ShowLineAmountEditors is given editor tops and, for the entry
 * window, compares them with PanelBottom to tell placed editors from parked ones.
 */
#include "StockLineLayoutUnit.h"

#include <algorithm>

#include "MoneyFunUnit.h"
#include "SlotEditorStepsUnit.h"

namespace {

constexpr int PanelBottom = 120;  // an editor above it was placed in the panel
const QString NoteEditor = QStringLiteral("KVDBEdit_STOCK_ENDPRODUCT_NOTE");
const QString RecordEditor = QStringLiteral("KVDBEdit_DETAIL_RECORD_ID");
const QString ProductEditor = QStringLiteral("KVDBComboEdit_ENDPRODUCT_ID");

using S = TStockStep;
using C = TStockLabelColor;

// PlaceBy takes the first entry that accepts the row's step, field and input method, so a field
// may stand here twice. STOCK_TEXT_FIELD1, for example, goes to the combo editor under Choice and
// to the plain editor under Text, each entry also naming the other editor. The display and view
// tables are made from this one, so a change here reaches all three windows.
const TStockSlotField EntryFields[] = {
    {"STOCK_DATE_FIELD1", S::Date, "D|BS", "KVDBComboEdit_STOCK_ENDPRODUCT_DATE_FIELD1", "", "", 1, 21, false, C::Keep},
    {"ENDPRODUCT_NAME", S::Choice, "DT|ES", "KVDBComboEdit_ENDPRODUCT_NAME", "", "", 2, 21, true, C::Red},
    {"ENDPRODUCT_UNIT", S::Choice, "DT|ES", "KVDBEdit_ENDPRODUCT_UNIT", "", "", 2, 21, false, C::Blue},
    {"STOCK_TEXT_FIELD1", S::Choice, "DT|ES", "KVDBComboEdit_STOCK_ENDPRODUCT_TEXT_FIELD1", "KVDBEdit_STOCK_ENDPRODUCT_TEXT_FIELD1", "", 2, 21, true, C::Keep},
    {"STOCK_TEXT_FIELD2", S::Choice, "DT|ES", "KVDBComboEdit_STOCK_ENDPRODUCT_TEXT_FIELD2", "KVDBEdit_STOCK_ENDPRODUCT_TEXT_FIELD2", "", 2, 21, true, C::Keep},
    {"ENDPRODUCT_UNIT", S::Text, "T", "KVDBEdit_ENDPRODUCT_UNIT", "", "", 2, 21, false, C::Blue},
    {"STOCK_TEXT_FIELD1", S::Text, "T", "KVDBEdit_STOCK_ENDPRODUCT_TEXT_FIELD1", "KVDBComboEdit_STOCK_ENDPRODUCT_TEXT_FIELD1", "", 2, 21, true, C::Keep},
    {"STOCK_TEXT_FIELD2", S::Text, "T", "KVDBEdit_STOCK_ENDPRODUCT_TEXT_FIELD2", "KVDBComboEdit_STOCK_ENDPRODUCT_TEXT_FIELD2", "", 2, 21, true, C::Keep},
    {"STOCK_NOTE", S::Text, "T", "KVDBEdit_STOCK_ENDPRODUCT_NOTE", "", "", 2, 21, true, C::Keep},
    {"STOCK_NUMBER_FIELD1", S::Number, "T", "KVDBEdit_STOCK_ENDPRODUCT_NUMBER_FIELD1", "", "", 1, 21, false, C::Keep},
    {"STOCK_NUMBER_FIELD2", S::Number, "T", "KVDBEdit_STOCK_ENDPRODUCT_NUMBER_FIELD2", "", "", 1, 21, false, C::Keep},
    {"NDETAIL_STOCK_NUMBER", S::Number, "T", "KVDBEdit_DETAIL_STOCK_NUMBER", "", "", 1, 21, false, C::Keep},
    {"NDETAIL_STOCK_MONEY", S::Number, "T", "KVDBEdit_DETAIL_STOCK_MONEY", "", "", 1, 21, false, C::Keep},
    {"NDETAIL_STOCK_KICKBACK_MONEY", S::Number, "T", "KVDBEdit_DETAIL_STOCK_KICKBACK_MONEY", "", "", 1, 21, false, C::Keep},
    {"NDETAIL_STOCK_SHOULD_MONEY", S::Number, "T", "KVDBEdit_DETAIL_STOCK_SHOULD_MONEY", "", "", 1, 21, false, C::Keep},
    {"NDETAIL_STOCK_TAX_MONEY", S::Number, "T", "KVDBEdit_DETAIL_STOCK_TAX_MONEY", "", "", 1, 21, false, C::Blue},
    {"NDETAIL_STOCK_TAX_SHOULD_MONEY", S::Number, "T", "KVDBEdit_DETAIL_STOCK_TAX_SHOULD_MONEY", "", "", 1, 21, false, C::Blue},
    {"DETAIL_STOCK_PRICE", S::Number, "T", "KVDBComboEdit_DETAIL_STOCK_PRICE", "", "", 1, 21, false, C::Keep},
    {"DETAIL_STOCK_TAX_RATE", S::Number, "T", "KVDBEdit_DETAIL_STOCK_TAX_RATE", "", "", 1, 21, false, C::Keep},
    {"DETAIL_STOCK_KICKBACK_RATE", S::Number, "T", "KVDBEdit_DETAIL_STOCK_KICKBACK_RATE", "", "", 1, 21, false, C::Black},
    {"DETAIL_REAL_STOCK_PRICE", S::Number, "T", "KVDBEdit_DETAIL_REAL_STOCK_PRICE", "", "", 1, 21, false, C::Black},
};

// The display window recolours nothing: each entry is reset to Keep, and PlaceFixed adds its red
// only for the entry window.
std::vector<TStockSlotField> MakeDisplayFields() {
    std::vector<TStockSlotField> fields(std::begin(EntryFields), std::end(EntryFields));
    for (TStockSlotField& f : fields) f.Color = C::Keep;
    return fields;
}

// The bill view: the unit only as a chosen field and then recorded, plain labels but the two
// derived prices' black ones.
std::vector<TStockSlotField> MakeViewFields() {
    std::vector<TStockSlotField> fields;
    for (TStockSlotField f : EntryFields) {
        const bool unit = QLatin1String(f.Field) == QLatin1String("ENDPRODUCT_UNIT");
        // Without its Text entry a unit row of input method T finds no entry under any step, so
        // PlaceBy returns an empty name and the unit stays unplaced.
        if (unit && f.Step == S::Text) continue;
        if (unit) f.Records = true;
        if (f.Color != C::Black) f.Color = C::Keep;
        fields.push_back(f);
    }
    return fields;
}

const std::vector<TStockSlotField>& Fields(TStockPanelVariant variant) {
    return ByStockVariant<std::vector<TStockSlotField>>(variant, [](TStockPanelVariant v) {
        if (v == TStockPanelVariant::Entry) return std::vector<TStockSlotField>(std::begin(EntryFields), std::end(EntryFields));
        return v == TStockPanelVariant::Display ? MakeDisplayFields() : MakeViewFields();
    });
}

// Shown whenever their step takes a row; the actual price is never a tab stop.
bool ShownWhenTaken(const QString& editor) {
    return editor == QLatin1String("KVDBEdit_DETAIL_STOCK_TAX_RATE") ||
           editor == QLatin1String("KVDBEdit_DETAIL_STOCK_KICKBACK_RATE") ||
           editor == QLatin1String("KVDBEdit_DETAIL_REAL_STOCK_PRICE");
}

// The line number and the product number stand in slots 1 and 2 whatever their slot numbers.
QString PlaceFixed(TStockLineLayout& L, const QString& editor, const QString& field, int slot, const QString& caption) {
    TEditorPlace& e = BindStockEditor(L.P, editor, field, slot);
    e.Left = HeaderSlotLeft(slot);
    e.Top = StockSlotTop(slot);
    L.P.Labels[StockLineLabelBase + slot].Caption = caption;
    if (slot == 2 && L.Variant == TStockPanelVariant::Entry) L.LabelColors[StockLineLabelBase + 2] = C::Red;
    return editor;
}

// Returns the name of the entry's main editor, which also tells the caller that the row was taken;
// an empty string lets the next step try.
QString PlaceBy(TStockLineLayout& L, TStockStep step, const QString& field, const QString& kind,
                const QString& caption, double slot) {
    for (const TStockSlotField& f : Fields(L.Variant)) {
        if (!StockFieldTakes(f, step, field, kind)) continue;
        const QString editor = QString::fromLatin1(f.Editor);
        PlaceStockSlotField(L.P, L.LabelColors, StockLineLabelBase, f, caption, slot);
        if (ShownWhenTaken(editor)) {
            L.Shown.insert(editor);
            if (editor == QLatin1String("KVDBEdit_DETAIL_REAL_STOCK_PRICE")) L.P.Editors[editor].TabStop = false;
        }
        return editor;
    }
    return {};
}

}  // namespace

const std::vector<std::pair<QString, QString>>& StockLineEditorPairs() {
    // Order matters: outside the entry window ShowLineAmountEditors takes the first six pairs, so
    // the kickback rate and actual price pairs must stay last and a new pair must not slip in
    // before them.
    static const std::vector<std::pair<QString, QString>> pairs = {
        {"KVDBEdit_DETAIL_STOCK_NUMBER", "KVEdit_DETAIL_STOCK_NUMBER"},
        {"KVDBEdit_DETAIL_STOCK_TAX_SHOULD_MONEY", "KVEdit_DETAIL_STOCK_TAX_SHOULD_MONEY"},
        {"KVDBEdit_DETAIL_STOCK_MONEY", "KVEdit_DETAIL_STOCK_MONEY"},
        {"KVDBEdit_DETAIL_STOCK_KICKBACK_MONEY", "KVEdit_DETAIL_STOCK_KICKBACK_MONEY"},
        {"KVDBEdit_DETAIL_STOCK_SHOULD_MONEY", "KVEdit_DETAIL_STOCK_SHOULD_MONEY"},
        {"KVDBEdit_DETAIL_STOCK_TAX_MONEY", "KVEdit_DETAIL_STOCK_TAX_MONEY"},
        {"KVDBEdit_DETAIL_STOCK_KICKBACK_RATE", "KVEdit_DETAIL_STOCK_KICKBACK_RATE"},
        {"KVDBEdit_DETAIL_REAL_STOCK_PRICE", "KVEdit_DETAIL_REAL_STOCK_PRICE"},
    };
    return pairs;
}

const std::vector<QString>& StockLineEditorNames(TStockPanelVariant Variant) {
    return ByStockVariant<std::vector<QString>>(Variant, [](TStockPanelVariant v) {
        // The unbound partners are listed too, so that StartStockLineLayout parks them before
        // TidyLineFieldLayout lays them over the bound editors.
        std::vector<QString> list = StockEditorNameList({RecordEditor, ProductEditor}, Fields(v));
        for (const auto& [bound, unbound] : StockLineEditorPairs()) list.push_back(unbound);
        return list;
    });
}

TStockLineLayout StartStockLineLayout(TStockPanelVariant Variant) {
    TStockLineLayout L;
    L.Variant = Variant;
    ParkSlotEditors(L.P, StockLineEditorNames(Variant), NoteEditor);
    StartSlotLabels(L.P, StockLineLabelBase, QStringLiteral("产品名称"), [](int n) { return StockSlotTop(n) + 5; });
    return L;
}

QString PlaceLineDateEditor(TStockLineLayout& L, const QString& FieldName, const QString& FindType,
                            const QString& Caption, double Slot) {
    return PlaceBy(L, S::Date, FieldName, FindType, Caption, Slot);
}

QString PlaceLineChoiceEditor(TStockLineLayout& L, const QString& FieldName, const QString& FindType,
                              const QString& Caption, double Slot) {
    // The product number ignores Slot and goes to slot 2, but only for the input methods DT and
    // ES. With another one it falls through to the table, which has no ENDPRODUCT_ID entry, and
    // the result is empty.
    if (FieldName == QLatin1String("ENDPRODUCT_ID") && (FindType == QLatin1String("DT") || FindType == QLatin1String("ES")))
        return PlaceFixed(L, ProductEditor, FieldName, 2, Caption);
    return PlaceBy(L, S::Choice, FieldName, FindType, Caption, Slot);
}

QString PlaceLineTextEditor(TStockLineLayout& L, const QString& FieldName, const QString& FindType,
                            const QString& Caption, double Slot) {
    return PlaceBy(L, S::Text, FieldName, FindType, Caption, Slot);
}

QString PlaceLineNumberEditor(TStockLineLayout& L, const QString& FieldName, const QString& FindType,
                              const QString& Caption, double Slot) {
    // The same rule for the line number: only T is taken, in slot 1, and the table has no entry to
    // fall back on.
    if (FieldName == QLatin1String("DETAIL_RECORD_ID") && FindType == QLatin1String("T"))
        return PlaceFixed(L, RecordEditor, FieldName, 1, Caption);
    return PlaceBy(L, S::Number, FieldName, FindType, Caption, Slot);
}

QString PlaceLineFieldEditor(TStockLineLayout& L, const QString& FieldName, const QString& FindType,
                             const QString& Caption, double Slot) {
    // The steps part the rows by field and input method: a STOCK_TEXT_FIELD1 row with T is refused
    // by the date and choice steps and taken by the text step.
    return PlaceInFirstStep<TStockLineLayout>(
        {PlaceLineDateEditor, PlaceLineChoiceEditor, PlaceLineTextEditor, PlaceLineNumberEditor}, L, FieldName, FindType,
        Caption, Slot);
}

void TidyLineFieldLayout(TStockLineLayout& L) {
    const TSlotPanel panel{StockLineLabelBase, 2, 5, NoteEditor, 22};
    // The display window leaves here without a height and without laying the unbound editors over
    // their partners; ApplyLineFieldLayout sets its height afterwards.
    if (L.Variant == TStockPanelVariant::Display) {
        TidyDisplaySlotPanel(L.P, panel);
        return;
    }
    // The height is taken after the unbound editors are aligned; they carry no label.
    TidySlotPanel(L.P, panel, L.Panel3Height);
    for (const auto& [bound, unbound] : StockLineEditorPairs()) {
        // The unbound editor takes its partner's place, so its Top tells whether a row placed the
        // partner. In the entry window one at 119 becomes a tab stop and one at 120 does not,
        // which keeps the Tab key away from parked editors; the view window makes all eight tab
        // stops.
        TEditorPlace& typing = LayEditorOver(L.P, unbound, bound);
        typing.TabStop = L.Variant == TStockPanelVariant::View || typing.Top < PanelBottom;
    }
}

TStockLineLayout ApplyLineFieldLayout(const std::vector<TPlacedRow>& Rows, TStockPanelVariant Variant) {
    TStockLineLayout L = StartStockLineLayout(Variant);
    for (const TPlacedRow& row : Rows) {
        // The three named rows are bound and captioned here whatever their input method, since the
        // placing steps below refuse a row whose method they do not know. A line or product number
        // they do accept lands in the same slot again.
        if (row.FieldName == QLatin1String("DETAIL_RECORD_ID")) {
            L.P.Labels[StockLineLabelBase + 1].Caption = row.Caption;
            BindStockEditor(L.P, RecordEditor, row.FieldName, 1);
        } else if (row.FieldName == QLatin1String("ENDPRODUCT_ID")) {
            L.P.Labels[StockLineLabelBase + 2].Caption = row.Caption;
            BindStockEditor(L.P, ProductEditor, row.FieldName, 2);
        } else if (row.FieldName == QLatin1String("STOCK_NOTE")) {
            L.P.Labels[StockLineLabelBase + 21].Caption = row.Caption;
            // The note also gets its position and its slot entry here, for the same reason; a note
            // row that the text step accepts is then placed once more by its own order number.
            TEditorPlace& note = BindStockEditor(L.P, NoteEditor, row.FieldName, 21);
            note.Left = HeaderSlotLeft(21);
            note.Top = StockSlotTop(21);
            L.P.SlotEditors[21] = NoteEditor;
        }
        PlaceLineFieldEditor(L, row.FieldName, row.FindType, row.Caption, MoneyTextToFloat(row.Order));
    }
    TidyLineFieldLayout(L);
    // Read after the tidy pass so that a note moved by it counts: with the note at Top 84 the
    // panel is 112 high.
    if (Variant == TStockPanelVariant::Display) L.Panel3Height = L.P.Editors[NoteEditor].Top + 28;
    return L;
}

std::vector<TLinePairShown> ShowLineAmountEditors(TStockPanelVariant Variant, bool Typing,
                                                  const std::map<QString, int>& BoundTops) {
    std::vector<TLinePairShown> out;
    const auto& pairs = StockLineEditorPairs();
    const size_t count = Variant == TStockPanelVariant::Entry ? pairs.size() : 6;
    for (size_t i = 0; i < count; ++i) {
        const auto& [bound, unbound] = pairs[i];
        if (Variant == TStockPanelVariant::Entry) {
            // An editor missing from BoundTops is treated like a parked one: the pair is left out
            // of the result, so the caller gets no instruction for it.
            const auto top = BoundTops.find(bound);
            if (top == BoundTops.end() || top->second >= PanelBottom) continue;
        }
        out.push_back({bound, unbound, Typing});
    }
    return out;
}

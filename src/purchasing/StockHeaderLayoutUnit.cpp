/*
 * Works out where the label and editor of each header field of a stock bill stand, for the entry,
 * display and view variants of the panel. One table lists the entry fields, and the other two
 * variants use changed copies of it. ApplyFieldLayout is the full run: it parks the editors,
 * passes each row to PlaceFieldEditor and then tidies the panel. The placing functions work on one
 * TStockHeaderLayout, which StartStockHeaderLayout has to prepare first, and return the name of
 * the editor they placed or an empty string.
 */
#include "StockHeaderLayoutUnit.h"

#include <algorithm>

#include "MoneyFunUnit.h"
#include "SlotEditorStepsUnit.h"

namespace {

const QString NoteEditor = QStringLiteral("KVDBEdit_BILL_TEXT_NOTE");
const QString BillIdEditor = QStringLiteral("KVDBEdit_BILL_ID");

using S = TStockStep;
using C = TStockLabelColor;

// A field can have two rows, told apart by step and find kind: BILL_TEXT_FIELD1 is a Choice with
// DT|ES and a Text with T, each with its own editor. The NBILL_ fields use editors named without
// the N. BILL_ID has no row, because PlaceTextEditor handles it.
const TStockSlotField EntryFields[] = {
    {"BILL_DATE", S::Date, "D|BS", "KVDBComboEdit_BILL_DATE", "", "", 1, 21, false, C::Keep},
    {"BILL_DATE_FIELD1", S::Date, "D|BS", "KVDBComboEdit_BILL_DATE_FIELD1", "", "", 1, 21, false, C::Keep},
    {"BILL_DATE_FIELD2", S::Date, "D|BS", "KVDBComboEdit_BILL_DATE_FIELD2", "", "", 1, 21, false, C::Keep},
    {"BILL_TEXT_FIELD1", S::Choice, "DT|ES", "KVDBComboEdit_BILL_TEXT_FIELD1", "KVDBEdit_BILL_TEXT_FIELD1", "", 2, 21, true, C::Keep},
    {"BILL_TEXT_FIELD2", S::Choice, "DT|ES", "KVDBComboEdit_BILL_TEXT_FIELD2", "KVDBEdit_BILL_TEXT_FIELD2", "", 2, 21, true, C::Keep},
    {"BILL_TEXT_FIELD3", S::Choice, "DT|ES", "KVDBComboEdit_BILL_TEXT_FIELD3", "KVDBEdit_BILL_TEXT_FIELD3", "", 2, 21, true, C::Keep},
    {"BILL_TEXT_FIELD4", S::Choice, "DT|ES", "KVDBComboEdit_BILL_TEXT_FIELD4", "KVDBEdit_BILL_TEXT_FIELD4", "", 2, 21, true, C::Keep},
    {"PROVIDER_NAME", S::Choice, "DT|ES", "KVDBComboEdit_PROVIDER_NAME", "", "", 2, 21, true, C::Blue},
    {"BILL_EMPLOYEE_NAME", S::Choice, "DT|ES", "KVDBComboEdit_BILL_EMPLOYEE_NAME", "", "", 2, 21, false, C::Keep},
    {"PROVIDER_REGION_NAME", S::Choice, "DT|ES", "KVDBComboEdit_PROVIDER_REGION_NAME", "", "", 2, 21, false, C::Blue},
    {"BILL_TEXT_FIELD1", S::Text, "T", "KVDBEdit_BILL_TEXT_FIELD1", "KVDBComboEdit_BILL_TEXT_FIELD1", "", 2, 21, true, C::Keep},
    {"BILL_TEXT_FIELD2", S::Text, "T", "KVDBEdit_BILL_TEXT_FIELD2", "KVDBComboEdit_BILL_TEXT_FIELD2", "", 2, 21, true, C::Keep},
    {"BILL_TEXT_FIELD3", S::Text, "T", "KVDBEdit_BILL_TEXT_FIELD3", "KVDBComboEdit_BILL_TEXT_FIELD3", "", 2, 21, true, C::Keep},
    {"BILL_TEXT_FIELD4", S::Text, "T", "KVDBEdit_BILL_TEXT_FIELD4", "KVDBComboEdit_BILL_TEXT_FIELD4", "", 2, 21, true, C::Keep},
    {"PROVIDER_REGION_NAME", S::Text, "T", "KVDBEdit_PROVIDER_REGION_NAME", "", "", 1, 20, true, C::Blue, 466},
    {"PROVIDER_PHONE", S::Text, "T", "KVDBEdit_PROVIDER_PHONE", "", "", 1, 20, true, C::Blue, 466},
    {"PROVIDER_RELATION_NAME", S::Text, "T", "KVDBEdit_PROVIDER_RELATION_NAME", "", "", 1, 20, true, C::Blue, 466},
    {"PROVIDER_ADD", S::Text, "T", "KVDBEdit_PROVIDER_ADD", "", "", 1, 20, true, C::Blue, 466},
    {"PROVIDER_ID", S::Text, "T", "KVDBEdit_PROVIDER_ID", "", "", 2, 21, false, C::Blue},
    {"BILL_TEXT_NOTE", S::Text, "T", "KVDBEdit_BILL_TEXT_NOTE", "", "", 2, 21, true, C::Keep},
    {"BILL_NUMBER_FIELD1", S::Number, "T", "KVDBEdit_BILL_NUMBER_FIELD1", "", "", 1, 21, false, C::Keep},
    {"BILL_NUMBER_FIELD2", S::Number, "T", "KVDBEdit_BILL_NUMBER_FIELD2", "", "", 1, 21, false, C::Keep},
    {"NBILL_STOCK_MONEY", S::Number, "T", "KVDBEdit_BILL_STOCK_MONEY", "", "", 1, 21, false, C::Blue},
    {"NBILL_STOCK_KICKBACK_MONEY", S::Number, "T", "KVDBEdit_BILL_STOCK_KICKBACK_MONEY", "", "", 1, 21, false, C::Blue},
    {"NBILL_STOCK_SHOULD_MONEY", S::Number, "T", "KVDBEdit_BILL_STOCK_SHOULD_MONEY", "", "", 1, 21, false, C::Blue},
    {"NBILL_STOCK_TAX_MONEY", S::Number, "T", "KVDBEdit_BILL_STOCK_TAX_MONEY", "", "", 1, 21, false, C::Blue},
    {"NBILL_STOCK_TAX_SHOULD_MONEY", S::Number, "T", "KVDBEdit_BILL_STOCK_TAX_SHOULD_MONEY", "", "", 1, 21, false, C::Blue},
};

// The display window: only the provider's contact labels blue, the region's text edit unrecorded,
// and the paid and owed money as well.
std::vector<TStockSlotField> MakeDisplayFields() {
    std::vector<TStockSlotField> fields(std::begin(EntryFields), std::end(EntryFields));
    for (TStockSlotField& f : fields) {
        const QString name = QLatin1String(f.Field);
        // A third-column position marks the contact rows, such as PROVIDER_PHONE and PROVIDER_ADD.
        // Every other row goes back to Keep, including blue ones such as PROVIDER_NAME.
        const bool contact = f.ThirdColumnLeft != 0;
        if (!contact) f.Color = C::Keep;
        // The step is tested because PROVIDER_REGION_NAME also has a Choice row, whose Records
        // value is left alone.
        if (name == QLatin1String("PROVIDER_REGION_NAME") && f.Step == S::Text) f.Records = false;
    }
    fields.push_back({"NBILL_STOCK_PAY_MONEY", S::Number, "T", "KVDBEdit_BILL_STOCK_PAY_MONEY", "", "", 1, 21, false, C::Keep});
    fields.push_back({"NBILL_STOCK_OWE_MONEY", S::Number, "T", "KVDBEdit_BILL_STOCK_OWE_MONEY", "", "", 1, 21, false, C::Keep});
    return fields;
}

// The bill view: plain labels, the provider's contact fields at 466 and 668, the region's text edit
// unrecorded.
std::vector<TStockSlotField> MakeViewFields() {
    std::vector<TStockSlotField> fields(std::begin(EntryFields), std::end(EntryFields));
    for (TStockSlotField& f : fields) {
        f.Color = C::Keep;
        if (f.ThirdColumnLeft != 0) f.FourthColumnLeft = 668;
        if (QLatin1String(f.Field) == QLatin1String("PROVIDER_REGION_NAME") && f.Step == S::Text) f.Records = false;
    }
    return fields;
}

// A variant that is neither Entry nor Display gets the view fields. The result is a reference, so
// ByStockVariant has to keep the vector alive.
const std::vector<TStockSlotField>& Fields(TStockPanelVariant variant) {
    return ByStockVariant<std::vector<TStockSlotField>>(variant, [](TStockPanelVariant v) {
        if (v == TStockPanelVariant::Entry) return std::vector<TStockSlotField>(std::begin(EntryFields), std::end(EntryFields));
        return v == TStockPanelVariant::Display ? MakeDisplayFields() : MakeViewFields();
    });
}

// The first row that takes the field for this step and kind wins, and only that one is placed. An
// empty return tells the caller that this step has nothing for the field.
QString PlaceBy(TStockHeaderLayout& L, TStockStep step, const QString& field, const QString& kind,
                const QString& caption, double slot) {
    for (const TStockSlotField& f : Fields(L.Variant)) {
        if (!StockFieldTakes(f, step, field, kind)) continue;
        PlaceStockSlotField(L.P, L.LabelColors, 0, f, caption, slot);
        return QString::fromLatin1(f.Editor);
    }
    return {};
}

}  // namespace

// The bill number's editor is added by hand because the field tables have no row for it, and
// StartStockHeaderLayout parks just the editors named here.
const std::vector<QString>& StockHeaderEditorNames(TStockPanelVariant Variant) {
    return ByStockVariant<std::vector<QString>>(
        Variant, [](TStockPanelVariant v) { return StockEditorNameList({BillIdEditor}, Fields(v)); });
}

// The variant is stored in the layout because the later placing and tidying calls read it from
// there.
TStockHeaderLayout StartStockHeaderLayout(TStockPanelVariant Variant) {
    TStockHeaderLayout L;
    L.Variant = Variant;
    ParkSlotEditors(L.P, StockHeaderEditorNames(Variant), NoteEditor);
    StartSlotLabels(L.P, 0, QStringLiteral("单据编号"), [](int n) { return StockSlotTop(n) + 2; });
    return L;
}

QString PlaceDateEditor(TStockHeaderLayout& L, const QString& FieldName, const QString& FindType,
                        const QString& Caption, double Slot) {
    return PlaceBy(L, S::Date, FieldName, FindType, Caption, Slot);
}

QString PlaceChoiceEditor(TStockHeaderLayout& L, const QString& FieldName, const QString& FindType,
                          const QString& Caption, double Slot) {
    return PlaceBy(L, S::Choice, FieldName, FindType, Caption, Slot);
}

QString PlaceTextEditor(TStockHeaderLayout& L, const QString& FieldName, const QString& FindType,
                        const QString& Caption, double Slot) {
    // Only BILL_ID with find type T is handled below. With another find type it goes to the
    // tables, which have no row for it.
    if (FieldName != QLatin1String("BILL_ID") || FindType != QLatin1String("T"))
        return PlaceBy(L, S::Text, FieldName, FindType, Caption, Slot);
    // The bill number stands in slot 1 whatever its slot number.
    TEditorPlace& e = BindStockEditor(L.P, BillIdEditor, FieldName, 0);
    e.Left = HeaderSlotLeft(1);
    e.Top = StockSlotTop(1);
    L.P.Labels[1].Caption = Caption;
    return BillIdEditor;
}

QString PlaceNumberEditor(TStockHeaderLayout& L, const QString& FieldName, const QString& FindType,
                          const QString& Caption, double Slot) {
    return PlaceBy(L, S::Number, FieldName, FindType, Caption, Slot);
}

QString PlaceFieldEditor(TStockHeaderLayout& L, const QString& FieldName, const QString& FindType,
                         const QString& Caption, double Slot) {
    return PlaceInFirstStep<TStockHeaderLayout>(
        {PlaceDateEditor, PlaceChoiceEditor, PlaceTextEditor, PlaceNumberEditor}, L, FieldName, FindType,
        Caption, Slot);
}

// Entry and view hand Panel5Height to the tidy call. For the display variant the height is not
// touched here and ApplyFieldLayout sets it afterwards, so a caller that tidies a display layout
// directly has to set it too.
void TidyFieldLayout(TStockHeaderLayout& L) {
    const TSlotPanel panel{0, 3, 2, NoteEditor, 25};
    if (L.Variant != TStockPanelVariant::Display) {
        TidySlotPanel(L.P, panel, L.Panel5Height);
        return;
    }
    if (SlotUndefined(L.P, 3)) L.P.Editors[NoteEditor].Width = 336;
    TidyDisplaySlotPanel(L.P, panel);
}

TStockHeaderLayout ApplyFieldLayout(const std::vector<TPlacedRow>& Rows, TStockPanelVariant Variant) {
    TStockHeaderLayout L = StartStockHeaderLayout(Variant);
    for (const TPlacedRow& row : Rows) {
        // These three fields get their caption and binding whatever their find type, before
        // PlaceFieldEditor tries the ordinary placing. A row whose find type no step takes
        // therefore still has a caption and a bound editor.
        if (row.FieldName == QLatin1String("BILL_ID")) {
            L.P.Labels[1].Caption = row.Caption;
            BindStockEditor(L.P, BillIdEditor, row.FieldName, 0);
        } else if (row.FieldName == QLatin1String("BILL_DATE")) {
            L.P.Labels[2].Caption = row.Caption;
            BindStockEditor(L.P, QStringLiteral("KVDBComboEdit_BILL_DATE"), row.FieldName, 1);
        } else if (row.FieldName == QLatin1String("BILL_TEXT_NOTE")) {
            L.P.Labels[21].Caption = row.Caption;
            // Unlike the other two, the note is also given a position at once and entered as the
            // editor of slot 21.
            TEditorPlace& note = BindStockEditor(L.P, NoteEditor, row.FieldName, 21);
            note.Left = HeaderSlotLeft(21);
            note.Top = StockSlotTop(21);
            L.P.SlotEditors[21] = NoteEditor;
        }
        PlaceFieldEditor(L, row.FieldName, row.FindType, row.Caption, MoneyTextToFloat(row.Order));
    }
    TidyFieldLayout(L);
    // This follows the tidying so that it reads the final positions. The height is the note's top
    // plus 28 when the note is level with label 21 or above it, otherwise the label's top: note
    // 100 and label 102 give 128, note 130 and label 102 give 102.
    if (Variant == TStockPanelVariant::Display) {
        const int noteTop = L.P.Editors[NoteEditor].Top;
        const int labelTop = L.P.Labels[21].Top;
        L.Panel5Height = noteTop <= labelTop ? noteTop + 28 : labelTop;
    }
    return L;
}

/*
 * Creates the product record's labels and editors, places them by the product field layout and
 * serves their choosers. The constructor makes every control once and parks the editors at
 * HiddenTop; ApplyLayout then computes a placement with PlaceProductFields and applies it, and can
 * be repeated when the layout changes. Clicks and selections end in the Choose methods, which
 * write to the data set's fields, not to the editors, and only while the record is being edited or
 * inserted. Editors are known by component name, so the placement table and the constructor must
 * form the same names.
 */
#include "ProductFieldEditorsUnit.h"

#include "DataSetUnit.h"
#include "ExtCtrlsUnit.h"
#include "DateFormUnit.h"
#include "EndproductFieldLayoutUnit.h"
#include "FieldLayoutKindUnit.h"
#include "FieldPlacementBinderUnit.h"
#include "FieldsUnit.h"
#include "KVEditUnit.h"
#include "KVFunUnit.h"
#include "ModalDialogUnit.h"
#include "MoneyFunUnit.h"
#include "PickServiceUnit.h"
#include "SelectEditFormUnit.h"
#include "SelectFormUnit.h"
#include "SharedState.h"
#include "StdCtrlsUnit.h"

namespace {
// An editor's name is one of these prefixes plus its field name. ChooseTextField finds its editor
// again by that name.
const QString Plain = QStringLiteral("KVDBEdit_");
const QString Button = QStringLiteral("KVDBComboEdit_");
const QString UnitEditorName = QStringLiteral("KVDBComboEdit_ENDPRODUCT_UNIT");
const QString NoteField = QStringLiteral("ENDPRODUCT_TEXT_NOTE");

// Date editors have no underscore before the field name, unlike those made with the Button prefix,
// so the name must always come from here.
QString DateEditorName(int N) { return QStringLiteral("KVDBComboEditENDPRODUCT_DATE_FIELD%1").arg(N); }

// Describes the slots and the editor of each field for the placement functions. Slots 2 to 25 are
// open to the layout, slot 25 being the note's line, while ENDPRODUCT_ID has a fixed column of its
// own.
TPlacementParams MakeProductEditor() {
    TPlacementParams p;
    p.FirstSlot = 2;
    p.LastSlot = 25;
    p.NumberFirstSlot = 1;
    p.Rows = 6;
    p.WidenRows = 6;
    p.LabelCount = 25;
    p.FixedColumns = {
        {QStringLiteral("ENDPRODUCT_ID"), Plain + QStringLiteral("ENDPRODUCT_ID"), 1, 0, 63, 10, 0, 1},
        {NoteField, Plain + NoteField, 25, 25, 63, 130, 738},
    };
    p.Note = {NoteField, 25, 130, 134, 63, 25};
    for (int n = 1; n <= 2; ++n)
        p.Fields.push_back(StepField(psDate, QStringLiteral("ENDPRODUCT_DATE_FIELD%1").arg(n), DateEditorName(n)));
    for (int n = 1; n <= 2; ++n) {
        const QString field = QStringLiteral("ENDPRODUCT_TEXT_FIELD%1").arg(n);
        p.Fields.push_back(StepField(psChoice, field, Button + field, Plain + field, true));
    }
    p.Fields.push_back(StepField(psChoice, QStringLiteral("ENDPRODUCT_UNIT"), UnitEditorName));
    // The two text fields are entered a second time, now with the plain editor first and the
    // button editor as the other one, since the layout decides which of the two is used.
    for (int n = 1; n <= 2; ++n) {
        const QString field = QStringLiteral("ENDPRODUCT_TEXT_FIELD%1").arg(n);
        p.Fields.push_back(StepField(psText, field, Plain + field, Button + field, true));
    }
    TStepField note = StepField(psText, NoteField, Plain + NoteField, {}, true);
    note.NoteLine = true;
    note.Width = 738;
    p.Fields.push_back(note);
    p.Fields.push_back(StepField(psText, QStringLiteral("ENDPRODUCT_NAME"), Plain + QStringLiteral("ENDPRODUCT_NAME"), {}, true));
    for (const char* field : {"ENDPRODUCT_NUMBER_FIELD1", "ENDPRODUCT_NUMBER_FIELD2", "ENDPRODUCT_NUMBER",
                              "ENDPRODUCT_MIN_NUMBER", "ENDPRODUCT_MAX_NUMBER", "ENDPRODUCT_SELL_PRICE",
                              "ENDPRODUCT_PAPER_NUMBER"}) {
        // The selling price is the one number with a button editor, because its button opens the
        // cost price.
        const QString name = QLatin1String(field);
        p.Fields.push_back(StepField(psNumber, name, (name == QLatin1String("ENDPRODUCT_SELL_PRICE") ? Button : Plain) + name));
    }
    return p;
}

// Only whole numbers count as a slot: with the range 2 to 25, "7" is accepted, while "7.5" and "1"
// are not.
bool InSlotRange(const QString& Order, int First, int Last) {
    const double slot = MoneyTextToFloat(Order);
    return slot == static_cast<int>(slot) && slot >= First && slot <= Last;
}
}  // namespace

const TPlacementParams& EndproductEditorPlacement() {
    static const TPlacementParams params = MakeProductEditor();
    return params;
}

// Computes the placement without touching a control. UnitLabel gets the slot of the unit field
// when its row has find type "DT" and a valid slot, for example 4 for order "4"; otherwise it is
// 0. Should several rows match, the last one counts.
TFieldPlacement PlaceProductFields(const std::vector<TPlacedRow>& Rows, int& UnitLabel,
                                   const TPlacementParams& params) {
    TFieldPlacement placement = StartPlacement(params);
    ApplyFieldLayout(placement, params, Rows);
    placement.Labels[1].Visible = true;
    placement.Labels[2].Visible = true;
    // Editors the layout did not bind are moved to HiddenTop, so one that was placed by an earlier
    // layout does not stay on view.
    for (auto& [name, editor] : placement.Editors)
        if (!editor.Bound)
            editor.Top = params.HiddenTop;
    UnitLabel = 0;
    for (const TPlacedRow& row : Rows)
        if (row.FieldName == QLatin1String("ENDPRODUCT_UNIT") && row.FindType == QLatin1String("DT") &&
            InSlotRange(row.Order, params.FirstSlot, params.LastSlot))
            UnitLabel = static_cast<int>(MoneyTextToFloat(row.Order));
    return placement;
}

// Unit is written only by the callback given to ExecuteDialog, from the row the picker stands on,
// so it keeps its value when that callback does not run.
bool PickProductUnit(TComponent* Owner, QString& Unit) {
    auto* picker = CreateForm<TSelectForm>(Owner);
    picker->DBGrid->SetColor(DefaultEditColor);
    picker->Query_Select->SetDatabaseName(MainDatabaseName);
    picker->Query_Select->SQL().SetText(
        QStringLiteral("SELECT ENDPRODUCT_UNIT,DECIMAL_NUMBER FROM KV_ENDPRODUCT_UNIT_TABLE ORDER BY ENDPRODUCT_UNIT"));
    // Until ExecuteDialog takes over the picker, a failing Open would leave it behind, so it is
    // freed here and the error is passed on.
    try {
        picker->Query_Select->Open();
    } catch (...) {
        picker->Free();
        throw;
    }
    picker->Query_Select->Fields(0)->SetDisplayLabel(EndproductUnitCaption);
    picker->Query_Select->Fields(1)->SetDisplayLabel(QStringLiteral("小数位数"));
    return ExecuteDialog(picker, [&] { Unit = picker->Query_Select->Fields(0)->AsString(); });
}

// The event handlers keep a pointer to this object, so it must live as long as the editors can
// raise events.
TProductFieldEditors::TProductFieldEditors(TComponent* Owner, TPanel* Panel, TDataSource* Source,
                                           const TPlacementParams& Params)
    : FOwner(Owner), FSource(Source), FParams(Params) {
    const TPlacementParams& params = Params;
    // The note takes the width of its fixed column; a width of 0 there counts as not given and
    // leaves EditorWidth.
    int noteWidth = params.EditorWidth;
    for (const TFixedColumn& fixed : params.FixedColumns)
        if (fixed.FieldName == NoteField && fixed.Width)
            noteWidth = fixed.Width;
    for (int n = 1; n <= 25; ++n) {
        TLabel* label = Add<TLabel>(Owner, QStringLiteral("Label%1").arg(n), Panel);
        // Labels 1 to 24 follow the slot grid and 25 belongs to the note. Each is 58 wide and
        // starts 60 left of its editor: for an editor at 63 it runs from 3 to 61, which leaves a
        // gap of 2.
        const int left = n == 25 ? params.Note.Left : SlotLeft(params, n);
        label->SetBounds(left - 60, n <= 24 ? SlotTop(params, n) + params.LabelOffset : params.Note.LabelTop, 58, 14);
        label->SetAlignment(taRightJustify);
        label->SetCaption(n == 1 ? QStringLiteral("产品名称") : UndefinedSlotText);
        Labels[n] = label;
    }
    // A maxLength of 0 sets no limit, and a width of 0 means EditorWidth.
    const auto plain = [&](const QString& field, TEditTypes kind, int maxLength, int width = 0) {
        auto* edit = Add<TKVDBEdit>(Owner, Plain + field, Panel);
        edit->SetBounds(63, params.HiddenTop, width ? width : params.EditorWidth, 20);
        edit->SetEditType(kind);
        if (maxLength)
            edit->SetMaxLength(maxLength);
        edit->SetDataSource(Source);
        return edit;
    };
    const auto button = [&](const QString& name, TEditTypes kind) {
        auto* edit = Add<TKVDBComboEdit>(Owner, name, Panel);
        edit->SetBounds(63, params.HiddenTop, params.EditorWidth, 20);
        edit->SetEditType(kind);
        edit->SetDataSource(Source);
        return edit;
    };
    IDEditor = plain(QStringLiteral("ENDPRODUCT_ID"), etString, 0);
    NameEditor = plain(QStringLiteral("ENDPRODUCT_NAME"), etString, 0);
    for (int n = 1; n <= 2; ++n) {
        const QString field = QStringLiteral("ENDPRODUCT_TEXT_FIELD%1").arg(n);
        plain(field, etString, 0);
        TKVDBComboEdit* list = button(Button + field, etString);
        // A click passes EnterMode false and drops the handled flag; OnSelect passes true and
        // hands the flag back to the editor. The number n is captured by value because the loop
        // variable is gone when the event comes.
        list->OnButtonClick = [this, n](TObject*) {
            bool handled = false;
            ChooseTextField(n, false, handled);
        };
        list->OnSelect = [this, n](bool& Handled) { ChooseTextField(n, true, Handled); };
    }
    NoteEditor = plain(NoteField, etString, 0, noteWidth);
    for (int n = 1; n <= 2; ++n) {
        TKVDBComboEdit* date = button(DateEditorName(n), etDate);
        date->OnButtonClick = [this, n](TObject*) {
            bool handled = false;
            ChooseDate(n, false, handled);
        };
        date->OnSelect = [this, n](bool& Handled) { ChooseDate(n, true, Handled); };
    }
    UnitEditor = button(UnitEditorName, etString);
    UnitEditor->SetFontColor(clRed);
    UnitEditor->OnButtonClick = [this](TObject*) {
        bool handled = false;
        ChooseUnit(false, handled);
    };
    UnitEditor->OnSelect = [this](bool& Handled) { ChooseUnit(true, Handled); };
    SellPriceEditor = button(Button + QStringLiteral("ENDPRODUCT_SELL_PRICE"), etFloat);
    SellPriceEditor->SetWidth(135);
    SellPriceEditor->SetMaxLength(20);
    SellPriceEditor->SetHint(QStringLiteral("按按钮显示产品资料库中产品的价格"));
    SellPriceEditor->OnButtonClick = [this](TObject*) { ShowCostPrice(); };
    for (const char* field : {"ENDPRODUCT_NUMBER", "ENDPRODUCT_NUMBER_FIELD1", "ENDPRODUCT_NUMBER_FIELD2"})
        plain(QLatin1String(field), etFloat, 12);
    plain(QStringLiteral("ENDPRODUCT_PAPER_NUMBER"), etFloat, 12, 135);
    for (const char* field : {"ENDPRODUCT_MIN_NUMBER", "ENDPRODUCT_MAX_NUMBER"})
        plain(QLatin1String(field), etFloat, 15);
}

void TProductFieldEditors::ApplyLayout(TDataSet& Layout) {
    int unitLabel = 0;
    const TFieldPlacement placement = PlaceProductFields(ReadPlacedRows(Layout), unitLabel, FParams);
    ApplyPlacementToControls(placement, FOwner, FSource);
    // All 25 labels are coloured again each time, so the red of an earlier unit slot is cleared
    // when the unit moves.
    for (int n = 1; n <= 25; ++n)
        Labels[n]->SetFontColor(n == unitLabel ? clRed : clWindowText);
}

// Makes the cost price button usable whatever state the record is in; when CostPriceAlwaysUsable
// is off, the button is left as it is.
void TProductFieldEditors::FollowState() {
    if (!CostPriceAlwaysUsable)
        return;
    SellPriceEditor->SetButtonVisible(true);
    SellPriceEditor->SetButtonEnabled(true);
}

TDataSet* TProductFieldEditors::Record() const { return FSource ? FSource->DataSet() : nullptr; }

// A true result also means that Record() is not null, and the Choose methods rely on this when
// they use it.
bool TProductFieldEditors::Editing() const {
    const TDataSet* ds = Record();
    return ds && (ds->State() == dsEdit || ds->State() == dsInsert);
}

// The editor's text, or the field's value it has not taken yet, is not blank.
bool TProductFieldEditors::Filled(TKVDBComboEdit* Editor, const QString& FieldName) const {
    if (Editor && !Editor->Text().trimmed().isEmpty())
        return true;
    // Record() is used without a test, so callers check Editing() first.
    TField* field = Record()->FindField(FieldName);
    return field && !field->AsString().trimmed().isEmpty();
}

// In EnterMode a unit already filled in is left alone and Handled stays unchanged, so the dialog
// comes up only for a blank one. A click opens it in either case.
void TProductFieldEditors::ChooseUnit(bool EnterMode, bool& Handled) {
    if (!Editing() || (EnterMode && Filled(UnitEditor, QStringLiteral("ENDPRODUCT_UNIT"))))
        return;
    QString unit;
    const bool chosen = PickProductUnit(FOwner, unit);
    // The state is tested again because the record may have left edit mode while the dialog was
    // open, and a field can be set only in that mode.
    if (chosen && Editing())
        Record()->FieldByName(QStringLiteral("ENDPRODUCT_UNIT"))->SetAsString(unit);
    // Handled is set even when nothing was chosen, unlike in ChooseTextField and ChooseDate, which
    // set it only in that case.
    if (EnterMode)
        Handled = true;
}

// Offers the values of the list table belonging to text field N and writes the chosen one to the
// record. Any N other than 1 or 2 is ignored.
void TProductFieldEditors::ChooseTextField(int N, bool EnterMode, bool& Handled) {
    if (N < 1 || N > 2 || !Editing())
        return;
    const QString field = QStringLiteral("ENDPRODUCT_TEXT_FIELD%1").arg(N);
    if (EnterMode && Filled(dynamic_cast<TKVDBComboEdit*>(FOwner->FindComponent(Button + field)), field))
        return;
    auto* chooser = CreateForm<TSelectEditForm>(FOwner);
    chooser->Setup(field, N == 1 ? EndproductTextField1Caption : EndproductTextField2Caption,
                   EndproductValueListTable(field) + QLatin1Char(' '));
    // As in PickProductUnit, the chooser is freed here if its query fails to open, before
    // ExecuteDialog has received it.
    try {
        chooser->Query->OpenQuery();
    } catch (...) {
        chooser->Free();
        throw;
    }
    QString value;
    const bool chosen = ExecuteDialog(chooser, [&] { value = chooser->Query->FieldByName(field)->AsString(); });
    if (chosen && Editing())
        Record()->FieldByName(field)->SetAsString(value);
    if (EnterMode)
        Handled = !chosen;
}

void TProductFieldEditors::ChooseDate(int N, bool EnterMode, bool& Handled) {
    if (N < 1 || N > 2 || !Editing())
        return;
    const QString name = QStringLiteral("ENDPRODUCT_DATE_FIELD%1").arg(N);
    if (EnterMode && Filled(dynamic_cast<TKVDBComboEdit*>(FOwner->FindComponent(DateEditorName(N))), name))
        return;
    TField* field = Record()->FieldByName(name);
    // An empty text after PickDate stands for no choice, so a date cannot be cleared through this
    // dialog.
    QString picked;
    PickDate(field->AsString(), CurrentDateText, picked);
    if (!picked.isEmpty() && Editing())
        field->SetAsString(picked);
    if (EnterMode)
        Handled = picked.isEmpty();
}

// Shows the cost price of the current record, and takes over a changed one only in edit mode.
void TProductFieldEditors::ShowCostPrice() {
    TDataSet* record = Record();
    // An empty data set is still accepted while its first record is being inserted, since the
    // price can then already be entered.
    if (!record || !record->Active() || (record->IsEmpty() && !Editing())) {
        ShowWarning(QStringLiteral("没有产品纪录，不能显示成本价格"));
        return;
    }
    std::unique_ptr<ICostPricePopup> popup = CreatePickService<ICostPricePopup>(FOwner);
    if (!popup)
        return;
    popup->SetCostPriceText(record->FieldByName(QStringLiteral("ENDPRODUCT_COST_PRICE"))->AsString());
    popup->SetCostPriceEditable(Editing());
    // The popup is editable only while editing, and the state is tested again after it closes, so
    // a record that is merely being viewed is never written to.
    if (popup->Execute() && Editing())
        record->FieldByName(QStringLiteral("ENDPRODUCT_COST_PRICE"))->SetAsString(popup->CostPriceText());
}

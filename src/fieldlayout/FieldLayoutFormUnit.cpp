/*
 * Builds a designer window from a layout kind, mirrors the layout rows as captioned buttons and
 * preview editors, and opens a dialog for a clicked slot. Positions are worked out in FPlacement,
 * keyed by editor name, and then copied to the controls found under the same names. The owner's
 * query and the dialog factory must be set before the window is shown; showing it loads the rows,
 * and each confirmed dialog updates the preview in place. The run functions at the end own the
 * form and reopen the query after a change.
 */
#include "FieldLayoutFormUnit.h"

#include <memory>

#include "DataSetUnit.h"
#include "FieldLayoutTableUnit.h"
#include "FieldPlacementSetsUnit.h"
#include "KVChildUnit.h"
#include "KVFunUnit.h"
#include "KVNDBGridUnit.h"
#include "MoneyFunUnit.h"
#include "SelectFieldFormUnit.h"

namespace {
constexpr int ButtonLeft[4] = {0, 196, 398, 600};
}  // namespace

// Kind is kept by reference and must outlive the form. FPreview is declared before FPlacement, so
// it is ready when StartPlacement reads it; reordering those members would break this.
TFieldLayoutForm::TFieldLayoutForm(TComponent* AOwner, const TFieldLayoutKind& Kind, const QString& Name)
    : TForm(AOwner), FKind(Kind), FPreview(PreviewPlacement(Kind)), FPlacement(StartPlacement(FPreview)) {
    const TFieldLayoutFormLook& look = Kind.Look;
    SetName(Name);
    SetCaption(look.Caption);
    SetBorderStyle(TFormBorderStyle::bsSingle);
    SetPosition(TPosition::poScreenCenter);
    QFont font(SimplifiedFontName);
    font.setPixelSize(13);
    SetFont(font);
    SetClientSize(809, look.ClientHeight);

    Panel2 = Add<TPanel>(this, "Panel2", this);   Panel2->SetAlign(alClient); Panel2->SetBevelOuter(TPanelBevel::bvNone);
    // The bottom strip gets what the upper part leaves, for example 255 - 185 = 70 for the month
    // ledger.
    Panel1 = Add<TPanel>(this, "Panel1", Panel2); Panel1->SetAlign(alBottom); Panel1->SetHeight(look.ClientHeight - look.UpperHeight);
    Panel3 = Add<TPanel>(this, "Panel3", Panel2); Panel3->SetAlign(alClient); Panel3->SetHeight(look.UpperHeight);
    Button_Close = Add<TButton>(this, "Button_Close", Panel1); Button_Close->SetBounds(367, 22, 75, 25);
    Button_Close->SetCaption(QStringLiteral("关闭"));
    Button_Close->SetModalResult(mrCancel);
    for (int slot = 1; slot <= Kind.ButtonCount(); ++slot) {
        auto* button = Add<TSpeedButton>(this, QStringLiteral("SpeedButton%1").arg(slot), Panel3);
        if (slot <= Kind.GridSlots) {
            // Slots run left to right, four a row: slot 6 gives column 1, so Left 196 and width
            // 70.
            const int column = (slot - 1) % 4;
            button->SetBounds(ButtonLeft[column], SlotTop(FPreview, slot), column == 0 ? 65 : 70, 20);
        } else {
            // A line button's number comes from its position in LineButtons, not from its Button
            // value: with 24 grid slots, slot 25 reads entry 0. Entries must therefore stand in
            // button order.
            button->SetBounds(0, Kind.LineButtons.at(static_cast<size_t>(slot - Kind.GridSlots - 1)).Top, 65, 20);
        }
        button->SetCaption(UndefinedSlotText);
        // The Tag carries the slot to the click handler, while SlotButton looks up index slot - 1,
        // so buttons must be added in slot order without gaps.
        button->SetTag(slot);
        button->SetEnabled(!Kind.ButtonDisabled(slot));
        button->Widget()->setCursor(Qt::PointingHandCursor);
        button->OnClick = Bind(&TFieldLayoutForm::SpeedButtonClick);
        FSlotButtons.push_back(button);
    }
    Label10 = nullptr;
    if (!look.Hint.isEmpty()) {
        Label10 = Add<TLabel>(this, "Label10", Panel3);
        Label10->SetLeft(look.HintLeft);
        Label10->SetTop(look.HintTop);
        Label10->SetCaption(look.Hint);
        Label10->SetFontColor(clRed);
    }
    CreatePreviewEditors();

    OnShow = Bind(&TFieldLayoutForm::FormShow);
    Button_Close->OnClick = Bind(&TFieldLayoutForm::Button_CloseClick);
}

// Makes the standing editors first, then the pool's, and finally moves them all to their starting
// places. Each StandingEditors entry must name a pool field, because the field found is used
// directly for the editor's name.
void TFieldLayoutForm::CreatePreviewEditors() {
    for (const TStandingEditor& standing : FKind.StandingEditors) {
        const TPoolField* field = FKind.FindPoolField(standing.FieldName);
        auto* edit = Add<TKVDBEdit>(this, FKind.PlainEditorName(*field), Panel3);
        edit->SetReadOnly(true);
        edit->SetTabOrder(standing.Button);
    }
    for (const TPoolField& field : FKind.Pool) {
        // A standing editor already serves as its field's plain preview; a second component of the
        // same name would make the lookups by name ambiguous.
        if (FindComponent(FKind.PlainEditorName(field)))
            continue;
        if (field.HasPreview(pkPlain)) {
            auto* edit = Add<TKVDBEdit>(this, FKind.PlainEditorName(field), Panel3);
            edit->SetReadOnly(true);
            if (field.FieldType == QLatin1String("Float")) {
                edit->SetEditType(etFloat);
                edit->SetMaxLength(12);
            }
        }
        const bool date = field.HasPreview(pkDate);
        // Not an else: a spare text field has both a plain and a button preview and needs both
        // components.
        if (field.HasPreview(pkButton) || date) {
            auto* edit = Add<TKVDBComboEdit>(this, FKind.ButtonEditorName(field), Panel3);
            if (date)
                edit->SetEditType(etDate);
            edit->SetEnabled(false);
        }
    }
    // Has to precede the loop below, which copies the stored places to the controls.
    if (FKind.NoteStartTop > 0)
        if (const TPoolField* note = FKind.FindPoolField(FKind.NoteField))
            FPlacement.Editors[FKind.PlainEditorName(*note)].Top = FKind.NoteStartTop;
    for (const auto& [name, place] : FPlacement.Editors)
        ApplyEditor(name);
}

// Copies one stored place to its control. A name without a component is skipped; a component
// without a stored place would make at() throw. A negative TabOrder leaves the control's own order
// alone.
void TFieldLayoutForm::ApplyEditor(const QString& Name) {
    auto* editor = dynamic_cast<TControl*>(FindComponent(Name));
    if (!editor)
        return;
    const TEditorPlace& place = FPlacement.Editors.at(Name);
    editor->SetBounds(place.Left, place.Top, place.Width, 20);
    if (place.TabOrder >= 0)
        editor->SetTabOrder(place.TabOrder);
}

TKVDBEdit* TFieldLayoutForm::PlainPreview(const QString& FieldName) const {
    const TPoolField* field = FKind.FindPoolField(FieldName);
    return field ? dynamic_cast<TKVDBEdit*>(FindComponent(FKind.PlainEditorName(*field))) : nullptr;
}

TKVDBComboEdit* TFieldLayoutForm::ButtonPreview(const QString& FieldName) const {
    const TPoolField* field = FKind.FindPoolField(FieldName);
    return field ? dynamic_cast<TKVDBComboEdit*>(FindComponent(FKind.ButtonEditorName(*field))) : nullptr;
}

void TFieldLayoutForm::FormShow(TObject*) {
    LoadLayoutPreview();
}

void TFieldLayoutForm::LoadLayoutPreview() {
    // Without rows only captions are set, and LayoutLoaded and FReadRows stay false. For a button
    // named in several of these lists the last one wins.
    if (!LayoutQuery || LayoutQuery->IsEmpty()) {
        for (const TFixedSlot& fixed : FKind.FixedSlots)
            if (fixed.EmptyCaption)
                SlotButton(fixed.Slot)->SetCaption(fixed.BuiltIn.Caption);
        for (const TBuiltInSlot& builtIn : FKind.BuiltInSlots)
            SlotButton(builtIn.Slot)->SetCaption(builtIn.Row.Caption);
        for (const auto& [slot, caption] : FKind.EmptyLayoutCaptions)
            SlotButton(slot)->SetCaption(caption);
        return;
    }
    LayoutQuery->First();
    LayoutLoaded = true;
    FReadRows = true;
    // These placements come before the rows so that a row of the same field can still move the
    // editor and replace the caption.
    for (const TFixedSlot& fixed : FKind.FixedSlots)
        if (!fixed.LoadCaption.isEmpty())
            PlacePreviewField(fixed.BuiltIn.FieldName, fixed.BuiltIn.FindType, fixed.Slot, fixed.LoadCaption);
    for (; !LayoutQuery->Eof(); LayoutQuery->Next()) {
        const QString fieldName = LayoutQuery->FieldByName(QStringLiteral("FIELD_NAME"))->AsString();
        const QString caption = LayoutQuery->FieldByName(QStringLiteral("FIELD_DISPLAY_NAME"))->AsString();
        // Captions the fixed button by field name, independent of the row's FIELD_ORDER; the
        // placement further down follows the order.
        for (const TFixedSlot& fixed : FKind.FixedSlots)
            if (fixed.CaptionAtShow && fixed.BuiltIn.FieldName == fieldName)
                SlotButton(fixed.Slot)->SetCaption(caption);
        for (const TStandingEditor& standing : FKind.StandingEditors)
            if (standing.FieldName == fieldName) {
                SlotButton(standing.Button)->SetCaption(caption);
                if (standing.AtShow)
                    ShowStandingEditor(standing);
            }
        PlacePreviewField(fieldName, LayoutQuery->FieldByName(QStringLiteral("FIELD_FIND_TYPE"))->AsString(),
                          MoneyTextToFloat(LayoutQuery->FieldByName(QStringLiteral("FIELD_ORDER"))->AsString()),
                          caption);
    }
}

// Moves the editor to the place given by the kind but keeps its current width; Standing.Width is
// not used here.
void TFieldLayoutForm::ShowStandingEditor(const TStandingEditor& Standing) {
    const TPoolField* field = FKind.FindPoolField(Standing.FieldName);
    auto* editor = field ? dynamic_cast<TControl*>(FindComponent(FKind.PlainEditorName(*field))) : nullptr;
    if (!editor)
        return;
    editor->SetTabOrder(Standing.Button);
    editor->SetBounds(Standing.Left, Standing.Top, editor->Width(), 20);
    editor->Widget()->raise();
}

void TFieldLayoutForm::PlacePreviewField(const QString& FieldName, const QString& FindType, double Slot,
                                         const QString& Caption) {
    // Updates FPlacement as well as returning the result, so the ApplyEditor calls below already
    // see the new places.
    const TPlaceResult result = PlaceFieldEditor(FPlacement, FPreview, FieldName, FindType, Slot, Caption);
    if (result.Editor.isEmpty())
        return;
    // The placement may have moved the field's other editor too, so its control is brought in line
    // as well.
    for (const TStepField& field : FPreview.Fields)
        if (field.FieldName == FieldName && !field.Twin.isEmpty())
            ApplyEditor(field.Twin);
    ApplyEditor(result.Editor);
    // Label 0 means there is no button to caption; SlotButton(0) would index out of range and
    // throw.
    if (result.Label == 0)
        return;
    if (auto* editor = dynamic_cast<TControl*>(FindComponent(result.Editor)))
        editor->Widget()->raise();
    SlotButton(result.Label)->SetCaption(Caption);
}

void TFieldLayoutForm::SpeedButtonClick(TObject* Sender) {
    RunSlotDialog(static_cast<int>(dynamic_cast<TComponent*>(Sender)->Tag()));
}

// CreateSlotDialog must be set, since calling an empty function throws. The dialog is released
// through Free on every way out. Its fields are filled from the slot's input before it is shown,
// and the caption, field name and find type are read back after mrOk.
void TFieldLayoutForm::RunSlotDialog(int Slot) {
    const auto freeForm = [](TForm* form) { form->Free(); };
    std::unique_ptr<TSelectFieldForm, decltype(freeForm)> dialog(CreateSlotDialog(), freeForm);
    const TSlotInput input = ReadSlotInput(FKind, Slot, FReadRows, LayoutLoaded);
    const TFixedSlot* fixed = FKind.FixedSlot(Slot);
    dialog->SlotFieldName = input.Entry.FieldName;
    dialog->SlotCaption = input.Entry.Caption;
    dialog->SlotFieldType = input.Entry.FieldType;
    dialog->SlotFieldWidth = input.Entry.FieldWidth;
    dialog->SlotDisplayWidth = input.Entry.DisplayWidth;
    dialog->SlotFindType = input.Entry.FindType;
    // A fixed slot may store another number than its button's: with StoredSlot 30, button 25 would
    // pass "30"; with StoredSlot 0 it passes "25".
    dialog->SlotNumber = QString::number(fixed ? fixed->SlotNumber() : Slot);
    dialog->CheckBox1->SetChecked(input.SortKey);
    ForceWindowFocus(dialog.get());
    if (dialog->ShowModal() == mrOk) {
        SlotButton(Slot)->SetCaption(dialog->SlotCaption);
        // A fixed slot only gets its new caption; its editor stays where it is.
        if (!fixed)
            PlacePreviewField(dialog->SlotFieldName, dialog->SlotFindType, Slot, dialog->SlotCaption);
        // A table that was empty when shown: later clicks read the rows written since, so a slot
        // confirmed twice keeps one row.
        if (!FReadRows)
            FReadRows = SqlNumber(QStringLiteral("SELECT COUNT(*) FROM %1").arg(FKind.TableName)) > 0;
    }
    // Set after every dialog, cancelled ones included, so opening a slot is enough to make the
    // owner reopen its query.
    LayoutChanged = true;
}

void TFieldLayoutForm::Button_CloseClick(TObject*) {
    Close();
}

// Takes over Designer and frees it on every path, exceptions included. LayoutQuery has to be
// assigned before ShowModal, because the show event reads the rows. Without a change the query is
// not reopened and stays at its end, where loading left it.
bool RunFieldLayoutDesigner(TFieldLayoutForm* Designer, TDataSet* LayoutQuery) {
    const auto freeForm = [](TForm* form) { form->Free(); };
    std::unique_ptr<TFieldLayoutForm, decltype(freeForm)> designer(Designer, freeForm);
    designer->LayoutQuery = LayoutQuery;
    designer->ShowModal();
    // Read before the form is freed. The form goes first because it holds a pointer to the query
    // that is closed and reopened next.
    const bool changed = designer->LayoutChanged;
    designer.reset();
    if (changed) {
        LayoutQuery->Close();
        LayoutQuery->Open();
    }
    return changed;
}

bool RunGridLayoutDesigner(TFieldLayoutForm* Designer, TDataSet* LayoutQuery, TKVNDBGrid* Grid) {
    if (!RunFieldLayoutDesigner(Designer, LayoutQuery))
        return false;
    // Grid may be null; the result still reports the change.
    if (Grid)
        Grid->ClearAllLayouts();
    return true;
}

#include "FieldLayoutFormUnit.h"

#include <cmath>
#include <memory>

#include "DataSetUnit.h"
#include "FieldLayoutTableUnit.h"
#include "KVChildUnit.h"
#include "MoneyFunUnit.h"
#include "SelectFieldFormUnit.h"

namespace {
constexpr int HiddenTop = 1000;
constexpr int SlotEditorWidth = 135;
constexpr int NoteTop = 110;
constexpr int EditorLeft[4] = {63, 264, 466, 668};
constexpr int ButtonLeft[4] = {0, 196, 398, 600};

int SlotRow(int slot) { return (slot - 1) / 4; }
int SlotColumn(int slot) { return (slot - 1) % 4; }
int SlotTop(int slot) { return 10 + 20 * SlotRow(slot); }

QString PlainName(const QString& field) { return QStringLiteral("DBEdit_") + field; }
QString ButtonName(const QString& field) { return QStringLiteral("DBComboEdit_") + field; }

// A stored slot number; anything but a whole number is no slot.
int SlotOf(const QString& text) {
    const double value = MoneyTextToFloat(text);
    return value == std::floor(value) && std::abs(value) <= SlotCount ? static_cast<int>(value) : 0;
}
}  // namespace

TFieldLayoutForm::TFieldLayoutForm(TComponent* AOwner, const TFieldLayoutKind& Kind, const QString& Name,
                                   const TFieldLayoutFormLook& Look)
    : TForm(AOwner), FKind(Kind) {
    SetName(Name);
    SetCaption(Look.Caption);
    SetBorderStyle(TFormBorderStyle::bsSingle);
    SetPosition(TPosition::poScreenCenter);
    QFont font(SimplifiedFontName);
    font.setPixelSize(13);
    SetFont(font);
    SetClientSize(809, Look.ClientHeight);

    Panel1 = Add<TPanel>(this, "Panel1", this);   Panel1->SetAlign(alTop); Panel1->SetHeight(Look.UpperHeight);
    Panel2 = Add<TPanel>(this, "Panel2", this);   Panel2->SetAlign(alClient);
    Button_Close = Add<TButton>(this, "Button_Close", Panel2); Button_Close->SetBounds(367, 22, 75, 25);
    Button_Close->SetCaption(QStringLiteral("关闭"));
    Button_Close->SetModalResult(mrCancel);
    for (int slot = 1; slot <= SlotCount; ++slot) {
        auto* button = Add<TSpeedButton>(this, QStringLiteral("SpeedButton%1").arg(slot), Panel1);
        const int column = slot == NoteSlot ? 0 : SlotColumn(slot);
        button->SetBounds(ButtonLeft[column], slot == NoteSlot ? NoteTop : SlotTop(slot), column == 0 ? 65 : 70, 20);
        button->SetCaption(UndefinedSlotText);
        button->SetTag(slot);
        button->Widget()->setCursor(Qt::PointingHandCursor);
        button->OnClick = Bind(&TFieldLayoutForm::SpeedButtonClick);
        FSlotButtons.push_back(button);
    }
    Label10 = nullptr;
    if (!Look.Hint.isEmpty()) {
        Label10 = Add<TLabel>(this, "Label10", Panel1);
        Label10->SetLeft(156);
        Label10->SetTop(136);
        Label10->SetCaption(Look.Hint);
        Label10->SetFontColor(clRed);
    }
    CreatePreviewEditors();

    OnShow = Bind(&TFieldLayoutForm::FormShow);
    Button_Close->OnClick = Bind(&TFieldLayoutForm::Button_CloseClick);
}

void TFieldLayoutForm::CreatePreviewEditors() {
    for (const TPoolField& field : FKind.Pool) {
        if (field.HasPreview(pkPlain)) {
            auto* edit = Add<TKVDBEdit>(this, PlainName(field.FieldName), Panel1);
            edit->SetBounds(EditorLeft[0], HiddenTop, SlotEditorWidth, 20);
        }
        const bool date = field.HasPreview(pkDate);
        if (field.HasPreview(pkButton) || date) {
            auto* edit = Add<TKVDBComboEdit>(this, ButtonName(field.FieldName), Panel1);
            edit->SetBounds(EditorLeft[0], HiddenTop, SlotEditorWidth, 20);
            if (date)
                edit->SetEditType(etDate);
            edit->SetEnabled(false);
        }
    }
}

TKVDBEdit* TFieldLayoutForm::PlainPreview(const QString& FieldName) const {
    return dynamic_cast<TKVDBEdit*>(FindComponent(PlainName(FieldName)));
}

TKVDBComboEdit* TFieldLayoutForm::ButtonPreview(const QString& FieldName) const {
    return dynamic_cast<TKVDBComboEdit*>(FindComponent(ButtonName(FieldName)));
}

void TFieldLayoutForm::FormShow(TObject*) {
    LoadLayoutPreview();
}

void TFieldLayoutForm::LoadLayoutPreview() {
    if (!LayoutQuery || LayoutQuery->IsEmpty())
        return;
    LayoutQuery->First();
    HasLayoutRows = true;
    for (const TFixedSlot& fixed : FKind.FixedSlots)
        if (!fixed.LoadCaption.isEmpty())
            PlacePreviewField(fixed.BuiltIn.FieldName, fixed.BuiltIn.FindType, fixed.Slot, fixed.LoadCaption);
    for (; !LayoutQuery->Eof(); LayoutQuery->Next())
        PlacePreviewField(LayoutQuery->FieldByName(QStringLiteral("FIELD_NAME"))->AsString(),
                          LayoutQuery->FieldByName(QStringLiteral("FIELD_FIND_TYPE"))->AsString(),
                          SlotOf(LayoutQuery->FieldByName(QStringLiteral("FIELD_ORDER"))->AsString()),
                          LayoutQuery->FieldByName(QStringLiteral("FIELD_DISPLAY_NAME"))->AsString());
}

void TFieldLayoutForm::PlacePreviewField(const QString& FieldName, const QString& FindType, int Slot,
                                         const QString& Caption) {
    const TPoolField* field = FKind.FindPoolField(FieldName);
    const TPreviewKind kind = field ? field->PreviewFor(FindType) : pkNone;
    if (kind == pkNone)
        return;
    TControl* editor = kind == pkPlain ? static_cast<TControl*>(PlainPreview(FieldName)) : ButtonPreview(FieldName);
    const bool note = FieldName == FKind.NoteField;
    if (field->HasBothEditors() && (!note || FKind.NoteHidesOther)) {
        TControl* other = kind == pkPlain ? static_cast<TControl*>(ButtonPreview(FieldName)) : PlainPreview(FieldName);
        other->SetTop(HiddenTop);
    }
    if (note) {
        if (Slot != NoteSlot && !FKind.NoteAnySlot)
            return;
        PlaceEditor(editor, NoteSlot, EditorLeft[0], NoteTop,
                    kind == pkPlain ? FKind.NotePlainWidth : FKind.NoteButtonWidth);
        SlotButton(NoteSlot)->SetCaption(Caption);
        return;
    }
    if (Slot < 1 || Slot >= NoteSlot)
        return;
    PlaceEditor(editor, Slot, EditorLeft[SlotColumn(Slot)], SlotTop(Slot), SlotEditorWidth);
    SlotButton(Slot)->SetCaption(Caption);
}

void TFieldLayoutForm::PlaceEditor(TControl* Editor, int TabOrder, int Left, int Top, int Width) {
    Editor->SetTabOrder(TabOrder);
    Editor->SetBounds(Left, Top, Width, Editor->Height());
    Editor->Widget()->raise();
}

void TFieldLayoutForm::SpeedButtonClick(TObject* Sender) {
    RunSlotDialog(static_cast<int>(dynamic_cast<TComponent*>(Sender)->Tag()));
}

void TFieldLayoutForm::RunSlotDialog(int Slot) {
    const auto freeForm = [](TForm* form) { form->Free(); };
    std::unique_ptr<TSelectFieldForm, decltype(freeForm)> dialog(CreateSlotDialog(), freeForm);
    const TSlotInput input = ReadSlotInput(FKind, Slot, HasLayoutRows);
    dialog->SlotFieldName = input.Entry.FieldName;
    dialog->SlotCaption = input.Entry.Caption;
    dialog->SlotFieldType = input.Entry.FieldType;
    dialog->SlotFieldWidth = input.Entry.FieldWidth;
    dialog->SlotDisplayWidth = input.Entry.DisplayWidth;
    dialog->SlotFindType = input.Entry.FindType;
    dialog->SlotNumber = QString::number(Slot);
    dialog->CheckBox1->SetChecked(input.SortKey);
    if (dialog->ShowModal() == mrOk) {
        SlotButton(Slot)->SetCaption(dialog->SlotCaption);
        if (!FKind.FixedSlot(Slot))
            PlacePreviewField(dialog->SlotFieldName, dialog->SlotFindType, Slot, dialog->SlotCaption);
    }
    LayoutChanged = true;
}

void TFieldLayoutForm::Button_CloseClick(TObject*) {
    Close();
}

bool RunFieldLayoutDesigner(TFieldLayoutForm* Designer, TDataSet* LayoutQuery) {
    const auto freeForm = [](TForm* form) { form->Free(); };
    std::unique_ptr<TFieldLayoutForm, decltype(freeForm)> designer(Designer, freeForm);
    designer->LayoutQuery = LayoutQuery;
    designer->ShowModal();
    const bool changed = designer->LayoutChanged;
    designer.reset();
    if (changed) {
        LayoutQuery->Close();
        LayoutQuery->Open();
    }
    return changed;
}

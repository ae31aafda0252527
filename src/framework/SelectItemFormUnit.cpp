#include "SelectItemFormUnit.h"

#include "DialogControlsUnit.h"
#include "KVFunUnit.h"
#include "ModalDialogUnit.h"

void PrepareRadioChoice(TRadioGroup* Group) {
    switch (Group->Items().Count()) {
    case 2:
        Group->SetHeight(89);
        break;
    case 3:
        Group->SetHeight(113);
        break;
    case 4:
        Group->SetHeight(129);
        break;
    default:
        break;
    }
    if (Group->Items().Count() > 0 && Group->ItemIndex() < 0)
        Group->SetItemIndex(0);
    if (Group->ItemIndex() >= 0)
        Group->Buttons(Group->ItemIndex())->setFocus();
    else
        Group->SetFocus();
}

bool AcceptRadioChoice(TRadioGroup* Group, int& Chosen) {
    if (Group->ItemIndex() < 0) {
        ShowWarning(QStringLiteral("必须选择一个选项"));
        Group->SetFocus();
        return false;
    }
    Chosen = Group->ItemIndex() + 1;
    return true;
}

void PlaceRadioButtons(TForm* Form, TRadioGroup* Group, const std::vector<TButton*>& Buttons) {
    const int width = 75, gap = 12;
    const int total = static_cast<int>(Buttons.size()) * width + (static_cast<int>(Buttons.size()) - 1) * gap;
    int left = (Form->ClientWidth() - total) / 2;
    const int top = qMax(Group->Top() + Group->Height() + 8, Form->ClientHeight() - 33);
    for (TButton* b : Buttons) {
        b->SetBounds(left, top, width, 25);
        left += width + gap;
    }
    if (top + 33 > Form->ClientHeight())
        Form->SetClientSize(Form->ClientWidth(), top + 33);
}

TSelectItemForm::TSelectItemForm(TComponent* AOwner) : TForm(AOwner) {
    InitDialog(this, "SelectItemForm", QStringLiteral("打印选择窗口"), 265, 162);
    RadioGroup = Add<TRadioGroup>(this, "RadioGroup", this);
    RadioGroup->SetBounds(8, 8, 249, 113);
    Button_ok = Add<TButton>(this, "Button_ok", this);
    Button_ok->SetCaption(QStringLiteral("确定"));
    Button_ok->SetDefault(true);
    Button_ok->SetCancel(true);
    OnShow = Bind(&TSelectItemForm::FormShow);
    Button_ok->OnClick = Bind(&TSelectItemForm::Button_okClick);
}

void TSelectItemForm::FormShow(TObject*) {
    PrepareRadioChoice(RadioGroup);
    PlaceRadioButtons(this, RadioGroup, {Button_ok});
}

void TSelectItemForm::Button_okClick(TObject*) {
    if (AcceptRadioChoice(RadioGroup, ChosenItem))
        SetModalResult(mrOk);
}

int ExecuteChoice(TSelectItemForm* Form) {
    int result = 0;
    ExecuteDialog(Form, [&] { result = Form->ChosenItem; });
    return result;
}

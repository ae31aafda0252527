#include "SelectPhoneFormUnit.h"

#include "KVFunUnit.h"

TSelectPhoneForm::TSelectPhoneForm(TComponent* AOwner) : TForm(AOwner) {
    SetName(QStringLiteral("SelectPhoneForm"));
    SetCaption(QStringLiteral("电话号码输入窗口"));
    SetBorderStyle(TFormBorderStyle::bsDialog);
    SetPosition(TPosition::poScreenCenter);
    SetClientSize(300, 90);
    Label1 = AddDialogLabel(this, "Label1", QStringLiteral("电话号码"), 12, 19);
    PhoneEdit = AddInputBox(this, "PhoneEdit", etPhone, 28, 72, 15, 213);
    Button_ok = AddDialogButton(this, "Button_ok", QStringLiteral("确定"), 66, 54);
    Button_ok->SetCancel(true);
    Button_Close = AddDialogButton(this, "Button_Close", QStringLiteral("关闭"), 158, 54);
    Button_Close->SetModalResult(mrCancel);
    OnShow = MakeHandler(this, &TSelectPhoneForm::FormShow);
    Button_ok->OnClick = MakeHandler(this, &TSelectPhoneForm::Button_okClick);
}

void TSelectPhoneForm::FormShow(TObject*) {
    ForceWindowFocus(this);
    SetEditColours(PhoneEdit, PhoneEdit);
    PhoneEdit->SetFocus();
}

void TSelectPhoneForm::Button_okClick(TObject*) {
    if (PhoneEdit->Text().trimmed().isEmpty()) {
        Refuse(PhoneEdit, QStringLiteral("必须输入要查找的电话号码"));
        return;
    }
    SetModalResult(mrOk);
}

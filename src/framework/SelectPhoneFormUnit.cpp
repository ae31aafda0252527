#include "SelectPhoneFormUnit.h"

#include "KVFunUnit.h"

TSelectPhoneForm::TSelectPhoneForm(TComponent* AOwner) : TForm(AOwner) {
    InitDialog(this, "SelectPhoneForm", QStringLiteral("电话号码输入窗口"), 300, 90);
    Label1 = AddDialogLabel(this, "Label1", QStringLiteral("电话号码"), 12, 19);
    PhoneEdit = AddInputBox(this, "PhoneEdit", etPhone, 28, 72, 15, 213);
    AddOkAndClose(this, Button_ok, Button_Close, QStringLiteral("确定"), QStringLiteral("关闭"), 66, 158, 54);
    OnShow = Bind(&TSelectPhoneForm::FormShow);
    Button_ok->OnClick = Bind(&TSelectPhoneForm::Button_okClick);
}

void TSelectPhoneForm::FormShow(TObject*) {
    ForceWindowFocus(this);
    SetEditColours(PhoneEdit, PhoneEdit);
    PhoneEdit->SetFocus();
}

void TSelectPhoneForm::Button_okClick(TObject*) {
    AcceptFilled(this, PhoneEdit, PhoneEdit->Text(), QStringLiteral("必须输入要查找的电话号码"));
}

#pragma once
// TSelectPhoneForm: "电话号码输入窗口", the phone number to look for.

#include "DialogControlsUnit.h"

class TSelectPhoneForm : public TForm {
public:
    explicit TSelectPhoneForm(TComponent* AOwner);

    TLabel* Label1;
    TKVEdit* PhoneEdit;  // at most 28 characters
    TButton* Button_ok;  // also Esc
    TButton* Button_Close;

    void FormShow(TObject* Sender);
    void Button_okClick(TObject* Sender);
};

#pragma once
// TLogonForm: "用户登陆窗口", the modal logon at start. A user id or a user name and the password;
// three wrong answers are allowed, the fourth ends the dialog without OK.

#include "ButtonsUnit.h"
#include "ExtCtrlsUnit.h"
#include "FormsUnit.h"
#include "KVEditUnit.h"

class TLogonForm : public TForm {
public:
    explicit TLogonForm(TComponent* AOwner);

    TImage* Image1;
    TLabel* LongNameLabel;
    TLabel* LongPasswordLabel;
    TKVComboBox* UserIDBox;
    TKVEdit* PasswordEdit;
    TBitBtn* ButtonOK;
    TBitBtn* ButtonCancel;

    void FormCreate(TObject* Sender);
    void FormShow(TObject* Sender);
    void FormKeyDown(TObject* Sender, WORD& Key, TShiftState Shift);
    void UserIDBoxKeyDown(TObject* Sender, WORD& Key, TShiftState Shift);
    void ButtonOKClick(TObject* Sender);
    void ButtonCancelClick(TObject* Sender);

    int WrongAnswers() const { return FWrongAnswers; }

private:
    int FWrongAnswers = 0;
};

#include "LogonFormUnit.h"

#include "KVBaseFormUnit.h"
#include "KVFunUnit.h"
#include "SharedState.h"
#include "UserTableUnit.h"

TLogonForm::TLogonForm(TComponent* AOwner) : TForm(AOwner) {
    SetName(QStringLiteral("LogonForm"));
    SetCaption(QStringLiteral("用户登陆窗口"));
    SetBorderStyle(TFormBorderStyle::bsDialog);
    SetPosition(TPosition::poScreenCenter);
    SetKeyPreview(true);
    QFont face = font();
    face.setFamily(QStringLiteral("宋体"));
    face.setPixelSize(12);
    setFont(face);
    SetClientSize(330, 130);
    Image1 = Add<TImage>(this, "Image1", this);                         Image1->SetBounds(12, 14, 48, 48);
    LongNameLabel = Add<TLabel>(this, "LongNameLabel", this);           LongNameLabel->SetBounds(74, 20, 60, 16);
    UserIDBox = Add<TKVComboBox>(this, "UserIDBox", this);              UserIDBox->SetBounds(140, 16, 172, 21);
    LongPasswordLabel = Add<TLabel>(this, "LongPasswordLabel", this);   LongPasswordLabel->SetBounds(74, 52, 60, 16);
    PasswordEdit = Add<TKVEdit>(this, "PasswordEdit", this);            PasswordEdit->SetBounds(140, 48, 172, 21);
    ButtonOK = Add<TBitBtn>(this, "ButtonOK", this);                    ButtonOK->SetBounds(88, 92, 84, 26);
    ButtonCancel = Add<TBitBtn>(this, "ButtonCancel", this);            ButtonCancel->SetBounds(196, 92, 84, 26);
    UserIDBox->SetStyle(TComboBoxStyle::csDropDown);
    PasswordEdit->SetPasswordChar(QLatin1Char('*'));
    ButtonOK->SetCaption(QStringLiteral("确定[F3]"));
    ButtonCancel->SetCaption(QStringLiteral("取消[F4]"));
    ButtonCancel->SetCancel(true);
    ButtonCancel->SetModalResult(mrCancel);
    OnCreate = MakeHandler(this, &TLogonForm::FormCreate);
    OnShow = MakeHandler(this, &TLogonForm::FormShow);
    OnKeyDown = MakeHandler(this, &TLogonForm::FormKeyDown);
    UserIDBox->OnKeyDown = MakeHandler(this, &TLogonForm::UserIDBoxKeyDown);
    PasswordEdit->OnKeyDown = MakeHandler(this, &TLogonForm::UserIDBoxKeyDown);
    ButtonOK->OnClick = MakeHandler(this, &TLogonForm::ButtonOKClick);
    ButtonCancel->OnClick = MakeHandler(this, &TLogonForm::ButtonCancelClick);
}

void TLogonForm::FormCreate(TObject*) {
    for (auto* look : {static_cast<TKVFocusLook*>(UserIDBox), static_cast<TKVFocusLook*>(PasswordEdit)}) {
        look->SetSavedColor(DefaultEditColor);
        look->SetColorOnFocus(DefaultFocusColor);
    }
    UserIDBox->SetColor(DefaultEditColor);
    PasswordEdit->SetColor(DefaultEditColor);
    LongNameLabel->SetCaption(QStringLiteral("用户名称"));
    LongPasswordLabel->SetCaption(QStringLiteral("用户口令"));
    UserIDBox->Items().Assign(TStrings(ActiveUserNames()));
    UserIDBox->SetText(QString());
}

void TLogonForm::FormShow(TObject*) { UserIDBox->SetFocus(); }

void TLogonForm::FormKeyDown(TObject* Sender, WORD& Key, TShiftState) {
    if (Key == VK::F3)
        ClickIfReady(ButtonOK, Sender);
    else if (Key == VK::F4)
        ClickIfReady(ButtonCancel, Sender);
}

void TLogonForm::UserIDBoxKeyDown(TObject*, WORD& Key, TShiftState) {
    if (Key == VK::Return)
        SelectNext(true);
}

void TLogonForm::ButtonOKClick(TObject*) {
    TLogonUser user;
    if (FindLogonUser(UserIDBox->Text(), PasswordEdit->Text(), user)) {
        LogOn(user);
        SetModalResult(mrOk);
        return;
    }
    if (FWrongAnswers < 3) {
        ++FWrongAnswers;
        ShowWarning(QStringLiteral("错误的用户编号或错误的口令"));
        UserIDBox->SetFocus();
        return;
    }
    ShowWarning(QStringLiteral("您可能是非法的用户,不能登陆系统"));
    SetModalResult(mrCancel);
}

void TLogonForm::ButtonCancelClick(TObject*) { SetModalResult(mrCancel); }

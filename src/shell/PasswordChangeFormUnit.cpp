/*
 * Checks a password change in a plain function and wraps it in a small window for the logged-on
 * user. The function returns a message, the box at fault and a changed flag, and the window only
 * shows and acts on that result. Keyboard and mouse lead to the same two click handlers: F3 or
 * Enter on the OK button confirms, F4 closes.
 */
#include "PasswordChangeFormUnit.h"

#include "KVFunUnit.h"
#include "SharedState.h"
#include "UserTableUnit.h"

// The checks stop at the first failure, so SetUserPassword is reached only with a verified old
// password and two non-blank entries that agree. The entries are compared trimmed: "abc " and
// "abc" count as equal.
TPasswordChangeResult ChangeUserPassword(const QString& UserID, const QString& OldPassword,
                                         const QString& NewPassword, const QString& Confirmation) {
    if (OldPassword.trimmed().isEmpty())
        return {QStringLiteral("必须输入老口令"), 0};
    if (!CheckUserPassword(UserID, OldPassword))
        return {QStringLiteral("错误的老口令"), 0};
    if (NewPassword.trimmed().isEmpty())
        return {QStringLiteral("必须输入新口令"), 1};
    // The text is the same as for a blank new password; only the box index differs, so the focus
    // lands on the confirmation.
    if (Confirmation.trimmed().isEmpty())
        return {QStringLiteral("必须输入新口令"), 2};
    if (NewPassword.trimmed() != Confirmation.trimmed())
        return {QStringLiteral("新口令与确认的新口令不一致"), 1};
    if (!SetUserPassword(UserID, NewPassword))
        return {QStringLiteral("口令改变过程发生错误"), 1};
    // The one result with Changed set; every refusal above leaves it at its default, false.
    return {QStringLiteral("口令改变成功"), -1, true};
}

TPasswordChangeForm::TPasswordChangeForm(TComponent* AOwner) : TKVBaseForm(AOwner) {
    SetName(QStringLiteral("PasswordChangeForm"));
    SetCaption(QStringLiteral("用户口令修改窗口"));
    SetFormStyle(TFormStyle::fsStayOnTop);
    // The boxes and buttons move the focus themselves; Enter on OK clicks it.
    KVChild->EnterMove = false;
    SetClientSize(300, 150);
    Label3 = Add<TLabel>(this, "Label3", this);              Label3->SetBounds(24, 20, 72, 16);
    KVEdit3 = Add<TKVEdit>(this, "KVEdit3", this);           KVEdit3->SetBounds(104, 16, 170, 21);
    Label1 = Add<TLabel>(this, "Label1", this);              Label1->SetBounds(24, 48, 72, 16);
    KVEdit1 = Add<TKVEdit>(this, "KVEdit1", this);           KVEdit1->SetBounds(104, 44, 170, 21);
    Label2 = Add<TLabel>(this, "Label2", this);              Label2->SetBounds(24, 76, 72, 16);
    KVEdit2 = Add<TKVEdit>(this, "KVEdit2", this);           KVEdit2->SetBounds(104, 72, 170, 21);
    Button_ok = Add<TButton>(this, "Button_ok", this);       Button_ok->SetBounds(60, 110, 84, 26);
    Button_Close = Add<TButton>(this, "Button_Close", this); Button_Close->SetBounds(160, 110, 84, 26);
    Label3->SetCaption(QStringLiteral("老口令"));
    Label1->SetCaption(QStringLiteral("新口令"));
    Label2->SetCaption(QStringLiteral("确认新口令"));
    // The limit of 10 characters holds in the boxes only; ChangeUserPassword does not check a
    // length itself.
    for (TKVEdit* box : {KVEdit3, KVEdit1, KVEdit2}) {
        box->SetMaxLength(10);
        box->SetPasswordChar(QLatin1Char('*'));
        box->OnKeyDown = Bind(&TPasswordChangeForm::KVEdit1KeyDown);
    }
    Button_ok->SetCaption(QStringLiteral("确定[F3]"));
    Button_Close->SetCaption(QStringLiteral("关闭[F4]"));
    // Shares the boxes' handler, so Enter here moves the focus on instead of clicking the button.
    Button_Close->OnKeyDown = Bind(&TPasswordChangeForm::KVEdit1KeyDown);
    Button_ok->OnKeyDown = Bind(&TPasswordChangeForm::Button_okKeyDown);
    Button_ok->OnClick = Bind(&TPasswordChangeForm::Button_okClick);
    Button_Close->OnClick = Bind(&TPasswordChangeForm::Button_CloseClick);
    OnKeyDown = Bind(&TPasswordChangeForm::FormKeyDown);
}

void TPasswordChangeForm::FormShow(TObject* Sender) {
    TKVBaseForm::FormShow(Sender);
    for (TKVEdit* box : {KVEdit3, KVEdit1, KVEdit2}) {
        box->SetColorOnFocus(DefaultFocusColor);
        box->SetColor(DefaultEditColor);
    }
    // Starts at the old password, the first value ChangeUserPassword checks.
    KVEdit3->SetFocus();
}

void TPasswordChangeForm::FormKeyDown(TObject* Sender, WORD& Key, TShiftState) {
    if (Key == VK::F3)
        ClickIfReady(Button_ok, Sender);
    else if (Key == VK::F4)
        ClickIfReady(Button_Close, Sender);
}

void TPasswordChangeForm::KVEdit1KeyDown(TObject*, WORD& Key, TShiftState) {
    if (Key == VK::Return)
        SelectNext(true);
}

void TPasswordChangeForm::Button_okKeyDown(TObject* Sender, WORD& Key, TShiftState) {
    if (Key == VK::Return)
        ClickIfReady(Button_ok, Sender);
}

void TPasswordChangeForm::Button_okClick(TObject*) {
    const TPasswordChangeResult result =
        ChangeUserPassword(CurrentUserID, KVEdit3->Text(), KVEdit1->Text(), KVEdit2->Text());
    ShowWarning(result.Text);
    if (result.Changed) {
        KVEdit1->Clear();
        KVEdit2->Clear();
        Close();
        return;
    }
    // The order must match the Field numbers, not the control names: 0 is KVEdit3, 1 is KVEdit1, 2
    // is KVEdit2. Two differing new passwords give Field 1, so KVEdit1 gets the focus. The test
    // for -1 has to come before the array is indexed.
    TKVEdit* const boxes[] = {KVEdit3, KVEdit1, KVEdit2};
    if (result.Field >= 0 && boxes[result.Field]->CanFocus())
        boxes[result.Field]->SetFocus();
}

void TPasswordChangeForm::Button_CloseClick(TObject*) {
    KVEdit1->Clear();
    KVEdit2->Clear();
    Close();
}

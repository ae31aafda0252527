#pragma once
// TPasswordChangeForm: "用户口令修改窗口", where the logged-on user changes his or her own password.
// The rule is a plain function for callers and tests without the window.

#include "KVBaseFormUnit.h"
#include "KVEditUnit.h"

// The outcome of a password change: the message to show, the box to focus (0 old, 1 new,
// 2 confirmation; -1 none) and whether the stored password was changed.
struct TPasswordChangeResult {
    QString Text;
    int Field = -1;
    bool Changed = false;
};
// Checks the old password of UserID and stores the new one (all three trimmed).
TPasswordChangeResult ChangeUserPassword(const QString& UserID, const QString& OldPassword,
                                         const QString& NewPassword, const QString& Confirmation);

class TPasswordChangeForm : public TKVBaseForm {
public:
    explicit TPasswordChangeForm(TComponent* AOwner);

    TLabel* Label3;
    TLabel* Label1;
    TLabel* Label2;
    TKVEdit* KVEdit3;  // the current password
    TKVEdit* KVEdit1;  // the new password
    TKVEdit* KVEdit2;  // the new password again
    TButton* Button_ok;
    TButton* Button_Close;

    void FormShow(TObject* Sender) override;
    virtual void FormKeyDown(TObject* Sender, WORD& Key, TShiftState Shift);
    virtual void KVEdit1KeyDown(TObject* Sender, WORD& Key, TShiftState Shift);
    virtual void Button_okKeyDown(TObject* Sender, WORD& Key, TShiftState Shift);
    virtual void Button_okClick(TObject* Sender);
    virtual void Button_CloseClick(TObject* Sender);
};

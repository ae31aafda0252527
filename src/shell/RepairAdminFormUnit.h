#pragma once
// TRepairAdminForm: "系统管理员确认", asked before a damaged database is repaired at start: the
// repair is an administrator's command, and the logon cannot run yet. Nothing is written: a
// password still stored as plain text stays as it is until the logon.

#include "DialogControlsUnit.h"

// Whether the trimmed Key is the id or the name of an active administrator whose stored password
// matches the trimmed Password. Database errors propagate.
bool IsAdministratorPassword(const QString& Key, const QString& Password);

class TRepairAdminForm : public TForm {
public:
    explicit TRepairAdminForm(TComponent* AOwner);

    TLabel* Label1;
    TKVEdit* UserIDEdit;
    TLabel* Label2;
    TKVEdit* PasswordEdit;
    TButton* Button_ok;  // "确定", also Esc
    TButton* Button_Close;

    void FormCreate(TObject* Sender);
    void Button_okClick(TObject* Sender);
    void Button_CloseClick(TObject* Sender);
};

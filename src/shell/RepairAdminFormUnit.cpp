/*
 * Asks for an administrator's name and password before a database repair. The dialog ends with
 * mrOk only when the entries match an active administrator in SYS_USER_TABLE; a wrong entry keeps
 * it open for another try.
 */
#include "RepairAdminFormUnit.h"

#include "KVFunUnit.h"
#include "PasswordDigestUnit.h"
#include "QueryUnit.h"
#include "SharedState.h"

// Key may be a user ID or a user name, so several rows can match, for instance when one user's
// name equals another's ID. Each row's password is tried, and one match is enough. No matching row
// gives false.
bool IsAdministratorPassword(const QString& Key, const QString& Password) {
    TQuery q;
    q.SetDatabaseName(MainDatabaseName);
    q.SQL().SetText(QStringLiteral("SELECT USE_PASSWORD FROM SYS_USER_TABLE WHERE (USE_ID = :KEY OR USE_NAME = :KEY) "
                                   "AND SYS_USER = :ADMIN AND STOP_RIGHT = :ACTIVE"));
    // One assignment serves both places where :KEY appears. Password is not trimmed here because
    // PasswordMatches does that.
    q.ParamByName(QStringLiteral("KEY"))->SetAsString(Key.trimmed());
    q.ParamByName(QStringLiteral("ADMIN"))->SetAsString(QStringLiteral("是"));
    q.ParamByName(QStringLiteral("ACTIVE"))->SetAsString(QStringLiteral("有效"));
    q.Open();
    for (q.First(); !q.Eof(); q.Next())
        if (PasswordMatches(q.Fields(0)->AsString(), Password))
            return true;
    return false;
}

TRepairAdminForm::TRepairAdminForm(TComponent* AOwner) : TForm(AOwner) {
    InitDialog(this, "RepairAdminForm", QStringLiteral("系统管理员确认"), 280, 130);
    Label1 = AddDialogLabel(this, "Label1", QStringLiteral("用户名称"), 24, 23);
    UserIDEdit = AddInputBox(this, "UserIDEdit", etString, 20, 90, 19, 160);
    Label2 = AddDialogLabel(this, "Label2", QStringLiteral("用户口令"), 24, 55);
    PasswordEdit = AddInputBox(this, "PasswordEdit", etString, 20, 90, 51, 160);
    PasswordEdit->SetPasswordChar(QLatin1Char('*'));
    AddOkAndClose(this, Button_ok, Button_Close, QStringLiteral("确定"), QStringLiteral("取消"), 56, 148, 92);
    OnCreate = MakeHandler(this, &TRepairAdminForm::FormCreate);
    Button_ok->OnClick = MakeHandler(this, &TRepairAdminForm::Button_okClick);
    Button_Close->OnClick = MakeHandler(this, &TRepairAdminForm::Button_CloseClick);
}

void TRepairAdminForm::FormCreate(TObject*) {
    SetEditColours(UserIDEdit, UserIDEdit);
    SetEditColours(PasswordEdit, PasswordEdit);
}

// A refusal clears the password but keeps the name, and sets no modal result.
void TRepairAdminForm::Button_okClick(TObject*) {
    if (!IsAdministratorPassword(UserIDEdit->Text(), PasswordEdit->Text())) {
        PasswordEdit->SetText(QString());
        Refuse(UserIDEdit, QStringLiteral("只有系统管理员才能修复数据库文件,请输入系统管理员的用户名称和口令"));
        return;
    }
    SetModalResult(mrOk);
}

// The caller can tell this from a confirmed administrator by mrCancel.
void TRepairAdminForm::Button_CloseClick(TObject*) {
    SetModalResult(mrCancel);
}

#include "UserTableUnit.h"

#include <exception>

#include "DatabaseUnit.h"
#include "KVFunUnit.h"
#include "PasswordDigestUnit.h"
#include "QueryUnit.h"
#include "RegistrySettingsUnit.h"
#include "SharedState.h"

namespace {

const QString Yes = QStringLiteral("是");
const QString Active = QStringLiteral("有效");

// The stored password of a user row; nothing when no row has the id.
bool StoredPassword(const QString& UserID, QString& Stored) {
    auto q = OpenParamQuery(QStringLiteral("SELECT USE_PASSWORD FROM SYS_USER_TABLE WHERE USE_ID = :USE_ID"),
                            {{QStringLiteral("USE_ID"), UserID}});
    if (q->IsEmpty())
        return false;
    Stored = q->Fields(0)->AsString();
    return true;
}

}  // namespace

int CountAdministrators() {
    return static_cast<int>(SqlNumber(QStringLiteral("SELECT  Count(USE_ID) from SYS_USER_TABLE WHERE  SYS_USER ='是'")));
}

QStringList ActiveUserNames() {
    QStringList names;
    auto q = OpenSqlQuery(MainDatabaseName, QStringLiteral("SELECT  USE_NAME from SYS_USER_TABLE WHERE STOP_RIGHT ='有效'"));
    for (q->First(); !q->Eof(); q->Next())
        names << q->Fields(0)->AsString();
    return names;
}

bool FindLogonUser(const QString& Key, const QString& Password, TLogonUser& User) {
    auto q = OpenParamQuery(QStringLiteral("SELECT USE_ID, USE_NAME, USE_PASSWORD, SYS_USER FROM SYS_USER_TABLE "
                                           "WHERE (USE_ID = :KEY OR USE_NAME = :KEY) AND STOP_RIGHT = :ACTIVE"),
                            {{QStringLiteral("KEY"), Key.trimmed()}, {QStringLiteral("ACTIVE"), Active}});
    for (q->First(); !q->Eof(); q->Next()) {
        const QString stored = q->FieldByName(QStringLiteral("USE_PASSWORD"))->AsString();
        if (!PasswordMatches(stored, Password))
            continue;
        User.ID = q->FieldByName(QStringLiteral("USE_ID"))->AsString();
        User.Name = q->FieldByName(QStringLiteral("USE_NAME"))->AsString();
        User.IsAdmin = q->FieldByName(QStringLiteral("SYS_USER"))->AsString() == Yes;
        if (!IsPasswordDigest(stored)) {
            q->Close();
            // The logon stands even when the stored form cannot be replaced now.
            SetUserPassword(User.ID, Password);
        }
        return true;
    }
    return false;
}

bool CheckUserPassword(const QString& UserID, const QString& Password) {
    QString stored;
    return StoredPassword(UserID, stored) && PasswordMatches(stored, Password);
}

bool SetUserPassword(const QString& UserID, const QString& Password) {
    try {
        int changed = 0;
        WriteLeavingNoJournal(MainDatabaseName, [&] {
            changed = ExecParamSql(QStringLiteral("UPDATE SYS_USER_TABLE SET USE_PASSWORD = :USE_PASSWORD WHERE USE_ID = :USE_ID"),
                                   {{QStringLiteral("USE_PASSWORD"), PasswordDigest(Password)},
                                    {QStringLiteral("USE_ID"), UserID}});
        });
        return changed == 1;
    } catch (const std::exception&) {
        return false;
    }
}

bool ReplaceAdministrator(const TLogonUser& Row, const QString& Password) {
    try {
        const QString digest = PasswordDigest(Password);
        ExecParamSql(QStringLiteral("DELETE FROM SYS_USER_TABLE WHERE USE_ID = :USE_ID;"
                                    "INSERT INTO SYS_USER_TABLE (USE_PASSWORD, USE_ID, USE_NAME, SYS_USER, STOP_RIGHT, "
                                    "CREATE_NAME, CREATE_DATE) VALUES (:USE_PASSWORD, :USE_ID, :USE_NAME, :SYS_USER, "
                                    ":STOP_RIGHT, :USE_NAME, :CREATE_DATE)"),
                     {{QStringLiteral("USE_ID"), Row.ID},
                      {QStringLiteral("USE_PASSWORD"), digest},
                      {QStringLiteral("USE_NAME"), Row.Name},
                      {QStringLiteral("SYS_USER"), Row.IsAdmin ? Yes : QStringLiteral("否")},
                      {QStringLiteral("STOP_RIGHT"), Active},
                      {QStringLiteral("CREATE_DATE"), CurrentDateText}});
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void LogOn(const TLogonUser& User) {
    CurrentUserName = User.Name;
    CurrentUserID = User.ID;
    CurrentUserIsAdmin = User.IsAdmin;
    ReadSettingString(QStringLiteral("KVCheageImes"), CurrentImeName);
}

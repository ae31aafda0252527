#pragma once
// The rows of SYS_USER_TABLE as the logon, the enrolment and the password change read and write
// them. Ids, names and passwords travel as statement parameters; passwords are stored and compared
// through PasswordDigestUnit only.

#include <QString>
#include <QStringList>

#include "KVFunUnit.h"

// The user a logon found.
struct TLogonUser {
    QString ID;
    QString Name;
    bool IsAdmin = false;
};

// The number of administrators (SYS_USER '是').
int CountAdministrators();
// USE_NAME of the active users, in the table's order.
QStringList ActiveUserNames();
// The first active user whose id or name is the trimmed Key and whose stored password matches the
// trimmed Password. A password found stored as plain text is replaced by its digest. Database
// errors of the lookup propagate.
bool FindLogonUser(const QString& Key, const QString& Password, TLogonUser& User);
// Whether the trimmed Password matches the stored one of UserID (False without such a row).
bool CheckUserPassword(const QString& UserID, const QString& Password);
// Stores the digest of the trimmed Password for UserID; False when the statement failed or no row
// has that id.
bool SetUserPassword(const QString& UserID, const QString& Password);
// Replaces the row of Row.ID by an active administrator with the password's digest, created by
// the user itself today (CurrentDateText); one transaction. False when it failed.
bool ReplaceAdministrator(const TLogonUser& Row, const QString& Password);

// The logged-on user's globals: id, name, administrator flag and the input method of the registry.
void LogOn(const TLogonUser& User);

/*
 * Makes and checks password digests, still accepts values stored as plain text, and wraps password
 * writes so that the journal is emptied. The digest prefix decides which comparison applies.
 */
#include "PasswordDigestUnit.h"

#include <sodium.h>

#include <stdexcept>

#include "DatabaseUnit.h"
#include "QueryUnit.h"

namespace {

const QString DigestPrefix = QStringLiteral("$argon2id$");

// The static result makes sodium_init run once; after a failure each later call raises too. It
// returns 1 when the library is already initialised, hence the test for >= 0.
void InitSodium() {
    static const bool ready = sodium_init() >= 0;
    if (!ready)
        throw std::runtime_error("libsodium cannot be initialised");
}

}  // namespace

// Each call draws a new salt, so the same password gives a different text every time. Compare
// through PasswordMatches, never by equality of digests.
QString PasswordDigest(const QString& Password) {
    InitSodium();
    const QByteArray text = Password.trimmed().toUtf8();
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, text.constData(), static_cast<unsigned long long>(text.size()),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw std::runtime_error("the password digest cannot be made");
    return QString::fromLatin1(out);
}

// The prefix has 10 characters, so a digest needs at least 31; a shorter text with that prefix is
// still compared as plain text.
bool IsPasswordDigest(const QString& Stored) {
    return Stored.startsWith(DigestPrefix) && Stored.size() > DigestPrefix.size() + 20;
}

bool PasswordMatches(const QString& Stored, const QString& Password) {
    const QString password = Password.trimmed();
    if (!IsPasswordDigest(Stored))
        return Stored.trimmed() == password;
    InitSodium();
    const QByteArray digest = Stored.toLatin1();
    const QByteArray text = password.toUtf8();
    return crypto_pwhash_str_verify(digest.constData(), text.constData(),
                                    static_cast<unsigned long long>(text.size())) == 0;
}

void WriteLeavingNoJournal(const QString& DatabaseName, const std::function<void()>& Write) {
    TDatabase* database = TDatabase::Find(DatabaseName);
    if (!database) {
        Write();
        return;
    }
    // A journal over the limit is cut to it at each commit: 0 empties it.
    QString limit;
    {
        TQuery q;
        q.SetDatabaseName(DatabaseName);
        q.SQL().SetText(QStringLiteral("PRAGMA journal_size_limit"));
        q.Open();
        limit = q.IsEmpty() ? QStringLiteral("-1") : q.Fields(0)->AsString();
    }
    database->Execute(QStringLiteral("PRAGMA journal_size_limit=0"));
    // Restoring in a destructor covers a Write that raises as well. Exceptions are swallowed
    // because one leaving a destructor would end the program.
    struct TRestore {
        TDatabase* Database;
        QString Limit;
        ~TRestore() {
            try {
                if (Database->Connected())
                    Database->Execute(QStringLiteral("PRAGMA journal_size_limit=%1").arg(Limit.toLongLong()));
            } catch (...) {
            }
        }
    } restore{database, limit};
    // Write has to commit before it returns, since the old limit comes back right afterwards.
    Write();
}

#include "PasswordDigestUnit.h"

#include <sodium.h>

#include <stdexcept>

namespace {

const QString DigestPrefix = QStringLiteral("$argon2id$");

void InitSodium() {
    static const bool ready = sodium_init() >= 0;
    if (!ready)
        throw std::runtime_error("libsodium cannot be initialised");
}

}  // namespace

QString PasswordDigest(const QString& Password) {
    InitSodium();
    const QByteArray text = Password.trimmed().toUtf8();
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, text.constData(), static_cast<unsigned long long>(text.size()),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw std::runtime_error("the password digest cannot be made");
    return QString::fromLatin1(out);
}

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

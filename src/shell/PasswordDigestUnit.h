#pragma once
// The stored form of users' passwords: an Argon2id digest with its own salt and limits
// (libsodium's crypto_pwhash_str at the interactive limits) of the trimmed password. The logon, the
// enrolment, the users window and the password change all store and compare through this unit.

#include <QString>
#include <functional>

// The digest of the trimmed password, at most PasswordDigestMaxLength characters. Raises
// std::runtime_error when the digest cannot be made (out of memory).
QString PasswordDigest(const QString& Password);
// True when Stored is a digest of this scheme (any other text is a password kept as plain text).
bool IsPasswordDigest(const QString& Stored);
// True when the trimmed Password matches Stored: verified against a digest, compared as text
// with a plain-text value (a database written before digests).
bool PasswordMatches(const QString& Stored, const QString& Password);

constexpr int PasswordDigestMaxLength = 127;

// Runs Write, a write that replaces a stored password, so that the rollback journal keeps no copy
// of the pages it changed: the exclusive lock keeps the journal file between transactions, and
// its page images would still show the password replaced.
void WriteLeavingNoJournal(const QString& DatabaseName, const std::function<void()>& Write);

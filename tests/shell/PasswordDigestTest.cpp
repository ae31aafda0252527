/*
 * Checks that new passwords become salted digests and that stored values in plain text can still
 * be matched.
 */
#include <gtest/gtest.h>

#include "PasswordDigestUnit.h"

// Blanks around a password count neither when the digest is made nor when it is compared, so two
// digests of the same trimmed password differ in text but accept the same entry.
TEST(PasswordDigest, IsSaltedOneWayAndMatchesTheTrimmedPassword) {
    const QString first = PasswordDigest(QStringLiteral(" abc'1 "));
    const QString second = PasswordDigest(QStringLiteral("abc'1"));
    EXPECT_TRUE(IsPasswordDigest(first));
    EXPECT_LE(first.size(), PasswordDigestMaxLength);
    EXPECT_FALSE(first.contains(QStringLiteral("abc")));
    EXPECT_NE(first, second);  // each digest has its own salt
    EXPECT_TRUE(PasswordMatches(first, QStringLiteral("abc'1")));
    EXPECT_TRUE(PasswordMatches(second, QStringLiteral("  abc'1\t")));
    EXPECT_FALSE(PasswordMatches(first, QStringLiteral("abc'2")));
    EXPECT_FALSE(PasswordMatches(first, QString()));
}

TEST(PasswordDigest, PlainTextValuesAreComparedAsText) {
    struct Case {
        const char* Stored;
        const char* Typed;
        bool Matches;
    };
    // The typed side is trimmed here too, and an empty stored value matches an empty entry. The
    // bare prefix $argon2id$ is not a digest, so it is compared as ordinary text.
    const Case cases[] = {
        {"123", "123", true},  {"123", " 123 ", true}, {"123", "1234", false},
        {"", "", true},        {"", "x", false},       {"$argon2id$", "$argon2id$", true},
    };
    for (const Case& c : cases) {
        const QString stored = QString::fromUtf8(c.Stored);
        EXPECT_FALSE(IsPasswordDigest(stored)) << c.Stored;
        EXPECT_EQ(PasswordMatches(stored, QString::fromUtf8(c.Typed)), c.Matches) << c.Stored << " / " << c.Typed;
    }
}

/*
 * Holds the byte-level UTF-8 helpers to the behaviour of QString, which serves as the reference.
 * Chosen edge cases and random byte strings go through ExpectAsQString, and a last test walks
 * every Unicode character through NextUtf8Char and TrimmedUtf8.
 */
#include <gtest/gtest.h>

#include <QString>
#include <random>

#include "Utf8TextUnit.h"

namespace {
// What the conversions through a QString make of the bytes.
bool KeptByQString(const QByteArray& bytes) {
    // Validity alone is not enough: fromUtf8 drops a leading byte order mark, so "\xEF\xBB\xBF"
    // followed by abc is valid but comes back three bytes shorter and does not count as kept.
    return bytes.isValidUtf8() && QString::fromUtf8(bytes).toUtf8() == bytes;
}

void ExpectAsQString(const QByteArray& bytes) {
    ASSERT_EQ(IsPlainUtf8(bytes), KeptByQString(bytes)) << bytes.toHex().toStdString();
    if (IsPlainUtf8(bytes)) {
        EXPECT_EQ(TrimmedUtf8(bytes).toByteArray(), QString::fromUtf8(bytes).trimmed().toUtf8()) << bytes.toHex().toStdString();
    }
}
}  // namespace

TEST(Utf8Text, PlainAndTrimmedAsAQStringGivesThem) {
    // Some literals are split after an escape because \x takes every hex digit that follows:
    // "\x1Fa" would be one escape, not two characters.
    const char* cases[] = {
        "", "abc", " a b ", "\t\n\v\f\r x \r", "\x1F" "a" "\x1F", "青岚", "\xE3\x80\x80客户\xE3\x80\x80", "\xC2\xA0x\xC2\xA0",
        "\xC2\x85x", "x\xE2\x80\xA8", "\xE2\x80\x8B" "x", "\xEF\xBB\xBF" "abc", "a\xEF\xBB\xBF", " \xEF\xBB\xBF",
        "\xEF\xBF\xBE", "\xF4\x8F\xBF\xBF", "\xF0\x9F\x98\x80", "\xED\xA0\x80", "\xC0\x80", "\xC1\xBF", "\xE0\x9F\xBF",
        "\xF0\x8F\xBF\xBF", "\xF4\x90\x80\x80", "\xF5\x80\x80\x80", "\x80", "a\xC3", "\xE4\xB8", "\xC3\x28", "\xFF",
    };
    for (const char* c : cases)
        ExpectAsQString(QByteArray(c));
    // The length is given because the constructor would otherwise stop at the zero byte.
    ExpectAsQString(QByteArray("a\0b", 3));

    // Random bytes, mostly ASCII, lead and continuation bytes and blanks, so that many are valid.
    const auto randomByte = [](unsigned v) {
        switch (v % 5) {
        case 0: return (v >> 8) % 0x80;
        case 1: return 0x80 + (v >> 8) % 0x40;
        case 2: return 0xC0 + (v >> 8) % 0x40;
        case 3: return 0x20u;
        default: return (v >> 8) % 0x100;
        }
    };
    // A fixed seed gives the same byte strings on every run, so a failure can be repeated.
    std::mt19937 random(65);
    for (int i = 0; i < 200000; ++i) {
        QByteArray bytes;
        for (int n = 1 + static_cast<int>(random() % 7); n > 0; --n)
            bytes.append(static_cast<char>(randomByte(random())));
        ExpectAsQString(bytes);
        // An ASSERT inside the helper leaves only the helper; this ends the loop at the first
        // mismatch.
        if (HasFatalFailure())
            return;
    }
}

TEST(Utf8Text, EveryCharacterTrimsAsInAQString) {
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        // Surrogates are not characters and have no valid UTF-8 form.
        if (c >= 0xD800 && c <= 0xDFFF)
            continue;
        const auto units = QChar::fromUcs4(c);
        const QByteArray bytes = QStringView(units).toUtf8();
        qsizetype at = 0;
        char32_t read = 0;
        ASSERT_TRUE(NextUtf8Char(bytes, at, read) && read == c && at == bytes.size()) << std::hex << static_cast<quint32>(c);
        ASSERT_EQ(TrimmedUtf8(bytes).isEmpty(), QChar::isSpace(c)) << std::hex << static_cast<quint32>(c);
    }
}

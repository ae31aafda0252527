/*
 * Checks the conversion between Unicode text and GBK bytes in both directions, and that the
 * separately computed byte length agrees with what the converter really produces.
 */
#include <gtest/gtest.h>

#include <utility>

#include "GbkTextUnit.h"

TEST(GbkText, ConvertsBothWays) {
    struct Case {
        QString Text;
        QByteArray Bytes;
    };
    const Case cases[] = {
        {"", ""},
        {"abc", "abc"},
        {"送水", "\xCB\xCD\xCB\xAE"},
        {"A区-3号", "A\xC7\xF8-3\xBA\xC5"},
        {QStringLiteral("€"), "\x80"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToGbk(c.Text), c.Bytes) << c.Text.toStdString();
        // The starting text differs from all cases, so the empty case also proves that a
        // successful conversion overwrites the result.
        QString back = "unchanged";
        ASSERT_TRUE(FromGbk(c.Bytes, back)) << c.Text.toStdString();
        EXPECT_EQ(back, c.Text);
        EXPECT_EQ(GbkByteLength(c.Text), c.Bytes.size());
    }
}

TEST(GbkText, UnknownCharactersAndBadBytes) {
    // The character is two UTF-16 units, yet must give one "?" and not two.
    EXPECT_EQ(ToGbk(QString::fromUcs4(U"a\U0001F600b")), QByteArray("a?b")) << "no GBK code: one \"?\"";
    QString text = "kept";
    EXPECT_FALSE(FromGbk(QByteArray("\xCB", 1), text)) << "a lead byte without its trail byte";
    EXPECT_FALSE(FromGbk(QByteArray("\xFF\xFF"), text));
    EXPECT_EQ(text, "kept");
}

TEST(GbkText, LengthsOfTheCountedRangesMatchTheConverter) {
    for (const auto& [first, last] : {std::pair<char16_t, char16_t>{0x4E00, 0x9FA5}, {0xFF01, 0xFF5E}})
        for (char16_t u = first; u <= last; ++u) {
            // The ASCII letter makes the text mixed: a two-byte character must give 1 + 2 = 3.
            const QString text = QStringLiteral("a") + QChar(u);
            ASSERT_EQ(GbkByteLength(text), ToGbk(text).size()) << int(u);
        }
}

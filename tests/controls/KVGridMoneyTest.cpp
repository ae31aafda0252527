/*
 * Checks the arithmetic behind money columns and grid footers: splitting an amount into digit
 * boxes, rounding a footer by its column's rule, and adding decimal values without binary error.
 * Most tests run a table of inputs through one function. The sums are compared for exact equality
 * on purpose, since a tolerance would hide the very error the exact sum has to avoid. The last
 * test uses the text route of the sum as the reference for its number route.
 */
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <limits>
#include <random>

#include "KVGridMoneyUnit.h"
#include "MoneyFunUnit.h"

TEST(MoneyBoxesTest, DigitsBoxesAndRules) {
    // Starts as true so that the first call shows a positive amount clearing the flag. The digits
    // are the amount in hundredths, 1234.5 becoming "123450", and the sign travels only through
    // this argument.
    bool negative = true;
    EXPECT_EQ(MoneyDigitText(1234.5, negative), QStringLiteral("123450"));
    EXPECT_FALSE(negative);
    EXPECT_EQ(MoneyDigitText(-12, negative), QStringLiteral("1200"));
    EXPECT_TRUE(negative);
    EXPECT_EQ(FooterMoneyDigitText(QStringLiteral("￥-3.5"), negative), QStringLiteral("350"));
    EXPECT_TRUE(negative);
    EXPECT_EQ(FooterMoneyDigitText(QString(), negative), QString());

    // 1234.5: box 3 holds the units, so the red rule falls between "4" and "5"; box 6 holds "1".
    const QString digits = QStringLiteral("123450");
    // Boxes count from the right, beginning with 1. In "123450" box 1 holds "0", box 2 "5" and box
    // 3 "4"; box 7 lies beyond the six digits and is blank.
    EXPECT_EQ(MoneyBoxDigit(digits, 3), QLatin1Char('4'));
    EXPECT_EQ(MoneyBoxDigit(digits, 2), QLatin1Char('5'));
    EXPECT_EQ(MoneyBoxDigit(digits, 6), QLatin1Char('1'));
    EXPECT_EQ(MoneyBoxDigit(digits, 7), QLatin1Char(' '));
    EXPECT_EQ(MoneyRuleColor(3), clRed);
    for (int box : {1, 6, 9, 12, 15, 18}) EXPECT_EQ(MoneyRuleColor(box), clGreen) << box;
    for (int box : {2, 4, 5, 7, 8, 10, 11}) EXPECT_EQ(MoneyRuleColor(box), clGrayText) << box;

    // With enough width the larger of length and digits wins: 220 gives 11 boxes for a length of 6
    // and 14 for a length of 14. A narrower column cuts the number, down to none at a width of 5.
    struct {
        int length, digits, width, boxes;
    } counts[] = {{6, 11, 110, 10}, {6, 11, 220, 11}, {14, 11, 220, 14}, {3, 11, 5, 0}, {3, 11, 16, 1}};
    for (const auto& c : counts)
        EXPECT_EQ(MoneyBoxCount(c.length, c.digits, c.width), c.boxes) << c.length << " " << c.width;
}

TEST(FooterRoundingTest, NumericFootersFollowTheColumnsRule) {
    auto entry = [](const QString& decimals, const QString& rule, const QString& type = "N") {
        TFieldsData e;
        e.Decimals = decimals;
        e.RoundRule = rule;
        e.DataType = type;
        return e;
    };
    // The two rules part at a final 5: "12.345" becomes "12.35" with half up and "12.34" with the
    // other. Trailing zeros go, so "12.50" shows as "12.5". Without decimals, with a type other
    // than "N" or with text that is no number, the footer stays as it is.
    struct {
        QString text;
        TFieldsData entry;
        QString shown;
    } cases[] = {
        {"12.345", entry("2", RoundHalfUpRule), "12.35"},
        {"12.345", entry("2", RoundSixUpRule), "12.34"},
        {"12.50", entry("2", RoundHalfUpRule), "12.5"},
        {"3", entry("2", RoundHalfUpRule), "3"},
        {"12.345", entry("", RoundHalfUpRule), "12.345"},
        {"12.345", entry("2", RoundHalfUpRule, "C"), "12.345"},
        {"合计", entry("2", RoundHalfUpRule), "合计"},
    };
    for (const auto& c : cases) EXPECT_EQ(RoundedFooterText(c.text, &c.entry), c.shown) << c.text.toStdString();
    EXPECT_EQ(RoundedFooterText(QStringLiteral("1.5"), nullptr), QStringLiteral("1.5"));
}

TEST(ExactSumTest, DecimalAmountsAddUpExactly) {
    // Adding 0.1 ten times in plain doubles gives 0.9999999999999999, so this equality holds only
    // if the sum is kept in decimal.
    TExactSum tenths;
    for (int i = 0; i < 10; ++i) tenths.AddCell(TCellValue::OfFloat(0.1).View());
    EXPECT_EQ(tenths.Value(), 1.0);

    TExactSum mixed;
    for (double v : {0.1, 0.2, 0.3}) mixed.AddCell(TCellValue::OfFloat(v).View());
    EXPECT_EQ(mixed.Value(), 0.6);

    TExactSum three;
    three.AddCell(TCellValue::OfFloat(1.005).View());
    three.AddCell(TCellValue::OfInt(2).View());
    EXPECT_EQ(three.Value(), 3.005);
    EXPECT_EQ(three.Decimals(), 3);

    // The currency sign and the thousands comma are skipped, and "abc" and the empty text add
    // nothing. "0.123456789" has nine decimals and is rounded to 0.12345679, which is also why
    // Decimals stops at 8.
    TExactSum texts;
    for (const char* t : {"￥1,234.50", "abc", "", "-0.25", "1e-3", "0.123456789"})
        texts.AddText(QString::fromUtf8(t));
    EXPECT_EQ(texts.Value(), 1234.25 + 0.001 + 0.12345679);
    EXPECT_EQ(texts.Decimals(), 8);

    TExactSum nulls;
    nulls.AddCell(TCellView());
    EXPECT_EQ(nulls.Value(), 0.0);

    TExactSum large;
    large.AddCell(TCellValue::OfFloat(1e300).View());
    large.AddCell(TCellValue::OfFloat(0.5).View());
    EXPECT_EQ(large.Value(), 1e300);
}

// Values below the sum's 8 decimals add 0 however small; a value that is no finite number adds 0
// like a text that is no number. Each case is added after 2.5.
TEST(ExactSumTest, TinyAndNonFiniteValuesAddWhatTheirRoundingGives) {
    // The smallest step is 0.00000001. 6e-9 is more than half of it and rounds up to a full step,
    // and -5e-9 is exactly half and rounds away from zero, so 2.5 becomes 2.49999999.
    struct {
        const char* name;
        TCellValue cell;
        double sum;
    } cases[] = {
        {"1e-200", TCellValue::OfFloat(1e-200), 2.5},
        {"1e-136", TCellValue::OfFloat(1e-136), 2.5},
        {"-1e-300", TCellValue::OfFloat(-1e-300), 2.5},
        {"denormal", TCellValue::OfFloat(5e-324), 2.5},
        {"6e-9 rounds up", TCellValue::OfFloat(6e-9), 2.50000001},
        {"-5e-9 rounds away", TCellValue::OfFloat(-5e-9), 2.49999999},
        {"text 1e-200", TCellValue::OfText("1e-200"), 2.5},
        {"text of 200 zeros", TCellValue::OfText("0." + QString(200, '0') + "1"), 2.5},
        {"text 1e-99999999999", TCellValue::OfText("1e-99999999999"), 2.5},
        {"text 1e400", TCellValue::OfText("1e400"), 2.5},
        {"text -1e400", TCellValue::OfText("-1e400"), 2.5},
        {"text 1e99999999999", TCellValue::OfText("1e99999999999"), 2.5},
        {"text inf", TCellValue::OfText("inf"), 2.5},
        {"text nan", TCellValue::OfText("nan"), 2.5},
        {"infinity", TCellValue::OfFloat(std::numeric_limits<double>::infinity()), 2.5},
        {"-infinity", TCellValue::OfFloat(-std::numeric_limits<double>::infinity()), 2.5},
        {"nan", TCellValue::OfFloat(std::numeric_limits<double>::quiet_NaN()), 2.5},
        {"text 1e300", TCellValue::OfText("1e300"), 1e300},
        {"text +1e40", TCellValue::OfText("+1e40"), 1e40},
        {"1e35", TCellValue::OfFloat(1e35), 1e35},
        {"integer", TCellValue::OfInt(-3), -0.5},
    };
    for (const auto& c : cases) {
        TExactSum sum;
        sum.AddCell(TCellValue::OfFloat(2.5).View());
        sum.AddCell(c.cell.View());
        EXPECT_EQ(sum.Value(), c.sum) << c.name;
    }
}

// A stored number adds its 15-significant-digit decimal, exactly as its text would.
TEST(ExactSumTest, StoredNumbersAddAsTheirFifteenDigitTexts) {
    // A fixed seed repeats the same values on each run, so a failure can be reproduced.
    std::mt19937_64 random(20240501);
    std::vector<double> values;
    for (int i = 0; i < 20000; ++i) {
        // The remainder is made signed before the subtraction; in unsigned arithmetic it would
        // wrap instead of going negative. Divided by 100 it is an amount with two decimals.
        const double cents = static_cast<double>(static_cast<qint64>(random() % 2000000000) - 1000000000);
        values.push_back(cents / 100);
        values.push_back(cents / 1000 + cents / 7);
        // The neighbouring double a hair nearer to zero, which must still add as the amount it
        // prints as at 15 digits.
        values.push_back(std::nextafter(cents / 100, 0.0));
        const double magnitude = std::pow(10.0, std::uniform_real_distribution<double>(-11, 31)(random));
        values.push_back(random() % 2 ? magnitude : -magnitude);
        // Arbitrary bit patterns also bring in infinities, NaNs and denormals, which the other
        // generators do not produce.
        values.push_back(std::bit_cast<double>(random()));
    }
    for (double v : {1e-8, 1e29, 9.999999999999999, 99999999999999.95, 0.1 + 0.2, 1.0 / 3, 5e-9, 1e15, 1e22, 1e23})
        values.push_back(v);
    for (double v : values) {
        TExactSum fromNumber, fromText;
        fromNumber.AddFloat(v);
        char text[40];
        // Writes no terminating zero, so the returned end pointer is needed to take the text's
        // length.
        const auto end = std::to_chars(text, text + sizeof text, v, std::chars_format::general, 15).ptr;
        fromText.AddText(QString::fromLatin1(text, end - text));
        const double expected = std::isfinite(v) ? fromText.Value() : 0.0;
        ASSERT_EQ(fromNumber.Value(), expected) << std::string(text, end);
        if (std::isfinite(v)) {
            ASSERT_EQ(fromNumber.Decimals(), fromText.Decimals()) << std::string(text, end);
        }
    }
}

#include <gtest/gtest.h>

#include "KVGridMoneyUnit.h"
#include "MoneyFunUnit.h"

TEST(MoneyBoxesTest, DigitsBoxesAndRules) {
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
    EXPECT_EQ(MoneyBoxDigit(digits, 3), QLatin1Char('4'));
    EXPECT_EQ(MoneyBoxDigit(digits, 2), QLatin1Char('5'));
    EXPECT_EQ(MoneyBoxDigit(digits, 6), QLatin1Char('1'));
    EXPECT_EQ(MoneyBoxDigit(digits, 7), QLatin1Char(' '));
    EXPECT_EQ(MoneyRuleColor(3), clRed);
    for (int box : {1, 6, 9, 12, 15, 18}) EXPECT_EQ(MoneyRuleColor(box), clGreen) << box;
    for (int box : {2, 4, 5, 7, 8, 10, 11}) EXPECT_EQ(MoneyRuleColor(box), clGrayText) << box;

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

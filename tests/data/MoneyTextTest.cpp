#include <gtest/gtest.h>

#include "MoneyFunUnit.h"

namespace {

struct TextCase {
    const char* text;
    double value;
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.text; }

class MoneyTextToFloatTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(MoneyTextToFloatTest, ConvertsOrGivesZero) {
    const TextCase& c = GetParam();
    EXPECT_DOUBLE_EQ(MoneyTextToFloat(QString::fromUtf8(c.text)), c.value) << c.text;
    EXPECT_DOUBLE_EQ(ParseMoneyValue(QString::fromUtf8(c.text)), c.value) << c.text;
}

INSTANTIATE_TEST_SUITE_P(Texts, MoneyTextToFloatTest,
                         ::testing::Values(TextCase{"￥4,567.50", 4567.5}, TextCase{"  12  ", 12}, TextCase{"abc", 0},
                                           TextCase{"", 0}, TextCase{"-3.25", -3.25},
                                           TextCase{"1,234,567.8", 1234567.8}, TextCase{"前缀￥ 8", 8},
                                           TextCase{"￥", 0}, TextCase{"12abc", 0}, TextCase{"nan", 0},
                                           TextCase{"inf", 0}, TextCase{"1e3", 1000},
                                           // a minus next to the yuan sign is the sign
                                           TextCase{"-￥5", -5}, TextCase{" - ￥5", -5}, TextCase{"￥-5", -5},
                                           TextCase{"-￥1,234.5", -1234.5}));

struct RoundCase {
    int decimals;
    const char* rule;
    double value;
    const char* result;
};

void PrintTo(const RoundCase& c, std::ostream* os) { *os << c.decimals << " " << c.rule << " " << c.value; }

class RoundByRuleTest : public ::testing::TestWithParam<RoundCase> {};

TEST_P(RoundByRuleTest, RoundsAsTheRuleSays) {
    const RoundCase& c = GetParam();
    QString result = QStringLiteral("junk");
    RoundByRule(c.decimals, QString::fromUtf8(c.rule), result, c.value);
    EXPECT_EQ(result, QString::fromUtf8(c.result)) << c.decimals << " " << c.rule << " " << c.value;
}

INSTANTIATE_TEST_SUITE_P(
    Rules, RoundByRuleTest,
    ::testing::Values(RoundCase{2, "四舍五入", 2.6751, "2.68"}, RoundCase{2, "四舍五入", 2.6749, "2.67"},
                      RoundCase{2, "五舍六入", 2.675, "2.67"}, RoundCase{2, "五舍六入", 2.676, "2.68"},
                      RoundCase{0, "三舍四入", 2.4, "3"}, RoundCase{0, "三舍四入", 2.3, "2"},
                      RoundCase{1, "二舍三入", 0.12, "0.1"}, RoundCase{1, "二舍三入", 0.13, "0.2"},
                      RoundCase{7, "一舍二入", 1.00000012, "1.0000002"},
                      RoundCase{7, "一舍二入", 1.00000011, "1.0000001"},
                      // out-of-range decimals round to whole numbers; unknown rules round half away from zero
                      RoundCase{12, "四舍五入", 2.5, "3"}, RoundCase{-1, "四舍五入", 7.49, "7"},
                      RoundCase{2, "七舍八入", 1.005001, "1.01"}, RoundCase{2, "", 12.5, "12.50"},
                      RoundCase{0, "四舍五入", -2.5, "-3"}, RoundCase{2, "四舍五入", -0.001, "0.00"},
                      // a negative value rounds as its magnitude under the four other rules
                      RoundCase{2, "五舍六入", -1.234, "-1.23"}, RoundCase{2, "五舍六入", -1.236, "-1.24"},
                      RoundCase{0, "三舍四入", -2.4, "-3"}, RoundCase{2, "五舍六入", 0, "0.00"},
                      RoundCase{2, "五舍六入", 2.670, "2.67"}, RoundCase{2, "一舍二入", 9.999, "10.00"},
                      // ordinary amounts whose binary value lies just below the half round up
                      RoundCase{1, "四舍五入", 1.15, "1.2"}, RoundCase{1, "四舍五入", 3 * 0.95, "2.9"},
                      RoundCase{2, "四舍五入", 2.675, "2.68"}, RoundCase{2, "四舍五入", 1.005, "1.01"},
                      RoundCase{2, "四舍五入", 0.285, "0.29"},
                      // values past the precision of a double keep their 15 significant digits
                      RoundCase{2, "四舍五入", 123456789012.345, "123456789012.35"},
                      RoundCase{3, "四舍五入", 1e20, "100000000000000000000.000"},
                      RoundCase{2, "四舍五入", 0.1 + 0.2, "0.30"}));

TEST(FixedTextTest, FifteenDigitsThenHalfAwayFromZero) {
    EXPECT_EQ(FixedText(4567.89, 2), "4567.89");
    EXPECT_EQ(FixedText(0.5, 0), "1");
    EXPECT_EQ(FixedText(-0.5, 0), "-1");
    EXPECT_EQ(FixedText(0.05, 2), "0.05");
    EXPECT_EQ(FixedText(0.004, 2), "0.00");
    EXPECT_EQ(FixedText(99.995, 2), "100.00");  // stored as 99.99500000000000455
    EXPECT_EQ(FixedText(2.675, 2), "2.68");     // stored as 2.67499999999999982
    EXPECT_EQ(FixedText(-1.005, 2), "-1.01");
    EXPECT_EQ(FixedText(0.1 + 0.7, 1), "0.8");
}

TEST(ShortestFloatTextTest, FifteenSignificantDigits) {
    EXPECT_EQ(ShortestFloatText(12.5), "12.5");
    EXPECT_EQ(ShortestFloatText(0.1 + 0.2), "0.3");
    EXPECT_EQ(ShortestFloatText(-3), "-3");
    EXPECT_EQ(ShortestFloatText(-0.0), "0");
}

}  // namespace

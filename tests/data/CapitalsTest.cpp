/*
 * Checks the writing of money amounts in Chinese capital numerals, from the whole amount down to
 * its digit groups, its fraction and a single digit. Input and expected text are pairs of UTF-8
 * strings, run through parameterized tests or a loop. In most tests the output string starts as
 * "junk", so a function that left it untouched would fail even where the expected text is empty.
 */
#include <gtest/gtest.h>

#include "OtherFunUnit.h"
#include "RecordingPresenter.h"

namespace {

struct CapitalsCase {
    const char* input;
    const char* text;
};

// GoogleTest finds this function through the namespace of its argument, so it has to stay beside
// CapitalsCase. Without it, a failing case would be printed as raw bytes.
void PrintTo(const CapitalsCase& c, std::ostream* os) { *os << c.input; }

class AmountToCapitalsTest : public ::testing::TestWithParam<CapitalsCase> {};

TEST_P(AmountToCapitalsTest, WritesTheAmount) {
    QString text = QStringLiteral("junk");
    AmountToCapitals(QString::fromUtf8(GetParam().input), text);
    EXPECT_EQ(text, QString::fromUtf8(GetParam().text)) << GetParam().input;
}

// 整 closes an amount without hundredths: 0.5 gives 伍角整, but 0.05 gives 零伍分. A minus sign is read
// after leading blanks or the currency sign, and zero gives an empty text with or without it.
// Thousands commas are skipped, and 1,234.567 is rounded to 1234.57, hence 伍角柒分.
INSTANTIATE_TEST_SUITE_P(
    Amounts, AmountToCapitalsTest,
    ::testing::Values(CapitalsCase{"4567.89", "肆仟伍佰陆拾柒元捌角玖分"}, CapitalsCase{"100", "壹佰元整"},
                      CapitalsCase{"0.5", "伍角整"}, CapitalsCase{"10005", "壹万零伍元整"},
                      CapitalsCase{"0.05", "零伍分"}, CapitalsCase{"0", ""}, CapitalsCase{"", ""},
                      CapitalsCase{"-20", "负贰拾元整"}, CapitalsCase{" -20", "负贰拾元整"},
                      CapitalsCase{"￥-1,234.5", "负壹仟贰佰叁拾肆元伍角整"}, CapitalsCase{"-0.5", "负伍角整"},
                      CapitalsCase{"-0", ""},
                      CapitalsCase{"100000000", "壹亿元整"}, CapitalsCase{"100000005", "壹亿零伍元整"},
                      CapitalsCase{"100010000", "壹亿零壹万元整"}, CapitalsCase{"10500", "壹万零伍佰元整"},
                      CapitalsCase{"10501.2", "壹万零伍佰零壹元贰角整"}, CapitalsCase{"1000000.1", "壹佰万元壹角整"},
                      CapitalsCase{"￥1,234.567", "壹仟贰佰叁拾肆元伍角柒分"},
                      CapitalsCase{"999999999999.99", "玖仟玖佰玖拾玖亿玖仟玖佰玖拾玖万玖仟玖佰玖拾玖元玖角玖分"},
                      // skipped ten-thousands before a non-zero group read as one 零
                      CapitalsCase{"9800005000", "玖拾捌亿零伍仟元整"}, CapitalsCase{"100005000", "壹亿零伍仟元整"},
                      CapitalsCase{"100000500", "壹亿零伍佰元整"}, CapitalsCase{"100000000.5", "壹亿元伍角整"}));

TEST(AmountToCapitalsRangeTest, MoreThanTwelveWholeDigitsGiveNothingAfterTheWarning) {
    // Records the message boxes, so the warning's text can be compared. The input has 13 whole
    // digits, one more than the longest amount in the table above.
    RecordingPresenter boxes;
    QString text = QStringLiteral("junk");
    AmountToCapitals(QStringLiteral("1234567890123"), text);
    EXPECT_EQ(text, "");
    EXPECT_EQ(boxes.Texts(), std::vector<QString>{"所处理数据超出范围!"});
}

// A parameter table is bound to a fixture class, so the group rows need a class of their own to
// stay out of the whole-amount test.
class GroupToCapitalsTest : public ::testing::TestWithParam<CapitalsCase> {};

// Leading zeros shrink to a single 零, so 0004 gives 零肆. Without other digits the length decides:
// 00 and 000 give 零, while 0 and 0000 give nothing. Five digits are no group and give an empty
// text.
TEST_P(GroupToCapitalsTest, FollowsTheGroupTable) {
    QString text = QStringLiteral("junk");
    GroupToCapitals(QString::fromUtf8(GetParam().input), text);
    EXPECT_EQ(text, QString::fromUtf8(GetParam().text)) << GetParam().input;
}

// Every shape of a group: 1 stands for the thousands, 2 hundreds, 3 tens, 4 units digit.
INSTANTIATE_TEST_SUITE_P(Groups, GroupToCapitalsTest,
                         ::testing::Values(CapitalsCase{"0", ""}, CapitalsCase{"4", "肆"}, CapitalsCase{"00", "零"},
                                           CapitalsCase{"04", "零肆"}, CapitalsCase{"30", "叁拾"},
                                           CapitalsCase{"34", "叁拾肆"}, CapitalsCase{"000", "零"},
                                           CapitalsCase{"004", "零肆"}, CapitalsCase{"030", "零叁拾"},
                                           CapitalsCase{"034", "零叁拾肆"}, CapitalsCase{"200", "贰佰"},
                                           CapitalsCase{"204", "贰佰零肆"}, CapitalsCase{"230", "贰佰叁拾"},
                                           CapitalsCase{"234", "贰佰叁拾肆"}, CapitalsCase{"0000", ""},
                                           CapitalsCase{"0004", "零肆"}, CapitalsCase{"0030", "零叁拾"},
                                           CapitalsCase{"0034", "零叁拾肆"}, CapitalsCase{"0200", "零贰佰"},
                                           CapitalsCase{"0204", "零贰佰零肆"}, CapitalsCase{"0230", "零贰佰叁拾"},
                                           CapitalsCase{"0234", "零贰佰叁拾肆"}, CapitalsCase{"1000", "壹仟"},
                                           CapitalsCase{"1004", "壹仟零肆"}, CapitalsCase{"1030", "壹仟零叁拾"},
                                           CapitalsCase{"1034", "壹仟零叁拾肆"}, CapitalsCase{"1200", "壹仟贰佰"},
                                           CapitalsCase{"1204", "壹仟贰佰零肆"}, CapitalsCase{"1230", "壹仟贰佰叁拾"},
                                           CapitalsCase{"1234", "壹仟贰佰叁拾肆"}, CapitalsCase{"12345", ""}));

TEST(FractionToCapitalsTest, TenthsAndHundredths) {
    // The input keeps its decimal point. A zero in the tenths is written just when hundredths
    // follow, so .05 gives 零伍分 and .00 nothing.
    const CapitalsCase cases[] = {{".00", ""}, {".05", "零伍分"}, {".50", "伍角"}, {".56", "伍角陆分"}};
    for (const CapitalsCase& c : cases) {
        QString text = QStringLiteral("junk");
        FractionToCapitals(QString::fromUtf8(c.input), text);
        EXPECT_EQ(text, QString::fromUtf8(c.text)) << c.input;
    }
}

TEST(DigitToCapitalTest, DigitsOnly) {
    QString text;
    DigitToCapital(9, text);
    EXPECT_EQ(text, "玖");
    // The string still holds 玖 from the call before, so the empty result shows that a number
    // outside 0 to 9 clears it.
    DigitToCapital(10, text);
    EXPECT_EQ(text, "");
    DigitToCapital(-1, text);
    EXPECT_EQ(text, "");
}

}  // namespace

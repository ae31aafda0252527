#include <gtest/gtest.h>

#include "MoneyFunUnit.h"

TEST(MoneyTextToFloat, SignSeparatorsAndJunk) {
    EXPECT_DOUBLE_EQ(MoneyTextToFloat(QStringLiteral("￥1,234.50")), 1234.5);
    EXPECT_DOUBLE_EQ(MoneyTextToFloat("abc"), 0);
    EXPECT_DOUBLE_EQ(MoneyTextToFloat(""), 0);
}

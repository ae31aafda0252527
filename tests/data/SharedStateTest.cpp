#include <gtest/gtest.h>

#include "SharedState.h"

TEST(SharedState, StartingValues) {
    ResetSharedState();
    EXPECT_EQ(CurrentUserID, QStringLiteral("G001"));
    EXPECT_FALSE(CurrentUserName.isEmpty());
    EXPECT_TRUE(CheckPaidAmount);
    EXPECT_FALSE(CurrentUserIsAdmin);
    EXPECT_EQ(CurrentCompanyName, QStringLiteral("青岚软件有限公司"));
    EXPECT_EQ(ChildShowMode, 90);
    EXPECT_EQ(CurrentSqlType, urStandard);
    EXPECT_EQ(DefaultFocusColor, 0xF8F7C7);
    EXPECT_FALSE(StatusText.isEmpty());
    EXPECT_TRUE(EndproductNameCaption.isEmpty());
}

TEST(SharedState, UnscrambleSubtractsTheKey) {
    EXPECT_EQ(UnscrambleText(2, QByteArray("\x02\x43\x01", 3)), QByteArray("\x00\x41\xff", 3));
}

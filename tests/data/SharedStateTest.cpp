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
    // product and client numbers and names carry their built-in captions until a layout is read
    EXPECT_EQ(EndproductIDCaption, QStringLiteral("产品编号"));
    EXPECT_EQ(EndproductNameCaption, QStringLiteral("产品名称"));
    EXPECT_EQ(ClientIDCaption, QStringLiteral("客户编号"));
    EXPECT_EQ(ClientNameCaption, QStringLiteral("客户名称"));
    EXPECT_TRUE(EndproductUnitCaption.isEmpty());
    EXPECT_TRUE(ProviderTextNoteCaption.isEmpty());
    EXPECT_TRUE(CurrentTime.isEmpty());
}

TEST(SharedState, UnscrambleSubtractsTheKey) {
    EXPECT_EQ(UnscrambleText(2, QByteArray("\x02\x43\x01", 3)), QByteArray("\x00\x41\xff", 3));
}

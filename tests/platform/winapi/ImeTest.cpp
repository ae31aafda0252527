/*
 * Checks that activating an input method by name selects its layout, and that an empty name
 * returns to the default one.
 */
#include <gtest/gtest.h>

#include "ImeUnit.h"

TEST(Ime, NamesActivateTheirLayoutsAndEmptySwitchesOff) {
    SetInstalledImes({"中文 (简体) - 微软拼音", "中文 (简体) - 五笔型"});
    ASSERT_EQ(ScreenImeNames(), (QStringList{"中文 (简体) - 微软拼音", "中文 (简体) - 五笔型"}));
    EXPECT_EQ(GetKeyboardLayout(), DefaultKeyboardLayout);
    ActivateImeName("中文 (简体) - 五笔型");
    EXPECT_EQ(GetKeyboardLayout(), ScreenImes()[1].Layout);
    EXPECT_NE(ScreenImes()[0].Layout, ScreenImes()[1].Layout);
    ActivateImeName("");
    EXPECT_EQ(GetKeyboardLayout(), DefaultKeyboardLayout);
    // Starts from the default layout, which an unknown name leaves active.
    ActivateImeName("unknown");
    EXPECT_EQ(GetKeyboardLayout(), DefaultKeyboardLayout);
}

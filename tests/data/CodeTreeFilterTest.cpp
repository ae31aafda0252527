/*
 * Checks the SQL conditions that pick a subtree of a code tree by comparing the first characters
 * of a code column. A level is three characters wide, so level 2 compares six, and level 0 gives
 * no condition. The same string takes result after result, so a builder that appended would fail.
 */
#include <gtest/gtest.h>

#include "CodeTreeFunUnit.h"

namespace {

TEST(CodeTreeFilterTest, SubtreeConditionByLevel) {
    QString filter = QStringLiteral("old");
    BuildEndproductTypeFilter("001002", 0, "", filter);
    EXPECT_EQ(filter, "");
    BuildEndproductTypeFilter("001002", 2, "", filter);
    EXPECT_EQ(filter, " substr(ENDPRODUCT_TYPE_ID, 1, 6) = '001002'");
    BuildEndproductTypeFilter("001002", 2, "A", filter);
    EXPECT_EQ(filter, " substr(A.ENDPRODUCT_TYPE_ID, 1, 6) = '001002'");
    BuildCompanyFilter("001", 1, "", filter);
    EXPECT_EQ(filter, " substr(COMPANY_ID, 1, 3) = '001'");
    BuildClientRegionFilter("001", 1, "B", filter);
    EXPECT_EQ(filter, " substr(B.CLIENT_REGION_ID, 1, 3) = '001'");
    // The quote is doubled inside the literal, while the compared length still comes from the
    // level: 1 times 3.
    BuildProviderRegionFilter("00'1", 1, "", filter);
    EXPECT_EQ(filter, " substr(PROVIDER_REGION_ID, 1, 3) = '00''1'");
}

TEST(CodeTreeFilterTest, LevelFromTheCodeLength) {
    QString filter = QStringLiteral("old");
    BuildEndproductTypeFilterByCode("", "", filter);
    EXPECT_EQ(filter, "");
    BuildEndproductTypeFilterByCode("001002003", "", filter);
    EXPECT_EQ(filter, " substr(ENDPRODUCT_TYPE_ID, 1, 9) = '001002003'");
    BuildEndproductTypeFilterByCode("0010", "A", filter);
    EXPECT_EQ(filter, " substr(A.ENDPRODUCT_TYPE_ID, 1, 3) = '0010'");
}

}  // namespace

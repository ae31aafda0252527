// Only a year of four ASCII digits names the per-year tables.
#include <gtest/gtest.h>

#include "YearTablesUnit.h"

namespace {

TEST(YearTables, OnlyFourAsciiDigitsNameATable) {
    // Full-width digits are digits in Unicode but not in ASCII, so they must fail; 20;4 has the
    // right length but a wrong character. A leading zero, as in 0999, is allowed.
    const std::pair<const char*, bool> cases[] = {{"2024", true},     {"0999", true},   {"24", false},
                                                  {"2024a", false},   {"20245", false}, {"２０２４", false},
                                                  {"2024-05-01", false}, {"20;4", false}, {"", false},
                                                  {" 202", false}};
    for (const auto& [year, valid] : cases) {
        const QString text = QString::fromUtf8(year);
        EXPECT_EQ(IsSettlementYear(text), valid) << year;
        // A refused year gives an empty list, so no table name is built from it.
        EXPECT_EQ(YearTableNames(text).isEmpty(), !valid) << year;
    }
    EXPECT_EQ(YearTableNames("2024"), QStringList({"KV_2024_SELL_MASTER_TABLE", "KV_2024_SELL_DETAIL_TABLE"}));
}

}  // namespace

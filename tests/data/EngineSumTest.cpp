// Whether the engine's SUM() adds plainly, told from its answer and asked of a connection whose SUM
// compensates and of one as the engine ships.
#include <gtest/gtest.h>

#include "CompensatedSum.h"
#include "EngineSumUnit.h"
#include "KVFunUnit.h"
#include "MainDatabaseFixture.h"

TEST(EngineSum, OnlyTheLeftToRightSumIsPlain) {
    const struct {
        double Answer;
        bool Plain;
    } cases[] = {{0.6000000000000001, true}, {0.6, false}, {0.0, false}};
    for (const auto& c : cases)
        EXPECT_EQ(IsPlainSum(c.Answer), c.Plain) << c.Answer;
}

class EngineSumAsked : public MainDatabaseFixture {};

TEST_F(EngineSumAsked, TheConnectionsOwnSumDecides) {
    // Engines from 3.43 on compensate: known here only to state what this engine answers.
    EXPECT_EQ(EngineSumsPlainly(MainDatabaseName), sqlite3_libversion_number() < 3043000);
    ASSERT_TRUE(UseCompensatedSum(DM->MainDatabase->Handle()));
    EXPECT_FALSE(EngineSumsPlainly(MainDatabaseName));
}

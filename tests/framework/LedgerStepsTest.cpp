/*
 * Tests two helpers without a fixture. One fills the insert, update and delete statements of a
 * TUpdateSQL from a table name, a column list and a key list, and is judged by the statement text.
 * The other runs a callable unless a flag held by the caller is already set, and is judged by a
 * run counter and the flag's state after each call.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "KeyedStatementsUnit.h"
#include "ReentryGuardUnit.h"
#include "UpdateSqlUnit.h"

namespace {

TEST(KeyedStatements, FindTheRowByTheOldKeysAndWriteTheNamedColumns) {
    TUpdateSQL rows(nullptr);
    // The keys are also in the column list, so an edited key is written: K1 = :K1 stores the new
    // value while K1 = :OLD_K1 still finds the row by the value before the edit.
    SetKeyedStatements(&rows, QStringLiteral("T"), {QStringLiteral("K1"), QStringLiteral("K2"), QStringLiteral("V")},
                       {QStringLiteral("K1"), QStringLiteral("K2")});
    EXPECT_EQ(rows.ModifySQL().Text().trimmed(),
              "UPDATE T SET K1 = :K1, K2 = :K2, V = :V WHERE K1 = :OLD_K1 AND K2 = :OLD_K2");
    EXPECT_EQ(rows.InsertSQL().Text().trimmed(), "INSERT INTO T (K1, K2, V) VALUES (:K1, :K2, :V)");
    EXPECT_EQ(rows.DeleteSQL().Text().trimmed(), "DELETE FROM T WHERE K1 = :OLD_K1 AND K2 = :OLD_K2");

    TUpdateSQL status(nullptr);
    // The final false leaves insert and delete empty. K1 is not a listed column, so it appears in
    // WHERE but not in SET.
    SetKeyedStatements(&status, QStringLiteral("T"), {QStringLiteral("STATUS")}, {QStringLiteral("K1")}, false);
    EXPECT_EQ(status.ModifySQL().Text().trimmed(), "UPDATE T SET STATUS = :STATUS WHERE K1 = :OLD_K1");
    EXPECT_TRUE(status.InsertSQL().Text().trimmed().isEmpty());
    EXPECT_TRUE(status.DeleteSQL().Text().trimmed().isEmpty());
}

TEST(ReentryGuard, RefusesAStartWhileRunningAndClearsAfterAnError) {
    bool running = false;
    int runs = 0;
    RunUnlessRunning(running, [&] {
        ++runs;
        EXPECT_TRUE(running);
        RunUnlessRunning(running, [&] { ++runs; });
    });
    EXPECT_EQ(runs, 1) << "the inner start is refused";
    EXPECT_FALSE(running);
    // The flag has to be cleared while the exception passes through; if it stayed set, the run
    // below would be refused and runs would remain 1.
    EXPECT_THROW(RunUnlessRunning(running, [] { throw std::runtime_error("stop"); }), std::runtime_error);
    EXPECT_FALSE(running);
    RunUnlessRunning(running, [&] { ++runs; });
    EXPECT_EQ(runs, 2);
}

}  // namespace

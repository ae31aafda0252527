// The row function: what a set statement hands it, what it gives back, a failing hook and the
// function's end.
#include <stdexcept>

#include "DBErrorsUnit.h"
#include "DbFixture.h"
#include "RowHookUnit.h"

namespace {

// Gives each test a source of three rows whose REAL and BLOB columns are null in different places,
// and an empty target table.
class RowHookTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        Exec("CREATE TABLE SRC (A VARCHAR(10), B REAL, C BLOB); CREATE TABLE DST (A VARCHAR(10))");
        Exec("INSERT INTO SRC VALUES ('x', 1.5, NULL), ('y', NULL, X'0102'), ('z', 3, NULL)");
    }
};

TEST_F(RowHookTest, SeesEveryRowWrittenAndGivesBackItsFirstArgument) {
    QStringList seen;
    {
        // The views carry their own type, so a null, a float and a blob are told apart: the second
        // row, with no B and two bytes in C, becomes "y:null:blob2".
        TRowHook hook(*Db, "SEEN", [&](const std::vector<TCellView>& values) {
            ASSERT_EQ(values.size(), 3u);
            QString row = values[0].Text() + ':';
            row += values[1].IsNull() ? QStringLiteral("null") : QString::number(values[1].Float);
            row += values[2].Type == TCellType::Blob ? QStringLiteral(":blob%1").arg(values[2].Size) : QString();
            seen << row;
        });
        Exec("INSERT INTO DST SELECT SEEN(A, B, C) FROM SRC ORDER BY A");
        // The name differs only in case from the hook still alive, so registering it has to fail.
        EXPECT_THROW(TRowHook(*Db, "seen", [](const std::vector<TCellView>&) {}), EDatabaseError) << "one at a time";
    }
    EXPECT_EQ(seen, QStringList({"x:1.5", "y:null:blob2", "z:3"}));
    EXPECT_EQ(Value("SELECT group_concat(A) FROM DST"), "x,y,z");
    EXPECT_THROW(Exec("INSERT INTO DST SELECT SEEN(A, B, C) FROM SRC"), EDBEngineError) << "gone with the hook";
}

TEST_F(RowHookTest, AFailingHookFailsTheStatementWithItsText) {
    int calls = 0;
    // The exception comes on the second row, after the first has been handed to the insert. The
    // error text must reach the caller, the third row must not be called for, and the first must
    // be undone with the statement.
    TRowHook hook(*Db, "STOPS", [&](const std::vector<TCellView>&) {
        if (++calls == 2)
            throw std::runtime_error("stopped here");
    });
    try {
        Exec("INSERT INTO DST SELECT STOPS(A) FROM SRC ORDER BY A");
        FAIL() << "no error";
    } catch (const EDBEngineError& e) {
        EXPECT_TRUE(e.Message().contains("stopped here")) << e.Message().toStdString();
    }
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(Value("SELECT COUNT(*) FROM DST"), "0") << "the statement wrote nothing";
}

TEST_F(RowHookTest, NoTriggerOrViewMayCallIt) {
    TRowHook hook(*Db, "SEEN", [](const std::vector<TCellView>&) {});
    // Making the view succeeds because its body is not run then; the refusal comes when it is
    // read.
    Exec("CREATE VIEW V AS SELECT SEEN(A) AS A FROM SRC");
    EXPECT_THROW(Value("SELECT A FROM V"), EDBEngineError);
}

}  // namespace

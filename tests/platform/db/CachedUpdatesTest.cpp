/*
 * Drives a query's cached updates against real tables: posted edits, inserts and deletes wait in
 * the query until ApplyUpdates writes them through an update object's SQL or CancelUpdates drops
 * them. The fixture opens Q on a join of two tables with Full attached, and the tests compare what
 * Q holds with what Rows or Value reads from the database. Later tests turn to live queries
 * without a cache, where Post and Delete write at once, and to one update object serving several
 * queries in turn.
 */
#include "DbFixture.h"
#include "SysUtilsUnit.h"
#include "UpdateSqlUnit.h"

namespace {
// Each test starts with Q open on two stored clients, C1 Ann and C2 Bob, both in region R1 and
// with the same status.
class CachedTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        Exec("CREATE TABLE REGION (ID VARCHAR(4) PRIMARY KEY, NAME VARCHAR(20));"
             "INSERT INTO REGION VALUES ('R1', '东区');"
             "CREATE TABLE CLIENT (ID VARCHAR(10) PRIMARY KEY, NAME VARCHAR(20), REGION_ID VARCHAR(4), "
             "STATUS VARCHAR(10), VERIFY_NAME VARCHAR(10), VERIFY_DATE DATE);"
             "INSERT INTO CLIENT VALUES ('C1', 'Ann', 'R1', '未审核', NULL, NULL), ('C2', 'Bob', 'R1', '未审核', NULL, NULL)");
        // ID stands in the SET list as well as the WHERE: :ID carries the value in the buffer
        // while :OLD_ID finds the row by the key it was fetched with. VERIFY_NAME and VERIFY_DATE
        // are not named, so edits to them do not reach the table through Full.
        Full.ModifySQL().SetText("UPDATE CLIENT SET ID = :ID, NAME = :NAME, REGION_ID = :REGION_ID,\n"
                                 "  STATUS = :STATUS\nWHERE\n  ID = :OLD_ID");
        Full.InsertSQL().SetText("INSERT INTO CLIENT (ID, NAME, REGION_ID, STATUS) VALUES (:ID, :NAME, :REGION_ID, :STATUS)");
        Full.DeleteSQL().SetText("DELETE FROM CLIENT WHERE ID = :OLD_ID");
        StatusOnly.ModifySQL().SetText(
            "UPDATE CLIENT SET STATUS = :STATUS, VERIFY_NAME = :VERIFY_NAME, VERIFY_DATE = :VERIFY_DATE WHERE ID = :OLD_ID");
        // The order by ID makes C1 the current row after Open; tests that call Edit without moving
        // first depend on it.
        Q = Query("SELECT C.*, R.NAME AS REGION_NAME FROM CLIENT C LEFT JOIN REGION R ON R.ID = C.REGION_ID ORDER BY C.ID");
        Q->SetCachedUpdates(true);
        Q->SetRequestLive(true);
        Q->SetUpdateObject(&Full);
        Q->Open();
    }
    void TearDown() override {
        // Without this, Q would live until the fixture's members are destroyed, which is after the
        // base TearDown has run.
        Q.reset();
        DbTest::TearDown();
    }
    // Reads the stored rows, not the query's buffer. The ordered subselect fixes the sequence of
    // the text. A NULL in any of the three columns makes the joined text NULL, and group_concat
    // then leaves that row out.
    QString Rows() { return Value("SELECT group_concat(ID || ':' || NAME || ':' || STATUS, ' ') FROM (SELECT * FROM CLIENT ORDER BY ID)"); }

    TUpdateSQL Full, StatusOnly;
    std::unique_ptr<TQuery> Q;
};
}  // namespace

TEST_F(CachedTest, PostsStayLocalUntilApplied) {
    Q->Edit();
    EXPECT_EQ(Q->FieldByName("NAME")->OldValue(), Variant("Ann"));
    Q->FieldByName("NAME")->SetAsString("Anna");
    Q->FieldByName("REGION_NAME")->SetAsString("西区");  // joined column: buffer only
    Q->Post();
    EXPECT_EQ(Q->UpdateStatus(), usModified);
    // Posting to the cache does not move the old value forward: it stays what the table holds,
    // which the :OLD_ parameters need when the update is applied.
    EXPECT_EQ(Q->FieldByName("NAME")->OldValue(), Variant("Ann"));
    Q->Append();
    Q->FieldByName("ID")->SetAsString("C3");
    Q->FieldByName("NAME")->SetAsString("Cy");
    Q->FieldByName("STATUS")->SetAsString("未审核");
    Q->Post();
    // The appended row is current after its Post, so the delete needs a move to C2 first. One
    // change of each kind is then pending.
    Q->Locate("ID", "C2");
    Q->Delete();
    EXPECT_TRUE(Q->UpdatesPending());
    EXPECT_EQ(Rows(), QString::fromUtf8("C1:Ann:未审核 C2:Bob:未审核"));
    Q->ApplyUpdates();
    EXPECT_FALSE(Q->UpdatesPending());
    EXPECT_EQ(Rows(), QString::fromUtf8("C1:Anna:未审核 C3:Cy:未审核"));
    EXPECT_EQ(Value("SELECT NAME FROM REGION"), QString::fromUtf8("东区"));
    // Two fetched rows plus C3 minus C2 leaves two: the applied changes stay in the open result
    // without a reopen.
    EXPECT_EQ(Q->RecordCount(), 2);
}

TEST_F(CachedTest, CancelUpdatesRestoresTheFetchedRows) {
    Q->Edit();
    Q->FieldByName("NAME")->SetAsString("Anna");
    Q->Post();
    Q->Append();
    Q->FieldByName("ID")->SetAsString("C3");
    Q->Post();
    // First goes to C1 and Next to C2, so the cancel has to undo a modify, an insert and a delete
    // together.
    Q->First();
    Q->Next();
    Q->Delete();
    Q->CancelUpdates();
    EXPECT_FALSE(Q->UpdatesPending());
    QStringList seen;
    for (Q->First(); !Q->Eof(); Q->Next())
        seen << Q->FieldByName("ID")->AsString() + ":" + Q->FieldByName("NAME")->AsString();
    EXPECT_EQ(seen, QStringList({"C1:Ann", "C2:Bob"}));
    EXPECT_EQ(Rows(), QString::fromUtf8("C1:Ann:未审核 C2:Bob:未审核"));
}

TEST_F(CachedTest, AnUpdateObjectWritesOnlyTheColumnsItNames) {
    // The swap happens while Q is open; the object attached when ApplyUpdates runs supplies the
    // SQL. StatusOnly has no :NAME, so the posted name is dropped and Ann stays stored.
    Q->SetUpdateObject(&StatusOnly);  // swapped at run time
    Q->Edit();
    Q->FieldByName("NAME")->SetAsString("not stored");
    Q->FieldByName("STATUS")->SetAsString("已审核");
    Q->FieldByName("VERIFY_NAME")->SetAsString("boss");
    // The text is read as a date and stored in padded form, 2024-05-06.
    Q->FieldByName("VERIFY_DATE")->SetAsString("2024-5-6");
    Q->Post();
    Q->ApplyUpdates();
    EXPECT_EQ(Value("SELECT NAME || ':' || STATUS || ':' || VERIFY_NAME || ':' || VERIFY_DATE FROM CLIENT WHERE ID = 'C1'"),
              QString::fromUtf8("Ann:已审核:boss:2024-05-06"));
}

// Either may be freed first: the query then writes by its key, the update object has no dataset.
TEST_F(CachedTest, UpdateObjectOrQueryFreedFirstIsForgotten) {
    auto update = std::make_unique<TUpdateSQL>();
    update->ModifySQL().SetText("UPDATE CLIENT SET NAME = :NAME WHERE ID = :OLD_ID");
    Q->SetUpdateObject(update.get());
    // Q holds only a plain pointer from get(), so the freed object has to clear it; otherwise
    // ApplyUpdates below would follow a dangling pointer.
    update.reset();
    EXPECT_EQ(Q->UpdateObject(), nullptr);
    Q->Edit();
    Q->FieldByName("NAME")->SetAsString("Anna");
    Q->Post();
    Q->ApplyUpdates();
    EXPECT_EQ(Rows(), QString::fromUtf8("C1:Anna:未审核 C2:Bob:未审核"));

    // Shared by two queries: the survivor takes the object over, and without one Apply refuses.
    std::unique_ptr<TQuery> second = Query("SELECT * FROM CLIENT ORDER BY ID");
    second->SetCachedUpdates(true);
    second->SetRequestLive(true);
    second->Open();
    second->SetUpdateObject(&Full);
    // Q attaches after second, so freeing Q must hand Full back to a query that was attached
    // earlier.
    Q->SetUpdateObject(&Full);
    Q.reset();
    EXPECT_EQ(Full.DataSet(), second.get());
    second->Edit();
    second->FieldByName("NAME")->SetAsString("Bea");
    // Apply writes the current buffer directly: second is still in its edit, with neither Post nor
    // ApplyUpdates called, and C1 changes from Anna to Bea.
    Full.Apply(ukModify);
    EXPECT_EQ(Rows(), QString::fromUtf8("C1:Bea:未审核 C2:Bob:未审核"));
    second.reset();
    EXPECT_EQ(Full.DataSet(), nullptr);
    EXPECT_THROW(Full.Apply(ukModify), EDatabaseError);
}

TEST_F(CachedTest, AFailedApplyLeavesTablesAndLogUnchanged) {
    // The valid modify is cached before the failing insert, so there is a written change to roll
    // back when the insert fails.
    Q->Edit();
    Q->FieldByName("NAME")->SetAsString("Anna");
    Q->Post();
    Q->Append();
    Q->FieldByName("ID")->SetAsString("C2");  // duplicate key
    Q->Post();
    std::vector<TUpdateKind> kinds;
    QString failedId;
    // The handler sees the dataset on the failing record, which is why ID reads C2 there. The
    // action arrives as uaFail; leaving it alone makes ApplyUpdates raise the engine's error.
    Q->OnUpdateError = [&](TDataSet* ds, EDatabaseError& e, TUpdateKind kind, TUpdateAction& action) {
        kinds.push_back(kind);
        failedId = ds->FieldByName("ID")->AsString();
        EXPECT_NE(dynamic_cast<EDBEngineError*>(&e), nullptr);
        EXPECT_EQ(action, uaFail);
    };
    EXPECT_THROW(Q->ApplyUpdates(), EDBEngineError);
    EXPECT_EQ(kinds, std::vector<TUpdateKind>{ukInsert});
    EXPECT_EQ(failedId, QStringLiteral("C2"));
    EXPECT_EQ(Rows(), QString::fromUtf8("C1:Ann:未审核 C2:Bob:未审核"));  // the modify was rolled back
    EXPECT_TRUE(Q->UpdatesPending());

    // Skipping passes over the insert and keeps the rest, so the modify of C1 is now stored. This
    // handler and the next capture nothing, which matters because Q outlives the locals that the
    // first one held by reference.
    Q->OnUpdateError = [](TDataSet*, EDatabaseError&, TUpdateKind, TUpdateAction& action) { action = uaSkip; };
    Q->ApplyUpdates();
    EXPECT_EQ(Rows(), QString::fromUtf8("C1:Anna:未审核 C2:Bob:未审核"));
    EXPECT_TRUE(Q->UpdatesPending());  // the skipped insert stays cached
    Q->OnUpdateError = [](TDataSet*, EDatabaseError&, TUpdateKind, TUpdateAction& action) { action = uaAbort; };
    EXPECT_THROW(Q->ApplyUpdates(), EAbort);
}

TEST_F(CachedTest, AStatementThatChangesNoRowFails) {
    // Removes the row behind the query's back. Q still holds its copy, so the UPDATE runs without
    // an SQL error but matches no row, and that must count as a failure.
    Exec("DELETE FROM CLIENT WHERE ID = 'C1'");
    Q->Edit();
    Q->FieldByName("NAME")->SetAsString("Anna");
    Q->Post();
    try {
        Q->ApplyUpdates();
        FAIL();
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Update failed"));
    }
}

TEST_F(CachedTest, AQuoteInAKeyChangesOnlyItsOwnRow) {
    Exec("INSERT INTO CLIENT VALUES ('O''B', 'quote', 'R1', '未审核', NULL, NULL)");
    Q->Close();
    Q->Open();
    // An assertion that stops the test: if the row were not found, the edit below would change
    // whichever row is current.
    ASSERT_TRUE(Q->Locate("ID", "O'B"));
    Q->Edit();
    // Both the key and the new name contain quotes. Pasted unescaped into a statement, they would
    // end the literal early and could widen the WHERE to other rows; the check below shows Ann and
    // Bob untouched.
    Q->FieldByName("NAME")->SetAsString("x' OR '1'='1");
    Q->Post();
    Q->ApplyUpdates();
    EXPECT_EQ(Value("SELECT group_concat(NAME, '|') FROM (SELECT NAME FROM CLIENT ORDER BY ID)"),
              QStringLiteral("Ann|Bob|x' OR '1'='1"));
}

// ---- live results without cached updates ------------------------------------------------------

TEST_F(DbTest, LiveResultsWriteBackByKey) {
    Exec("CREATE TABLE T (ID VARCHAR(4) PRIMARY KEY, NAME VARCHAR(10), N INTEGER);"
         "INSERT INTO T VALUES ('a', 'one', 1), ('b', 'two', 2)");
    auto q = Query("SELECT ID, NAME, N, N * 10 AS TEN FROM T ORDER BY ID");
    q->SetRequestLive(true);
    q->Open();
    EXPECT_TRUE(q->CanModify());
    EXPECT_EQ(q->UpdateTableName(), QStringLiteral("T"));
    q->Edit();
    q->FieldByName("NAME")->SetAsString("ONE");
    q->FieldByName("TEN")->SetAsInteger(5);  // an expression: never written
    q->Post();
    q->Append();
    q->FieldByName("ID")->SetAsString("c");
    q->FieldByName("N")->SetAsInteger(3);
    q->Post();
    q->Locate("ID", "b");
    q->Delete();
    // Row a has its new name and its old N, c was inserted with no NAME and shows '-', and b is
    // gone. Each Post and Delete had already written its change.
    EXPECT_EQ(Value("SELECT group_concat(ID || ':' || ifnull(NAME, '-') || ':' || N, ' ') FROM T"),
              QStringLiteral("a:ONE:1 c:-:3"));
    // A row deleted meanwhile: the edit stays and the engine reports the changed record.
    Exec("DELETE FROM T WHERE ID = 'a'");
    q->First();
    q->Edit();
    q->FieldByName("NAME")->SetAsString("gone");
    try {
        q->Post();
        FAIL();
    } catch (const EDBEngineError& e) {
        EXPECT_EQ(e.Errors(0).ErrorCode, EngineCode::RecordChanged);
    }
    // The failed Post leaves the dataset in its edit, so the typed values are still there to be
    // posted again or cancelled.
    EXPECT_EQ(q->State(), dsEdit);
    q->Cancel();
}

TEST_F(DbTest, LiveTablesWithoutKeyOrWithRowIds) {
    Exec("CREATE TABLE NOKEY (A VARCHAR(4), B INTEGER); INSERT INTO NOKEY VALUES ('x', 1), ('x', 2), ('y', NULL);"
         "CREATE TABLE AUTO (ID INTEGER PRIMARY KEY, NAME VARCHAR(10));");
    auto q = Query("SELECT * FROM NOKEY ORDER BY B");
    q->SetRequestLive(true);
    q->Open();
    // SQLite sorts NULL first, so the current row is ('y', NULL). Comparing B = NULL is never
    // true, so an ordinary equality would match nothing.
    q->Edit();  // the NULL row: matched with IS
    q->FieldByName("A")->SetAsString("z");
    q->Post();
    // The last row is ('x', 2), which shares its A with ('x', 1). Only a match on both columns
    // changes one row alone, giving x1 and x20.
    q->Last();
    q->Edit();
    q->FieldByName("B")->SetAsInteger(20);
    q->Post();
    EXPECT_EQ(Value("SELECT group_concat(A || ifnull(B, '-'), ' ') FROM (SELECT * FROM NOKEY ORDER BY A, B)"),
              QStringLiteral("x1 x20 z-"));

    auto a = Query("SELECT * FROM AUTO");
    a->SetRequestLive(true);
    a->Open();
    a->Append();
    a->FieldByName("NAME")->SetAsString("first");
    a->Post();
    EXPECT_EQ(a->FieldByName("ID")->AsInteger(), 1);  // the row id the table gave
    // This edit finds its row by the id read back after the insert; without that value there would
    // be no key to match.
    a->Edit();
    a->FieldByName("NAME")->SetAsString("renamed");
    a->Post();
    EXPECT_EQ(Value("SELECT ID || NAME FROM AUTO"), QStringLiteral("1renamed"));
}

// One update object written through queries whose columns stand in other orders, reopened and
// with a calculated field of a column's name before it, binds each parameter to the field its
// name finds first in that query.
TEST_F(CachedTest, UpdateParametersFollowEachQuerysFields) {
    struct TCase {
        const char* Select;
        bool CalcName;  // a calculated NAME stands first and is found first
        const char* Stored;
    } cases[] = {
        {"SELECT ID, NAME, REGION_ID, STATUS FROM CLIENT", false, "Dee"},
        {"SELECT STATUS, REGION_ID, ID, NAME FROM CLIENT", false, "Dee"},
        {"SELECT ID, REGION_ID, NAME, STATUS FROM CLIENT", true, ""},
        {"SELECT ID, NAME, REGION_ID, STATUS FROM CLIENT", false, "Dee"},
    };
    // Counts across all cases and reopens, giving the ids D0 to D7, so no insert meets a key
    // already used.
    int n = 0;
    for (const TCase& c : cases) {
        auto q = Query(c.Select);
        // Nothing sets this calculated field, so :NAME takes its empty value and not the "Dee" in
        // the data field. That is why this case expects an empty name.
        if (c.CalcName)
            q->AddField("NAME", ftString, 20, fkCalculated);
        q->SetCachedUpdates(true);
        q->SetUpdateObject(&Full);
        for (int reopen = 0; reopen < 2; ++reopen, ++n) {
            q->Close();
            q->Open();
            q->Append();
            const QString id = QStringLiteral("D%1").arg(n);
            q->FieldByName("ID")->SetAsString(id);
            // FieldByName would return the calculated NAME where there is one, so the loop picks
            // out the data field by its kind.
            for (int i = 0; i < q->FieldCount(); ++i)
                if (q->Fields(i)->FieldName() == "NAME" && q->Fields(i)->FieldKind() == fkData)
                    q->Fields(i)->SetAsString("Dee");
            q->FieldByName("STATUS")->SetAsString("未审核");
            q->Post();
            q->ApplyUpdates();
            EXPECT_EQ(Value(QStringLiteral("SELECT IFNULL(NAME, '') FROM CLIENT WHERE ID = '%1'").arg(id)),
                      QString::fromUtf8(c.Stored))
                << c.Select;
        }
    }
}

#include <sqlite3.h>

#include "DbFixture.h"
#include "SqliteUnit.h"
#include "StatementCacheUnit.h"

namespace {

class StatementCacheTest : public DbTest {
protected:
    Sqlite::TStatementCache& Cache() { return Db->Statements(); }
    int Prepared() { return Cache().Prepared(); }
    void Insert(const QString& sql, int id, const QString& name) {
        auto q = Query(sql);
        q->ParamByName("ID")->SetAsInteger(id);
        q->ParamByName("NAME")->SetAsString(name);
        q->ExecSQL();
    }
};

}  // namespace

// The same text is prepared once: opens, parameterised writes and transactions reuse it, each use
// with its own bindings.
TEST_F(StatementCacheTest, SameTextPreparedOnceAndReboundPerUse) {
    Exec("CREATE TABLE T (ID INTEGER PRIMARY KEY, NAME VARCHAR(20))");
    const QString insert = QStringLiteral("INSERT INTO T (ID, NAME) VALUES (:ID, :NAME)");
    Insert(insert, 1, "a");
    const int afterFirst = Prepared();
    for (int id = 2; id <= 4; ++id) {
        TKVTransaction tx(*Db);
        Insert(insert, id, QString(QChar('a' + id - 1)));
        tx.Commit();
    }
    auto first = Open("SELECT NAME FROM T ORDER BY ID");
    const int afterOpen = Prepared();
    auto again = Open("SELECT NAME FROM T ORDER BY ID");
    // One statement for the open and one each for BEGIN and COMMIT; nothing more for the rows.
    EXPECT_EQ(afterOpen - afterFirst, 1 + 2);
    EXPECT_EQ(Prepared(), afterOpen);
    ASSERT_EQ(again->RecordCount(), 4);
    QStringList names;
    for (again->First(); !again->Eof(); again->Next())
        names << again->Fields(0)->AsString();
    EXPECT_EQ(names, QStringList({"a", "b", "c", "d"}));

    // A text in use is not lent twice: the second user gets a statement of its own.
    Sqlite::TStatement outer = Db->Prepare("SELECT ID FROM T ORDER BY ID");
    ASSERT_TRUE(outer.Step());
    {
        Sqlite::TStatement inner = Db->Prepare("SELECT ID FROM T ORDER BY ID");
        ASSERT_TRUE(inner.Step());
        ASSERT_TRUE(inner.Step());
        EXPECT_EQ(inner.Column(0).Int, 2);
    }
    EXPECT_EQ(outer.Column(0).Int, 1);
    ASSERT_TRUE(outer.Step());
    EXPECT_EQ(outer.Column(0).Int, 2);

    // A text of several statements runs whole and is not kept.
    auto both = Query("INSERT INTO T VALUES (5, 'e'); INSERT INTO T VALUES (6, 'f')");
    both->ExecSQL();
    EXPECT_EQ(both->RowsAffected(), 2);
    EXPECT_FALSE(Cache().Holds("INSERT INTO T VALUES (5, 'e'); INSERT INTO T VALUES (6, 'f')"));
}

// A table grows a column while statements over it are kept: the kept ones read and write it.
TEST_F(StatementCacheTest, KeptStatementSeesAddedColumn) {
    Exec("CREATE TABLE OPEN_LINES (ID INTEGER PRIMARY KEY, NAME VARCHAR(20));"
         "CREATE TABLE YEAR_LINES (ID INTEGER PRIMARY KEY, NAME VARCHAR(20));"
         "INSERT INTO OPEN_LINES VALUES (1, 'a')");
    const QString select = QStringLiteral("SELECT * FROM OPEN_LINES ORDER BY ID");
    const QString copy = QStringLiteral("INSERT INTO YEAR_LINES SELECT * FROM OPEN_LINES WHERE ID = :ID");
    const auto copyRow = [&](int id) {
        auto q = Query(copy);
        q->ParamByName("ID")->SetAsInteger(id);
        q->ExecSQL();
        EXPECT_EQ(q->RowsAffected(), 1);
    };
    EXPECT_EQ(Open(select)->FieldCount(), 2);
    copyRow(1);
    ASSERT_TRUE(Cache().Holds(select.toUtf8()));

    Exec("ALTER TABLE OPEN_LINES ADD COLUMN QTY INTEGER DEFAULT 7;"
         "ALTER TABLE YEAR_LINES ADD COLUMN QTY INTEGER;"
         "INSERT INTO OPEN_LINES VALUES (2, 'b', 3)");
    EXPECT_TRUE(Cache().Holds(select.toUtf8()));
    const int prepared = Prepared();
    auto q = Open(select);
    EXPECT_EQ(Prepared(), prepared);
    ASSERT_EQ(q->FieldCount(), 3);
    EXPECT_EQ(q->Fields(2)->FieldName(), QStringLiteral("QTY"));
    EXPECT_EQ(q->Fields(2)->DataType(), ftInteger);
    q->Last();
    EXPECT_EQ(q->FieldByName("QTY")->AsInteger(), 3);
    copyRow(2);
    EXPECT_EQ(Value("SELECT QTY FROM YEAR_LINES WHERE ID = 2"), QStringLiteral("3"));

    // The live query writes the new column of the reopened result.
    q->Close();
    q->SetRequestLive(true);
    q->Open();
    q->First();
    EXPECT_EQ(q->FieldByName("QTY")->AsInteger(), 7);
    q->Edit();
    q->FieldByName("QTY")->SetAsInteger(9);
    q->Post();
    EXPECT_EQ(Value("SELECT QTY FROM OPEN_LINES WHERE ID = 1"), QStringLiteral("9"));
}

// A query opened again over its kept statement has the columns of that moment: a column added
// meanwhile, and types taken from the rows of each open.
TEST_F(StatementCacheTest, AQueryOpenedAgainHasTheColumnsOfThatOpen) {
    Exec("CREATE TABLE LINES (ID INTEGER PRIMARY KEY, NAME VARCHAR(20)); INSERT INTO LINES VALUES (1, 'a'), (2, 'b')");
    auto q = Query("SELECT * FROM LINES ORDER BY ID");
    auto typed = Query("SELECT ID, CASE WHEN ID > :N THEN 'text' ELSE ID END AS V FROM LINES ORDER BY ID");
    for (int round = 0; round < 2; ++round) {
        q->Open();
        EXPECT_EQ(q->FieldCount(), 2 + round);
        q->Close();
        typed->ParamByName("N")->SetAsInteger(round == 0 ? 5 : 1);
        typed->Open();
        EXPECT_EQ(typed->FieldByName("V")->DataType(), round == 0 ? ftInteger : ftString);
        typed->Close();
        if (round == 0)
            Exec("ALTER TABLE LINES ADD COLUMN QTY INTEGER DEFAULT 7");
    }
    q->Open();
    EXPECT_EQ(q->FieldByName("QTY")->AsInteger(), 7);
}

// Closing for maintenance finalises the kept statements, so the file is let go whole (an exclusive
// lock held by a statement left behind would keep it); after the reopen the same texts are
// prepared again and work.
TEST_F(StatementCacheTest, ClosedForMaintenanceAndReopened) {
    Db->Close();
    Db->SetExclusive(true);
    Db->Open();
    Exec("CREATE TABLE T (ID INTEGER PRIMARY KEY, NAME VARCHAR(20))");
    const QString insert = QStringLiteral("INSERT INTO T (ID, NAME) VALUES (:ID, :NAME)");
    Insert(insert, 1, "a");
    EXPECT_EQ(Open("SELECT * FROM T")->RecordCount(), 1);
    EXPECT_GT(Cache().Count(), 0);

    Db->CloseForMaintenance();
    EXPECT_EQ(Cache().Count(), 0);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open_v2(Db->FilePath().toUtf8().constData(), &other, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE; COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    Db->ReopenAfterMaintenance();

    const int prepared = Prepared();
    Insert(insert, 2, "b");
    EXPECT_EQ(Prepared(), prepared + 1);
    EXPECT_EQ(Open("SELECT * FROM T")->RecordCount(), 2);
    Db->Close();
    EXPECT_EQ(Cache().Count(), 0);
}

// The cache keeps at most its capacity, letting the least recently used go first.
TEST_F(StatementCacheTest, BoundedLeastRecentlyUsedOut) {
    Cache().SetCapacity(3);
    const QByteArray texts[] = {"SELECT 1", "SELECT 2", "SELECT 3", "SELECT 4", "SELECT 5"};
    const auto use = [&](const QByteArray& sql) { Db->Prepare(sql).Step(); };
    for (int i = 0; i < 3; ++i)
        use(texts[i]);
    use(texts[0]);  // the first is the most recent now
    use(texts[3]);
    EXPECT_EQ(Cache().Count(), 3);
    const struct {
        int Text;
        bool Held;
    } cases[] = {{0, true}, {1, false}, {2, true}, {3, true}, {4, false}};
    for (const auto& c : cases)
        EXPECT_EQ(Cache().Holds(texts[c.Text]), c.Held) << texts[c.Text].constData();

    // Statements in use stay with their users; the cache is trimmed once they are back.
    {
        Sqlite::TStatement held[] = {Db->Prepare(texts[1]), Db->Prepare(texts[2]), Db->Prepare(texts[3]),
                                     Db->Prepare(texts[4])};
        for (auto& st : held)
            EXPECT_TRUE(st.Step());
        EXPECT_EQ(Cache().Count(), 4);
    }
    EXPECT_EQ(Cache().Count(), 3);
    EXPECT_FALSE(Cache().Holds(texts[0]));
    Cache().SetCapacity(1);
    EXPECT_EQ(Cache().Count(), 1);
}

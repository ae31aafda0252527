/*
 * Runs the session, database and transaction classes against real SQLite files and checks what is
 * left on disk, in the connection and in the tables. The Session tests work on the one object that
 * Session() hands out and on its configuration file, so what they leave there is seen by later
 * users of that object. The DbTest cases go through Db, with Exec, Query, Open and Value sending
 * SQL over that connection. Where the engine's own view matters, a test opens a raw sqlite3 handle
 * on the same file or compares SQLite result codes.
 */
#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "AppPathsUnit.h"
#include "DbFixture.h"

TEST(Session, AliasesLiveInTheConfigFile) {
    // The alias is added in one spelling and looked up in two others, so names must match without
    // regard to case. A deleted or empty name gives an empty path instead of an error; Qt's ==
    // treats null and empty strings as equal, so either form passes.
    TSession& s = Session();
    s.AddAlias("SessionAlias", "/tmp/some/where");
    EXPECT_TRUE(s.IsAlias("sessionalias"));
    EXPECT_EQ(s.GetAliasPath("SESSIONALIAS"), QStringLiteral("/tmp/some/where"));
    EXPECT_TRUE(QFileInfo::exists(s.ConfigFileName()));
    EXPECT_TRUE(s.ConfigFileName().startsWith(AppPaths::ConfigDirectory()));
    s.DeleteAlias("SessionAlias");
    EXPECT_FALSE(s.IsAlias("SessionAlias"));
    EXPECT_EQ(s.GetAliasPath("SessionAlias"), QString());
    EXPECT_EQ(s.GetAliasPath(""), QString());
}

TEST(Session, DefaultAliasOnlyOnFirstStart) {
    // EnsureDefaultAlias goes by the presence of the configuration file, so the file has to be
    // gone for the call to count as a first start. The later call returns false because
    // SaveDefaultAlias has written the file by then.
    QFile::remove(Session().ConfigFileName());
    EXPECT_TRUE(EnsureDefaultAlias());
    EXPECT_EQ(Session().GetAliasPath(DefaultAliasName), AppPaths::DefaultDataDirectory());
    EXPECT_TRUE(QFileInfo(AppPaths::DefaultDataDirectory()).isDir());
    EXPECT_FALSE(QFileInfo::exists(Session().ConfigFileName()));  // written once the database is made
    SaveDefaultAlias();
    EXPECT_TRUE(QFileInfo::exists(Session().ConfigFileName()));
    EXPECT_EQ(Session().GetAliasPath(DefaultAliasName), AppPaths::DefaultDataDirectory());
    Session().DeleteAlias(DefaultAliasName);
    EXPECT_FALSE(EnsureDefaultAlias());  // the configuration exists: a removed alias stays removed
    EXPECT_FALSE(Session().IsAlias(DefaultAliasName));
}

TEST_F(DbTest, OneFileInTheDataFolderFoundByName) {
    EXPECT_EQ(TDatabase::Find("testdb"), Db.get());
    EXPECT_EQ(Session().FindDatabase("TESTDB"), Db.get());
    EXPECT_EQ(Db->FilePath(), Folder() + "/zezodered.sqlite");
    Exec("CREATE TABLE T (A INTEGER); INSERT INTO T VALUES (1)");
    // In this mode SQLite removes its rollback journal when a transaction ends, so the folder
    // listing below finds the database alone, without journal, WAL or shared-memory files.
    EXPECT_EQ(Value("PRAGMA journal_mode"), QStringLiteral("delete"));
    EXPECT_EQ(QDir(Folder()).entryList(QDir::Files), QStringList{"zezodered.sqlite"});
}

TEST_F(DbTest, UnknownDatabaseOrAliasIsRefused) {
    auto q = Query("SELECT 1");
    q->SetDatabaseName("NoSuchDB");
    EXPECT_THROW(q->Open(), EDatabaseError);
    TDatabase other;
    other.SetDatabaseName("Other");
    other.SetAliasName("NoSuchAlias");
    // Caught by hand instead of with EXPECT_THROW, because the code of the first error entry is
    // checked too.
    try {
        other.Open();
        FAIL();
    } catch (const EDBEngineError& e) {
        EXPECT_EQ(e.Errors(0).ErrorCode, EngineCode::CannotOpen);
    }
}

TEST_F(DbTest, ExclusiveUseLocksOutASecondConnection) {
    Db->Close();
    Db->SetExclusive(true);
    Db->Open();
    sqlite3* other = nullptr;
    // Opening succeeds in spite of the lock, since SQLite does not read the file until the first
    // statement; the lock is met in the sqlite3_exec below.
    ASSERT_EQ(sqlite3_open(Db->FilePath().toUtf8().constData(), &other), SQLITE_OK);
    const int rc = sqlite3_exec(other, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    // The low byte of an extended result code is its primary code, so any variant of busy passes:
    // 517 & 0xFF is 5, SQLITE_BUSY.
    EXPECT_EQ(rc & 0xFF, SQLITE_BUSY);
    sqlite3_close(other);
}

TEST_F(DbTest, WithoutKeepConnectionTheLastDataSetDropsTheConnection) {
    Exec("CREATE TABLE T (A INTEGER)");
    Db->SetKeepConnection(false);
    Db->Close();
    auto q = Open("SELECT * FROM T");  // connects on demand
    EXPECT_TRUE(Db->Connected());
    EXPECT_EQ(Db->DataSetCount(), 1);
    q->Close();
    EXPECT_FALSE(Db->Connected());

    q->Open();
    auto q2 = Open("SELECT * FROM T");
    // KeepConnection is still off here, so closing q and q2 one by one would have dropped the
    // connection with the second.
    Db->CloseDataSets();  // keeps the connection
    EXPECT_FALSE(q->Active());
    EXPECT_FALSE(q2->Active());
    EXPECT_TRUE(Db->Connected());
    q->Open();
    Db->Close();  // closes the datasets too
    EXPECT_FALSE(q->Active());
    EXPECT_FALSE(Db->Connected());
}

TEST_F(DbTest, NestedTransactionRollsBackOnlyItsOwnWork) {
    Exec("CREATE TABLE T (A INTEGER)");
    Db->StartTransaction();
    Exec("INSERT INTO T VALUES (1)");
    Db->StartTransaction();
    EXPECT_EQ(Db->TransactionLevel(), 2);
    Exec("INSERT INTO T VALUES (2)");
    // Undoes row 2 and falls back to level 1; row 1 still belongs to the open outer transaction
    // and is kept by the Commit that follows. One more Commit finds no transaction and raises.
    Db->Rollback();
    EXPECT_TRUE(Db->InTransaction());
    Db->Commit();
    EXPECT_FALSE(Db->InTransaction());
    EXPECT_EQ(Value("SELECT group_concat(A) FROM T"), QStringLiteral("1"));
    EXPECT_THROW(Db->Commit(), EDatabaseError);
}

TEST_F(DbTest, UnitOfWorkRollsBackUnlessCommittedAndJoinsTheOuterOne) {
    Exec("CREATE TABLE T (A INTEGER)");
    {
        // Left without Commit, so the destructor rolls the insert back at the end of the block.
        TKVTransaction tx(*Db);
        Exec("INSERT INTO T VALUES (1)");
    }
    EXPECT_EQ(Value("SELECT count(*) FROM T"), QStringLiteral("0"));
    try {
        // Named instead of passed as an object; the lookup ignores case and reaches the same
        // database as *Db, so inner joins this transaction.
        TKVTransaction outer("TestDB");
        Exec("INSERT INTO T VALUES (1)");
        {
            TKVTransaction inner(*Db);
            Exec("INSERT INTO T VALUES (2)");
            inner.Commit();
        }
        Abort();  // a refusal after the inner commit undoes it as well
    } catch (const EAbort&) {
    }
    EXPECT_EQ(Value("SELECT count(*) FROM T"), QStringLiteral("0"));
    {
        TKVTransaction outer(*Db);
        Exec("INSERT INTO T VALUES (1)");
        {
            // Ends uncommitted and takes back row 2 only. The outer unit stays usable and commits
            // row 1, hence "1" and not "1,2".
            TKVTransaction inner(*Db);
            Exec("INSERT INTO T VALUES (2)");
        }
        outer.Commit();
    }
    EXPECT_EQ(Value("SELECT group_concat(A) FROM T"), QStringLiteral("1"));
}

TEST_F(DbTest, EngineErrorsCarryTheExtendedCode) {
    // SQLite enforces REFERENCES only on connections where foreign keys are switched on, so the
    // DELETE case also proves that Db does so.
    Exec("CREATE TABLE M (ID VARCHAR(10) PRIMARY KEY);"
         "CREATE TABLE D (ID INTEGER, M_ID VARCHAR(10) REFERENCES M(ID));"
         "INSERT INTO M VALUES ('a'); INSERT INTO D VALUES (1, 'a')");
    // Both constraint codes share the primary code 19 (1555 and 787 are 19 plus a multiple of
    // 256), so only the extended code can tell a duplicate key from a master row still in use.
    struct TCase {
        const char* Sql;
        int Code;
        int Engine;
    } cases[] = {
        {"INSERT INTO M VALUES ('a')", SQLITE_CONSTRAINT_PRIMARYKEY, EngineCode::KeyViolation},
        {"DELETE FROM M", SQLITE_CONSTRAINT_FOREIGNKEY, EngineCode::DetailRecordsExist},
        {"SELECT * FROM NO_SUCH_TABLE", SQLITE_ERROR, EngineCode::GeneralSqlError},
    };
    for (const TCase& c : cases) {
        auto q = Query(c.Sql);
        try {
            q->ExecSQL();
            ADD_FAILURE() << c.Sql;
        } catch (const EDBEngineError& e) {
            EXPECT_EQ(e.SqliteCode(), c.Code) << c.Sql;
            EXPECT_EQ(e.Errors(0).ErrorCode, c.Engine) << c.Sql;
            EXPECT_FALSE(e.Message().isEmpty());
        }
    }
}

#include <sqlite3.h>

#include <QCryptographicHash>
#include <QFile>

#include "DBErrorsUnit.h"
#include "DamagedPages.h"
#include "DbFixture.h"
#include "OutsideWriter.h"
#include "SchemaUnit.h"

namespace {

QByteArray Digest(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// Runs statements on the file through a connection of its own; false when SQLite refuses.
bool RawExec(const QString& path, const char* sql) {
    sqlite3* db = nullptr;
    bool ok = sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
              sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

// The first value of a query on the file through a connection of its own ('' when refused).
QString RawValue(const QString& path, const char* sql) {
    sqlite3* db = nullptr;
    sqlite3_stmt* st = nullptr;
    QString value;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
        value = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    sqlite3_close(db);
    return value;
}

int ReasonOf(const std::function<void()>& step) {
    try {
        step();
    } catch (const EDatabaseFileError& e) {
        return e.Reason();
    }
    return 0;
}

// An exclusive database with the system's mark, beside the fixture's plain one.
class MarkedDbTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        Db->Close();
        QFile::remove(Db->FilePath());
        Db->SetExclusive(true);
        Db->SetMark(0x5A5A4442, 2);
        Db->Open();
        Exec("CREATE TABLE T (A INTEGER PRIMARY KEY, B TEXT)");
    }
};

}  // namespace

TEST_F(MarkedDbTest, NewFileGetsTheMarkAndAFileWithoutItIsRefusedUnchanged) {
    EXPECT_EQ(Value("PRAGMA application_id"), "1515865154");
    EXPECT_EQ(Value("PRAGMA user_version"), "2");
    Db->Close();
    Db->Open();  // its own file passes

    // Without the mark, or with a later version, the same file is another program's.
    for (const char* mark : {"PRAGMA application_id=7", "PRAGMA application_id=1515865154; PRAGMA user_version=3"}) {
        Db->Close();
        ASSERT_TRUE(RawExec(Db->FilePath(), mark));
        const QByteArray before = Digest(Db->FilePath());
        EXPECT_EQ(ReasonOf([&] { Db->Open(); }), EngineCode::NotOurFile) << mark;
        EXPECT_FALSE(Db->Connected());
        EXPECT_EQ(Digest(Db->FilePath()), before);
        ASSERT_TRUE(RawExec(Db->FilePath(), "PRAGMA application_id=1515865154; PRAGMA user_version=2"));
    }

    Db->Close();
    QFile::remove(Db->FilePath());
    Db->SetCreateMissing(false);
    EXPECT_EQ(ReasonOf([&] { Db->Open(); }), EngineCode::FileMissing);
    EXPECT_FALSE(QFile::exists(Db->FilePath()));
}

// The connection and its lock stay while no dataset is open; backup, restore and repair release
// them explicitly, and nothing takes the file back meanwhile.
TEST_F(MarkedDbTest, LockHeldWhileIdleAndReleasedOnlyForMaintenance) {
    for (int i = 0; i < 20; ++i)
        Value("SELECT count(*) FROM T");
    ASSERT_TRUE(Db->Connected());
    EXPECT_FALSE(RawExec(Db->FilePath(), "INSERT INTO T (B) VALUES ('outside')"));

    TDatabase second;
    second.SetDatabaseName("SecondDB");
    second.SetAliasName("TestLink");
    second.SetExclusive(true);
    EXPECT_EQ(ReasonOf([&] { second.Open(); }), EngineCode::FileInUse);

    Db->CloseForMaintenance();
    EXPECT_TRUE(Db->ClosedForMaintenance());
    EXPECT_TRUE(RawExec(Db->FilePath(), "INSERT INTO T (B) VALUES ('restored')"));
    auto q = Query("SELECT B FROM T");
    EXPECT_EQ(ReasonOf([&] { q->Open(); }), EngineCode::ClosedForMaintenance);
    EXPECT_EQ(ReasonOf([&] { Db->Open(); }), EngineCode::ClosedForMaintenance);

    Db->ReopenAfterMaintenance();
    EXPECT_EQ(Value("SELECT B FROM T"), "restored");
    EXPECT_FALSE(RawExec(Db->FilePath(), "SELECT count(*) FROM T"));

    // A file put in place that fails the checks leaves the database closed.
    Db->CloseForMaintenance();
    ASSERT_TRUE(RawExec(Db->FilePath(), "CREATE VIEW V AS SELECT 1"));
    EXPECT_EQ(ReasonOf([&] { Db->ReopenAfterMaintenance(); }), EngineCode::UnknownObjects);
    EXPECT_FALSE(Db->Connected());
}

// Seen from another process: the lock outlives KeepConnection and a copy of the file, and only a
// handle of the file opened and closed elsewhere in this process lets it go.
TEST_F(MarkedDbTest, TheLockStaysWithoutKeepConnectionAndThroughACopy) {
    Exec("INSERT INTO T (B) VALUES ('kept')");
    Db->SetKeepConnection(false);
    Value("SELECT count(*) FROM T");
    EXPECT_TRUE(Db->Connected());
    EXPECT_EQ(OutsideWrite(Db->FilePath()), TOutsideWrite::Refused);

    const QString copy = Folder() + "/copy.sqlite";
    Db->CopyTo(copy);
    EXPECT_EQ(OutsideWrite(Db->FilePath()), TOutsideWrite::Refused);
    Db->CheckDatabaseFile(copy);
    EXPECT_EQ(RawValue(copy, "SELECT B FROM T"), "kept");
    EXPECT_FALSE(QFile::exists(copy + "-journal"));
    EXPECT_EQ(OutsideWrite(copy), TOutsideWrite::Written);

    EXPECT_THROW(Db->CopyTo(Folder() + "/none/copy.sqlite"), EDBEngineError);
    EXPECT_FALSE(QFile::exists(Folder() + "/none/copy.sqlite"));

    { QFile f(Db->FilePath()); ASSERT_TRUE(f.open(QIODevice::ReadOnly)); }
    EXPECT_EQ(OutsideWrite(Db->FilePath()), TOutsideWrite::Written);
}

// A file that fails only the quick check opens for its repair, keeps the lock throughout, and is
// taken for use only once it passes every check of an open.
TEST_F(MarkedDbTest, ADamagedFileOpensForRepairAndIsCheckedAfter) {
    Exec("CREATE INDEX T_B ON T (B); INSERT INTO T (B) VALUES ('a'), ('b')");
    const int page = Value("SELECT rootpage FROM sqlite_master WHERE name='T_B'").toInt();
    const int pageSize = Value("PRAGMA page_size").toInt();
    Db->Close();
    ASSERT_TRUE(WreckPage(Db->FilePath(), page, pageSize));
    EXPECT_EQ(ReasonOf([&] { Db->Open(); }), EngineCode::FileDamaged);

    Db->OpenForRepair();
    EXPECT_TRUE(Db->OpenedForRepair());
    EXPECT_EQ(OutsideWrite(Db->FilePath()), TOutsideWrite::Refused);
    EXPECT_EQ(ReasonOf([&] { Db->CheckAfterRepair(); }), EngineCode::FileDamaged);
    EXPECT_FALSE(Db->Connected());

    Db->OpenForRepair();
    const int version = Value("PRAGMA schema_version").toInt();
    Exec(QStringLiteral("PRAGMA writable_schema=ON; DELETE FROM sqlite_master WHERE name='T_B'; "
                        "PRAGMA writable_schema=OFF; PRAGMA schema_version=%1; VACUUM").arg(version + 1));
    Db->CheckAfterRepair();
    EXPECT_TRUE(Db->Connected());
    EXPECT_FALSE(Db->OpenedForRepair());
    EXPECT_EQ(Value("SELECT group_concat(B) FROM T"), "a,b");
    EXPECT_EQ(OutsideWrite(Db->FilePath()), TOutsideWrite::Refused);

    // Another program's file is refused for a repair as for use.
    Db->Close();
    ASSERT_TRUE(RawExec(Db->FilePath(), "PRAGMA application_id=7"));
    EXPECT_EQ(ReasonOf([&] { Db->OpenForRepair(); }), EngineCode::NotOurFile);
}

TEST_F(MarkedDbTest, OtherFilesAreCheckedReadOnly) {
    const QString copy = Folder() + "/copy.sqlite";
    Exec("INSERT INTO T (B) VALUES ('x')");
    Exec(QStringLiteral("VACUUM INTO '%1'").arg(copy));
    Db->CheckDatabaseFile(copy);

    struct Case {
        const char* Name;
        const char* Sql;  // run on the copy
        int Reason;
    };
    const Case cases[] = {
        {"planted trigger", "CREATE TRIGGER WIPE AFTER INSERT ON T BEGIN DELETE FROM T; END", EngineCode::UnknownObjects},
        {"planted view", "CREATE VIEW V AS SELECT * FROM T", EngineCode::UnknownObjects},
        {"no mark", "PRAGMA application_id=0", EngineCode::NotOurFile},
    };
    for (const Case& c : cases) {
        QFile::remove(copy);
        Exec(QStringLiteral("VACUUM INTO '%1'").arg(copy));
        ASSERT_TRUE(RawExec(copy, c.Sql)) << c.Name;
        const QByteArray before = Digest(copy);
        EXPECT_EQ(ReasonOf([&] { Db->CheckDatabaseFile(copy); }), c.Reason) << c.Name;
        EXPECT_EQ(Digest(copy), before) << c.Name;
    }
    try {
        Db->CheckDatabaseFile(copy + ".none");
        FAIL();
    } catch (const EDatabaseFileError& e) {
        EXPECT_EQ(e.Reason(), EngineCode::FileMissing);
        EXPECT_EQ(e.FileName(), copy + ".none");
    }

    // Truncated past its first pages, the copy fails the integrity check.
    QFile::remove(copy);
    Exec("CREATE TABLE BIG (X TEXT)");
    Exec("WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < 2000) "
         "INSERT INTO BIG SELECT printf('%0400d', I) FROM N");
    Exec(QStringLiteral("VACUUM INTO '%1'").arg(copy));
    QFile f(copy);
    ASSERT_TRUE(f.resize(f.size() / 2));
    EXPECT_EQ(ReasonOf([&] { Db->CheckDatabaseFile(copy); }), EngineCode::FileDamaged);
}

// Triggers and views the catalogue creates itself are known; the same name with another text is not.
TEST_F(DbTest, CatalogueTriggersAreKnownByTheirText) {
    SchemaCatalogue().Register({"CAT_T", "CREATE TABLE CAT_T (A INTEGER);"
                                         "CREATE TRIGGER CAT_TR AFTER INSERT ON CAT_T BEGIN SELECT 1; END", {}, false});
    sqlite3* db = Db->Handle();
    EXPECT_EQ(SchemaCatalogue().UnknownObjects(db), QStringList());
    Exec("DROP TRIGGER CAT_TR; CREATE TRIGGER CAT_TR AFTER INSERT ON CAT_T BEGIN DELETE FROM CAT_T; END");
    EXPECT_EQ(SchemaCatalogue().UnknownObjects(db), QStringList{"trigger CAT_TR"});
    Exec("DROP TRIGGER CAT_TR");
    SchemaCatalogue().Unregister("CAT_T");
}

TEST_F(DbTest, ExecSqlRunsSeveralStatementsAllOrNothing) {
    Exec("CREATE TABLE T (A INTEGER PRIMARY KEY)");
    auto q = Query("INSERT INTO T VALUES (1); INSERT INTO T VALUES (2); INSERT INTO T VALUES (1)");
    EXPECT_THROW(q->ExecSQL(), EDBEngineError);
    EXPECT_EQ(Value("SELECT count(*) FROM T"), "0");
    EXPECT_FALSE(Db->InTransaction());

    // A later statement may name what an earlier one creates.
    q->SQL().SetText("CREATE TABLE U (A INTEGER); INSERT INTO U VALUES (5); -- done");
    q->ExecSQL();
    EXPECT_EQ(Value("SELECT A FROM U"), "5");
}

TEST_F(DbTest, StatementsAndValuesReachTheEngineExactly) {
    Exec("CREATE TABLE T (ID INTEGER PRIMARY KEY, B TEXT)");
    const QString values[] = {"a\nb", "a\rb", "a\r\nb", "O'Brien", QString::fromUtf8("水\U0001F600桶"), "\n"};
    int id = 0;
    for (const QString& v : values) {
        QString quoted = v;
        quoted.replace("'", "''");
        auto q = Query(QStringLiteral("INSERT INTO T VALUES (%1, '%2')").arg(++id).arg(quoted));
        q->SetParamCheck(false);
        q->ExecSQL();
        EXPECT_EQ(Value(QStringLiteral("SELECT B FROM T WHERE ID = %1").arg(id)), v);
        auto found = Query(QStringLiteral("SELECT count(*) FROM T WHERE B = '%1'").arg(quoted));
        found->Open();
        EXPECT_EQ(found->Fields(0)->AsString(), "1") << v.toStdString();
    }
}

TEST_F(DbTest, NulInAStatementOrAValueIsRefusedBeforeAnyWrite) {
    Exec("CREATE TABLE T (A TEXT, B BLOB)");
    const auto refused = [](const std::function<void()>& step) {
        try {
            step();
        } catch (const EDBEngineError& e) {
            return e.Errors(0).ErrorCode == EngineCode::NulInText;
        }
        return false;
    };
    const QString nul = QStringLiteral("a") + QChar(0) + QStringLiteral("b");
    auto q = Query(QStringLiteral("INSERT INTO T (A) VALUES ('x'); INSERT INTO T (A) VALUES ('%1')").arg(nul));
    EXPECT_TRUE(refused([&] { q->ExecSQL(); }));
    auto p = Query("INSERT INTO T (A) VALUES (:A)");
    p->ParamByName("A")->SetAsString(nul);
    EXPECT_TRUE(refused([&] { p->ExecSQL(); }));
    EXPECT_TRUE(refused([&] { Exec(QStringLiteral("INSERT INTO T (A) VALUES ('%1')").arg(nul)); }));
    EXPECT_EQ(Value("SELECT count(*) FROM T"), "0");

    Exec("INSERT INTO T (B) VALUES (X'610062')");  // bytes of a blob may be 0
    EXPECT_EQ(Value("SELECT length(B) FROM T"), "3");
}

/*
 * Checks how a database brings its file into line with the tables registered in the schema
 * catalogue. The first tests register tables and open, reopen or fail to open the fixture's
 * database, or make per-year tables from a template. The later ones write a file through a
 * separate SQLite connection, stamp it with a mark and version, and then let the database open it:
 * missing tables, columns and indexes are added, or the open fails with the file unchanged. A
 * digest of the whole file before and after shows that. The catalogue is shared by the tests, so
 * each registration is tied to a scope, and the database is closed whenever its file is replaced
 * or digested.
 */
#include <sqlite3.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>

#include "DBErrorsUnit.h"
#include "DbFixture.h"
#include "SchemaUnit.h"

namespace {
// Registers a table for the test's duration.
struct TRegistered {
    // The name is kept so that the destructor can take the entry out again; an entry left behind
    // would be created in the databases of later tests.
    explicit TRegistered(const TTableSchema& schema) : Name(schema.Name) { SchemaCatalogue().Register(schema); }
    ~TRegistered() { SchemaCatalogue().Unregister(Name); }
    QString Name;
};
}  // namespace

TEST_F(DbTest, OpeningCreatesMissingTablesWithTheirRowsOnce) {
    Db->Close();
    // Registered while the database is closed, so that the table, its index and its two rows come
    // from the next open.
    TRegistered kinds({"ZZ_KIND_TABLE",
                       "CREATE TABLE ZZ_KIND_TABLE (ID VARCHAR(4) PRIMARY KEY, NAME VARCHAR(20));"
                       "CREATE INDEX ZZ_KIND_NAME ON ZZ_KIND_TABLE (NAME);",
                       "INSERT INTO ZZ_KIND_TABLE VALUES ('G001', '桶装水'), ('G002', '瓶装水');"});
    Db->Open();
    EXPECT_EQ(Value("SELECT count(*) FROM ZZ_KIND_TABLE"), QStringLiteral("2"));
    // With one seeded row deleted, a second run of the seed would show in the count.
    Exec("DELETE FROM ZZ_KIND_TABLE WHERE ID = 'G002'");
    Db->Close();
    Db->Open();  // exists: no second seed
    EXPECT_EQ(Value("SELECT count(*) FROM ZZ_KIND_TABLE"), QStringLiteral("1"));
    // Registering again under the same name replaces the entry; an open database gets new tables at once.
    SchemaCatalogue().Register({"zz_kind_table", "CREATE TABLE zz_kind_table (ID VARCHAR(4))", ""});
    TRegistered more({"ZZ_MORE_TABLE", "CREATE TABLE ZZ_MORE_TABLE (A INTEGER)", "INSERT INTO ZZ_MORE_TABLE VALUES (5)"});
    EXPECT_EQ(Value("SELECT A FROM ZZ_MORE_TABLE"), QStringLiteral("5"));
    // Counted without regard to case, because the lower-case registration must have replaced the
    // first entry and not joined it.
    int count = 0;
    for (int i = 0; i < SchemaCatalogue().Count(); ++i)
        count += SchemaCatalogue().Items(i).Name.compare("ZZ_KIND_TABLE", Qt::CaseInsensitive) == 0;
    EXPECT_EQ(count, 1);
}

TEST_F(DbTest, BrokenSchemaLeavesNothingHalfMade) {
    Db->Close();
    TRegistered good({"ZZ_GOOD", "CREATE TABLE ZZ_GOOD (A INTEGER)", ""});
    // The first statement is valid and the second is not, so the open fails after ZZ_BAD has been
    // made; the table must go with the failure.
    TRegistered bad({"ZZ_BAD", "CREATE TABLE ZZ_BAD (A INTEGER); CREATE SYNTAX ERROR", ""});
    EXPECT_THROW(Db->Open(), EDBEngineError);
    EXPECT_FALSE(Db->Connected());
    // Taken out early so that the next open can succeed. The destructor of bad unregisters the
    // same name again, so an absent name has to be tolerated.
    SchemaCatalogue().Unregister("ZZ_BAD");
    Db->Open();
    EXPECT_TRUE(Db->TableExists("ZZ_GOOD"));
    EXPECT_FALSE(Db->TableExists("ZZ_BAD"));
}

TEST_F(DbTest, PerYearTablesFromTheirTemplate) {
    // The last value marks the entry as a template, which is not created as a table itself. The
    // new name replaces the template's throughout the SQL, index names included:
    // KV_2024_SELL_TABLE gets the index KV_2024_SELL_TABLE_MONEY. Without that the second year's
    // index would clash with the first.
    TRegistered tmpl({"KV_YYYY_SELL_TABLE",
                      "CREATE TABLE KV_YYYY_SELL_TABLE (BILL_ID VARCHAR(16) PRIMARY KEY, MONEY MONEY);"
                      "CREATE INDEX KV_YYYY_SELL_TABLE_MONEY ON KV_YYYY_SELL_TABLE (MONEY);",
                      "", true});
    EXPECT_FALSE(Db->TableExists("KV_YYYY_SELL_TABLE"));
    // The result is true when the table was made and false when it was there already, so a caller
    // may ask again for the same year. The template is found whatever the case of its name.
    EXPECT_TRUE(CreateTableFromTemplate("TestDB", "KV_YYYY_SELL_TABLE", "KV_2024_SELL_TABLE"));
    EXPECT_TRUE(CreateTableFromTemplate("TestDB", "kv_yyyy_sell_table", "KV_2025_SELL_TABLE"));
    EXPECT_FALSE(CreateTableFromTemplate("TestDB", "KV_YYYY_SELL_TABLE", "KV_2024_SELL_TABLE"));
    EXPECT_EQ(Value("SELECT count(*) FROM sqlite_master WHERE type='index' AND name LIKE 'KV_202%_SELL_TABLE_MONEY'"),
              QStringLiteral("2"));
    // The target name goes into SQL text, so one that is not a plain identifier is refused, as is
    // an unknown template.
    EXPECT_THROW(CreateTableFromTemplate("TestDB", "KV_YYYY_SELL_TABLE", "X; DROP TABLE T"), EDatabaseError);
    EXPECT_THROW(CreateTableFromTemplate("TestDB", "NO_TEMPLATE", "KV_2026"), EDatabaseError);
    QStringList names;
    Db->GetTableNames(names);
    EXPECT_TRUE(names.contains("KV_2025_SELL_TABLE"));
}

// ---- stored files of earlier versions: tables that grow, tables new to the file ------------------

namespace {

// The application id that the test files are stamped with and that the database is told to expect.
constexpr int Mark = 0x5A5A4442;

// A hash of the whole file, so a single changed byte shows. A file that cannot be opened gives
// "none", which equals no hash.
QByteArray Digest(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256) : "none";
}

// Runs statements on a file through a connection of its own, made when missing.
void Raw(const QString& path, const QString& sql) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &error), SQLITE_OK) << error;
    sqlite3_free(error);
    // The connection must be gone before the database opens the same file for itself alone.
    sqlite3_close(db);
}

// The system's database (exclusive, marked), closed, over a file the test writes as an earlier
// build left it.
class StoredFileTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        // The base set-up leaves an open database without the mark. It is closed and its file
        // removed before mark and exclusive mode are set, so that each test starts with no file at
        // the path.
        Db->Close();
        QFile::remove(Db->FilePath());
        Db->SetMark(Mark, kCurrentDatabaseVersion);
        Db->SetExclusive(true);
    }
    // The mark and version are appended to the given statements, which therefore need no closing
    // semicolon. A file already there is not replaced: a test that stores twice removes the old
    // one first, or its CREATE TABLE would fail.
    void Store(int version, const QString& sql) {
        Raw(Db->FilePath(), sql + QStringLiteral("; PRAGMA application_id=%1; PRAGMA user_version=%2").arg(Mark).arg(version));
    }
    QStringList Columns(const QString& table) {
        QStringList names;
        for (auto q = Open(QStringLiteral("SELECT name FROM pragma_table_info('%1')").arg(table)); !q->Eof(); q->Next())
            names << q->Fields(0)->AsString();
        return names;
    }
    QString Path() const { return Db->FilePath(); }
};

// Returns the message of the exception, or an empty string when the step succeeds, so a check for
// words in the message also fails if nothing was thrown.
QString FailureOf(const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    return {};
}

}  // namespace

TEST_F(StoredFileTest, DeclaredColumnsAreAddedOnceKeepingRowsAndStoredColumns) {
    // The commas in the comment, the quoted name, the default and the CHECK list do not separate
    // columns; splitting the declaration at each comma would add wrong ones.
    TRegistered grow({"ZZ_GROW",
                      "CREATE TABLE ZZ_GROW (ID VARCHAR(4) PRIMARY KEY, NAME VARCHAR(20), -- a comment, with a comma\n"
                      " QTY REAL DEFAULT 0, \"A,B\" VARCHAR(8) DEFAULT 'x,y', TAG VARCHAR(4) COLLATE NOCASE,"
                      " KIND VARCHAR(2) NOT NULL DEFAULT 'M' CHECK (KIND IN ('M', 'MD')), NOTE TEXT)",
                      ""});
    // The stored table differs in two ways that must survive: NAME has another type, and OLD_NOTE
    // is not declared at all.
    Store(kCurrentDatabaseVersion,
          "CREATE TABLE ZZ_GROW (ID VARCHAR(4) PRIMARY KEY, NAME INTEGER, OLD_NOTE TEXT);"
          "INSERT INTO ZZ_GROW VALUES ('G1', 7, 'kept')");
    Db->Open();
    // Stored columns keep their places and the missing ones follow in declared order, so code must
    // not count on the declared column positions.
    EXPECT_EQ(Columns("ZZ_GROW"), (QStringList{"ID", "NAME", "OLD_NOTE", "QTY", "A,B", "TAG", "KIND", "NOTE"}));
    // The old row takes the declared defaults, the 0 of the REAL column reading as 0.0. NOTE has
    // no default and is wrapped in ifnull, since one null would make the whole concatenation null;
    // TAG, null as well, is left out.
    EXPECT_EQ(Value("SELECT ID || '|' || NAME || '|' || OLD_NOTE || '|' || QTY || '|' || \"A,B\" || '|' || KIND || '|' || "
                    "ifnull(NOTE, 'null') FROM ZZ_GROW"),
              "G1|7|kept|0.0|x,y|M|null");
    EXPECT_EQ(Value("SELECT type FROM pragma_table_info('ZZ_GROW') WHERE name = 'NAME'"), "INTEGER");  // not retyped
    Exec("UPDATE ZZ_GROW SET TAG = 'AB'");
    EXPECT_EQ(Value("SELECT count(*) FROM ZZ_GROW WHERE TAG = 'ab'"), "1");  // the declared collation came along
    EXPECT_THROW(Exec("UPDATE ZZ_GROW SET KIND = 'X'"), EDBEngineError);  // and the check

    Db->Close();
    // A second open finds nothing to add and must not write to the file.
    const QByteArray grown = Digest(Path());
    Db->Open();
    Db->Close();
    EXPECT_EQ(Digest(Path()), grown);
}

TEST_F(StoredFileTest, AColumnThatCannotBeAddedFailsTheOpenAndLeavesTheFileAsItWas) {
    struct Case {
        const char* Name;
        const char* Column;
        const char* Reason;  // in the message
    };
    // SQLite cannot add a UNIQUE or PRIMARY KEY column to a stored table, nor a NOT NULL one
    // without a default to a table with rows. In the last case the stored row would take the
    // default 'x', which the CHECK forbids.
    const Case cases[] = {
        {"unique", "CODE VARCHAR(4) UNIQUE", "UNIQUE"},
        {"not null without default", "CODE VARCHAR(4) NOT NULL", "NOT NULL"},
        {"primary key", "CODE VARCHAR(4) PRIMARY KEY", "PRIMARY KEY"},
        {"check the stored rows fail", "CODE VARCHAR(4) DEFAULT 'x' CHECK (CODE <> 'x')", "CHECK"},
    };
    // Registered before the failing table: the open would create one table and grow another.
    TRegistered fresh({"ZZ_NEW", "CREATE TABLE ZZ_NEW (A INTEGER)", "INSERT INTO ZZ_NEW VALUES (1)", false, 2});
    TRegistered grows({"ZZ_OK", "CREATE TABLE ZZ_OK (A TEXT, B TEXT)", ""});
    for (const Case& c : cases) {
        QFile::remove(Path());
        Store(1, "CREATE TABLE ZZ_OK (A TEXT); CREATE TABLE ZZ_BAD (A TEXT); INSERT INTO ZZ_BAD VALUES ('row')");
        TRegistered bad({"ZZ_BAD", QStringLiteral("CREATE TABLE ZZ_BAD (A TEXT, %1)").arg(c.Column), ""});
        const QByteArray before = Digest(Path());
        const QString failure = FailureOf([&] { Db->Open(); });
        EXPECT_TRUE(failure.contains("ZZ_BAD") && failure.contains("CODE") && failure.contains(c.Reason))
            << c.Name << ": " << failure.toStdString();
        EXPECT_FALSE(Db->Connected()) << c.Name;
        // The same digest means that the new ZZ_NEW and the column B of ZZ_OK were undone together
        // with the failed change.
        EXPECT_EQ(Digest(Path()), before) << c.Name;
    }
}

// A stored table gets the declared indexes it lacks, once; an index its rows refuse fails the open
// by name and leaves the file as it was.
TEST_F(StoredFileTest, DeclaredIndexesAreCreatedOnStoredTables) {
    TRegistered tree({"ZZ_TREE",
                      "CREATE TABLE ZZ_TREE (ID VARCHAR(4) PRIMARY KEY, PRIOR_ID VARCHAR(4), ORDER_ID INTEGER);"
                      "CREATE INDEX ZZ_TREE_PRIOR ON ZZ_TREE (PRIOR_ID, ORDER_ID)",
                      ""});
    // Both rows hold the pair ('0', 1). An ordinary index accepts that; the unique one declared
    // further down does not.
    Store(kCurrentDatabaseVersion, "CREATE TABLE ZZ_TREE (ID VARCHAR(4) PRIMARY KEY, PRIOR_ID VARCHAR(4), ORDER_ID INTEGER);"
                                   "INSERT INTO ZZ_TREE VALUES ('001', '0', 1), ('002', '0', 1)");
    Db->Open();
    EXPECT_EQ(Value("SELECT tbl_name FROM sqlite_master WHERE type = 'index' AND name = 'ZZ_TREE_PRIOR'"), "ZZ_TREE");
    EXPECT_EQ(Value("SELECT count(*) FROM ZZ_TREE"), "2");
    Db->Close();
    const QByteArray indexed = Digest(Path());
    Db->Open();
    Db->Close();
    EXPECT_EQ(Digest(Path()), indexed);

    // The same table name replaces the entry above, so the next open looks for the unique index
    // instead.
    TRegistered unique({"ZZ_TREE",
                        "CREATE TABLE ZZ_TREE (ID VARCHAR(4) PRIMARY KEY, PRIOR_ID VARCHAR(4), ORDER_ID INTEGER);"
                        "CREATE UNIQUE INDEX ZZ_TREE_ORDER ON ZZ_TREE (PRIOR_ID, ORDER_ID)",
                        ""});
    const QString failure = FailureOf([&] { Db->Open(); });
    EXPECT_TRUE(failure.contains("ZZ_TREE") && failure.contains("ZZ_TREE_ORDER")) << failure.toStdString();
    EXPECT_FALSE(Db->Connected());
    EXPECT_EQ(Digest(Path()), indexed);
}

// A table a file's version already had and now lacks was lost; a table newer than the file is
// created, and the file's version raised with it.
TEST_F(StoredFileTest, MissingTablesByTheVersionThatBroughtThem) {
    struct Case {
        const char* Name;
        int FileVersion;
        int SinceVersion;
        bool Refused;
    };
    // A missing table is refused when its version is not above the file's: 1 against 1 and 2
    // against 2 count as lost, while 2 against a file of version 1 is new and gets created.
    const Case cases[] = {
        {"had it", 1, 1, true},
        {"newer than the file", 1, 2, false},
        {"new in the file's own version", 2, 2, true},
    };
    for (const Case& c : cases) {
        QFile::remove(Path());
        Store(c.FileVersion, "CREATE TABLE ZZ_KEPT (A INTEGER); INSERT INTO ZZ_KEPT VALUES (3)");
        TRegistered kept({"ZZ_KEPT", "CREATE TABLE ZZ_KEPT (A INTEGER)", ""});
        TRegistered gone({"ZZ_LATER", "CREATE TABLE ZZ_LATER (A INTEGER)", "INSERT INTO ZZ_LATER VALUES (4)", false,
                          c.SinceVersion});
        const QByteArray before = Digest(Path());
        if (c.Refused) {
            // Opening and merely checking the file must reach the same verdict, and neither may
            // change the file.
            for (const auto& open : std::vector<std::function<void()>>{[&] { Db->Open(); },
                                                                       [&] { Db->CheckDatabaseFile(Path()); }}) {
                try {
                    open();
                    ADD_FAILURE() << c.Name << ": not refused";
                } catch (const EDatabaseFileError& e) {
                    EXPECT_EQ(e.Reason(), EngineCode::FileDamaged) << c.Name;
                    EXPECT_TRUE(e.Detail().contains("ZZ_LATER")) << c.Name;
                }
            }
            EXPECT_FALSE(Db->Connected()) << c.Name;
            EXPECT_EQ(Digest(Path()), before) << c.Name;
        } else {
            // The check accepts the file before the open has added anything. The open then creates
            // and seeds ZZ_LATER, leaves the row of ZZ_KEPT alone and raises the stored version
            // from 1 to the current one.
            Db->CheckDatabaseFile(Path());
            Db->Open();
            EXPECT_EQ(Value("SELECT A FROM ZZ_LATER"), "4") << c.Name;
            EXPECT_EQ(Value("SELECT A FROM ZZ_KEPT"), "3") << c.Name;
            EXPECT_EQ(Value("PRAGMA user_version"), QString::number(kCurrentDatabaseVersion)) << c.Name;
            Db->Close();
        }
    }
    // A table's version must lie between 1 and the current one; the values just outside are
    // refused and leave no entry behind.
    for (int version : {0, kCurrentDatabaseVersion + 1})
        EXPECT_THROW(SchemaCatalogue().Register({"ZZ_ODD", "CREATE TABLE ZZ_ODD (A)", "", false, version}), EDatabaseError)
            << version;
    EXPECT_EQ(SchemaCatalogue().Find("ZZ_ODD"), nullptr);
}

// A first open ended before its commit leaves an empty file, or one with pages and the journal
// that undoes them: where the file may be created it is made anew, elsewhere refused.
TEST_F(StoredFileTest, AFileTheFirstOpenDidNotFinishIsMadeAnewWhereItMayBeCreated) {
    TRegistered table({"ZZ_FIRST", "CREATE TABLE ZZ_FIRST (A INTEGER)", "INSERT INTO ZZ_FIRST VALUES (1)"});
    const QString half = Folder() + "/half";
    QDir().mkpath(half);
    QDir().mkpath(Folder() + "/copy");
    {
        // The bytes on disk in the middle of a first transaction: pages written, the journal beside them.
        sqlite3* db = nullptr;
        sqlite3_open_v2((half + "/zezodered.sqlite").toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                        nullptr);
        // With a cache of one page SQLite has to write pages to the file before any commit: 500
        // rows of 400 characters come to some 200,000 bytes. The original state then lies in the
        // journal beside it.
        ASSERT_EQ(sqlite3_exec(db,
                               "PRAGMA cache_size=1; BEGIN; CREATE TABLE BIG (X TEXT);"
                               "WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < 500) "
                               "INSERT INTO BIG SELECT printf('%0400d', I) FROM N",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        ASSERT_GT(QFileInfo(half + "/zezodered.sqlite").size(), 0);
        ASSERT_TRUE(QFile::exists(half + "/zezodered.sqlite-journal"));
        // Copied while the transaction is still open, because closing the connection rolls it back
        // and removes the journal, and the half-written state with it.
        for (const char* name : {"/zezodered.sqlite", "/zezodered.sqlite-journal"})
            ASSERT_TRUE(QFile::copy(half + name, Folder() + "/copy" + name));
        sqlite3_close(db);
    }
    // Puts either an empty file or the half-written pair in place. The journal has to carry the
    // database's full name plus "-journal", or SQLite would not find it and roll the pages back.
    const auto putInPlace = [&](bool withPages) {
        QFile::remove(Path());
        QFile::remove(Path() + "-journal");
        if (withPages) {
            ASSERT_TRUE(QFile::copy(Folder() + "/copy/zezodered.sqlite", Path()));
            ASSERT_TRUE(QFile::copy(Folder() + "/copy/zezodered.sqlite-journal", Path() + "-journal"));
        } else {
            QFile f(Path());
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
    };
    for (bool withPages : {false, true}) {
        putInPlace(withPages);
        Db->SetCreateMissing(false);
        try {
            Db->Open();
            ADD_FAILURE() << withPages;
        } catch (const EDatabaseFileError& e) {
            EXPECT_EQ(e.Reason(), EngineCode::NotOurFile) << withPages;
        }
        // Set up again because the refused open may already have played the journal back, and the
        // second attempt should meet the same state as the first.
        putInPlace(withPages);
        Db->SetCreateMissing(true);
        Db->Open();
        EXPECT_EQ(Value("SELECT A FROM ZZ_FIRST"), "1") << withPages;
        EXPECT_EQ(Value("PRAGMA application_id"), QString::number(Mark)) << withPages;
        // Nothing of the unfinished transaction may remain beside the newly made, seeded and
        // marked table.
        EXPECT_FALSE(Db->TableExists("BIG")) << withPages;
        Db->Close();
    }
}

/*
 * Runs the TU calls for verifying and rebuilding tables against a real SQLite file in a temporary
 * directory. The fixture registers a schema with an index and a trigger, opens the database and
 * starts a TU session. A repair goes through Describe, which asks for counts, sizes the
 * descriptor's arrays and fills it, and then Rebuild, which consumes that descriptor. The tests
 * damage the index definition or a page of the file, or ask for a definition the rows break, and
 * then look at the data, the schema and the transaction state.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include <sqlite3.h>

#include "DamagedPages.h"
#include "DatabaseUnit.h"
#include "QueryUnit.h"
#include "SchemaUnit.h"
#include "SessionUnit.h"
#include "TableUtilUnit.h"

namespace {

// The tables come from the registered script when the database opens, so the alias and the schema
// must both be in place before Open. The catalogue and the alias list outlive a test, which is why
// TearDown takes both entries out again.
class TableUtilTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Dir.isValid());
        Session().AddAlias(QStringLiteral("UtilLink"), Dir.path());
        // Registered, so the database's check at open knows the trigger.
        SchemaCatalogue().Register(
            {QStringLiteral("KV_ITEM_TABLE"),
             "CREATE TABLE KV_ITEM_TABLE (ITEM_ID VARCHAR(10) NOT NULL PRIMARY KEY, ITEM_NAME VARCHAR(20), QTY REAL);"
             "CREATE INDEX KV_ITEM_NAME ON KV_ITEM_TABLE (ITEM_NAME);"
             "CREATE TABLE KV_LOG_TABLE (ITEM_ID VARCHAR(10));"
             "CREATE TRIGGER KV_ITEM_LOG AFTER DELETE ON KV_ITEM_TABLE BEGIN INSERT INTO KV_LOG_TABLE VALUES "
             "(old.ITEM_ID); END;",
             "INSERT INTO KV_ITEM_TABLE VALUES ('a', '甲', 1), ('b', '乙', 2), ('c', '丙', 3)"});
        Db = std::make_unique<TDatabase>();
        Db->SetDatabaseName(QStringLiteral("UtilDB"));
        Db->SetAliasName(QStringLiteral("UtilLink"));
        Db->Open();
        ASSERT_EQ(TUInit(&Ses), TUERR_NONE);
    }
    // The TU session ends while the database still exists, and the database closes before its
    // alias goes.
    void TearDown() override {
        TUExit(Ses);
        Db.reset();
        SchemaCatalogue().Unregister(QStringLiteral("KV_ITEM_TABLE"));
        Session().DeleteAlias(QStringLiteral("UtilLink"));
    }

    // The TU calls take a table as the database's directory plus the table's name; another
    // directory or a bare name is answered as no such table.
    QString Path(const QString& table = QStringLiteral("KV_ITEM_TABLE")) const { return Dir.path() + "/" + table; }
    // Gives the first field of the first row as text. No row gives an empty string too, so the two
    // cases look alike to the caller.
    QString Value(const QString& sql) {
        TQuery q;
        q.SetDatabaseName(QStringLiteral("UtilDB"));
        q.SQL().SetText(sql);
        q.Open();
        return q.IsEmpty() ? QString() : q.Fields(0)->AsString();
    }
    // The index's entries stop matching its definition: it now claims to index another column.
    void DamageIndex() {
        // Only the stored definition changes. The b-tree still holds entries made from ITEM_NAME,
        // while the definition now says QTY.
        Db->Execute("PRAGMA writable_schema=ON; UPDATE sqlite_master SET sql='CREATE INDEX KV_ITEM_NAME ON "
                    "KV_ITEM_TABLE (QTY)' WHERE name='KV_ITEM_NAME'; PRAGMA writable_schema=OFF");
        // The connection keeps the parsed schema in memory; reopening makes it read the altered
        // definition.
        Db->Close();
        Db->Open();
    }
    // Puts level and error code into one number: success gives the level, failure gives -100 minus
    // the code, so a failure is never taken for a level. If a successful call wrote no level, the
    // result would be -1.
    int Verify(const QString& path) {
        int level = -1;
        const int rc = TUVerifyTable(Ses, path, "PARADOX", "VERIFY.DB", nullptr, 0, &level);
        return rc == TUERR_NONE ? level : -100 - rc;
    }
    // Counts, sized descriptor, fill: as the repair does it.
    int Describe(CRTblDesc& desc, const QString& table = QStringLiteral("KV_ITEM_TABLE")) {
        int fld = 0, idx = 0, sec = 0, val = 0, rint = 0, opt = 0, len = 0;
        // A nonzero code leaves before the descriptor is touched.
        if (const int rc = TUGetCRTblDescCount(Ses, Path(table), &fld, &idx, &sec, &val, &rint, &opt, &len))
            return rc;
        // The arrays must have their final sizes before the fill, which answers TUERR_BADDESC for
        // a descriptor that was not sized.
        desc.pfldDesc.resize(fld);
        desc.pidxDesc.resize(idx);
        desc.pvchkDesc.resize(val);
        desc.szTblName = table;
        desc.szTblType = "PARADOX";
        desc.szErrTblName = "Rebuild.DB";
        return TUFillCRTblDesc(Ses, &desc, Path(table), nullptr);
    }
    int Rebuild(CRTblDesc& desc, const QString& table = QStringLiteral("KV_ITEM_TABLE")) {
        return TURebuildTable(Ses, Path(table), "PARADOX", "Backup.Db", "KEYVIOL.DB", "PROBLEM.DB", &desc);
    }
    // Describes and rebuilds the table as the repair does; the rebuild's answer.
    int Repair(const QString& table) {
        CRTblDesc desc;
        const int rc = Describe(desc, table);
        return rc == TUERR_NONE ? Rebuild(desc, table) : rc;
    }

    // Declared before Db and so destroyed after it: the directory goes when the database file is
    // no longer in use.
    QTemporaryDir Dir;
    std::unique_ptr<TDatabase> Db;
    hTUses Ses = 0;
};

TEST_F(TableUtilTest, DamagedIndexIsFoundAndRebuiltWithRowsIndexesAndTriggers) {
    EXPECT_EQ(Verify(Path()), 0);
    DamageIndex();
    EXPECT_GT(Verify(Path()), 0);
    // SQLite's own check confirms the damage independently of TUVerifyTable.
    EXPECT_NE(Value("PRAGMA integrity_check"), "ok");

    CRTblDesc desc;
    ASSERT_EQ(Describe(desc), TUERR_NONE);
    EXPECT_EQ(desc.pfldDesc.size(), 3u);
    EXPECT_EQ(desc.pfldDesc[0].Name, "ITEM_ID");
    EXPECT_EQ(desc.pfldDesc[0].PrimaryKey, 1);
    EXPECT_EQ(desc.pidxDesc.size(), 2u);  // the key's own index and KV_ITEM_NAME
    EXPECT_EQ(desc.pvchkDesc.size(), 1u);
    ASSERT_EQ(Rebuild(desc), TUERR_NONE) << TUGetErrorText(Ses).toStdString();

    EXPECT_EQ(Verify(Path()), 0);
    EXPECT_EQ(Value("PRAGMA integrity_check"), "ok");
    // QTY is REAL, so SQLite writes 1 as 1.0 when it joins the values.
    EXPECT_EQ(Value("SELECT group_concat(ITEM_ID || ITEM_NAME || QTY, ',') FROM KV_ITEM_TABLE"), "a甲1.0,b乙2.0,c丙3.0");
    // The rebuild must leave no temporary table behind.
    EXPECT_EQ(Value("SELECT count(*) FROM sqlite_temp_master"), "0");
    // The deletion is logged only if the trigger came through the rebuild.
    Db->Execute("DELETE FROM KV_ITEM_TABLE WHERE ITEM_ID='b'");
    EXPECT_EQ(Value("SELECT ITEM_ID FROM KV_LOG_TABLE"), "b");
    // INDEXED BY makes the statement fail if the index is missing, where a plain query would
    // quietly scan the table.
    EXPECT_EQ(Value("SELECT ITEM_ID FROM KV_ITEM_TABLE INDEXED BY KV_ITEM_NAME WHERE QTY = 3"), "c");
}

// A page of garbage where a b-tree was, as a failing disk leaves it: an index is rebuilt from the
// table and the file passes the check of an open again; an unreadable table fails alone, and
// neither leaves a transaction open for the tables after it or for the program's own writes.
TEST_F(TableUtilTest, WreckedPagesOfATableOrItsIndexes) {
    struct Case {
        const char* Wrecked;
        int Result;
    };
    // Index entries can be made again from the rows, so the first two cases succeed. The table's
    // own page holds the rows themselves, and nothing else can supply them.
    const Case cases[] = {
        {"KV_ITEM_NAME", TUERR_NONE},
        {"sqlite_autoindex_KV_ITEM_TABLE_1", TUERR_NONE},
        {"KV_ITEM_TABLE", TUERR_ENGINE},
    };
    for (const Case& c : cases) {
        // Removing the file gives each case fresh tables from the registered script; the
        // connection must be closed before that.
        Db->Close();
        QFile::remove(Db->FilePath());
        Db->Open();
        // The root page and page size are read while the file is still healthy, then the page is
        // overwritten with the database closed.
        const int page = Value(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name='%1'").arg(c.Wrecked)).toInt();
        const int pageSize = Value("PRAGMA page_size").toInt();
        Db->Close();
        ASSERT_TRUE(WreckPage(Db->FilePath(), page, pageSize)) << c.Wrecked;
        Db->OpenForRepair();

        EXPECT_GT(Verify(Path()), 0) << c.Wrecked;
        EXPECT_EQ(Repair("KV_ITEM_TABLE"), c.Result) << c.Wrecked << ": " << TUGetErrorText(Ses).toStdString();
        // SQLite answers 1 when no transaction is open; a repair that failed without rolling back
        // would give 0.
        EXPECT_EQ(sqlite3_get_autocommit(Db->Handle()), 1) << c.Wrecked;
        EXPECT_EQ(Value("SELECT count(*) FROM sqlite_temp_master"), "0") << c.Wrecked;
        // Repairing the second table must work even after the first one failed.
        EXPECT_EQ(Repair("KV_LOG_TABLE"), TUERR_NONE) << c.Wrecked;
        Db->Execute("INSERT INTO KV_LOG_TABLE VALUES ('after')");
        EXPECT_EQ(Value("SELECT group_concat(ITEM_ID) FROM KV_LOG_TABLE"), "after") << c.Wrecked;
        // The remaining checks need readable rows, which the wrecked table no longer has.
        if (c.Result != TUERR_NONE)
            continue;
        Db->CheckAfterRepair();
        EXPECT_EQ(Value("PRAGMA integrity_check"), "ok") << c.Wrecked;
        // Reading through the index gives name order, not key order: 丙, 乙, 甲 by their encoded
        // values, hence c, b, a.
        EXPECT_EQ(Value("SELECT group_concat(ITEM_ID || ITEM_NAME, ',') FROM KV_ITEM_TABLE INDEXED BY KV_ITEM_NAME"),
                  "c丙,b乙,a甲") << c.Wrecked;
        Db->Execute("DELETE FROM KV_ITEM_TABLE WHERE ITEM_ID='a'");
        // The row 'after' plus the one the trigger adds for 'a'.
        EXPECT_EQ(Value("SELECT count(*) FROM KV_LOG_TABLE"), "2") << c.Wrecked;
    }
}

TEST_F(TableUtilTest, RefusedRowsLeaveTheTableAsItWas) {
    CRTblDesc desc;
    ASSERT_EQ(Describe(desc), TUERR_NONE);
    // Row c has QTY 3 and breaks QTY < 3, while a and b pass, so one row is enough to refuse the
    // rebuild.
    desc.szTblSql = "CREATE TABLE KV_ITEM_TABLE (ITEM_ID VARCHAR(10) NOT NULL PRIMARY KEY, ITEM_NAME VARCHAR(20), "
                    "QTY REAL CHECK (QTY < 3))";
    EXPECT_EQ(Rebuild(desc), TUERR_ENGINE);
    EXPECT_TRUE(TUGetErrorText(Ses).contains("CHECK")) << TUGetErrorText(Ses).toStdString();
    EXPECT_EQ(Value("SELECT count(*) FROM KV_ITEM_TABLE"), "3");
    EXPECT_EQ(Value("SELECT sql FROM sqlite_master WHERE name='KV_ITEM_TABLE'").contains("CHECK"), false);
    // The index and the trigger must survive the failed rebuild along with the rows.
    EXPECT_EQ(Value("SELECT count(*) FROM sqlite_master WHERE name IN ('KV_ITEM_NAME', 'KV_ITEM_LOG')"), "2");
    EXPECT_EQ(Value("SELECT count(*) FROM sqlite_temp_master"), "0");
    // An open transaction here would swallow the program's later writes.
    EXPECT_FALSE(Db->InTransaction());
    Db->Execute("INSERT INTO KV_ITEM_TABLE VALUES ('d', '丁', 4)");  // the connection is usable
}

// Bad sessions, tables and descriptors each get their own code. The error text belongs to the last
// call: it is filled after a failure and empty again after a successful verify.
TEST_F(TableUtilTest, FailuresAnswerTheirCodes) {
    int level = 0, n = 0;
    CRTblDesc desc;
    EXPECT_EQ(TUVerifyTable(Ses + 1000, Path(), "PARADOX", "VERIFY.DB", nullptr, 0, &level), TUERR_INVALIDSESSION);
    EXPECT_EQ(Verify(Path("KV_NONE_TABLE")), -100 - TUERR_NOSUCHTABLE);
    // The table exists, but not in that directory.
    EXPECT_EQ(Verify(Dir.path() + "/elsewhere/KV_ITEM_TABLE"), -100 - TUERR_NOSUCHTABLE);
    EXPECT_EQ(Verify("KV_ITEM_TABLE"), -100 - TUERR_NOSUCHTABLE);
    EXPECT_EQ(TUGetCRTblDescCount(Ses, Path("KV_NONE_TABLE"), &n, &n, &n, &n, &n, &n, &n), TUERR_NOSUCHTABLE);
    EXPECT_FALSE(TUGetErrorText(Ses).isEmpty());
    EXPECT_EQ(TUFillCRTblDesc(Ses, &desc, Path(), nullptr), TUERR_BADDESC);  // arrays not sized
    // The same unsized descriptor is refused by the rebuild as well, before any row is touched.
    EXPECT_EQ(Rebuild(desc), TUERR_BADDESC);
    EXPECT_EQ(Value("SELECT count(*) FROM KV_ITEM_TABLE"), "3");
    EXPECT_EQ(Verify(Path()), 0);
    EXPECT_TRUE(TUGetErrorText(Ses).isEmpty());
    // The refused handle leaves the real session open for TearDown.
    EXPECT_EQ(TUExit(Ses + 1000), TUERR_INVALIDSESSION);
}

}  // namespace

/*
 * Checks that a database made by an earlier build opens under the current schema, keeps its rows
 * and keys and gains the missing columns and tables. The test swaps the shared schema catalogue
 * for the reduced stub declarations, lets the connection create a new file from them and adds one
 * row to each table. It then puts the full catalogue back and reconnects, which does the upgrade.
 * The column lists, keys and rows noted before are compared with those after, and one more
 * reconnect must change nothing.
 */
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <QFile>

#include "SchemaUnit.h"
#include "ShellDatabaseFixture.h"
#include "SqliteUnit.h"

namespace {

// The business tables as an earlier build declared them (only the columns others read or delete
// by), each with one row.
struct TStubTable {
    const char* Name;
    const char* CreateSql;
    // A bracketed list for VALUES. The insert names no columns, so the values must be complete and
    // in the order of CreateSql.
    const char* Row;
};

// Each name must also stand in the full catalogue, where the test looks up the declaration to
// compare with. Many keys span two columns, so a change in their order would show as well.
const TStubTable StubTables[] = {
    {"KV_CLIENT_TABLE", "CREATE TABLE KV_CLIENT_TABLE (CLIENT_RECORD_ID VARCHAR(16) NOT NULL PRIMARY KEY)", "('C1')"},
    {"KV_CLIENT_MASTER_FILE_TABLE",
     "CREATE TABLE KV_CLIENT_MASTER_FILE_TABLE (CLIENT_RECORD_ID VARCHAR(16) NOT NULL, FILE_RECORD_ID VARCHAR(16) NOT "
     "NULL, PRIMARY KEY (CLIENT_RECORD_ID, FILE_RECORD_ID))",
     "('C1', 'A1')"},
    {"KV_CLIENT_MASTER_PICTURE_TABLE",
     "CREATE TABLE KV_CLIENT_MASTER_PICTURE_TABLE (CLIENT_RECORD_ID VARCHAR(16) NOT NULL, PICTURE_RECORD_ID "
     "VARCHAR(16) NOT NULL, PRIMARY KEY (CLIENT_RECORD_ID, PICTURE_RECORD_ID))",
     "('C1', 'B1')"},
    {"KV_ENDPRODUCT_CHECK_TABLE",
     "CREATE TABLE KV_ENDPRODUCT_CHECK_TABLE (ENDPRODUCT_CHECK_ID VARCHAR(16) NOT NULL PRIMARY KEY, CHECK_DATE DATE)",
     "('202400000001', '2024-05-01')"},
    {"KV_ENDPRODUCT_MASTER_FILE_TABLE",
     "CREATE TABLE KV_ENDPRODUCT_MASTER_FILE_TABLE (ENDPRODUCT_RECORD_ID VARCHAR(16) NOT NULL, FILE_RECORD_ID "
     "VARCHAR(16) NOT NULL, PRIMARY KEY (ENDPRODUCT_RECORD_ID, FILE_RECORD_ID))",
     "('P1', 'I1')"},
    {"KV_ENDPRODUCT_MASTER_PICTURE_TABLE",
     "CREATE TABLE KV_ENDPRODUCT_MASTER_PICTURE_TABLE (ENDPRODUCT_RECORD_ID VARCHAR(16) NOT NULL, PICTURE_RECORD_ID "
     "VARCHAR(16) NOT NULL, PRIMARY KEY (ENDPRODUCT_RECORD_ID, PICTURE_RECORD_ID))",
     "('P1', 'H1')"},
    {"KV_SELL_MASTER_TABLE",
     "CREATE TABLE KV_SELL_MASTER_TABLE (BILL_RECORD_ID VARCHAR(16) NOT NULL PRIMARY KEY, BILL_ID VARCHAR(16), "
     "BILL_TYPE VARCHAR(16))",
     "('B1', '2024000001', '送水单')"},
    {"KV_SELL_DETAIL_TABLE",
     "CREATE TABLE KV_SELL_DETAIL_TABLE (BILL_RECORD_ID VARCHAR(16) NOT NULL, DETAIL_RECORD_ID REAL NOT NULL, PRIMARY "
     "KEY (BILL_RECORD_ID, DETAIL_RECORD_ID))",
     "('B1', 1)"},
    {"KV_SELL_MASTER_ID_TABLE",
     "CREATE TABLE KV_SELL_MASTER_ID_TABLE (BILL_RECORD_ID VARCHAR(16) NOT NULL, BILL_ID VARCHAR(16) NOT NULL, PRIMARY "
     "KEY (BILL_RECORD_ID, BILL_ID))",
     "('240501120000', '2024000001')"},
    {"KV_SELL_SUM_MASTER_TABLE",
     "CREATE TABLE KV_SELL_SUM_MASTER_TABLE (SUM_RECORD_ID VARCHAR(16) NOT NULL PRIMARY KEY, SUM_DATE DATE)",
     "('2024050101', '2024-05-01')"},
    {"KV_SELL_SUM_DETAIL_TABLE",
     "CREATE TABLE KV_SELL_SUM_DETAIL_TABLE (SUM_RECORD_ID VARCHAR(20) NOT NULL, DETAIL_RECORD_ID VARCHAR(16) NOT "
     "NULL, PRIMARY KEY (SUM_RECORD_ID, DETAIL_RECORD_ID))",
     "('2024050101', '2405011200001')"},
    {"KV_SUM_YEAR_TABLE", "CREATE TABLE KV_SUM_YEAR_TABLE (SUM_YEAR VARCHAR(4) NOT NULL PRIMARY KEY)", "('2024')"},
    {"KV_CLIENT_PHONE_TABLE",
     "CREATE TABLE KV_CLIENT_PHONE_TABLE (PHONE_ID VARCHAR(16) NOT NULL PRIMARY KEY, PHONE_DATE DATE)",
     "('2024050001', '2024-05-01')"},
    {"KV_STOCK_MASTER_TABLE",
     "CREATE TABLE KV_STOCK_MASTER_TABLE (BILL_RECORD_ID VARCHAR(16) NOT NULL PRIMARY KEY, BILL_DATE DATE)",
     "('B2', '2024-05-02')"},
    {"KV_STOCK_DETAIL_TABLE",
     "CREATE TABLE KV_STOCK_DETAIL_TABLE (BILL_RECORD_ID VARCHAR(16) NOT NULL, DETAIL_RECORD_ID REAL NOT NULL, "
     "PRIMARY KEY (BILL_RECORD_ID, DETAIL_RECORD_ID))",
     "('B2', 1)"},
    {"KV_STOCK_PAY_MONEY_TABLE",
     "CREATE TABLE KV_STOCK_PAY_MONEY_TABLE (PROVIDER_RECORD_ID VARCHAR(16) NOT NULL, STOCK_PAY_RECORD_ID VARCHAR(16) "
     "NOT NULL, STOCK_PAY_DATE DATE, PRIMARY KEY (PROVIDER_RECORD_ID, STOCK_PAY_RECORD_ID))",
     "('R1', 'S1', '2024-05-03')"},
    {"KV_PROVIDER_CHANGE_TABLE",
     "CREATE TABLE KV_PROVIDER_CHANGE_TABLE (PROVIDER_RECORD_ID VARCHAR(16) NOT NULL, PROVIDER_CHANGE_ID VARCHAR(16) "
     "NOT NULL, PROVIDER_CHANGE_DATE DATE, PRIMARY KEY (PROVIDER_RECORD_ID, PROVIDER_CHANGE_ID))",
     "('R1', '202400000001', '2024-05-04')"},
    {"KV_STOCK_MASTER_FILE_TABLE",
     "CREATE TABLE KV_STOCK_MASTER_FILE_TABLE (FILE_RECORD_ID VARCHAR(16) NOT NULL PRIMARY KEY, BILL_RECORD_ID "
     "VARCHAR(16))",
     "('SEF1', 'B2')"},
    {"KV_STOCK_MONEY_MASTER_FILE_TABLE",
     "CREATE TABLE KV_STOCK_MONEY_MASTER_FILE_TABLE (FILE_RECORD_ID VARCHAR(16) NOT NULL PRIMARY KEY, "
     "STOCK_PAY_RECORD_ID VARCHAR(16))",
     "('SMF1', 'S1')"},
    {"KV_PROVIDER_MASTER_FILE_TABLE",
     "CREATE TABLE KV_PROVIDER_MASTER_FILE_TABLE (PROVIDER_RECORD_ID VARCHAR(16) NOT NULL, FILE_RECORD_ID VARCHAR(16) "
     "NOT NULL, PRIMARY KEY (PROVIDER_RECORD_ID, FILE_RECORD_ID))",
     "('R1', 'F1')"},
    {"KV_PROVIDER_MASTER_PICTURE_TABLE",
     "CREATE TABLE KV_PROVIDER_MASTER_PICTURE_TABLE (PROVIDER_RECORD_ID VARCHAR(16) NOT NULL, PICTURE_RECORD_ID "
     "VARCHAR(16) NOT NULL, PRIMARY KEY (PROVIDER_RECORD_ID, PICTURE_RECORD_ID))",
     "('R1', 'PP1')"},
    {"KV_EMPLOYEE_TABLE",
     "CREATE TABLE KV_EMPLOYEE_TABLE (COMPANY_ID VARCHAR(16), EMPLOYEE_RECORD_ID VARCHAR(16) NOT NULL PRIMARY KEY, "
     "EMPLOYEE_ID VARCHAR(13), EMPLOYEE_NAME VARCHAR(20), EMPLOYEE_TEXT_NOTE VARCHAR(160), EDIT_NAME VARCHAR(20), "
     "EDIT_DATE DATE, CREATE_NAME VARCHAR(20), CREATE_DATE DATE)",
     "('G001', 'E1', '00001', '张三', '司机', 'admin', '2024-05-01', 'admin', '2024-04-01')"},
    {"KV_EMPLOYEE_MASTER_FILE_TABLE",
     "CREATE TABLE KV_EMPLOYEE_MASTER_FILE_TABLE (EMPLOYEE_RECORD_ID VARCHAR(16) NOT NULL, FILE_RECORD_ID VARCHAR(16) "
     "NOT NULL, PRIMARY KEY (EMPLOYEE_RECORD_ID, FILE_RECORD_ID))",
     "('E1', 'F1')"},
    {"KV_EMPLOYEE_MASTER_PICTURE_TABLE",
     "CREATE TABLE KV_EMPLOYEE_MASTER_PICTURE_TABLE (EMPLOYEE_RECORD_ID VARCHAR(16) NOT NULL, PICTURE_RECORD_ID "
     "VARCHAR(16) NOT NULL, PRIMARY KEY (EMPLOYEE_RECORD_ID, PICTURE_RECORD_ID))",
     "('E1', 'G1')"},
    {"SYS_EMPLOYEE_FIELD_TABLE",
     "CREATE TABLE SYS_EMPLOYEE_FIELD_TABLE (FIELD_NAME VARCHAR(30) NOT NULL PRIMARY KEY, FIELD_DISPLAY_NAME "
     "VARCHAR(20), FIELD_TYPE VARCHAR(10), FIELD_WIDTH INTEGER, FIELD_DISPLAY_WIDTH INTEGER, FIELD_FIND_TYPE "
     "VARCHAR(4), FIELD_ORDER_TYPE VARCHAR(2), FIELD_ORDER INTEGER)",
     "('EMPLOYEE_ID', '工号', 'String', 13, 10, 'T', '是', 1)"},
};

class StubDatabaseUpgradeTest : public ShellDatabaseTest {
protected:
    // Asked for on each use, because the test closes and reopens the connection and a handle kept
    // from before would be stale.
    sqlite3* Handle() { return DM->MainDatabase->Handle(); }
    // The column names of a table of the open database, in order; with KeyOnly its key columns in key order.
    QStringList ColumnNames(const QString& table, bool keyOnly = false) { return ColumnNames(Handle(), table, keyOnly); }
    // The column names the table's DDL in the catalogue makes, sorted.
    static QStringList DeclaredColumns(const TTableSchema& schema) {
        // SQLite itself reads the declaration in a scratch database in memory, so no SQL text has
        // to be parsed here and the tested file is not touched.
        sqlite3* memory = nullptr;
        sqlite3_open(":memory:", &memory);
        Sqlite::ExecScript(memory, schema.CreateSql);
        QStringList names = ColumnNames(memory, schema.Name, false);
        sqlite3_close(memory);
        // Sorted because an upgraded table may hold its columns in another order than a newly
        // created one; only the set of names has to agree.
        names.sort();
        return names;
    }
    // The quoted values of the given columns of every row of a table.
    QString Rows(const QString& table, const QStringList& columns) {
        // The join closes one quote call and opens the next. For KV_SELL_DETAIL_TABLE it gives
        // quote(BILL_RECORD_ID) || quote(DETAIL_RECORD_ID), and the row reads 'B1'1.0, as the
        // second column is REAL. Quoting keeps text and numbers apart and turns NULL into the word
        // NULL; a bare NULL would blank out the whole row.
        return Value(QStringLiteral("SELECT group_concat(quote(%1), '|') FROM %2").arg(columns.join(") || quote("), table));
    }
    // Every object of the file with its text, the version, and the rows of every stub table.
    QStringList Snapshot() {
        // The version comes first, so an opening that raises it again would show up as a
        // difference.
        QStringList lines{Value("PRAGMA user_version")};
        // The indexes SQLite makes for a primary key have no SQL text, and without ifnull their
        // whole line would become NULL. Sorting makes the list independent of the order in the
        // file.
        Sqlite::TStatement st(Handle(), "SELECT type || ' ' || name || ': ' || ifnull(sql, '') FROM sqlite_master ORDER BY 1");
        while (st.Step())
            lines << st.Column(0).Text();
        // The columns are those the table has now, so the values of added columns are part of the
        // snapshot too.
        for (const TStubTable& t : StubTables)
            lines << Rows(t.Name, ColumnNames(t.Name));
        return lines;
    }

private:
    // Takes the handle as a parameter so that DeclaredColumns can ask its scratch database as
    // well.
    static QStringList ColumnNames(sqlite3* db, const QString& table, bool keyOnly) {
        // In table_info pk is 0 for a column outside the key and otherwise its place in the key,
        // counted from 1; cid is the place in the table. Ordering by pk thus gives the key's own
        // order, which may differ from that of the columns.
        Sqlite::TStatement st(db, QStringLiteral("SELECT name FROM pragma_table_info('%1') %2")
                                      .arg(table, keyOnly ? "WHERE pk > 0 ORDER BY pk" : "ORDER BY cid")
                                      .toUtf8());
        QStringList names;
        while (st.Step())
            names << st.Column(0).Text();
        return names;
    }
};

// The columns and key of a stub table and its row, as the earlier build left them.
struct TStubState {
    QStringList Columns;
    QStringList Key;
    // The text made by Rows over Columns, not the VALUES list of the stub.
    QString Row;
};

}  // namespace

TEST_F(StubDatabaseUpgradeTest, AnEarlierDatabaseOpensWithItsRowsAndKeysAndGainsTheColumns) {
    // A full copy, taken before the shared catalogue is changed. It is needed to restore the
    // catalogue and as the measure for the upgraded tables.
    const TSchemaCatalogue full = SchemaCatalogue();
    const QString path = DM->MainDatabase->FilePath();
    // The file the fixture made already has the current schema. It is closed and removed so that
    // the next connection builds a new one from the stubs.
    DM->MainDatabase->SetConnected(false);
    ASSERT_TRUE(QFile::remove(path));
    // The earlier build: the stubs, and none of the tables this build brings.
    for (const TStubTable& t : StubTables)
        SchemaCatalogue().Register({.Name = t.Name, .CreateSql = t.CreateSql, .SeedSql = {}});
    // The loop runs over the copy, so unregistering does not shift its indexes. Tables with
    // SinceVersion 1 stay. A stub table must be one of these, or it would be dropped again here
    // and its insert below would find no table.
    for (int i = full.Count() - 1; i >= 0; --i)
        if (full.Items(i).SinceVersion > 1)
            SchemaCatalogue().Unregister(full.Items(i).Name);
    DM->MainDatabase->SetConnected(true);
    // Stamped by hand, whatever version the opening wrote, so the file counts as older than every
    // table with SinceVersion above 1.
    Exec("PRAGMA user_version = 1");
    std::map<QString, TStubState> before;
    for (const TStubTable& t : StubTables) {
        Exec(QStringLiteral("INSERT INTO %1 VALUES %2").arg(t.Name, t.Row));
        const QStringList columns = ColumnNames(t.Name);
        // The column list is kept with the row, because after the upgrade only these columns can
        // be compared: an added one would change the text even if the old values were intact.
        before[t.Name] = {columns, ColumnNames(t.Name, true), Rows(t.Name, columns)};
    }
    DM->MainDatabase->SetConnected(false);

    // Must come before the reconnect, which would otherwise open the file with the stubs as the
    // current schema and upgrade nothing.
    SchemaCatalogue() = full;
    DM->MainDatabase->SetConnected(true);
    for (const TStubTable& t : StubTables) {
        // Names the table in any failure of this round, since the checks are the same for all.
        SCOPED_TRACE(t.Name);
        const TStubState& stub = before[t.Name];
        EXPECT_EQ(ColumnNames(t.Name, true), stub.Key);
        // Only the old columns are read, so this holds whatever the upgrade put into the new ones.
        EXPECT_EQ(Rows(t.Name, stub.Columns), stub.Row);
        QStringList stored = ColumnNames(t.Name);
        stored.sort();
        // Joined into one string, so a failure prints both lists of names in full.
        EXPECT_EQ(stored.join(' ').toStdString(), DeclaredColumns(*full.Find(t.Name)).join(' ').toStdString());
    }
    for (int i = 0; i < full.Count(); ++i) {
        const TTableSchema& schema = full.Items(i);
        // Version 1 tables without a stub are not checked here, and templates are left out because
        // they are not expected as tables under their own name.
        if (schema.SinceVersion > 1 && !schema.IsTemplate) {
            EXPECT_TRUE(DM->MainDatabase->TableExists(schema.Name)) << schema.Name.toStdString();
        }
    }
    // Taken after the upgrade. Opening the file again must find nothing left to do: the same
    // objects, version and rows, with no column added or seed row written twice.
    const QStringList once = Snapshot();
    DM->MainDatabase->SetConnected(false);
    DM->MainDatabase->SetConnected(true);
    EXPECT_EQ(Snapshot(), once);
}

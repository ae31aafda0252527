#include "DbFixture.h"
#include "SchemaUnit.h"

namespace {
// Registers a table for the test's duration.
struct TRegistered {
    explicit TRegistered(const TTableSchema& schema) : Name(schema.Name) { SchemaCatalogue().Register(schema); }
    ~TRegistered() { SchemaCatalogue().Unregister(Name); }
    QString Name;
};
}  // namespace

TEST_F(DbTest, OpeningCreatesMissingTablesWithTheirRowsOnce) {
    Db->Close();
    TRegistered kinds({"ZZ_KIND_TABLE",
                       "CREATE TABLE ZZ_KIND_TABLE (ID VARCHAR(4) PRIMARY KEY, NAME VARCHAR(20));"
                       "CREATE INDEX ZZ_KIND_NAME ON ZZ_KIND_TABLE (NAME);",
                       "INSERT INTO ZZ_KIND_TABLE VALUES ('G001', '桶装水'), ('G002', '瓶装水');"});
    Db->Open();
    EXPECT_EQ(Value("SELECT count(*) FROM ZZ_KIND_TABLE"), QStringLiteral("2"));
    Exec("DELETE FROM ZZ_KIND_TABLE WHERE ID = 'G002'");
    Db->Close();
    Db->Open();  // exists: no second seed
    EXPECT_EQ(Value("SELECT count(*) FROM ZZ_KIND_TABLE"), QStringLiteral("1"));
    // Registering again under the same name replaces the entry; an open database gets new tables at once.
    SchemaCatalogue().Register({"zz_kind_table", "CREATE TABLE zz_kind_table (ID VARCHAR(4))", ""});
    TRegistered more({"ZZ_MORE_TABLE", "CREATE TABLE ZZ_MORE_TABLE (A INTEGER)", "INSERT INTO ZZ_MORE_TABLE VALUES (5)"});
    EXPECT_EQ(Value("SELECT A FROM ZZ_MORE_TABLE"), QStringLiteral("5"));
    int count = 0;
    for (int i = 0; i < SchemaCatalogue().Count(); ++i)
        count += SchemaCatalogue().Items(i).Name.compare("ZZ_KIND_TABLE", Qt::CaseInsensitive) == 0;
    EXPECT_EQ(count, 1);
}

TEST_F(DbTest, BrokenSchemaLeavesNothingHalfMade) {
    Db->Close();
    TRegistered good({"ZZ_GOOD", "CREATE TABLE ZZ_GOOD (A INTEGER)", ""});
    TRegistered bad({"ZZ_BAD", "CREATE TABLE ZZ_BAD (A INTEGER); CREATE SYNTAX ERROR", ""});
    EXPECT_THROW(Db->Open(), EDBEngineError);
    EXPECT_FALSE(Db->Connected());
    SchemaCatalogue().Unregister("ZZ_BAD");
    Db->Open();
    EXPECT_TRUE(Db->TableExists("ZZ_GOOD"));
    EXPECT_FALSE(Db->TableExists("ZZ_BAD"));
}

TEST_F(DbTest, PerYearTablesFromTheirTemplate) {
    TRegistered tmpl({"KV_YYYY_SELL_TABLE",
                      "CREATE TABLE KV_YYYY_SELL_TABLE (BILL_ID VARCHAR(16) PRIMARY KEY, MONEY MONEY);"
                      "CREATE INDEX KV_YYYY_SELL_TABLE_MONEY ON KV_YYYY_SELL_TABLE (MONEY);",
                      "", true});
    EXPECT_FALSE(Db->TableExists("KV_YYYY_SELL_TABLE"));
    EXPECT_TRUE(CreateTableFromTemplate("TestDB", "KV_YYYY_SELL_TABLE", "KV_2024_SELL_TABLE"));
    EXPECT_TRUE(CreateTableFromTemplate("TestDB", "kv_yyyy_sell_table", "KV_2025_SELL_TABLE"));
    EXPECT_FALSE(CreateTableFromTemplate("TestDB", "KV_YYYY_SELL_TABLE", "KV_2024_SELL_TABLE"));
    EXPECT_EQ(Value("SELECT count(*) FROM sqlite_master WHERE type='index' AND name LIKE 'KV_202%_SELL_TABLE_MONEY'"),
              QStringLiteral("2"));
    EXPECT_THROW(CreateTableFromTemplate("TestDB", "KV_YYYY_SELL_TABLE", "X; DROP TABLE T"), EDatabaseError);
    EXPECT_THROW(CreateTableFromTemplate("TestDB", "NO_TEMPLATE", "KV_2026"), EDatabaseError);
    QStringList names;
    Db->GetTableNames(names);
    EXPECT_TRUE(names.contains("KV_2025_SELL_TABLE"));
}

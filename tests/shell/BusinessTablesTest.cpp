/*
 * Checks the schema that the units register against the database really created from it. The first
 * test compares a fixed list of tables with the catalogue and with the columns and keys SQLite
 * reports. The second creates year tables from their templates and compares them with the open
 * bill tables, then copies a bill across. The third empties the shared catalogue and lets each
 * unit register alone to find tables claimed twice; it works on global state and has to put the
 * catalogue back at its end.
 */
#include <gtest/gtest.h>

#include "CallerIdSchemaUnit.h"
#include "ClientsSchemaUnit.h"
#include "DataSchemaUnit.h"
#include "DeliverySchemaUnit.h"
#include "EmployeeFieldLayoutUnit.h"
#include "KVGridLayoutSchemaUnit.h"
#include "ProductsSchemaUnit.h"
#include "PurchasingSchemaUnit.h"
#include "RightsSchemaUnit.h"
#include "SchemaUnit.h"
#include "SellFieldLayoutUnit.h"
#include "ShellDatabaseFixture.h"
#include "ShellSchemaUnit.h"
#include "StaffSchemaUnit.h"
#include "ValueListSchemaUnit.h"

namespace {

class BusinessTablesTest : public ShellDatabaseTest {
protected:
    // The columns of Table in their order, each as NAME:TYPE.
    QStringList Columns(const QString& table) {
        return Rows("SELECT name || ':' || type FROM pragma_table_info(:T) ORDER BY cid", table);
    }
    // The key columns of Table in key order.
    QStringList Key(const QString& table) {
        // SQLite sets pk to 0 for ordinary columns and to 1, 2 and so on for the place within the
        // primary key, so a key declared in another order than the columns is still listed in key
        // order.
        return Rows("SELECT name FROM pragma_table_info(:T) WHERE pk > 0 ORDER BY pk", table);
    }

private:
    // Expects a statement with the parameter :T and a result whose first column is the text to
    // collect.
    QStringList Rows(const QString& sql, const QString& table) {
        TQuery q;
        q.SetDatabaseName(MainDatabaseName);
        q.SQL().SetText(sql);
        q.ParamByName("T")->SetAsString(table);
        q.Open();
        QStringList rows;
        for (; !q.Eof(); q.Next())
            rows << q.Fields(0)->AsString();
        return rows;
    }
};

struct TTableCase {
    const char* Table;
    const char* Key;      // key columns, comma-separated
    int ColumnCount;      // 0: not checked
    const char* Typed;    // notable columns as NAME:TYPE, blank-separated
    int SinceVersion;
};

// The expected structure is written out by hand, so a changed column, key or version in a schema
// unit has to be repeated here on purpose. Some counts belong together: the year header has 39
// columns, the 38 of the open header and the settlement's id, and both line tables have 25.
const TTableCase TableCases[] = {
    {"KV_CLIENT_TABLE", "CLIENT_RECORD_ID", 41,
     "STATUS:VARCHAR(10) CLIENT_PHONE_NEW:VARCHAR(80) CLIENT_KIND_NAME:VARCHAR(20) CLIENT_KIND_ID:VARCHAR(16) "
     "CLIENT_TEXT_FIELD6:VARCHAR(160) CLIENT_TEXT_FIELD7:VARCHAR(50) CLIENT_TEXT_FIELD12:VARCHAR(50) "
     "CLIENT_DATE_FIELD4:DATE CLIENT_NUMBER_FIELD4:REAL CLIENT_NUMBER_FIELD6:REAL",
     1},
    {"KV_INTO_CLIENT_FIELD_TABLE", "TABLE_FIELD_NAME", 3, "EXCEL_FIELD_NAME:VARCHAR(30) FIELD_ORDER:REAL", 2},
    {"KV_CLIENT_MASTER_FILE_TABLE", "CLIENT_RECORD_ID,FILE_RECORD_ID", 9,
     "FILE_TITLE_NAME:VARCHAR(255) FILE_ORDER:INTEGER NOTE:VARCHAR(255) CREATE_DATE:DATE", 1},
    {"KV_CLIENT_MASTER_PICTURE_TABLE", "CLIENT_RECORD_ID,PICTURE_RECORD_ID", 9,
     "PICTURE_TITLE_NAME:VARCHAR(255) PICTURE_ORDER:INTEGER", 1},
    {"KV_ENDPRODUCT_CHECK_TABLE", "ENDPRODUCT_CHECK_ID", 21,
     "CHECK_DATE:DATE CHECK_TIME:VARCHAR(10) CHECK_MONEY:REAL NOTE:VARCHAR(150) STATUS:VARCHAR(10)", 1},
    {"KV_ENDPRODUCT_NOTE_TABLE", "ENDPRODUCT_RECORD_ID", 2, "ENDPRODUCT_NOTE:TEXT", 2},
    {"KV_ENDPRODUCT_MASTER_FILE_TABLE", "ENDPRODUCT_RECORD_ID,FILE_RECORD_ID", 9, "FILE_TITLE_NAME:VARCHAR(255)", 1},
    {"KV_ENDPRODUCT_MASTER_PICTURE_TABLE", "ENDPRODUCT_RECORD_ID,PICTURE_RECORD_ID", 9, "PICTURE_ORDER:INTEGER", 1},
    {"KV_SELL_MASTER_TABLE", "BILL_RECORD_ID", 38,
     "BILL_DATE:DATE CLIENT_ADD:VARCHAR(220) BILL_SELL_OWE_MONEY:REAL BILL_TEXT_FIELD6:VARCHAR(160)", 1},
    {"KV_SELL_DETAIL_TABLE", "BILL_RECORD_ID,DETAIL_RECORD_ID", 25,
     "DETAIL_RECORD_ID:REAL DETAIL_SEKICKBACK_MONEY:REAL SELL_NOTE:VARCHAR(160)", 1},
    {"KV_SELL_MASTER_ID_TABLE", "BILL_RECORD_ID,BILL_ID", 4, "CREATE_DATE:DATE", 1},
    {"KV_SELL_SUM_MASTER_TABLE", "SUM_RECORD_ID", 14, "SUM_DATE:DATE SUM_NOTE:VARCHAR(160)", 1},
    {"KV_SELL_SUM_DETAIL_TABLE", "SUM_RECORD_ID,DETAIL_RECORD_ID", 15,
     "SUM_RECORD_ID:VARCHAR(20) DETAIL_RECORD_ID:VARCHAR(16) NDELAIL_SELL_PAPER_NUMBER:REAL", 1},
    {"KV_SUM_YEAR_TABLE", "SUM_YEAR", 1, "SUM_YEAR:VARCHAR(4)", 1},
    {"KV_YEAR_SELL_MASTER_TABLE", "SUM_RECORD_ID,BILL_RECORD_ID,BILL_ID", 39, "SUM_RECORD_ID:VARCHAR(20)", 2},
    {"KV_YEAR_SELL_DETAIL_TABLE", "BILL_RECORD_ID,DETAIL_RECORD_ID", 25, "", 2},
    {"KV_CLIENT_PHONE_TABLE", "PHONE_ID", 30,
     "PHONE_DATE:DATE PHONE_TIME:VARCHAR(20) CLIENT_ADD:VARCHAR(220) PHONE_TEXT_FIELD6:VARCHAR(220)", 1},
    {"KV_STOCK_MASTER_TABLE", "BILL_RECORD_ID", 29,
     "BILL_DATE:DATE PROVIDER_RECORD_ID:VARCHAR(16) BILL_STTAX_SHOULD_MONEY:REAL BILL_TEXT_FIELD4:VARCHAR(160)", 1},
    {"KV_STOCK_DETAIL_TABLE", "BILL_RECORD_ID,DETAIL_RECORD_ID", 25,
     "DETAIL_RECORD_ID:REAL DETAIL_STKICKBACK_MONEY:REAL DETAIL_STOCK_TAX_RATE:REAL", 1},
    {"KV_STOCK_PAY_MONEY_TABLE", "PROVIDER_RECORD_ID,STOCK_PAY_RECORD_ID", 25,
     "STOCK_PAY_ID:VARCHAR(20) STOCK_PAY_DATE:DATE STOCK_PAY_MONEY:REAL STOCK_PAY_TEXT_NOTE:VARCHAR(160)", 1},
    {"KV_PROVIDER_CHANGE_TABLE", "PROVIDER_RECORD_ID,PROVIDER_CHANGE_ID", 20,
     "PROVIDER_CHANGE_DATE:DATE PROVIDER_OWE_AMONEY:REAL EDIT_DATE:DATE", 1},
    {"KV_STOCK_MASTER_FILE_TABLE", "FILE_RECORD_ID", 9, "BILL_RECORD_ID:VARCHAR(16) FILE_ORDER:INTEGER", 1},
    {"KV_STOCK_MONEY_MASTER_FILE_TABLE", "FILE_RECORD_ID", 9, "STOCK_PAY_RECORD_ID:VARCHAR(16)", 1},
    {"KV_PROVIDER_MASTER_FILE_TABLE", "PROVIDER_RECORD_ID,FILE_RECORD_ID", 9, "", 1},
    {"KV_PROVIDER_MASTER_PICTURE_TABLE", "PROVIDER_RECORD_ID,PICTURE_RECORD_ID", 9, "", 1},
    {"KV_EMPLOYEE_TABLE", "EMPLOYEE_RECORD_ID", 32,
     "EMPLOYEE_ID:VARCHAR(13) EMPLOYEE_ORDER_ID:REAL EMPLOYEE_DATE_FIELD4:DATE EMPLOYEE_TEXT_FIELD10:VARCHAR(50) "
     "EMPLOYEE_TEXT_FIELD12:VARCHAR(160) EMPLOYEE_NUMBER_FIELD6:REAL",
     1},
    {"KV_EMPLOYEE_MASTER_FILE_TABLE", "EMPLOYEE_RECORD_ID,FILE_RECORD_ID", 9, "", 1},
    {"KV_EMPLOYEE_MASTER_PICTURE_TABLE", "EMPLOYEE_RECORD_ID,PICTURE_RECORD_ID", 9, "", 1},
    {"SYS_EMPLOYEE_FIELD_TABLE", "FIELD_NAME", 8, "FIELD_ORDER:INTEGER", 1},
};

}  // namespace

TEST_F(BusinessTablesTest, AFreshDatabaseHasEveryTableWithItsKeyAndColumns) {
    for (const TTableCase& c : TableCases) {
        // Adds the table's name to every failure in this round of the loop, since the checks
        // themselves do not mention it.
        SCOPED_TRACE(c.Table);
        const QString table = QString::fromLatin1(c.Table);
        const TTableSchema* schema = SchemaCatalogue().Find(table);
        // Ends the whole test when a table is unknown, because the pointer is used in the next
        // lines.
        ASSERT_NE(schema, nullptr);
        // A template would be registered without a table of its own, so the structure checks below
        // would find nothing to read.
        EXPECT_FALSE(schema->IsTemplate);
        EXPECT_EQ(schema->SinceVersion, c.SinceVersion);
        EXPECT_EQ(Key(table).join(','), QString::fromLatin1(c.Key));
        const QStringList typed = Columns(table);
        if (c.ColumnCount) {
            EXPECT_EQ(typed.size(), c.ColumnCount);
        }
        // Skipping empty parts lets an entry leave its list blank; otherwise one empty name would
        // be looked for and not found. Name and type must match exactly, so VARCHAR(80) in place
        // of VARCHAR(160) fails.
        for (const QString& column : QString::fromLatin1(c.Typed).split(' ', Qt::SkipEmptyParts))
            EXPECT_TRUE(typed.contains(column)) << column.toStdString();
        EXPECT_EQ(Value("SELECT count(*) FROM " + table), "0");
    }
}

// A settled bill keeps every column of its open header and lines: the settlement copies them by name.
TEST_F(BusinessTablesTest, YearTablesFromTheTemplatesMatchTheOpenBillTables) {
    // The catalogue knows the templates, but no table exists under their names; they serve only to
    // create tables under other names.
    for (const char* name : {"KV_TYEAR_SELL_MASTER_TABLE", "KV_TYEAR_SELL_DETAIL_TABLE"}) {
        const TTableSchema* schema = SchemaCatalogue().Find(name);
        ASSERT_NE(schema, nullptr) << name;
        EXPECT_TRUE(schema->IsTemplate);
        EXPECT_FALSE(DM->MainDatabase->TableExists(name));
    }
    // Makes the tables of one sample year. Those with YEAR in their names are not made here, as
    // the schema creates them with the database.
    ASSERT_TRUE(CreateTableFromTemplate(MainDatabaseName, "KV_TYEAR_SELL_MASTER_TABLE", "KV_2024_SELL_MASTER_TABLE"));
    ASSERT_TRUE(CreateTableFromTemplate(MainDatabaseName, "KV_TYEAR_SELL_DETAIL_TABLE", "KV_2024_SELL_DETAIL_TABLE"));
    // The expected columns come from the open tables as they are now, so a column added there but
    // forgotten in a template fails this test.
    const QStringList header = Columns("KV_SELL_MASTER_TABLE");
    const QStringList lines = Columns("KV_SELL_DETAIL_TABLE");
    // An empty list gives an empty string here, so a header table that could not be read ends the
    // test before the comparisons.
    ASSERT_EQ(header.value(0), "BILL_RECORD_ID:VARCHAR(16)");
    for (const char* year : {"2024", "YEAR"}) {
        SCOPED_TRACE(year);
        // Gives KV_2024_SELL_ and KV_YEAR_SELL_, so the table made from the template and the one
        // made by the schema pass the same checks.
        const QString prefix = QStringLiteral("KV_%1_SELL_").arg(QLatin1String(year));
        // The settlement's id must come first and the header columns must follow in unchanged
        // order, which the copy below depends on.
        EXPECT_EQ(Columns(prefix + "MASTER_TABLE"), QStringList{"SUM_RECORD_ID:VARCHAR(20)"} + header);
        EXPECT_EQ(Key(prefix + "MASTER_TABLE").join(','), "SUM_RECORD_ID,BILL_RECORD_ID,BILL_ID");
        EXPECT_EQ(Columns(prefix + "DETAIL_TABLE"), lines);
        EXPECT_EQ(Key(prefix + "DETAIL_TABLE").join(','), "BILL_RECORD_ID,DETAIL_RECORD_ID");
    }
    // The settlement's copy: every header column by name, with the settlement's id in front.
    Exec("INSERT INTO KV_SELL_MASTER_TABLE (BILL_RECORD_ID, BILL_ID, BILL_TYPE, STATUS, CLIENT_NAME, BILL_SELL_MONEY)"
         " VALUES ('B1', '2024000001', '送水单', '现金结账', '老王', 12.5)");
    // Without a column list the values go in by position: the literal fills SUM_RECORD_ID and the
    // star fills the rest. A template with two columns swapped would put the client's name or the
    // amount in the wrong place.
    Exec("INSERT INTO KV_2024_SELL_MASTER_TABLE SELECT '2024010101', * FROM KV_SELL_MASTER_TABLE");
    EXPECT_EQ(Value("SELECT CLIENT_NAME || BILL_SELL_MONEY FROM KV_2024_SELL_MASTER_TABLE WHERE SUM_RECORD_ID = "
                    "'2024010101' AND BILL_RECORD_ID = 'B1'"),
              "老王12.5");
}

// Each table has one owner: a later registration of the same name would replace the owner's DDL.
TEST_F(BusinessTablesTest, NoTableIsRegisteredByTwoOwners) {
    // Pairs a readable name for the failure message with the function that registers that unit's
    // tables. A new schema unit has to be added here to be covered.
    const std::pair<const char*, void (*)()> owners[] = {
        {"data", RegisterDataSchema},
        {"sell field layouts", RegisterSellFieldLayoutSchema},
        {"employee field layout", RegisterEmployeeFieldLayoutSchema},
        {"clients", RegisterClientsSchema},
        {"products", RegisterProductsSchema},
        {"delivery", RegisterDeliverySchema},
        {"caller id", RegisterCallerIdSchema},
        {"purchasing", RegisterPurchasingSchema},
        {"staff", RegisterStaffSchema},
        {"grid layouts", RegisterGridLayoutSchema},
        {"rights", RegisterRightsSchema},
        {"value lists", RegisterValueListSchema},
        {"shell", RegisterShellSchema},
    };
    // A full copy, because the loop empties the one catalogue that the whole program shares.
    const TSchemaCatalogue saved = SchemaCatalogue();
    DM->MainDatabase->SetConnected(false);  // registering alone creates nothing
    std::map<QString, std::string> ownerOf;
    for (const auto& [owner, registerTables] : owners) {
        // Emptied before each owner, so that what is found afterwards was registered by this owner
        // alone. Otherwise the tables of the earlier owners would be counted again and reported as
        // duplicates.
        while (SchemaCatalogue().Count() > 0)
            SchemaCatalogue().Unregister(SchemaCatalogue().Items(0).Name);
        registerTables();
        for (int i = 0; i < SchemaCatalogue().Count(); ++i) {
            // SQLite ignores case in table names, so two spellings of one name have to count as
            // the same table.
            const QString name = SchemaCatalogue().Items(i).Name.toUpper();
            // An existing entry is not replaced, so on a clash the iterator still points to the
            // first owner and the message can name both.
            const auto [it, added] = ownerOf.emplace(name, owner);
            EXPECT_TRUE(added) << name.toStdString() << ": " << it->second << " and " << owner;
        }
    }
    // Puts the registrations back for tests that run later in the same process. The checks in the
    // loop do not end the test on failure, so this line is reached even when a duplicate is found.
    SchemaCatalogue() = saved;
}

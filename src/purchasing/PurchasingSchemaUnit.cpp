/*
 * Describes the purchasing tables to the schema catalogue as CREATE TABLE text. The four tables
 * written out here go through Add, which only registers and runs no SQL itself. The document
 * tables of bills and payments take the same path, but their text is generated by
 * AttachmentTableSql. Provider attachments and the three field layouts are left to their own
 * registration functions, and the sums table is registered directly because it carries a schema
 * version.
 */
#include "PurchasingSchemaUnit.h"

#include "AttachmentSchemaUnit.h"
#include "ProviderFieldLayoutUnit.h"
#include "SchemaUnit.h"
#include "StockFieldLayoutUnit.h"
#include "StockPayMoneyFieldLayoutUnit.h"
#include "StockEndproductTypeSumRulesUnit.h"

namespace {

// BILL_RECORD_ID is the key that the lines repeat; BILL_ID may be null and has no unique
// constraint, so this table accepts two bills with the same number. None of the four statements
// declares a foreign key: code that deletes a bill must remove its lines itself, as the database
// will not.
const char* const BillSql =
    "CREATE TABLE KV_STOCK_MASTER_TABLE ("
    " BILL_RECORD_ID VARCHAR(16) NOT NULL PRIMARY KEY,"
    " BILL_ID VARCHAR(16),"
    " BILL_TYPE VARCHAR(16),"
    " PROVIDER_REGION_ID VARCHAR(16),"
    " STATUS VARCHAR(10),"
    " BILL_DATE DATE,"
    " PROVIDER_RECORD_ID VARCHAR(16),"
    " BILL_STOCK_COST_MONEY REAL, BILL_STOCK_MONEY REAL, BILL_STOCK_KICKBACK_MONEY REAL,"
    " BILL_STOCK_SHOULD_MONEY REAL, BILL_STOCK_TAX_MONEY REAL, BILL_STTAX_SHOULD_MONEY REAL,"
    " BILL_EMPLOYEE_NAME VARCHAR(20),"
    " BILL_TEXT_FIELD1 VARCHAR(50), BILL_TEXT_FIELD2 VARCHAR(50), BILL_TEXT_FIELD3 VARCHAR(50),"
    " BILL_TEXT_FIELD4 VARCHAR(160),"
    " BILL_TEXT_NOTE VARCHAR(160),"
    " BILL_DATE_FIELD1 DATE, BILL_DATE_FIELD2 DATE,"
    " BILL_NUMBER_FIELD1 REAL, BILL_NUMBER_FIELD2 REAL,"
    " VERIFY_NAME VARCHAR(20), VERIFY_DATE DATE,"
    " EDIT_NAME VARCHAR(20), EDIT_DATE DATE,"
    " CREATE_NAME VARCHAR(20), CREATE_DATE DATE)";

// Quantities and amounts of a return line are stored negative.
const char* const BillLineSql =
    "CREATE TABLE KV_STOCK_DETAIL_TABLE ("
    " BILL_RECORD_ID VARCHAR(16) NOT NULL,"
    " DETAIL_RECORD_ID REAL NOT NULL,"
    " ENDPRODUCT_TYPE_ID VARCHAR(16),"
    " ENDPRODUCT_ID VARCHAR(50),"
    " ENDPRODUCT_NAME VARCHAR(50),"
    " ENDPRODUCT_UNIT VARCHAR(10),"
    " DETAIL_STOCK_COST_PRICE REAL, DETAIL_STOCK_NUMBER REAL, DETAIL_STOCK_PRICE REAL,"
    " DETAIL_STOCK_MONEY REAL, DETAIL_STKICKBACK_MONEY REAL, DETAIL_STOCK_SHOULD_MONEY REAL,"
    " DETAIL_STOCK_TAX_RATE REAL, DETAIL_STOCK_TAX_MONEY REAL, DETAIL_STTAX_SHOULD_MONEY REAL,"
    " STOCK_TEXT_FIELD1 VARCHAR(50), STOCK_TEXT_FIELD2 VARCHAR(50),"
    " STOCK_NOTE VARCHAR(160),"
    " STOCK_DATE_FIELD1 DATE,"
    " STOCK_NUMBER_FIELD1 REAL, STOCK_NUMBER_FIELD2 REAL,"
    " EDIT_NAME VARCHAR(20), EDIT_DATE DATE,"
    " CREATE_NAME VARCHAR(20), CREATE_DATE DATE,"
    " PRIMARY KEY (BILL_RECORD_ID, DETAIL_RECORD_ID))";

// BILL_RECORD_ID is reserved for a link to a purchase bill that nothing fills.
const char* const PaymentSql =
    "CREATE TABLE KV_STOCK_PAY_MONEY_TABLE ("
    " PROVIDER_RECORD_ID VARCHAR(16) NOT NULL,"
    " STOCK_PAY_RECORD_ID VARCHAR(16) NOT NULL,"
    " STOCK_PAY_ID VARCHAR(20),"
    " BILL_RECORD_ID VARCHAR(16),"
    " PROVIDER_REGION_ID VARCHAR(16),"
    " STOCK_PAY_DATE DATE,"
    " STOCK_PAY_MONEY REAL,"
    " STOCK_PAY_EMPLOYEE_NAME VARCHAR(20),"
    " STOCK_PAY_DATE_FIELD1 DATE, STOCK_PAY_DATE_FIELD2 DATE,"
    " STOCK_PAY_TEXT_FIELD1 VARCHAR(50), STOCK_PAY_TEXT_FIELD2 VARCHAR(50),"
    " STOCK_PAY_TEXT_FIELD3 VARCHAR(50), STOCK_PAY_TEXT_FIELD4 VARCHAR(50),"
    " STOCK_PAY_TEXT_NOTE VARCHAR(160),"
    " STOCK_PAY_NUMBER_FIELD1 REAL, STOCK_PAY_NUMBER_FIELD2 REAL, STOCK_PAY_NUMBER_FIELD3 REAL,"
    " STATUS VARCHAR(10),"
    " VERIFY_NAME VARCHAR(20), VERIFY_DATE DATE,"
    " EDIT_NAME VARCHAR(20), EDIT_DATE DATE,"
    " CREATE_NAME VARCHAR(20), CREATE_DATE DATE,"
    " PRIMARY KEY (PROVIDER_RECORD_ID, STOCK_PAY_RECORD_ID))";

// A provider's four running totals before (B) and after (A) a manual correction.
const char* const ProviderChangeSql =
    "CREATE TABLE KV_PROVIDER_CHANGE_TABLE ("
    " PROVIDER_RECORD_ID VARCHAR(16) NOT NULL,"
    " PROVIDER_CHANGE_ID VARCHAR(16) NOT NULL,"
    " PROVIDER_CHANGE_DATE DATE,"
    " PROVIDER_CHANGE_TIME VARCHAR(10),"
    " PROVIDER_STOCK_BNUMBER REAL, PROVIDER_STOCK_BMONEY REAL, PROVIDER_PAY_BMONEY REAL, PROVIDER_OWE_BMONEY REAL,"
    " PROVIDER_STOCK_ANUMBER REAL, PROVIDER_STOCK_AMONEY REAL, PROVIDER_PAY_AMONEY REAL, PROVIDER_OWE_AMONEY REAL,"
    " PROVIDER_CHANGE_NOTE VARCHAR(160),"
    " STATUS VARCHAR(10),"
    " VERIFY_NAME VARCHAR(20), VERIFY_DATE DATE,"
    " CREATE_NAME VARCHAR(20), CREATE_DATE DATE,"
    " EDIT_NAME VARCHAR(20), EDIT_DATE DATE,"
    " PRIMARY KEY (PROVIDER_RECORD_ID, PROVIDER_CHANGE_ID))";

// Registers a table that starts empty: SeedSql is blank and SinceVersion keeps its default. A
// table that needs either one has to call Register itself, as the sums table does.
void Add(const QString& name, const QString& sql) {
    SchemaCatalogue().Register({.Name = name, .CreateSql = sql, .SeedSql = {}});
}

}  // namespace

void RegisterPurchasingSchema() {
    // The name must repeat the one inside the statement, since Add does not compare them.
    // fromLatin1 is enough because names and SQL are plain ASCII; a Chinese default value in the
    // SQL would come out garbled.
    Add(QStringLiteral("KV_STOCK_MASTER_TABLE"), QString::fromLatin1(BillSql));
    Add(QStringLiteral("KV_STOCK_DETAIL_TABLE"), QString::fromLatin1(BillLineSql));
    Add(QStringLiteral("KV_STOCK_PAY_MONEY_TABLE"), QString::fromLatin1(PaymentSql));
    Add(QStringLiteral("KV_PROVIDER_CHANGE_TABLE"), QString::fromLatin1(ProviderChangeSql));
    // The documents of a bill and of a payment are keyed by their record id alone.
    const auto documents = [](const char* table, const char* owner) {
        // One variable serves as both the catalogue name and the name put into the SQL, so here
        // the two cannot drift apart.
        const QString name = QString::fromLatin1(table);
        Add(name,
            AttachmentTableSql(name, QString::fromLatin1(owner), QStringLiteral("FILE"), TAttachmentKey::RecordOnly));
    };
    documents("KV_STOCK_MASTER_FILE_TABLE", "BILL_RECORD_ID");
    // The payment table's own key is provider plus payment id, but the documents hang on
    // STOCK_PAY_RECORD_ID alone. Payment ids must therefore be unique across providers, or two
    // payments would share their documents.
    documents("KV_STOCK_MONEY_MASTER_FILE_TABLE", "STOCK_PAY_RECORD_ID");
    RegisterAttachmentTables(QStringLiteral("PROVIDER"), QStringLiteral("PROVIDER_RECORD_ID"));
    // The layout tables are defined in the units of these three functions, so a change to their
    // columns belongs there.
    RegisterStockFieldLayoutSchema();
    RegisterProviderFieldLayoutSchema();
    RegisterStockPayMoneyFieldLayoutSchema();
    // The purchase sums windows' in-memory result set takes its columns from this table; it holds no rows.
    SchemaCatalogue().Register({.Name = SumTableName, .CreateSql = SumTableSql, .SeedSql = {}, .SinceVersion = 3});
}

#include "DeliverySchemaUnit.h"

#include "SchemaUnit.h"

namespace {

// The columns of a bill header after BILL_RECORD_ID and BILL_ID, in the order of its update
// statements; a settled bill keeps them all in the tables of its year.
const char* const HeaderColumns =
    " BILL_TYPE VARCHAR(16),"
    " STATUS VARCHAR(10),"
    " BILL_DATE DATE,"
    " CLIENT_REGION_ID VARCHAR(16),"
    " CLIENT_NAME VARCHAR(50),"
    " CLIENT_RELATION_NAME VARCHAR(20),"
    " CLIENT_PHONE VARCHAR(60),"
    " CLIENT_PHONE_NEW VARCHAR(80),"
    " CLIENT_ADD VARCHAR(220),"
    " BILL_SELL_COST_MONEY REAL, BILL_SELL_MONEY REAL, BILL_SELL_KICKBACK_MONEY REAL,"
    " BILL_SELL_SHOULD_MONEY REAL, BILL_SELL_PAY_MONEY REAL, BILL_SELL_OWE_MONEY REAL,"
    " BILL_SELL_PAPER_NUMBER REAL, BILL_PAY_PAPER_NUMBER REAL, BILL_OWE_PAPER_NUMBER REAL,"
    " BILL_EMPLOYEE_NAME VARCHAR(20),"
    " BILL_TEXT_FIELD1 VARCHAR(50), BILL_TEXT_FIELD2 VARCHAR(50), BILL_TEXT_FIELD3 VARCHAR(50),"
    " BILL_TEXT_FIELD4 VARCHAR(50), BILL_TEXT_FIELD5 VARCHAR(50), BILL_TEXT_FIELD6 VARCHAR(160),"
    " BILL_TEXT_NOTE VARCHAR(160),"
    " BILL_DATE_FIELD1 DATE, BILL_DATE_FIELD2 DATE,"
    " BILL_NUMBER_FIELD1 REAL, BILL_NUMBER_FIELD2 REAL,"
    " VERIFY_NAME VARCHAR(20), VERIFY_DATE DATE,"
    " EDIT_NAME VARCHAR(20), EDIT_DATE DATE,"
    " CREATE_NAME VARCHAR(20), CREATE_DATE DATE";

// The columns of a bill line after its key, in the order of its update statements.
const char* const LineColumns =
    " ENDPRODUCT_TYPE_ID VARCHAR(16),"
    " ENDPRODUCT_ID VARCHAR(50),"
    " ENDPRODUCT_NAME VARCHAR(50),"
    " ENDPRODUCT_UNIT VARCHAR(10),"
    " ENDPRODUCT_PAPER_NUMBER REAL,"
    " DETAIL_SELL_COST_PRICE REAL, DETAIL_SELL_NUMBER REAL, DETAIL_SELL_PRICE REAL,"
    " DETAIL_SELL_MONEY REAL, DETAIL_SEKICKBACK_MONEY REAL, DETAIL_SELL_SHOULD_MONEY REAL,"
    " DETAIL_SELL_PAPER_NUMBER REAL,"
    " SELL_TEXT_FIELD1 VARCHAR(50), SELL_TEXT_FIELD2 VARCHAR(50),"
    " SELL_NOTE VARCHAR(160),"
    " SELL_DATE_FIELD1 DATE, SELL_DATE_FIELD2 DATE,"
    " SELL_NUMBER_FIELD1 REAL, SELL_NUMBER_FIELD2 REAL,"
    " EDIT_NAME VARCHAR(20), EDIT_DATE DATE,"
    " CREATE_NAME VARCHAR(20), CREATE_DATE DATE";

QString OpenHeaderSql() {
    return QStringLiteral(
               "CREATE TABLE KV_SELL_MASTER_TABLE ("
               " BILL_RECORD_ID VARCHAR(16) NOT NULL PRIMARY KEY, BILL_ID VARCHAR(16),%1)")
        .arg(QLatin1String(HeaderColumns));
}

// The settled headers of one year: the settlement's id before the bill's columns. The settlement
// looks bills up by BILL_RECORD_ID and the settled-year windows join by it.
QString YearHeaderSql(const QString& table) {
    return QStringLiteral(
               "CREATE TABLE %1 ("
               " SUM_RECORD_ID VARCHAR(20) NOT NULL, BILL_RECORD_ID VARCHAR(16) NOT NULL,"
               " BILL_ID VARCHAR(16) NOT NULL,%2,"
               " PRIMARY KEY (SUM_RECORD_ID, BILL_RECORD_ID, BILL_ID));"
               "CREATE INDEX %1_BILL ON %1 (BILL_RECORD_ID)")
        .arg(table, QLatin1String(HeaderColumns));
}

// The open lines and the settled lines of a year alike.
QString LineSql(const QString& table) {
    return QStringLiteral(
               "CREATE TABLE %1 ("
               " BILL_RECORD_ID VARCHAR(16) NOT NULL, DETAIL_RECORD_ID REAL NOT NULL,%2,"
               " PRIMARY KEY (BILL_RECORD_ID, DETAIL_RECORD_ID))")
        .arg(table, QLatin1String(LineColumns));
}

// BILL_RECORD_ID is the reservation's own time stamp; nothing links it to a bill.
const char* const ReservationSql =
    "CREATE TABLE KV_SELL_MASTER_ID_TABLE ("
    " BILL_RECORD_ID VARCHAR(16) NOT NULL,"
    " BILL_ID VARCHAR(16) NOT NULL,"
    " CREATE_NAME VARCHAR(20), CREATE_DATE DATE,"
    " PRIMARY KEY (BILL_RECORD_ID, BILL_ID))";

const char* const SettlementSql =
    "CREATE TABLE KV_SELL_SUM_MASTER_TABLE ("
    " SUM_RECORD_ID VARCHAR(16) NOT NULL PRIMARY KEY,"
    " SUM_DATE DATE,"
    " BILL_SELL_COST_MONEY REAL, BILL_SELL_MONEY REAL, BILL_SELL_KICKBACK_MONEY REAL,"
    " BILL_SELL_SHOULD_MONEY REAL, BILL_SELL_PAY_MONEY REAL, BILL_SELL_OWE_MONEY REAL,"
    " BILL_SELL_PAPER_NUMBER REAL, BILL_PAY_PAPER_NUMBER REAL, BILL_OWE_PAPER_NUMBER REAL,"
    " SUM_NOTE VARCHAR(160),"
    " CREATE_NAME VARCHAR(20), CREATE_DATE DATE)";

// One row a product and settlement; NDELAIL_SELL_PAPER_NUMBER is spelled so by its readers.
const char* const SettlementProductSql =
    "CREATE TABLE KV_SELL_SUM_DETAIL_TABLE ("
    " SUM_RECORD_ID VARCHAR(20) NOT NULL,"
    " DETAIL_RECORD_ID VARCHAR(16) NOT NULL,"
    " ENDPRODUCT_TYPE_ID VARCHAR(16),"
    " ENDPRODUCT_ID VARCHAR(50),"
    " ENDPRODUCT_NAME VARCHAR(50),"
    " ENDPRODUCT_UNIT VARCHAR(10),"
    " DETAIL_SELL_COST_MONEY REAL, DETAIL_SELL_GAIN_MONEY REAL,"
    " NDETAIL_SELL_NUMBER REAL, NDETAIL_SELL_MONEY REAL, NDETAIL_SEKICKBACK_MONEY REAL,"
    " NDETAIL_SELL_SHOULD_MONEY REAL, NDELAIL_SELL_PAPER_NUMBER REAL,"
    " CREATE_NAME VARCHAR(20), CREATE_DATE DATE,"
    " PRIMARY KEY (SUM_RECORD_ID, DETAIL_RECORD_ID))";

const char* const YearListSql = "CREATE TABLE KV_SUM_YEAR_TABLE (SUM_YEAR VARCHAR(4) NOT NULL PRIMARY KEY)";

void Add(const QString& name, const QString& sql, bool isTemplate = false, int sinceVersion = 1) {
    SchemaCatalogue().Register(
        {.Name = name, .CreateSql = sql, .SeedSql = {}, .IsTemplate = isTemplate, .SinceVersion = sinceVersion});
}

}  // namespace

void RegisterDeliverySchema() {
    Add(QStringLiteral("KV_SELL_MASTER_TABLE"), OpenHeaderSql());
    Add(QStringLiteral("KV_SELL_DETAIL_TABLE"), LineSql(QStringLiteral("KV_SELL_DETAIL_TABLE")));
    Add(QStringLiteral("KV_SELL_MASTER_ID_TABLE"), QString::fromLatin1(ReservationSql));
    Add(QStringLiteral("KV_SELL_SUM_MASTER_TABLE"), QString::fromLatin1(SettlementSql));
    Add(QStringLiteral("KV_SELL_SUM_DETAIL_TABLE"), QString::fromLatin1(SettlementProductSql));
    Add(QStringLiteral("KV_SUM_YEAR_TABLE"), QString::fromLatin1(YearListSql));
    // The year tables KV_<year>_SELL_MASTER_TABLE and KV_<year>_SELL_DETAIL_TABLE are made from
    // the templates; the pair named for "YEAR" always exists and stays empty.
    for (const QString& year : {QStringLiteral("TYEAR"), QStringLiteral("YEAR")}) {
        const bool isTemplate = year == QLatin1String("TYEAR");
        const QString header = QStringLiteral("KV_%1_SELL_MASTER_TABLE").arg(year);
        const QString lines = QStringLiteral("KV_%1_SELL_DETAIL_TABLE").arg(year);
        Add(header, YearHeaderSql(header), isTemplate, 2);
        Add(lines, LineSql(lines), isTemplate, 2);
    }
}

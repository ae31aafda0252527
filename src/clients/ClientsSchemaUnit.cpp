#include "ClientsSchemaUnit.h"

#include "AttachmentSchemaUnit.h"
#include "SchemaUnit.h"

namespace {

// CLIENT_KIND_NAME and the spare fields after CLIENT_NUMBER_FIELD3 are layout pool columns that
// the client windows do not bind; CLIENT_KIND_ID is the sort key of the client category. The index
// on CLIENT_ID gives the client lists their default order without sorting, so their first rows
// come without reading the others.
const char* const ClientSql =
    "CREATE TABLE KV_CLIENT_TABLE ("
    " STATUS VARCHAR(10),"
    " CLIENT_REGION_ID VARCHAR(16),"
    " CLIENT_RECORD_ID VARCHAR(16) NOT NULL PRIMARY KEY,"
    " CLIENT_ID VARCHAR(20),"
    " CLIENT_NAME VARCHAR(50),"
    " CLIENT_RELATION_NAME VARCHAR(20),"
    " CLIENT_PHONE VARCHAR(60),"
    " CLIENT_PHONE_NEW VARCHAR(80),"
    " CLIENT_ADD VARCHAR(160),"
    " CLIENT_EMPLOYEE_NAME VARCHAR(20),"
    " CLIENT_DATE_FIELD1 DATE, CLIENT_DATE_FIELD2 DATE, CLIENT_DATE_FIELD3 DATE,"
    " CLIENT_TEXT_FIELD1 VARCHAR(50), CLIENT_TEXT_FIELD2 VARCHAR(50), CLIENT_TEXT_FIELD3 VARCHAR(50),"
    " CLIENT_TEXT_FIELD4 VARCHAR(50), CLIENT_TEXT_FIELD5 VARCHAR(50), CLIENT_TEXT_FIELD6 VARCHAR(160),"
    " CLIENT_TEXT_NOTE VARCHAR(160),"
    " CLIENT_NUMBER_FIELD1 REAL, CLIENT_NUMBER_FIELD2 REAL, CLIENT_NUMBER_FIELD3 REAL,"
    " CLIENT_KIND_NAME VARCHAR(20), CLIENT_KIND_ID VARCHAR(16),"
    " CLIENT_TEXT_FIELD7 VARCHAR(50), CLIENT_TEXT_FIELD8 VARCHAR(50), CLIENT_TEXT_FIELD9 VARCHAR(50),"
    " CLIENT_TEXT_FIELD10 VARCHAR(50), CLIENT_TEXT_FIELD11 VARCHAR(50), CLIENT_TEXT_FIELD12 VARCHAR(50),"
    " CLIENT_DATE_FIELD4 DATE,"
    " CLIENT_NUMBER_FIELD4 REAL, CLIENT_NUMBER_FIELD5 REAL, CLIENT_NUMBER_FIELD6 REAL,"
    " VERIFY_NAME VARCHAR(20), VERIFY_DATE DATE,"
    " EDIT_NAME VARCHAR(20), EDIT_DATE DATE,"
    " CREATE_NAME VARCHAR(20), CREATE_DATE DATE);"
    "CREATE INDEX KV_CLIENT_ID ON KV_CLIENT_TABLE (CLIENT_ID)";

const char* const ImportMapSql =
    "CREATE TABLE KV_INTO_CLIENT_FIELD_TABLE ("
    " TABLE_FIELD_NAME VARCHAR(30) NOT NULL PRIMARY KEY,"
    " EXCEL_FIELD_NAME VARCHAR(30),"
    " FIELD_ORDER REAL)";

}  // namespace

void RegisterClientsSchema() {
    TSchemaCatalogue& catalogue = SchemaCatalogue();
    catalogue.Register(
        {.Name = QStringLiteral("KV_CLIENT_TABLE"), .CreateSql = QString::fromLatin1(ClientSql), .SeedSql = {}});
    catalogue.Register({.Name = QStringLiteral("KV_INTO_CLIENT_FIELD_TABLE"),
                        .CreateSql = QString::fromLatin1(ImportMapSql),
                        .SeedSql = {},
                        .SinceVersion = 2});
    RegisterAttachmentTables(QStringLiteral("CLIENT"), QStringLiteral("CLIENT_RECORD_ID"));
}

/*
 * Enters the product tables in the schema catalogue. The stocktaking and note tables are described
 * here by their create statements, while the attachment and field layout tables are added by their
 * own units.
 */
#include "ProductsSchemaUnit.h"

#include "AttachmentSchemaUnit.h"
#include "EndproductFieldLayoutUnit.h"
#include "SchemaUnit.h"

namespace {

// Each record carries its own copy of the product's id, name, unit and price, so it keeps the
// values of the count. The record number is the primary key, matching the duplicate check of the
// stocktaking window.
const char* const CheckSql =
    "CREATE TABLE KV_ENDPRODUCT_CHECK_TABLE ("
    " ENDPRODUCT_CHECK_ID VARCHAR(16) NOT NULL PRIMARY KEY,"
    " ENDPRODUCT_TYPE_ID VARCHAR(16),"
    " ENDPRODUCT_ID VARCHAR(50),"
    " ENDPRODUCT_NAME VARCHAR(50),"
    " ENDPRODUCT_UNIT VARCHAR(10),"
    " CHECK_DATE DATE,"
    " CHECK_TIME VARCHAR(10),"
    " BEHOVE_NUMBER REAL, FACT_NUMBER REAL, CHECK_NUMBER REAL,"
    " CHECK_PRICE REAL, CHECK_MONEY REAL,"
    " CHECK_EMPLOYEE_NAME VARCHAR(20),"
    " NOTE VARCHAR(150),"
    " STATUS VARCHAR(10),"
    " VERIFY_NAME VARCHAR(20), VERIFY_DATE DATE,"
    " EDIT_NAME VARCHAR(20), EDIT_DATE DATE,"
    " CREATE_NAME VARCHAR(20), CREATE_DATE DATE)";

// At most one note a product, of any length.
const char* const NoteSql =
    "CREATE TABLE KV_ENDPRODUCT_NOTE_TABLE ("
    " ENDPRODUCT_RECORD_ID VARCHAR(16) NOT NULL PRIMARY KEY,"
    " ENDPRODUCT_NOTE TEXT)";

}  // namespace

void RegisterProductsSchema() {
    TSchemaCatalogue& catalogue = SchemaCatalogue();
    catalogue.Register({.Name = QStringLiteral("KV_ENDPRODUCT_CHECK_TABLE"),
                        .CreateSql = QString::fromLatin1(CheckSql),
                        .SeedSql = {}});
    // This entry carries a SinceVersion of 2, while the stocktaking table above names none and
    // takes the default.
    catalogue.Register({.Name = QStringLiteral("KV_ENDPRODUCT_NOTE_TABLE"),
                        .CreateSql = QString::fromLatin1(NoteSql),
                        .SeedSql = {},
                        .SinceVersion = 2});
    RegisterAttachmentTables(QStringLiteral("ENDPRODUCT"), QStringLiteral("ENDPRODUCT_RECORD_ID"));
    RegisterEndproductFieldLayoutSchema();
}

#include "ProductsSchemaUnit.h"

#include "SchemaUnit.h"

void RegisterProductsSchema() {
    static const char* const tables[][2] = {
        {"KV_ENDPRODUCT_CHECK_TABLE",
         "CREATE TABLE KV_ENDPRODUCT_CHECK_TABLE ("
         " ENDPRODUCT_CHECK_ID VARCHAR(16) NOT NULL PRIMARY KEY,"
         " CHECK_DATE DATE)"},
        {"KV_ENDPRODUCT_MASTER_FILE_TABLE",
         "CREATE TABLE KV_ENDPRODUCT_MASTER_FILE_TABLE ("
         " ENDPRODUCT_RECORD_ID VARCHAR(16) NOT NULL,"
         " FILE_RECORD_ID VARCHAR(16) NOT NULL,"
         " PRIMARY KEY (ENDPRODUCT_RECORD_ID, FILE_RECORD_ID))"},
        {"KV_ENDPRODUCT_MASTER_PICTURE_TABLE",
         "CREATE TABLE KV_ENDPRODUCT_MASTER_PICTURE_TABLE ("
         " ENDPRODUCT_RECORD_ID VARCHAR(16) NOT NULL,"
         " PICTURE_RECORD_ID VARCHAR(16) NOT NULL,"
         " PRIMARY KEY (ENDPRODUCT_RECORD_ID, PICTURE_RECORD_ID))"},
    };
    for (const auto& [table, sql] : tables)
        SchemaCatalogue().Register({QString::fromLatin1(table), QString::fromLatin1(sql), QString(), false});
}

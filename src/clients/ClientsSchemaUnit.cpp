#include "ClientsSchemaUnit.h"

#include "SchemaUnit.h"

void RegisterClientsSchema() {
    static const char* const tables[][2] = {
        {"KV_CLIENT_TABLE",
         "CREATE TABLE KV_CLIENT_TABLE (CLIENT_RECORD_ID VARCHAR(16) NOT NULL PRIMARY KEY)"},
        {"KV_CLIENT_MASTER_FILE_TABLE",
         "CREATE TABLE KV_CLIENT_MASTER_FILE_TABLE ("
         " CLIENT_RECORD_ID VARCHAR(16) NOT NULL,"
         " FILE_RECORD_ID VARCHAR(16) NOT NULL,"
         " PRIMARY KEY (CLIENT_RECORD_ID, FILE_RECORD_ID))"},
        {"KV_CLIENT_MASTER_PICTURE_TABLE",
         "CREATE TABLE KV_CLIENT_MASTER_PICTURE_TABLE ("
         " CLIENT_RECORD_ID VARCHAR(16) NOT NULL,"
         " PICTURE_RECORD_ID VARCHAR(16) NOT NULL,"
         " PRIMARY KEY (CLIENT_RECORD_ID, PICTURE_RECORD_ID))"},
    };
    for (const auto& [table, sql] : tables)
        SchemaCatalogue().Register({QString::fromLatin1(table), QString::fromLatin1(sql), QString(), false});
}

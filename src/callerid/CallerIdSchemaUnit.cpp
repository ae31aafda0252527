/*
 * Passes each name and CREATE statement of a small table to the schema catalogue, so another table
 * needs just another row there.
 */
#include "CallerIdSchemaUnit.h"

#include "SchemaUnit.h"

void RegisterCallerIdSchema() {
    static const char* const tables[][2] = {
        {"KV_CLIENT_PHONE_TABLE",
         "CREATE TABLE KV_CLIENT_PHONE_TABLE ("
         " PHONE_ID VARCHAR(16) NOT NULL PRIMARY KEY,"
         " PHONE_DATE DATE)"},
    };
    for (const auto& [table, sql] : tables)
        SchemaCatalogue().Register({QString::fromLatin1(table), QString::fromLatin1(sql), QString(), false});
}

/*
 * Registers the two print tables in the schema catalogue from one static list, then has the
 * template store add its own tables, so a single call covers everything report printing stores.
 */
#include "ReportsSchemaUnit.h"

#include "SchemaUnit.h"
#include "TemplateStoreUnit.h"

void RegisterReportsSchema() {
    struct TTable {
        const char* Name;
        const char* Sql;
        int SinceVersion;
    };
    // The order within an entry matters, because the loop below unpacks it by position: table
    // name, statement, version. SYS_PRINT_NAME_TABLE counts from version 1, SYS_PRINT_TABLE from
    // 2.
    static const TTable tables[] = {
        {"SYS_PRINT_NAME_TABLE",
         "CREATE TABLE SYS_PRINT_NAME_TABLE ("
         " PRINT_ID VARCHAR(16) NOT NULL PRIMARY KEY,"
         " PRINT_INDEX VARCHAR(80),"
         " PRINT_NAME VARCHAR(80),"
         " PRINT_TYPE VARCHAR(2))",
         1},
        {"SYS_PRINT_TABLE",
         "CREATE TABLE SYS_PRINT_TABLE ("
         " PRINT_NAME VARCHAR(80) NOT NULL PRIMARY KEY,"
         " TOP_MARGIN REAL,"
         " BUTTOM_MARGIN REAL,"
         " LEFT_MARGIN REAL,"
         " RIGHT_MARGIN REAL)",
         2},
    };
    for (const auto& [table, sql, since] : tables)
        SchemaCatalogue().Register({QString::fromLatin1(table), QString::fromLatin1(sql), QString(), false, since});
    RegisterTemplateTables();
}

#include "ReportsSchemaUnit.h"

#include "SchemaUnit.h"

void RegisterReportsSchema() {
    static const char* const tables[][2] = {
        {"SYS_PRINT_NAME_TABLE",
         "CREATE TABLE SYS_PRINT_NAME_TABLE ("
         " PRINT_ID VARCHAR(16) NOT NULL PRIMARY KEY,"
         " PRINT_INDEX VARCHAR(80),"
         " PRINT_NAME VARCHAR(80),"
         " PRINT_TYPE VARCHAR(2))"},
        {"SYS_PRINT_TABLE",
         "CREATE TABLE SYS_PRINT_TABLE ("
         " PRINT_NAME VARCHAR(80) NOT NULL PRIMARY KEY,"
         " TOP_MARGIN REAL,"
         " BUTTOM_MARGIN REAL,"
         " LEFT_MARGIN REAL,"
         " RIGHT_MARGIN REAL)"},
    };
    for (const auto& [table, sql] : tables)
        SchemaCatalogue().Register({QString::fromLatin1(table), QString::fromLatin1(sql), QString(), false});
}

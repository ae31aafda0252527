/*
 * Holds the SQL that creates the users table and hands it to the schema catalogue under the
 * table's name.
 */
#include "ShellSchemaUnit.h"

#include "SchemaUnit.h"

namespace {

const char* const UserSql =
    "CREATE TABLE SYS_USER_TABLE ("
    " USE_ID VARCHAR(6) NOT NULL PRIMARY KEY,"
    " USE_NAME VARCHAR(20),"
    " USE_PASSWORD VARCHAR(128),"
    " SYS_USER VARCHAR(2),"
    " STOP_RIGHT VARCHAR(4),"
    " NOTE VARCHAR(30),"
    " CREATE_NAME VARCHAR(20), CREATE_DATE DATE,"
    " EDIT_NAME VARCHAR(20), EDIT_DATE DATE)";


// The name given here must match the one inside the SQL, as nothing compares the two.
void Add(const char* name, const char* sql) {
    TTableSchema schema;
    schema.Name = QString::fromLatin1(name);
    schema.CreateSql = QString::fromLatin1(sql);
    SchemaCatalogue().Register(schema);
}

}  // namespace

void RegisterShellSchema() {
    Add("SYS_USER_TABLE", UserSql);
}

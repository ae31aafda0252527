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

const char* const EmployeeFieldSql =
    "CREATE TABLE SYS_EMPLOYEE_FIELD_TABLE ("
    " FIELD_NAME VARCHAR(30) NOT NULL PRIMARY KEY,"
    " FIELD_DISPLAY_NAME VARCHAR(20),"
    " FIELD_TYPE VARCHAR(10),"
    " FIELD_WIDTH INTEGER,"
    " FIELD_DISPLAY_WIDTH INTEGER,"
    " FIELD_FIND_TYPE VARCHAR(4),"
    " FIELD_ORDER_TYPE VARCHAR(2),"
    " FIELD_ORDER INTEGER)";

void Add(const char* name, const char* sql) {
    TTableSchema schema;
    schema.Name = QString::fromLatin1(name);
    schema.CreateSql = QString::fromLatin1(sql);
    SchemaCatalogue().Register(schema);
}

}  // namespace

void RegisterShellSchema() {
    Add("SYS_USER_TABLE", UserSql);
    Add("SYS_EMPLOYEE_FIELD_TABLE", EmployeeFieldSql);
}

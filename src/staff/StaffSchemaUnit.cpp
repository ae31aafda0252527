#include "StaffSchemaUnit.h"

#include "SchemaUnit.h"

void RegisterStaffSchema() {
    static const char* const tables[][2] = {
        {"KV_EMPLOYEE_TABLE",
         "CREATE TABLE KV_EMPLOYEE_TABLE ("
         " COMPANY_ID VARCHAR(16),"
         " EMPLOYEE_RECORD_ID VARCHAR(16) NOT NULL PRIMARY KEY,"
         " EMPLOYEE_ID VARCHAR(13),"
         " EMPLOYEE_NAME VARCHAR(20),"
         " EMPLOYEE_TEXT_NOTE VARCHAR(160),"
         " EDIT_NAME VARCHAR(20), EDIT_DATE DATE,"
         " CREATE_NAME VARCHAR(20), CREATE_DATE DATE)"},
        {"KV_EMPLOYEE_MASTER_FILE_TABLE",
         "CREATE TABLE KV_EMPLOYEE_MASTER_FILE_TABLE ("
         " EMPLOYEE_RECORD_ID VARCHAR(16) NOT NULL,"
         " FILE_RECORD_ID VARCHAR(16) NOT NULL,"
         " PRIMARY KEY (EMPLOYEE_RECORD_ID, FILE_RECORD_ID))"},
        {"KV_EMPLOYEE_MASTER_PICTURE_TABLE",
         "CREATE TABLE KV_EMPLOYEE_MASTER_PICTURE_TABLE ("
         " EMPLOYEE_RECORD_ID VARCHAR(16) NOT NULL,"
         " PICTURE_RECORD_ID VARCHAR(16) NOT NULL,"
         " PRIMARY KEY (EMPLOYEE_RECORD_ID, PICTURE_RECORD_ID))"},
    };
    for (const auto& [table, sql] : tables)
        SchemaCatalogue().Register({QString::fromLatin1(table), QString::fromLatin1(sql), QString(), false});
}

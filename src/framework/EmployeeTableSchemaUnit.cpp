/*
 * Hands the employee table's name and its CREATE TABLE statement to the schema catalogue.
 */
#include "EmployeeTableSchemaUnit.h"

#include "SchemaUnit.h"

void RegisterEmployeeTableSchema() {
    // The adjacent literals join into one statement, so each continued piece begins with a blank.
    // Only EMPLOYEE_RECORD_ID is a key: the table itself lets EMPLOYEE_ID repeat or stay null.
    SchemaCatalogue().Register({QStringLiteral("KV_EMPLOYEE_TABLE"),
                                QStringLiteral("CREATE TABLE KV_EMPLOYEE_TABLE ("
                                               " COMPANY_ID VARCHAR(16),"
                                               " EMPLOYEE_RECORD_ID VARCHAR(16) NOT NULL PRIMARY KEY,"
                                               " EMPLOYEE_ID VARCHAR(13),"
                                               " EMPLOYEE_NAME VARCHAR(20),"
                                               " EMPLOYEE_TEXT_NOTE VARCHAR(160),"
                                               " EDIT_NAME VARCHAR(20), EDIT_DATE DATE,"
                                               " CREATE_NAME VARCHAR(20), CREATE_DATE DATE)"),
                                QString(), false});
}

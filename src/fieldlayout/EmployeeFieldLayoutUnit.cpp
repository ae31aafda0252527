#include "EmployeeFieldLayoutUnit.h"

#include "FieldLayoutTableUnit.h"
#include "SchemaUnit.h"

void RegisterEmployeeFieldLayoutSchema() {
    const QString table = QStringLiteral("SYS_EMPLOYEE_FIELD_TABLE");
    SchemaCatalogue().Register({.Name = table, .CreateSql = LayoutTableCreateSql(table), .SeedSql = {}});
}

/*
 * Expands a short table of record types into the full list of value-list tables, writes the DDL of
 * each and registers them in the schema catalogue.
 */
#include "ValueListSchemaUnit.h"

#include "SchemaUnit.h"

namespace {
// Table prefix, field prefix and the number of fields of each record type.
struct TFamily {
    const char* TablePrefix;
    const char* FieldPrefix;
    int Count;
};
// The counts add up to 56 tables. Two record types share the field prefix BILL_TEXT_FIELD, so a
// field name alone does not identify a table; the table name does.
constexpr TFamily Families[] = {
    {"KV_CLIENT_TEXT_FIELD", "CLIENT_TEXT_FIELD", 6},      {"KV_PHONE_TEXT_FIELD", "PHONE_TEXT_FIELD", 6},
    {"KV_SELL_BILL_TEXT_FIELD", "BILL_TEXT_FIELD", 6},     {"KV_SELL_TEXT_FIELD", "SELL_TEXT_FIELD", 2},
    {"KV_PROVIDER_TEXT_FIELD", "PROVIDER_TEXT_FIELD", 6},  {"KV_STOCK_BILL_TEXT_FIELD", "BILL_TEXT_FIELD", 4},
    {"KV_STOCK_TEXT_FIELD", "STOCK_TEXT_FIELD", 2},        {"KV_STOCK_PAY_TEXT_FIELD", "STOCK_PAY_TEXT_FIELD", 4},
    {"KV_EMPLOYEE_TEXT_FIELD", "EMPLOYEE_TEXT_FIELD", 12}, {"KV_ENDPRODUCT_TEXT_FIELD", "ENDPRODUCT_TEXT_FIELD", 6},
    {"KV_MONTH_TEXT_FIELD", "MONTH_TEXT_FIELD", 2},
};
}  // namespace

// The list is built at the first call and kept for the life of the program, so the reference stays
// valid. Numbers start at 1: the fourth stock bill entry pairs KV_STOCK_BILL_TEXT_FIELD4_TABLE
// with BILL_TEXT_FIELD4.
const std::vector<TValueListTable>& ValueListTables() {
    static const std::vector<TValueListTable> tables = [] {
        std::vector<TValueListTable> out;
        for (const TFamily& family : Families)
            for (int i = 1; i <= family.Count; ++i)
                out.push_back({QStringLiteral("%1%2_TABLE").arg(QLatin1String(family.TablePrefix)).arg(i),
                               QStringLiteral("%1%2").arg(QLatin1String(family.FieldPrefix)).arg(i)});
        return out;
    }();
    return tables;
}

// The names go into the statement unquoted, so they must be plain SQL identifiers.
QString ValueListTableSql(const TValueListTable& Table) {
    return QStringLiteral(
               "CREATE TABLE %1 (%2 VARCHAR(160) NOT NULL PRIMARY KEY,"
               " CREATE_NAME VARCHAR(20), CREATE_DATE DATE, EDIT_NAME VARCHAR(20), EDIT_DATE DATE)")
        .arg(Table.TableName, Table.FieldName);
}

void RegisterValueListSchema() {
    for (const TValueListTable& table : ValueListTables())
        SchemaCatalogue().Register({table.TableName, ValueListTableSql(table), QString(), false});
}

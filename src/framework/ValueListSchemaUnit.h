#pragma once
// The value-list tables: one per choose-input text field of a record type, holding the values
// offered for that field, one per row, in a column named like the field.

#include <QString>
#include <vector>

struct TValueListTable {
    QString TableName;  // KV_CLIENT_TEXT_FIELD1_TABLE
    QString FieldName;  // CLIENT_TEXT_FIELD1
};

// Every value-list table, record type by record type.
const std::vector<TValueListTable>& ValueListTables();
// The DDL of one value-list table: the value column (text, the key) and the four stamps.
QString ValueListTableSql(const TValueListTable& Table);
// Registers them in the schema catalogue (again: replaces them).
void RegisterValueListSchema();

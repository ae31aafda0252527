#pragma once
// The client field layout SYS_CLIENT_FIELD_TABLE of KV_CLIENT_TABLE: its pool (with the entries
// recognised only when typed), fixed slots, locks, rules and the seven default rows its readers
// fill an empty table with.

#include "FieldLayoutKindUnit.h"

const TFieldLayoutKind& ClientFieldLayout();
// The value-list table of a spare text field CLIENT_TEXT_FIELD1 to 6 ('' for another field).
QString ClientValueListTable(const QString& FieldName);

// Registers the table, created empty, in the schema catalogue.
void RegisterClientFieldLayoutSchema();

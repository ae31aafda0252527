#pragma once
// The provider field layout SYS_PROVIDER_FIELD_TABLE of KV_PROVIDER_TABLE: its pool (with the entries
// recognised only when typed), fixed slots, locks, slot rules, the built-in captions of an empty
// table and the ten default rows its readers fill an empty table with.

#include "FieldLayoutKindUnit.h"

const TFieldLayoutKind& ProviderFieldLayout();

// Registers the table, created empty, in the schema catalogue.
void RegisterProviderFieldLayoutSchema();

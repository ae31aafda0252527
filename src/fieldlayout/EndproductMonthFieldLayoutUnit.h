#pragma once
// The stock-ledger month field layout SYS_ENDPRODUCT_MONTH_FIELD_TABLE over KV_ENDPRODUCT_MONTH_TABLE:
// its pool, slots, locks, slot rule and default rows. The table is created empty; the ledger list
// fills it with the default rows when it finds it so.

#include "FieldLayoutKindUnit.h"

const TFieldLayoutKind& EndproductMonthFieldLayout();

// Registers the layout table, without rows, in the schema catalogue.
void RegisterEndproductMonthFieldLayoutSchema();

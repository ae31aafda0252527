#pragma once
// The purchase-bill field layouts: the header layout of KV_STOCK_MASTER_TABLE and the line layout
// of KV_STOCK_DETAIL_TABLE, with their pools, locks, rules and default rows. Both tables are created
// empty; the purchase windows fill them with the default rows (FillEmptyLayoutTable) when they find
// them so.

#include "FieldLayoutKindUnit.h"

const TFieldLayoutKind& StockMasterFieldLayout();
const TFieldLayoutKind& StockDetailFieldLayout();

// Registers the two layout tables, without rows, in the schema catalogue.
void RegisterStockFieldLayoutSchema();

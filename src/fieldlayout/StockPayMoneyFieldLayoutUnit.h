#pragma once
// The payment field layout SYS_STOCK_PAY_MONEY_FIELD_TABLE over KV_STOCK_PAY_MONEY_TABLE: its pool,
// the note's fixed slot, the built-in rows of slots 2, 6 and 9, the pick rules and the six rows the
// payment windows write into an empty table (FillEmptyLayoutTable).

#include "FieldLayoutKindUnit.h"

const TFieldLayoutKind& StockPayMoneyFieldLayout();
// The value-list table of a spare text field ('' for another field).
QString StockPayValueListTable(const QString& FieldName);

// Registers the layout table, without rows, in the schema catalogue.
void RegisterStockPayMoneyFieldLayoutSchema();

#pragma once
// The delivery-bill field layouts: the header layout of KV_SELL_MASTER_TABLE and the line layout of
// KV_SELL_DETAIL_TABLE, with their pools, locks, rules and default rows.

#include "FieldLayoutKindUnit.h"

const TFieldLayoutKind& SellMasterFieldLayout();
const TFieldLayoutKind& SellDetailFieldLayout();
// The header default rows as the stock-ledger drill-down writes them: slot 8 is BILL_SELL_MONEY.
const std::vector<TLayoutRow>& SellMasterLedgerDefaultRows();
// The value-list table of a spare text field ('' for another field).
QString SellValueListTable(const QString& FieldName);

// Registers the two layout tables with their default rows in the schema catalogue.
void RegisterSellFieldLayoutSchema();

#pragma once
// The layout rows the stock ledger's drill-downs write into an empty client or purchase-line layout
// table, where they differ from the rows other windows write (the delivery-bill headers' are
// SellMasterLedgerDefaultRows; the other layouts take their own default rows).

#include <vector>

#include "FieldLayoutKindUnit.h"

const std::vector<TLayoutRow>& ClientLedgerDefaultRows();
// The line note is STOCK_NOTE, the column of the purchase lines.
const std::vector<TLayoutRow>& StockDetailLedgerDefaultRows();

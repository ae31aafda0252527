#pragma once
// The tables that the money, option, ledger and code-tree routines read and write, with the rows
// that ship with them: options, decimals per window area, the two monthly ledgers, products,
// product types and units, client and supplier regions, suppliers, company and departments.

// Registers them in the schema catalogue (again: replaces the same tables).
void RegisterDataSchema();

#pragma once
// The tables of purchase bills with their lines, payments, supplier change records, and the documents and pictures of bills, payments and suppliers: the columns that other subsystems read or delete by.

// Registers them in the schema catalogue (again: replaces the same tables).
void RegisterPurchasingSchema();

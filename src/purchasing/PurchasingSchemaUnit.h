#pragma once
// The tables of purchasing: purchase bills with their lines, payments to providers, provider change
// records, and the documents of bills and payments and the documents and pictures of providers.

// Registers them in the schema catalogue (again: replaces the same tables).
void RegisterPurchasingSchema();

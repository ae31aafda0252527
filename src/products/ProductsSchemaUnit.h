#pragma once
// The tables of the products kept here: stocktaking records, the product notes, and the documents
// and pictures of products, and the product field layout table.

// Registers them in the schema catalogue (again: replaces the same tables).
void RegisterProductsSchema();

#pragma once
// The tables of stocktaking records and the documents and pictures of products: the columns that other subsystems read or delete by.

// Registers them in the schema catalogue (again: replaces the same tables).
void RegisterProductsSchema();

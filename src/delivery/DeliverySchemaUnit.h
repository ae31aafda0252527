#pragma once
// The tables of the delivery bills: the open bills with their lines and number reservations, the
// daily settlements with their product rows, the list of settlement years, the templates of the
// per-year tables of settled bills, and the empty pair the settled-year windows fall back on.

// Registers them in the schema catalogue (again: replaces the same tables).
void RegisterDeliverySchema();

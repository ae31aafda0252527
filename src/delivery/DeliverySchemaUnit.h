#pragma once
// The tables of the open delivery bills with their lines and number reservations, the daily settlements with their product rows, and the list of settlement years: the columns that other subsystems read or delete by.

// Registers them in the schema catalogue (again: replaces the same tables).
void RegisterDeliverySchema();

#pragma once
// The tables of clients and their documents and pictures: the columns that other subsystems read or delete by.

// Registers them in the schema catalogue (again: replaces the same tables).
void RegisterClientsSchema();

#pragma once
// The tables of the call log: the columns that other subsystems read or delete by.

// Registers them in the schema catalogue (again: replaces the same tables).
void RegisterCallerIdSchema();

#pragma once
// The table of the call log: one row per telephone call.

// Registers it in the schema catalogue (again: replaces the same table).
void RegisterCallerIdSchema();

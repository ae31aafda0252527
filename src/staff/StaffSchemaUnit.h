#pragma once
// The tables of the employees and of their documents and pictures.

// Registers them in the schema catalogue (again: replaces the same tables).
void RegisterStaffSchema();

#pragma once
// The employee table with the columns the employee picker reads and lists: department, record id,
// number, name, note and the stamps.

// Registers it in the schema catalogue (again: replaces it).
void RegisterEmployeeTableSchema();

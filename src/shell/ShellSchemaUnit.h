#pragma once
// The tables the shell reads and writes beside those of other subsystems: the users
// (SYS_USER_TABLE) and the employee field layout whose captions the main window reads
// (SYS_EMPLOYEE_FIELD_TABLE).

// Registers the two tables in the schema catalogue (again: replaces them).
void RegisterShellSchema();

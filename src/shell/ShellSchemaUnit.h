#pragma once
// The tables the shell reads and writes beside those of other subsystems: the users
// (SYS_USER_TABLE), the names of the print templates (SYS_PRINT_NAME_TABLE) and the employee field
// layout whose captions the main window reads (SYS_EMPLOYEE_FIELD_TABLE).

// Registers the three tables in the schema catalogue (again: replaces them).
void RegisterShellSchema();

#pragma once
// The tables the shell reads and writes beside those of other subsystems: the users
// (SYS_USER_TABLE) and the names of the print templates (SYS_PRINT_NAME_TABLE).

// Registers the two tables in the schema catalogue (again: replaces them).
void RegisterShellSchema();

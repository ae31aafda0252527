#pragma once
// The tables the shell reads and writes beside those of other subsystems: the users
// (SYS_USER_TABLE).

// Registers the two tables in the schema catalogue (again: replaces them).
void RegisterShellSchema();

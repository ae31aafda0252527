#pragma once
// The table the shell reads and writes beside those of other subsystems: the users
// (SYS_USER_TABLE).

// Registers the users table in the schema catalogue (again: replaces it).
void RegisterShellSchema();

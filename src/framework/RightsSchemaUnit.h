#pragma once
// The rights tables: program groups (SYS_COMPOSE_TABLE) and programs (SYS_PROGRAM_TABLE), which
// ship with the database, and the users' rights per program (SYS_RIGHT_TABLE).

#include <QString>
#include <vector>

// One program of a group, as it ships: the menu caption a window names its rights by.
struct TShippedProgram {
    int ComposeID;
    int ProgramID;
    QString Name;
};

// The five groups (ids 1 to 5, in menu order).
const std::vector<QString>& ShippedGroups();
// The programs in id order within each group.
const std::vector<TShippedProgram>& ShippedPrograms();

// Registers the three tables in the schema catalogue (again: replaces them).
void RegisterRightsSchema();

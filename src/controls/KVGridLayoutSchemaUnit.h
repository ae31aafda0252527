#pragma once
// The grid layout tables: one per window family, each holding a user's column widths and
// positions per window key, grid and field.

#include <QStringList>

// The names of all layout tables (the users window purges a deleted user's rows from each).
const QStringList& GridLayoutTableNames();
// Registers them in the schema catalogue (again: replaces the same tables).
void RegisterGridLayoutSchema();

#pragma once
// Where the program keeps its files: the configuration folder (aliases, registry values) and the
// default data folder. They follow the XDG base directories; ZEZODERED_HOME moves them all under one
// folder, so tests and second installations run apart.

#include <QString>

namespace AppPaths {
// Folder of the alias configuration and the registry file; created on demand.
QString ConfigDirectory();
// Folder above the default data folder (it also holds "DataFile"); created on demand.
QString ProgramHomeDirectory();
// The default data folder of a fresh installation (not created here).
QString DefaultDataDirectory();
}  // namespace AppPaths

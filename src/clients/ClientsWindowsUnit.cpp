#include "ClientsWindowsUnit.h"

void RegisterClientsWindows() {}

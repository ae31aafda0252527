#include "StaffWindowsUnit.h"

void RegisterStaffWindows() {}

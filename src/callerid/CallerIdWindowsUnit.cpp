#include "CallerIdWindowsUnit.h"

void RegisterCallerIdWindows() {}

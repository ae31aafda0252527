#include "PurchasingWindowsUnit.h"

void RegisterPurchasingWindows() {}

#include "DeliveryWindowsUnit.h"

void RegisterDeliveryWindows() {}

#include "ProductsWindowsUnit.h"

void RegisterProductsWindows() {}

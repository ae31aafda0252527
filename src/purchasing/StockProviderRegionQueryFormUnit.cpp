#include "StockProviderRegionQueryFormUnit.h"

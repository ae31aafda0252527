#include "StockEndproductTypeQueryFormUnit.h"

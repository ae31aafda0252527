#pragma once
// TStockProviderRegionQueryForm: "产品采购分区查询管理窗口", the purchase lines of the bills of the
// supplier region chosen in the region tree (the bill's region code); the product type is found
// through the find dialog.

#include "StockLineQueryFormUnit.h"

class TStockProviderRegionQueryForm : public TStockLineQueryForm {
public:
    explicit TStockProviderRegionQueryForm(TComponent* AOwner)
        : TStockLineQueryForm(AOwner, StockProviderRegionQueryVariant()) {}
};

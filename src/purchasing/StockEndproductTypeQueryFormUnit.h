#pragma once
// TStockEndproductTypeQueryForm: "产品采购分类查询管理窗口", the purchase lines of the product type
// chosen in the type tree (the line's type code), narrowed by find.

#include "StockLineQueryFormUnit.h"

class TStockEndproductTypeQueryForm : public TStockLineQueryForm {
public:
    explicit TStockEndproductTypeQueryForm(TComponent* AOwner)
        : TStockLineQueryForm(AOwner, StockEndproductTypeQueryVariant()) {}
};

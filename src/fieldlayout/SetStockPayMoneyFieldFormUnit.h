#pragma once
// TSetStockPayMoneyFieldForm: "采购付款资料字段设置窗口", the designer of the payment layout.

#include "FieldLayoutFormUnit.h"

class TKVNDBGrid;

class TSetStockPayMoneyFieldForm : public TFieldLayoutForm {
public:
    explicit TSetStockPayMoneyFieldForm(TComponent* AOwner);
};

// Runs the payment designer on the owner's open layout query; after a change the query is opened
// again and the saved columns of the payment list and of a provider's payments are cleared for all
// users. Returns LayoutChanged, on which the owner rebuilds what it made from the layout.
bool DesignStockPayMoneyLayout(TDataSet* LayoutQuery, TKVNDBGrid* Grid);

#pragma once
// TSetStockDetailFieldForm: "产品采购明细资料字段设置窗口", the designer of the purchase-bill line
// layout.

#include "FieldLayoutFormUnit.h"

class TSetStockDetailFieldForm : public TFieldLayoutForm {
public:
    explicit TSetStockDetailFieldForm(TComponent* AOwner);
};

// Runs the line designer on the owner's open line layout query; after a change the query is opened
// again and the saved line-grid columns of the purchase bill windows are cleared for all users.
// Returns LayoutChanged.
bool DesignStockDetailLayout(TDataSet* LayoutQuery);

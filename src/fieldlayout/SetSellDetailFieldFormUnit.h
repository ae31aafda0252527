#pragma once
// TSetSellDetailFieldForm: "送水明细资料字段设置窗口", the designer of the delivery-bill line layout.

#include "FieldLayoutFormUnit.h"

class TSetSellDetailFieldForm : public TFieldLayoutForm {
public:
    explicit TSetSellDetailFieldForm(TComponent* AOwner);
};

// Runs the line designer on the owner's open line layout query; after a change the query is opened
// again and the saved line-grid columns of the bill windows are cleared for all users. Returns
// LayoutChanged.
bool DesignSellDetailLayout(TDataSet* LayoutQuery);

#pragma once
// TSetEndproductMonthFieldForm: "产品进出平衡台帐字段设置窗口", the designer of the stock-ledger month
// layout.

#include "FieldLayoutFormUnit.h"

class TKVNDBGrid;

class TSetEndproductMonthFieldForm : public TFieldLayoutForm {
public:
    explicit TSetEndproductMonthFieldForm(TComponent* AOwner);
};

// Runs the ledger designer on the owner's open layout query; after a change the query is opened
// again and every user's saved ledger columns are cleared. Returns LayoutChanged, on which the owner
// rebuilds what it made from the layout.
bool DesignEndproductMonthLayout(TDataSet* LayoutQuery, TKVNDBGrid* Grid);

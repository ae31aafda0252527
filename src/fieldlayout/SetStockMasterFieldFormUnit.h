#pragma once
// TSetStockMasterFieldForm: "产品采购单据表头字段设置窗口", the designer of the purchase-bill header
// layout.

#include "FieldLayoutFormUnit.h"

class TKVNDBGrid;

class TSetStockMasterFieldForm : public TFieldLayoutForm {
public:
    explicit TSetStockMasterFieldForm(TComponent* AOwner);
};

// Runs the header designer on the owner's open header layout query; after a change the query is
// opened again and the saved columns of the bill list grid are cleared for all users. Returns
// LayoutChanged, on which the owner rebuilds what it made from the layout.
bool DesignStockMasterLayout(TDataSet* LayoutQuery, TKVNDBGrid* BillGrid);

#pragma once
// TSetSellMasterFieldForm: "送水单据表头字段设置窗口", the designer of the delivery-bill header layout.

#include "FieldLayoutFormUnit.h"

class TKVNDBGrid;

class TSetSellMasterFieldForm : public TFieldLayoutForm {
public:
    explicit TSetSellMasterFieldForm(TComponent* AOwner);
};

// Runs the header designer on the owner's open header layout query; after a change the query is
// opened again and the saved columns of the bill grid are cleared for all users. Returns
// LayoutChanged, on which the owner rebuilds what it made from the layout.
bool DesignSellMasterLayout(TDataSet* LayoutQuery, TKVNDBGrid* BillGrid);

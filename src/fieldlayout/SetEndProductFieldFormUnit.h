#pragma once
// TSetEndProductFieldForm: "产品字段设置窗口", the designer of the product layout.

#include "FieldLayoutFormUnit.h"

class TKVNDBGrid;

class TSetEndProductFieldForm : public TFieldLayoutForm {
public:
    explicit TSetEndProductFieldForm(TComponent* AOwner);
};

// Runs the product designer on the owner's open layout query; after a change the query is opened
// again and the saved columns of the product list and of the product pick-and-edit popup are
// cleared for all users. Returns LayoutChanged, on which the owner rebuilds what it made from the
// layout.
bool DesignEndproductLayout(TDataSet* LayoutQuery, TKVNDBGrid* Grid);

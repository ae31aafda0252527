#pragma once
// TSetClientFieldForm: "客户资料字段设置窗口", the designer of the client layout.

#include "FieldLayoutFormUnit.h"

class TKVNDBGrid;

class TSetClientFieldForm : public TFieldLayoutForm {
public:
    explicit TSetClientFieldForm(TComponent* AOwner);
};

// Runs the designer on the owner's open layout query; after a change the query is opened again and
// the saved column layouts of the owner's grid are cleared for all users. Returns LayoutChanged, on
// which the owner rebuilds what it made from the layout.
bool DesignClientLayout(TDataSet* LayoutQuery, TKVNDBGrid* Grid);

#pragma once
// TSetEmployeeFieldForm: "员工资料字段设置窗口", the designer of the employee layout.

#include "FieldLayoutFormUnit.h"

class TKVNDBGrid;

class TSetEmployeeFieldForm : public TFieldLayoutForm {
public:
    explicit TSetEmployeeFieldForm(TComponent* AOwner);
};

// Runs the employee designer on the owner's open layout query; after a change the query is opened
// again and every user's saved columns of Grid are cleared. Returns LayoutChanged, on which the
// owner rebuilds what it made from the layout.
bool DesignEmployeeLayout(TDataSet* LayoutQuery, TKVNDBGrid* Grid);

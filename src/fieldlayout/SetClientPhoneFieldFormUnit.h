#pragma once
// TSetClientPhoneFieldForm: "客户来电资料字段设置窗口", the designer of the call-record layout.

#include "FieldLayoutFormUnit.h"

class TKVNDBGrid;

class TSetClientPhoneFieldForm : public TFieldLayoutForm {
public:
    explicit TSetClientPhoneFieldForm(TComponent* AOwner);
};

// Runs the designer on the owner's open layout query; after a change the query is opened again and
// the saved column layouts of the owner's grid are cleared for all users. Returns LayoutChanged, on
// which the owner rebuilds what it made from the layout.
bool DesignClientPhoneLayout(TDataSet* LayoutQuery, TKVNDBGrid* Grid);

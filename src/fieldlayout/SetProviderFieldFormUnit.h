#pragma once
// TSetProviderFieldForm: "厂商资料字段设置窗口", the designer of the provider layout.

#include "FieldLayoutFormUnit.h"

class TKVNDBGrid;

class TSetProviderFieldForm : public TFieldLayoutForm {
public:
    explicit TSetProviderFieldForm(TComponent* AOwner);
};

// Runs the designer on the owner's open layout query, as DesignClientLayout does for clients.
bool DesignProviderLayout(TDataSet* LayoutQuery, TKVNDBGrid* Grid);

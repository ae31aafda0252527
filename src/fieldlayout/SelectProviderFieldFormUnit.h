#pragma once
// TSelectProviderFieldForm: "字段选择窗口", the slot dialog of the provider layout.

#include "SelectFieldFormUnit.h"

class TSelectProviderFieldForm : public TSelectFieldForm {
public:
    explicit TSelectProviderFieldForm(TComponent* AOwner);
};

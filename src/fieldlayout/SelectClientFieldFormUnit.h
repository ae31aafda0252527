#pragma once
// TSelectClientFieldForm: "字段选择窗口", the slot dialog of the client layout.

#include "SelectFieldFormUnit.h"

class TSelectClientFieldForm : public TSelectFieldForm {
public:
    explicit TSelectClientFieldForm(TComponent* AOwner);
};

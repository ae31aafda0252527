#pragma once
// TSelectClientPhoneFieldForm: "字段选择窗口", the slot dialog of the call-record layout.

#include "SelectFieldFormUnit.h"

class TSelectClientPhoneFieldForm : public TSelectFieldForm {
public:
    explicit TSelectClientPhoneFieldForm(TComponent* AOwner);
};

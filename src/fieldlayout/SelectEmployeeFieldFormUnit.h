#pragma once
// TSelectEmployeeFieldForm: the slot dialog of the employee layout.

#include "SelectFieldFormUnit.h"

class TSelectEmployeeFieldForm : public TSelectFieldForm {
public:
    explicit TSelectEmployeeFieldForm(TComponent* AOwner);
};

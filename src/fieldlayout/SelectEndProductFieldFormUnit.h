#pragma once
// TSelectEndProductFieldForm: the slot dialog of the product layout.

#include "SelectFieldFormUnit.h"

class TSelectEndProductFieldForm : public TSelectFieldForm {
public:
    explicit TSelectEndProductFieldForm(TComponent* AOwner);
};

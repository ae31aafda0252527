#pragma once
// TSelectSellMasterFieldForm: the slot dialog of the delivery-bill header layout.

#include "SelectFieldFormUnit.h"

class TSelectSellMasterFieldForm : public TSelectFieldForm {
public:
    explicit TSelectSellMasterFieldForm(TComponent* AOwner);
};

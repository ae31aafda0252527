#pragma once
// TSelectSellDetailFieldForm: the slot dialog of the delivery-bill line layout (no sort-key box).

#include "SelectFieldFormUnit.h"

class TSelectSellDetailFieldForm : public TSelectFieldForm {
public:
    explicit TSelectSellDetailFieldForm(TComponent* AOwner);
};

#pragma once
// TSelectStockDetailFieldForm: the slot dialog of the purchase-bill line layout.

#include "SelectFieldFormUnit.h"

class TSelectStockDetailFieldForm : public TSelectFieldForm {
public:
    explicit TSelectStockDetailFieldForm(TComponent* AOwner);
};

#pragma once
// TSelectStockPayMoneyFieldForm: the slot dialog of the payment layout.

#include "SelectFieldFormUnit.h"

class TSelectStockPayMoneyFieldForm : public TSelectFieldForm {
public:
    explicit TSelectStockPayMoneyFieldForm(TComponent* AOwner);
};

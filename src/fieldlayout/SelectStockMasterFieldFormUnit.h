#pragma once
// TSelectStockMasterFieldForm: the slot dialog of the purchase-bill header layout.

#include "SelectFieldFormUnit.h"

class TSelectStockMasterFieldForm : public TSelectFieldForm {
public:
    explicit TSelectStockMasterFieldForm(TComponent* AOwner);
};

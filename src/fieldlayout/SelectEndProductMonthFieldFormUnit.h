#pragma once
// TSelectEndProductMonthFieldForm: the slot dialog of the stock-ledger month layout.

#include "SelectFieldFormUnit.h"

class TSelectEndProductMonthFieldForm : public TSelectFieldForm {
public:
    explicit TSelectEndProductMonthFieldForm(TComponent* AOwner);
};

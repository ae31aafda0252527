/*
 * Hands StockPayMoneyFieldLayout() to the shared slot dialog and sets the form's own name.
 */
#include "SelectStockPayMoneyFieldFormUnit.h"

#include "StockPayMoneyFieldLayoutUnit.h"

TSelectStockPayMoneyFieldForm::TSelectStockPayMoneyFieldForm(TComponent* AOwner)
    : TSelectFieldForm(AOwner, StockPayMoneyFieldLayout(), QStringLiteral("SelectStockPayMoneyFieldForm")) {}

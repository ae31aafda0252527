/*
 * Runs the shared slot dialog on SellDetailFieldLayout(), the line half of SellFieldLayoutUnit.
 */
#include "SelectSellDetailFieldFormUnit.h"

#include "SellFieldLayoutUnit.h"

TSelectSellDetailFieldForm::TSelectSellDetailFieldForm(TComponent* AOwner)
    : TSelectFieldForm(AOwner, SellDetailFieldLayout(), QStringLiteral("SelectSellDetailFieldForm")) {}

/*
 * Runs the shared slot dialog on SellMasterFieldLayout(), the header half of SellFieldLayoutUnit.
 */
#include "SelectSellMasterFieldFormUnit.h"

#include "SellFieldLayoutUnit.h"

TSelectSellMasterFieldForm::TSelectSellMasterFieldForm(TComponent* AOwner)
    : TSelectFieldForm(AOwner, SellMasterFieldLayout(), QStringLiteral("SelectSellMasterFieldForm")) {}

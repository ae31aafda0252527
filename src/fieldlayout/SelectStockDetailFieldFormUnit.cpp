/*
 * Hands StockDetailFieldLayout() to the shared slot dialog, which does all the work.
 */
#include "SelectStockDetailFieldFormUnit.h"

#include "StockFieldLayoutUnit.h"

TSelectStockDetailFieldForm::TSelectStockDetailFieldForm(TComponent* AOwner)
    : TSelectFieldForm(AOwner, StockDetailFieldLayout(), QStringLiteral("SelectStockDetailFieldForm")) {}

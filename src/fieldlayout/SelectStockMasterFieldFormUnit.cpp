/*
 * Hands StockMasterFieldLayout() to the shared slot dialog, which does all the work.
 */
#include "SelectStockMasterFieldFormUnit.h"

#include "StockFieldLayoutUnit.h"

TSelectStockMasterFieldForm::TSelectStockMasterFieldForm(TComponent* AOwner)
    : TSelectFieldForm(AOwner, StockMasterFieldLayout(), QStringLiteral("SelectStockMasterFieldForm")) {}

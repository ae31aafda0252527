/*
 * Binds the shared slot dialog to EndproductFieldLayout(), which fixes its pool and rules.
 */
#include "SelectEndProductFieldFormUnit.h"

#include "EndproductFieldLayoutUnit.h"

TSelectEndProductFieldForm::TSelectEndProductFieldForm(TComponent* AOwner)
    : TSelectFieldForm(AOwner, EndproductFieldLayout(), QStringLiteral("SelectEndProductFieldForm")) {}

/*
 * Ties the shared slot dialog to EndproductMonthFieldLayout(), leaving all behaviour to the base
 * form.
 */
#include "SelectEndProductMonthFieldFormUnit.h"

#include "EndproductMonthFieldLayoutUnit.h"

TSelectEndProductMonthFieldForm::TSelectEndProductMonthFieldForm(TComponent* AOwner)
    : TSelectFieldForm(AOwner, EndproductMonthFieldLayout(), QStringLiteral("SelectEndProductMonthFieldForm")) {}

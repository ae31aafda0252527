/*
 * Runs the shared slot dialog on ProviderFieldLayout(), adding no behaviour.
 */
#include "SelectProviderFieldFormUnit.h"

#include "ProviderFieldLayoutUnit.h"

TSelectProviderFieldForm::TSelectProviderFieldForm(TComponent* AOwner)
    : TSelectFieldForm(AOwner, ProviderFieldLayout(), QStringLiteral("SelectProviderFieldForm")) {}

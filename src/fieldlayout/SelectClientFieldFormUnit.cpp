#include "SelectClientFieldFormUnit.h"

#include "ClientFieldLayoutUnit.h"

TSelectClientFieldForm::TSelectClientFieldForm(TComponent* AOwner)
    : TSelectFieldForm(AOwner, ClientFieldLayout(), QStringLiteral("SelectClientFieldForm")) {}

#include "SelectClientPhoneFieldFormUnit.h"

#include "ClientPhoneFieldLayoutUnit.h"

TSelectClientPhoneFieldForm::TSelectClientPhoneFieldForm(TComponent* AOwner)
    : TSelectFieldForm(AOwner, ClientPhoneFieldLayout(), QStringLiteral("SelectClientPhoneFieldForm")) {}

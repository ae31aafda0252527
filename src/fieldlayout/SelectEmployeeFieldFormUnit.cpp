#include "SelectEmployeeFieldFormUnit.h"

#include "EmployeeFieldLayoutUnit.h"

TSelectEmployeeFieldForm::TSelectEmployeeFieldForm(TComponent* AOwner)
    : TSelectFieldForm(AOwner, EmployeeFieldLayout(), QStringLiteral("SelectEmployeeFieldForm")) {}

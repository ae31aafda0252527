/*
 * Connects the client layout's designer with its slot dialog and offers one call that creates and
 * runs it; RunGridLayoutDesigner handles both query and grid.
 */
#include "SetClientFieldFormUnit.h"

#include "ClientFieldLayoutUnit.h"
#include "KVFunUnit.h"
#include "SelectClientFieldFormUnit.h"

TSetClientFieldForm::TSetClientFieldForm(TComponent* AOwner)
    : TFieldLayoutForm(AOwner, ClientFieldLayout(), QStringLiteral("SetClientFieldForm")) {
    CreateSlotDialog = [] { return CreateForm<TSelectClientFieldForm>(nullptr); };
}

bool DesignClientLayout(TDataSet* LayoutQuery, TKVNDBGrid* Grid) {
    return RunGridLayoutDesigner(CreateForm<TSetClientFieldForm>(nullptr), LayoutQuery, Grid);
}

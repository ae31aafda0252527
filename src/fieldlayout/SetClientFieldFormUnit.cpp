#include "SetClientFieldFormUnit.h"

#include "ClientFieldLayoutUnit.h"
#include "KVFunUnit.h"
#include "KVNDBGridUnit.h"
#include "SelectClientFieldFormUnit.h"

TSetClientFieldForm::TSetClientFieldForm(TComponent* AOwner)
    : TFieldLayoutForm(AOwner, ClientFieldLayout(), QStringLiteral("SetClientFieldForm")) {
    CreateSlotDialog = [] { return CreateForm<TSelectClientFieldForm>(nullptr); };
}

bool DesignClientLayout(TDataSet* LayoutQuery, TKVNDBGrid* Grid) {
    if (!RunFieldLayoutDesigner(CreateForm<TSetClientFieldForm>(nullptr), LayoutQuery))
        return false;
    if (Grid)
        Grid->ClearAllLayouts();
    return true;
}

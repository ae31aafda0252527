/*
 * Connects the call-record designer with its slot dialog and runs it, clearing the grid's saved
 * layouts itself after a change.
 */
#include "SetClientPhoneFieldFormUnit.h"

#include "ClientPhoneFieldLayoutUnit.h"
#include "KVFunUnit.h"
#include "KVNDBGridUnit.h"
#include "SelectClientPhoneFieldFormUnit.h"

TSetClientPhoneFieldForm::TSetClientPhoneFieldForm(TComponent* AOwner)
    : TFieldLayoutForm(AOwner, ClientPhoneFieldLayout(), QStringLiteral("SetClientPhoneFieldForm")) {
    CreateSlotDialog = [] { return CreateForm<TSelectClientPhoneFieldForm>(nullptr); };
}

bool DesignClientPhoneLayout(TDataSet* LayoutQuery, TKVNDBGrid* Grid) {
    // An unchanged layout returns here, so the saved column layouts survive.
    if (!RunFieldLayoutDesigner(CreateForm<TSetClientPhoneFieldForm>(nullptr), LayoutQuery))
        return false;
    // Grid may be null for an owner without one.
    if (Grid)
        Grid->ClearAllLayouts();
    return true;
}

/*
 * Connects the employee designer with its slot dialog and runs it for an owner's query and
 * optional grid.
 */
#include "SetEmployeeFieldFormUnit.h"

#include "EmployeeFieldLayoutUnit.h"
#include "KVNDBGridUnit.h"
#include "SelectEmployeeFieldFormUnit.h"

TSetEmployeeFieldForm::TSetEmployeeFieldForm(TComponent* AOwner)
    : TFieldLayoutForm(AOwner, EmployeeFieldLayout(), QStringLiteral("SetEmployeeFieldForm")) {
    CreateSlotDialog = [] { return CreateForm<TSelectEmployeeFieldForm>(nullptr); };
}

bool DesignEmployeeLayout(TDataSet* LayoutQuery, TKVNDBGrid* Grid) {
    // Saved columns are cleared only after a reported change; otherwise users keep theirs.
    if (!RunFieldLayoutDesigner(CreateForm<TSetEmployeeFieldForm>(nullptr), LayoutQuery))
        return false;
    if (Grid)
        Grid->ClearAllLayouts();
    return true;
}

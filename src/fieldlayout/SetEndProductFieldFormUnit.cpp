/*
 * Ties the shared layout designer to the product layout. The form gives its base the product
 * layout kind and a factory for the slot dialog. DesignEndproductLayout runs it and, if the layout
 * changed, drops the saved columns, first through the grid and then in two tables.
 */
#include "SetEndProductFieldFormUnit.h"

#include "EndproductFieldLayoutUnit.h"
#include "KVFunUnit.h"
#include "KVNDBGridUnit.h"
#include "SelectEndProductFieldFormUnit.h"

TSetEndProductFieldForm::TSetEndProductFieldForm(TComponent* AOwner)
    : TFieldLayoutForm(AOwner, EndproductFieldLayout(), QStringLiteral("SetEndProductFieldForm")) {
    CreateSlotDialog = [] { return CreateForm<TSelectEndProductFieldForm>(nullptr); };
}

bool DesignEndproductLayout(TDataSet* LayoutQuery, TKVNDBGrid* Grid) {
    if (!RunFieldLayoutDesigner(CreateForm<TSetEndProductFieldForm>(nullptr), LayoutQuery))
        return false;
    // Grid may be null; the two table deletes below still run.
    if (Grid)
        Grid->ClearAllLayouts();
    // Failures are ignored: each table is cleared on its own.
    ExecSql(MainDatabaseName, QStringLiteral("DELETE FROM SYS_ENDPRODUCT_NAME_TABLE"));
    ExecSql(MainDatabaseName, QStringLiteral("DELETE FROM SYS_SELECT_ENDPRODUCT_NAME_TABLE"));
    return true;
}

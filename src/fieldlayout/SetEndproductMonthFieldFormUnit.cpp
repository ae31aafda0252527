/*
 * Ties the shared layout designer to the ledger month layout. The form supplies the layout kind
 * and the slot dialog factory; DesignEndproductMonthLayout runs it and, after a change, clears the
 * grid's layouts before emptying the table of saved columns.
 */
#include "SetEndproductMonthFieldFormUnit.h"

#include "EndproductMonthFieldLayoutUnit.h"
#include "KVFunUnit.h"
#include "KVNDBGridUnit.h"
#include "SelectEndProductMonthFieldFormUnit.h"

TSetEndproductMonthFieldForm::TSetEndproductMonthFieldForm(TComponent* AOwner)
    : TFieldLayoutForm(AOwner, EndproductMonthFieldLayout(), QStringLiteral("SetEndproductMonthFieldForm")) {
    CreateSlotDialog = [] { return CreateForm<TSelectEndProductMonthFieldForm>(nullptr); };
}

bool DesignEndproductMonthLayout(TDataSet* LayoutQuery, TKVNDBGrid* Grid) {
    if (!RunFieldLayoutDesigner(CreateForm<TSetEndproductMonthFieldForm>(nullptr), LayoutQuery))
        return false;
    // A null Grid skips this step but not the delete.
    if (Grid)
        Grid->ClearAllLayouts();
    // A failure is not reported: the owner rebuilds all the same.
    ExecSql(MainDatabaseName, QStringLiteral("DELETE FROM SYS_ENDPRODUCT_MONTH_TABLE"));
    return true;
}

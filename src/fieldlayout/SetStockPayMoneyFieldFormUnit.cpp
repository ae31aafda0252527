/*
 * Ties the shared layout designer to the payment layout. The form supplies the kind and the slot
 * dialog factory; DesignStockPayMoneyLayout runs it and, after a change, clears the grid's layouts
 * and then two tables of saved columns.
 */
#include "SetStockPayMoneyFieldFormUnit.h"

#include "KVFunUnit.h"
#include "KVNDBGridUnit.h"
#include "SelectStockPayMoneyFieldFormUnit.h"
#include "StockPayMoneyFieldLayoutUnit.h"

TSetStockPayMoneyFieldForm::TSetStockPayMoneyFieldForm(TComponent* AOwner)
    : TFieldLayoutForm(AOwner, StockPayMoneyFieldLayout(), QStringLiteral("SetStockPayMoneyFieldForm")) {
    // A factory, not a dialog: nothing is created until it is called.
    CreateSlotDialog = [] { return CreateForm<TSelectStockPayMoneyFieldForm>(nullptr); };
}

bool DesignStockPayMoneyLayout(TDataSet* LayoutQuery, TKVNDBGrid* Grid) {
    if (!RunFieldLayoutDesigner(CreateForm<TSetStockPayMoneyFieldForm>(nullptr), LayoutQuery))
        return false;
    if (Grid)
        Grid->ClearAllLayouts();
    // Failures are ignored: each table is cleared on its own.
    ExecSql(MainDatabaseName, QStringLiteral("DELETE FROM SYS_STOCK_PAY_MONEY_TABLE"));
    ExecSql(MainDatabaseName, QStringLiteral("DELETE FROM SYS_SELECT_STOCK_MONEY_TABLE"));
    return true;
}

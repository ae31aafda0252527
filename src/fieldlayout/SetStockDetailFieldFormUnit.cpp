/*
 * Ties the shared layout designer to the purchase-bill line layout, passing the kind and the slot
 * dialog factory to the base form.
 */
#include "SetStockDetailFieldFormUnit.h"

#include "KVFunUnit.h"
#include "SelectStockDetailFieldFormUnit.h"
#include "StockFieldLayoutUnit.h"

TSetStockDetailFieldForm::TSetStockDetailFieldForm(TComponent* AOwner)
    : TFieldLayoutForm(AOwner, StockDetailFieldLayout(), QStringLiteral("SetStockDetailFieldForm")) {
    CreateSlotDialog = [] { return CreateForm<TSelectStockDetailFieldForm>(nullptr); };
}

bool DesignStockDetailLayout(TDataSet* LayoutQuery) {
    if (!RunFieldLayoutDesigner(CreateForm<TSetStockDetailFieldForm>(nullptr), LayoutQuery))
        return false;
    // A run that changed nothing has returned above, so saved columns survive it.
    ExecSql(MainDatabaseName, QStringLiteral("DELETE FROM SYS_STOCK_ENDPRODUCT_DETAIL_TABLE"));
    return true;
}

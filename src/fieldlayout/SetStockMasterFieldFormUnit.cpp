/*
 * Ties the shared layout designer to the purchase-bill header layout: the form supplies the kind
 * and the slot dialog factory, and DesignStockMasterLayout runs it and clears saved columns after
 * a change.
 */
#include "SetStockMasterFieldFormUnit.h"

#include "KVFunUnit.h"
#include "KVNDBGridUnit.h"
#include "SelectStockMasterFieldFormUnit.h"
#include "StockFieldLayoutUnit.h"

TSetStockMasterFieldForm::TSetStockMasterFieldForm(TComponent* AOwner)
    : TFieldLayoutForm(AOwner, StockMasterFieldLayout(), QStringLiteral("SetStockMasterFieldForm")) {
    CreateSlotDialog = [] { return CreateForm<TSelectStockMasterFieldForm>(nullptr); };
}

bool DesignStockMasterLayout(TDataSet* LayoutQuery, TKVNDBGrid* BillGrid) {
    if (!RunFieldLayoutDesigner(CreateForm<TSetStockMasterFieldForm>(nullptr), LayoutQuery))
        return false;
    // Without a grid, the delete alone clears the columns.
    if (BillGrid)
        BillGrid->ClearAllLayouts();
    ExecSql(MainDatabaseName, QStringLiteral("DELETE FROM SYS_STOCK_ENDPRODUCT_TABLE"));
    return true;
}

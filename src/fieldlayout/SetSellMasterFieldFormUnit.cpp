/*
 * Ties the shared layout designer to the delivery-bill header layout: the form supplies the kind
 * and the slot dialog factory, and DesignSellMasterLayout runs it and clears saved columns after a
 * change.
 */
#include "SetSellMasterFieldFormUnit.h"

#include "KVFunUnit.h"
#include "KVNDBGridUnit.h"
#include "SelectSellMasterFieldFormUnit.h"
#include "SellFieldLayoutUnit.h"

TSetSellMasterFieldForm::TSetSellMasterFieldForm(TComponent* AOwner)
    : TFieldLayoutForm(AOwner, SellMasterFieldLayout(), QStringLiteral("SetSellMasterFieldForm")) {
    CreateSlotDialog = [] { return CreateForm<TSelectSellMasterFieldForm>(nullptr); };
}

bool DesignSellMasterLayout(TDataSet* LayoutQuery, TKVNDBGrid* BillGrid) {
    if (!RunFieldLayoutDesigner(CreateForm<TSetSellMasterFieldForm>(nullptr), LayoutQuery))
        return false;
    // BillGrid may be null; the delete still runs.
    if (BillGrid)
        BillGrid->ClearAllLayouts();
    ExecSql(MainDatabaseName, QStringLiteral("DELETE FROM SYS_SELL_MASTER_TABLE"));
    return true;
}

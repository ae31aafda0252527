/*
 * Ties the shared layout designer to the delivery-bill line layout, passing the kind and the slot
 * dialog factory to the base form.
 */
#include "SetSellDetailFieldFormUnit.h"

#include "KVFunUnit.h"
#include "SelectSellDetailFieldFormUnit.h"
#include "SellFieldLayoutUnit.h"

TSetSellDetailFieldForm::TSetSellDetailFieldForm(TComponent* AOwner)
    : TFieldLayoutForm(AOwner, SellDetailFieldLayout(), QStringLiteral("SetSellDetailFieldForm")) {
    CreateSlotDialog = [] { return CreateForm<TSelectSellDetailFieldForm>(nullptr); };
}

bool DesignSellDetailLayout(TDataSet* LayoutQuery) {
    if (!RunFieldLayoutDesigner(CreateForm<TSetSellDetailFieldForm>(nullptr), LayoutQuery))
        return false;
    // No grid is passed in, so saved columns are cleared in the table alone.
    ExecSql(MainDatabaseName, QStringLiteral("DELETE FROM SYS_SELL_ENDPRODUCT_DETAIL_TABLE"));
    return true;
}

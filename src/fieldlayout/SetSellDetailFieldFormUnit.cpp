#include "SetSellDetailFieldFormUnit.h"

#include "KVFunUnit.h"
#include "SelectSellDetailFieldFormUnit.h"
#include "SellFieldLayoutUnit.h"

TSetSellDetailFieldForm::TSetSellDetailFieldForm(TComponent* AOwner)
    : TFieldLayoutForm(AOwner, SellDetailFieldLayout(), QStringLiteral("SetSellDetailFieldForm"),
                       {QStringLiteral("送水明细资料字段设置窗口"), 214, 144, QString()}) {
    CreateSlotDialog = [] { return CreateForm<TSelectSellDetailFieldForm>(nullptr); };
}

bool DesignSellDetailLayout(TDataSet* LayoutQuery) {
    if (!RunFieldLayoutDesigner(CreateForm<TSetSellDetailFieldForm>(nullptr), LayoutQuery))
        return false;
    ExecSql(MainDatabaseName, QStringLiteral("DELETE FROM SYS_SELL_ENDPRODUCT_DETAIL_TABLE"));
    return true;
}

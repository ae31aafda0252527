#include "SetSellMasterFieldFormUnit.h"

#include "KVFunUnit.h"
#include "KVNDBGridUnit.h"
#include "SelectSellMasterFieldFormUnit.h"
#include "SellFieldLayoutUnit.h"

TSetSellMasterFieldForm::TSetSellMasterFieldForm(TComponent* AOwner)
    : TFieldLayoutForm(AOwner, SellMasterFieldLayout(), QStringLiteral("SetSellMasterFieldForm"),
                       {QStringLiteral("送水单据表头字段设置窗口"), 229, 159,
                        QStringLiteral("字符字段5、字符字段6、备注字段 可以输入160英文字符,其他字符字段可以输入50个英文字符")}) {
    CreateSlotDialog = [] { return CreateForm<TSelectSellMasterFieldForm>(nullptr); };
}

bool DesignSellMasterLayout(TDataSet* LayoutQuery, TKVNDBGrid* BillGrid) {
    if (!RunFieldLayoutDesigner(CreateForm<TSetSellMasterFieldForm>(nullptr), LayoutQuery))
        return false;
    if (BillGrid)
        BillGrid->ClearAllLayouts();
    ExecSql(MainDatabaseName, QStringLiteral("DELETE FROM SYS_SELL_MASTER_TABLE"));
    return true;
}

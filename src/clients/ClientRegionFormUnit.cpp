/*
 * Configures the shared region window for client regions: its table, texts, three edited columns
 * and printed list go to the base class, which leaves this class the delete rule.
 */
#include "ClientRegionFormUnit.h"

TClientRegionForm::TClientRegionForm(TComponent* AOwner)
    : TRegionListForm(AOwner,
                      {&ClientRegionTable,
                       QStringLiteral("客户区域"),
                       QStringLiteral("客户区域资料录入编辑"),
                       RegionLevelText,
                       RegionNoNodeText,
                       {{{"序号", "ORDER_ID", 80}, {"区域名称", "CLIENT_REGION_NAME", 200}, {"备注", "NOTE", 360}}},
                       0,
                       1},
                      {QStringLiteral("客户区域列表"), QStringLiteral("客户区域")}) {
    SetName(QStringLiteral("ClientRegionForm"));
    SetCaption(QStringLiteral("客户区域资料录入编辑窗口"));
}

// Reads the selection at the moment of the call, so the answer belongs to the region current then.
QString TClientRegionForm::DeleteRefusal() const { return RegionWindowDeleteRefusal(CurrentNode, CurrentCode); }

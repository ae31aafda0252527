/*
 * Fits the shared region list window to provider regions: the constructor gives the base its
 * table, texts and three edited columns and then rearranges the inherited controls, while deletion
 * is guarded by the provider region rules.
 */
#include "ProviderRegionFormUnit.h"

#include "ProviderListRulesUnit.h"
#include "ProviderRegionRulesUnit.h"

TProviderRegionForm::TProviderRegionForm(TComponent* AOwner)
    : TRegionListForm(AOwner,
                      {&ProviderRegionTable,
                       QStringLiteral("厂商区域"),
                       QStringLiteral("厂商区域资料录入编辑"),
                       ProviderRegionLevelText,
                       ProviderRegionNoNodeText,
                       {{{"区域名称", "PROVIDER_REGION_NAME", 200}, {"备注", "NOTE", 360}, {"序号", "ORDER_ID", 80}}},
                       2,
                       0},
                      {QStringLiteral("厂商区域列表"), QStringLiteral("厂商区域")}) {
    SetName(QStringLiteral("ProviderRegionForm"));
    SetCaption(QStringLiteral("厂商区域资料录入编辑窗口"));
    // 序号 above 区域名称 and 备注.
    const std::pair<TControl*, int> tops[] = {{Label3, 23}, {KVDBEdit3, 20}, {Label1, 55},
                                              {KVDBEdit1, 52}, {Label2, 87}, {KVDBEdit2, 84}};
    // Each label sits 3 below its editor's top (23 and 20, 55 and 52, 87 and 84), and the rows are
    // 32 apart.
    for (const auto& [control, top] : tops)
        control->SetTop(top);
    KVDBEdit3->SetTabOrder(0);
}

QString TProviderRegionForm::DeleteRefusal() const { return ProviderRegionDeleteRefusal(CurrentNode, CurrentCode); }

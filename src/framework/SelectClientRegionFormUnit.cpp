#include "SelectClientRegionFormUnit.h"

TSelectClientRegionForm::TSelectClientRegionForm(TComponent* AOwner)
    : TSelectCodeTreeForm(AOwner, "SelectClientRegionForm", QStringLiteral("客户区域选择窗口"),
                          {QStringLiteral("KV_CLIENT_REGION_TABLE"), QStringLiteral("CLIENT_REGION_ID"),
                           QStringLiteral("CLIENT_REGION_NAME")},
                          QStringLiteral("客户区域"), QStringLiteral("必须选择一个客户区域节点")) {}

void TSelectClientRegionForm::FormShow(TObject* Sender) {
    TSelectCodeTreeForm::FormShow(Sender);
    LoadTree();
}

#include "SelectProviderRegionFormUnit.h"

TSelectProviderRegionForm::TSelectProviderRegionForm(TComponent* AOwner)
    : TSelectCodeTreeForm(AOwner, "SelectProviderRegionForm", QStringLiteral("厂商区域选择窗口"),
                          {QStringLiteral("KV_PROVIDER_REGION_TABLE"), QStringLiteral("PROVIDER_REGION_ID"),
                           QStringLiteral("PROVIDER_REGION_NAME")},
                          QStringLiteral("厂商区域"), QStringLiteral("必须选择一个厂商区域节点")) {}

void TSelectProviderRegionForm::FormShow(TObject* Sender) {
    TSelectCodeTreeForm::FormShow(Sender);
    LoadTree();
}

#pragma once
// TProviderRegionForm: "厂商区域资料录入编辑窗口", the provider region tree with the editor of the
// selected region, its guarded adds and deletes and the printed region list.

#include "RegionListFormUnit.h"

class TProviderRegionForm : public TRegionListForm {
public:
    explicit TProviderRegionForm(TComponent* AOwner);

    // KVDBEdit3: ORDER_ID, KVDBEdit1: PROVIDER_REGION_NAME, KVDBEdit2: NOTE.
    // The base's LoadSelectedRecord.
    void OpenSelectedRegion() { LoadSelectedRecord(); }

protected:
    QString DeleteRefusal() const override;
};

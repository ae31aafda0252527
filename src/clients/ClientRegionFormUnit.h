#pragma once
// TClientRegionForm: "客户区域资料录入编辑窗口", the region tree with the editor of the selected
// region, its guarded adds and deletes and the printed region list.

#include "ClientRegionRulesUnit.h"
#include "RegionListFormUnit.h"

class TClientRegionForm : public TRegionListForm {
public:
    explicit TClientRegionForm(TComponent* AOwner);

    // KVDBEdit1: ORDER_ID, KVDBEdit2: CLIENT_REGION_NAME, KVDBEdit3: NOTE.

protected:
    QString DeleteRefusal() const override;
};

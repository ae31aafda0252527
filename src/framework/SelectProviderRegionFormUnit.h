#pragma once
// TSelectProviderRegionForm: "厂商区域选择窗口", a node of the supplier-region tree below its root "G001".

#include "SelectNodeFormUnit.h"

class TSelectProviderRegionForm : public TSelectCodeTreeForm {
public:
    explicit TSelectProviderRegionForm(TComponent* AOwner);

    void FormShow(TObject* Sender) override;
};

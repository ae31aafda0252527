#pragma once
// TSelectClientRegionForm: "客户区域选择窗口", a node of the client-region tree below its root "G001".

#include "SelectNodeFormUnit.h"

class TSelectClientRegionForm : public TSelectCodeTreeForm {
public:
    explicit TSelectClientRegionForm(TComponent* AOwner);

    void FormShow(TObject* Sender) override;
};

#pragma once
// TSelectEndproductTypeForm: "产品类别选择窗口", a node of the product-type tree below its root "G001".

#include "SelectNodeFormUnit.h"

class TSelectEndproductTypeForm : public TSelectCodeTreeForm {
public:
    explicit TSelectEndproductTypeForm(TComponent* AOwner);

    void FormCreate(TObject* Sender) override;
};

#pragma once
// TSelectEndproductTypeForm: "产品类别选择窗口", a node of the product-type tree below its root "G001".

#include "SelectNodeFormUnit.h"

class TSelectEndproductTypeForm : public TSelectCodeTreeForm {
public:
    explicit TSelectEndproductTypeForm(TComponent* AOwner);

    void FormCreate(TObject* Sender) override;
};

class TDataSet;

// The picker on the product type of Record while it is added or edited: on OK, with Record still
// edited, the chosen type goes into its ENDPRODUCT_TYPE_ID. True when it did; nothing without a
// picker.
bool PickRecordType(TSelectEndproductTypeForm* Picker, TDataSet* Record);

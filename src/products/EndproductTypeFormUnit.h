#pragma once
// TEndproductTypeForm: "产品类别资料录入编辑窗口", the product-type tree with the editor of the selected
// type and its guarded adds and deletes.

#include "EndproductTypeRulesUnit.h"
#include "KVTreeRecordFormUnit.h"

class TEndproductTypeForm : public TKVTreeRecordForm {
public:
    explicit TEndproductTypeForm(TComponent* AOwner);

    // KVDBEdit1: ENDPRODUCT_TYPE_NAME, KVDBEdit2: NOTE, KVDBEdit3: ORDER_ID.
    QString& CurrentTypeCode = CurrentCode;
    TTreeNode*& CurrentTypeNode = CurrentNode;

protected:
    QString DeleteRefusal() const override;
};

#include "SelectEndproductTypeFormUnit.h"

#include "DataSetUnit.h"
#include "KVFunUnit.h"

namespace {
bool Edited(const TDataSet* Record) { return Record && (Record->State() == dsEdit || Record->State() == dsInsert); }
}  // namespace

TSelectEndproductTypeForm::TSelectEndproductTypeForm(TComponent* AOwner)
    : TSelectCodeTreeForm(AOwner, "SelectEndproductTypeForm", QStringLiteral("产品类别选择窗口"),
                          {QStringLiteral("BOM_ENDPRODUCT_TYPE_TABLE"), QStringLiteral("ENDPRODUCT_TYPE_ID"),
                           QStringLiteral("ENDPRODUCT_TYPE_NAME")},
                          QStringLiteral("产品类别"), QStringLiteral("必须选择一个产品类别节点")) {}

void TSelectEndproductTypeForm::FormCreate(TObject* Sender) {
    TSelectCodeTreeForm::FormCreate(Sender);
    BuildRoot();
}

bool PickRecordType(TSelectEndproductTypeForm* Picker, TDataSet* Record) {
    if (!Picker || !Edited(Record))
        return false;
    ForceWindowFocus(Picker);
    if (Picker->ShowModal() != mrOk || !Edited(Record))
        return false;
    Record->FieldByName(QStringLiteral("ENDPRODUCT_TYPE_ID"))->SetAsString(Picker->SelectedNodeID);
    return true;
}

#include "EditClientFormUnit.h"

#include "ClientBatchUnit.h"
#include "FieldPlacementSetsUnit.h"
#include "SharedState.h"

namespace {

TArchiveEditKind ClientEditKind() {
    TArchiveEditKind k;
    k.Prefix = QStringLiteral("CLIENT_");
    k.Placement = ClientEditorPlacement;
    k.IdLabel = QStringLiteral("档案编号");
    k.NameLabel = QStringLiteral("档案名称");
    // Without layout rows: the built-in captions of the number and the name.
    k.BuiltInRows = {{QStringLiteral("CLIENT_ID"), QStringLiteral("T"), QStringLiteral("1"), QStringLiteral("客户编号")},
                     {QStringLiteral("CLIENT_NAME"), QStringLiteral("T"), QStringLiteral("2"), QStringLiteral("客户名称")}};
    k.IdCaption = &ClientIDCaption;
    k.NameCaption = &ClientNameCaption;
    k.TextFieldCaptions = {&ClientTextField1Caption, &ClientTextField2Caption, &ClientTextField3Caption,
                           &ClientTextField4Caption, &ClientTextField5Caption, &ClientTextField6Caption};
    k.ChooseStatus = ChooseClientStatus;
    return k;
}

}  // namespace

TEditClientForm::TEditClientForm(TComponent* AOwner)
    : TArchiveEditForm(AOwner, QStringLiteral("EditClientForm"), QStringLiteral("客户资料录入编辑窗口"), ClientEditKind()) {
    Panel3 = Add<TPanel>(this, "Panel3", Panel1);         Panel3->SetAlign(alBottom); Panel3->SetHeight(23);
    Panel1->SetHeight(203);
    BuildFieldPanel();
    KVDBEdit41 = FIdEdit;
    KVDBEdit5 = FNameEdit;
    KVDBEdit_CLIENT_ADD = FAddressEdit;
    KVDBEdit_TEXT_NOTE = FNoteEdit;
    KVDBComboEdit_CLIENT_EMPLOYEE_NAME = FEmployeeEdit;

    // Upper row: the record buttons, the region button and verification; lower row: navigation.
    WireRegionButtons();
    button_Ok->SetBounds(473, 6, 78, 27);
    button_close->SetBounds(723, 37, 78, 27);
    BindPickers();
}

void TEditClientForm::FormShow(TObject* Sender) {
    ShowAsAsked(Sender);
    Button_Print->SetEnabled(button_save->Enabled());
    if (Editing())
        KVDBEdit41->SetFocus();
    ShowStatus();
}

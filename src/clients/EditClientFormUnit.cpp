#include "EditClientFormUnit.h"

#include <QHash>

#include "ClientBatchUnit.h"
#include "DialogControlsUnit.h"
#include "FieldPlacementEditorsUnit.h"
#include "FieldPlacementSetsUnit.h"
#include "KVChildUnit.h"
#include "KVFunUnit.h"
#include "SelectEmployeeFormUnit.h"
#include "SharedState.h"

namespace {

const QString Unverified = QStringLiteral("未审核");

QString* TextFieldCaption(int N) {
    static QString* const captions[] = {&ClientTextField1Caption, &ClientTextField2Caption, &ClientTextField3Caption,
                                        &ClientTextField4Caption, &ClientTextField5Caption, &ClientTextField6Caption};
    return captions[N - 1];
}

}  // namespace

TColor ClientStatusColor(const QString& Status) { return Status == Unverified ? clRed : clBtnFace; }

TEditClientForm::TEditClientForm(TComponent* AOwner)
    : TRegionRecordEditForm(AOwner, QStringLiteral("EditClientForm"), QStringLiteral("客户资料录入编辑窗口")) {
    FRegion = &RegionCode;
    FStatusColor = ClientStatusColor;
    FShowCodeWhenUnnamed = true;
    Panel3 = Add<TPanel>(this, "Panel3", Panel1);         Panel3->SetAlign(alBottom); Panel3->SetHeight(23);
    Panel1->SetHeight(203);
    BuildFieldPanel();

    // Upper row: the record buttons, the region button and verification; lower row: navigation.
    WireRegionButtons();
    button_Ok->SetBounds(473, 6, 78, 27);
    button_close->SetBounds(723, 37, 78, 27);
    BindPickers();
}

void TEditClientForm::BuildFieldPanel() {
    const TPlacementParams& params = ClientEditorPlacement();
    AddSlotLabels(params);
    Labels[0]->SetCaption(QStringLiteral("档案编号"));
    Labels[1]->SetCaption(QStringLiteral("档案名称"));
    AddPlacementEditors(this, Panel1, params, 12);
    KVDBEdit41 = PlainEditor(QStringLiteral("CLIENT_ID"));
    KVDBEdit5 = PlainEditor(QStringLiteral("CLIENT_NAME"));
    KVDBEdit_CLIENT_ADD = PlainEditor(QStringLiteral("CLIENT_ADD"));
    KVDBEdit_TEXT_NOTE = PlainEditor(QStringLiteral("CLIENT_TEXT_NOTE"));
    KVDBComboEdit_CLIENT_EMPLOYEE_NAME = ChoiceEditor(QStringLiteral("CLIENT_EMPLOYEE_NAME"));
    KVDBEdit41->SetBounds(63, 10, 135, 20);
    KVDBEdit5->SetBounds(264, 10, 135, 20);
    KVDBEdit_CLIENT_ADD->SetWidth(738);
    KVDBEdit_TEXT_NOTE->SetWidth(738);
}

TKVDBEdit* TEditClientForm::PlainEditor(const QString& FieldName) const {
    static const QHash<QString, QString> fixed = {{QStringLiteral("CLIENT_ID"), QStringLiteral("KVDBEdit41")},
                                                  {QStringLiteral("CLIENT_NAME"), QStringLiteral("KVDBEdit5")},
                                                  {QStringLiteral("CLIENT_TEXT_NOTE"), QStringLiteral("KVDBEdit_TEXT_NOTE")}};
    QString name = fixed.value(FieldName);
    if (name.isEmpty())
        name = FieldName.startsWith(QLatin1String("CLIENT_NUMBER_FIELD"))
                   ? QStringLiteral("KVDBEdit_NUMBER_FIELD") + FieldName.right(1)
                   : QStringLiteral("KVDBEdit_") + FieldName;
    return dynamic_cast<TKVDBEdit*>(FindComponent(name));
}

TKVDBComboEdit* TEditClientForm::ChoiceEditor(const QString& FieldName) const {
    const QString name = FieldName.startsWith(QLatin1String("CLIENT_DATE_FIELD"))
                             ? QStringLiteral("KVDBComboEdit_DATE_FIELD") + FieldName.right(1)
                             : QStringLiteral("KVDBComboEdit_") + FieldName;
    return dynamic_cast<TKVDBComboEdit*>(FindComponent(name));
}

void TEditClientForm::BindPickers() {
    for (int n = 1; n <= 6; ++n)
        BindValueList(ChoiceEditor(QStringLiteral("CLIENT_TEXT_FIELD%1").arg(n)), [this, n] { return ChooseTextField(n); });
    for (int n = 1; n <= 3; ++n)
        BindDatePicker(ChoiceEditor(QStringLiteral("CLIENT_DATE_FIELD%1").arg(n)), [this, n] { return ChooseDate(n); });
    KVDBComboEdit_CLIENT_EMPLOYEE_NAME->OnButtonClick = [this](TObject*) { ChooseEmployee(); };
}

void TEditClientForm::FormShow(TObject* Sender) {
    TKVBasePopEditShowForm::FormShow(Sender);
    SetTop(50);
    ApplyFieldLayout();
    ShowRegionOnShow();
    if (AddOnShow)
        Button_add->Click();
    else if (EditOnShow)
        button_edit->Click();
    Button_Print->SetEnabled(button_save->Enabled());
    if (Editing())
        KVDBEdit41->SetFocus();
    ShowStatus();
}

void TEditClientForm::ApplyFieldLayout() {
    const TPlacementParams& params = ClientEditorPlacement();
    // Without layout rows: the built-in captions of the number and the name.
    PlaceFields(params, LayoutQuery,
                {{QStringLiteral("CLIENT_ID"), QStringLiteral("T"), QStringLiteral("1"), QStringLiteral("客户编号")},
                 {QStringLiteral("CLIENT_NAME"), QStringLiteral("T"), QStringLiteral("2"), QStringLiteral("客户名称")}});
    // Only the number and name stand in the panel unbound; an unused line stays out of sight.
    for (const QString& line : {params.Address.FieldName, params.Note.FieldName}) {
        TEditorPlace& place = FPlacement.Editors[PlainEditor(line)->Name()];
        if (!place.Bound)
            place.Top = params.HiddenTop;
    }
    ShowPlacement();
}

void TEditClientForm::Button_addClick(TObject* Sender) {
    UseRecordStatements();
    TKVBasePopEditShowForm::Button_addClick(Sender);
    TakeRegionOnAdd();
    if (CheckData && !CheckData->empty())
        (*CheckData)[0].Control = KVDBEdit41->Widget();
    KVDBEdit41->SetFocus();
}

void TEditClientForm::button_editClick(TObject* Sender) {
    UseRecordStatements();
    TKVBasePopEditShowForm::button_editClick(Sender);
    KVDBEdit41->SetFocus();
}

void TEditClientForm::button_saveClick(TObject* Sender) {
    if (KVDBEdit41->Text().trimmed().isEmpty()) {
        Refuse(KVDBEdit41, QStringLiteral("必须输入") + ClientIDCaption);
        return;
    }
    if (KVDBEdit5->Text().trimmed().isEmpty()) {
        Refuse(KVDBEdit5, QStringLiteral("必须输入") + ClientNameCaption);
        return;
    }
    TKVBasePopEditShowForm::button_saveClick(Sender);
}

void TEditClientForm::button_cancelClick(TObject* Sender) {
    TKVBasePopEditShowForm::button_cancelClick(Sender);
    ShowStatus();
}

// The caller's before-delete step sweeps the attachment rows inside the delete's transaction; the
// copies go only once the delete is stored.
void TEditClientForm::button_deleteClick(TObject* Sender) {
    UseRecordStatements();
    if (Sweep && EditDataSet && EditDataSet->Active() && !EditDataSet->IsEmpty())
        DeleteOwnerRecord(EditDataSet, *Sweep);
    else
        TKVBasePopEditShowForm::button_deleteClick(Sender);
    ShowStatus();
}

void TEditClientForm::button_OkClick(TObject*) {
    if (!EditDataSet || !EditDataSet->Active() || EditDataSet->IsEmpty())
        return;
    const QString status = CurrentText("STATUS");
    QString chosen;
    ChooseClientStatus(status, chosen);
    StoreStatus(status, chosen);
    ShowStatus();
}

bool TEditClientForm::ChooseRegion() { return PickRegion(); }

bool TEditClientForm::ChooseTextField(int N) {
    if (!Editing() || N < 1 || N > 6)
        return false;
    return ChooseListValue(QStringLiteral("CLIENT_TEXT_FIELD%1").arg(N), *TextFieldCaption(N),
                           QStringLiteral("KV_CLIENT_TEXT_FIELD%1_TABLE ").arg(N));
}

bool TEditClientForm::ChooseEmployee() {
    if (!Editing() || !EmployeePicker)
        return false;
    EmployeePicker->NodeOnly = false;
    if (EmployeePicker->ShowModal() != mrOk || !Editing())
        return false;
    EditDataSet->FieldByName(QStringLiteral("CLIENT_EMPLOYEE_NAME"))
        ->SetAsString(EmployeePicker->Query_Select->FieldByName(QStringLiteral("EMPLOYEE_NAME"))->AsString());
    return true;
}

bool TEditClientForm::ChooseDate(int N) {
    if (!Editing() || N < 1 || N > 3)
        return false;
    const QString field = QStringLiteral("CLIENT_DATE_FIELD%1").arg(N);
    return PickDateInto(ChoiceEditor(field), field);
}

void TEditClientForm::ShowStatus() { ShowStatusStrip(); }

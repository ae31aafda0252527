#include "EditProviderFormUnit.h"

#include "CodeTreeFunUnit.h"
#include "FieldPlacementEditorsUnit.h"
#include "FieldPlacementSetsUnit.h"
#include "KVAppPopFormUnit.h"
#include "KVChildUnit.h"
#include "KVFunUnit.h"
#include "ModalDialogUnit.h"
#include "SelectEmployeeFormUnit.h"
#include "SetStatusFormUnit.h"
#include "SharedState.h"
#include "WindowFactoryUnit.h"

namespace {

const QString Unverified = QStringLiteral("未审核");

QString* TextFieldCaption(int N) {
    static QString* const captions[] = {&ProviderTextField1Caption, &ProviderTextField2Caption,
                                        &ProviderTextField3Caption, &ProviderTextField4Caption,
                                        &ProviderTextField5Caption, &ProviderTextField6Caption};
    return captions[N - 1];
}

// The editor a placement set names for a field: a fixed column's, else the first step's of the kind.
QString EditorNameOf(const TPlacementParams& Params, const QString& FieldName, bool Choice) {
    for (const TFixedColumn& c : Params.FixedColumns)
        if (c.FieldName == FieldName)
            return c.Editor;
    for (const TStepField& f : Params.Fields)
        if (f.FieldName == FieldName && (f.Step == psChoice || f.Step == psDate) == Choice)
            return f.Editor;
    return {};
}

}  // namespace

TColor ProviderStatusColor(const QString& Status) { return Status == Unverified ? clRed : clBtnFace; }

TEditProviderForm::TEditProviderForm(TComponent* AOwner)
    : TRegionRecordEditForm(AOwner, QStringLiteral("EditProviderForm"), QStringLiteral("厂商资料录入编辑窗口")) {
    FRegion = &RegionCode;
    FStatusColor = ProviderStatusColor;
    FShowCodeWhenUnnamed = true;
    FRegionField = QStringLiteral("PROVIDER_REGION_ID");
    FRegionCaption = QStringLiteral("厂商区域");
    FRegionFullName = GetProviderRegionFullName;
    SetClientSize(807, 308);
    Panel3 = Add<TPanel>(this, "Panel3", Panel1);         Panel3->SetAlign(alBottom); Panel3->SetHeight(25);
    Panel1->SetHeight(204);
    BuildFieldPanel();
    BuildTotalsRow();
    WireRegionButtons();
    PlaceButtons();
    DS->OnStateChange = Bind(&TEditProviderForm::ProviderStateChange);
    BindPickers();
}

void TEditProviderForm::BuildFieldPanel() {
    const TPlacementParams& params = ProviderEditorPlacement();
    AddSlotLabels(params);
    Labels[0]->SetCaption(QStringLiteral("厂商编号"));
    Labels[1]->SetCaption(QStringLiteral("厂商名称"));
    AddPlacementEditors(this, Panel1, params, 12);
    KVDBEdit_PROVIDER_ID = PlainEditor(QStringLiteral("PROVIDER_ID"));
    KVDBEdit_PROVIDER_NAME = PlainEditor(QStringLiteral("PROVIDER_NAME"));
    KVDBEdit_PROVIDER_ADD = PlainEditor(QStringLiteral("PROVIDER_ADD"));
    KVDBEdit_TEXT_NOTE = PlainEditor(QStringLiteral("PROVIDER_TEXT_NOTE"));
    KVDBComboEdit_PROVIDER_EMPLOYEE_NAME = ChoiceEditor(QStringLiteral("PROVIDER_EMPLOYEE_NAME"));
    KVDBEdit_PROVIDER_ID->SetBounds(63, 10, 135, 20);
    KVDBEdit_PROVIDER_NAME->SetBounds(264, 10, 135, 20);
    KVDBEdit_PROVIDER_ADD->SetWidth(738);
    KVDBEdit_TEXT_NOTE->SetWidth(738);
}

// Always read-only (Tag 3), in blue, bound to the totals.
void TEditProviderForm::BuildTotalsRow() {
    const char* fields[] = {"PROVIDER_STOCK_NUMBER", "PROVIDER_STOCK_MONEY", "PROVIDER_PAY_MONEY", "PROVIDER_OWE_MONEY"};
    const char* captions[] = {"采购次数", "采购金额", "已付金额", "未付金额"};
    const int lefts[] = {63, 264, 465, 666};
    for (int i = 0; i < 4; ++i) {
        const QString field = QString::fromLatin1(fields[i]);
        TLabel* label = Add<TLabel>(this, QStringLiteral("Label%1").arg(25 + i), Panel1);
        label->SetAutoSize(false);
        label->SetAlignment(TAlignment::taRightJustify);
        label->SetBounds(lefts[i] - 62, 159, 60, 14);
        label->SetCaption(QString::fromUtf8(captions[i]));
        label->SetFontColor(clBlue);
        TKVDBEdit* edit = Add<TKVDBEdit>(this, QStringLiteral("KVDBEdit_") + field, Panel1);
        edit->SetBounds(lefts[i], 155, 135, 20);
        edit->SetTag(3);
        edit->SetReadOnly(true);
        edit->SetTabStop(false);
        edit->SetFontColor(clBlue);
        edit->SetDataSource(DS);
        edit->SetDataField(field);
        TotalEdits[static_cast<size_t>(i)] = edit;
    }
}

void TEditProviderForm::PlaceButtons() {
    button_Change = AddPopupButton(this, Panel2, "button_Change", "数据更改", 480, 37);
    button_Change->OnClick = Bind(&TEditProviderForm::button_ChangeClick);
    const std::pair<TControl*, int> top[] = {{Button_add, 138}, {button_edit, 214}, {button_delete, 290},
                                             {button_save, 366}, {button_cancel, 442}, {Button_Print, 518},
                                             {button_Ok, 594}};
    for (const auto& [button, left] : top)
        button->SetBounds(left, 6, 76, 27);
    const std::pair<TControl*, int> bottom[] = {{button1_first, 176}, {button1_prior, 252}, {button1_next, 328},
                                                {button1_last, 404},  {button_Change, 480}, {button_close, 556}};
    for (const auto& [button, left] : bottom)
        button->SetBounds(left, 37, 76, 27);
}

TKVDBEdit* TEditProviderForm::PlainEditor(const QString& FieldName) const {
    return dynamic_cast<TKVDBEdit*>(FindComponent(EditorNameOf(ProviderEditorPlacement(), FieldName, false)));
}

TKVDBComboEdit* TEditProviderForm::ChoiceEditor(const QString& FieldName) const {
    return dynamic_cast<TKVDBComboEdit*>(FindComponent(EditorNameOf(ProviderEditorPlacement(), FieldName, true)));
}

void TEditProviderForm::BindPickers() {
    for (int n = 1; n <= 6; ++n)
        BindValueList(ChoiceEditor(QStringLiteral("PROVIDER_TEXT_FIELD%1").arg(n)),
                      [this, n] { return ChooseTextFieldValue(n); });
    for (int n = 1; n <= 3; ++n)
        BindDatePicker(ChoiceEditor(QStringLiteral("PROVIDER_DATE_FIELD%1").arg(n)), [this, n] { return ChooseDate(n); });
    KVDBComboEdit_PROVIDER_EMPLOYEE_NAME->OnButtonClick = [this](TObject*) { ChooseEmployee(); };
}

void TEditProviderForm::FormShow(TObject* Sender) {
    TKVBasePopEditShowForm::FormShow(Sender);
    SetTop(50);
    ApplyFieldLayout();
    ShowRegionOnShow();
    if (AddOnShow)
        Button_add->Click();
    else if (EditOnShow)
        button_edit->Click();
    ProviderStateChange(nullptr);
    if (Editing())
        KVDBEdit_PROVIDER_ID->SetFocus();
}

void TEditProviderForm::ApplyFieldLayout() {
    const TPlacementParams& params = ProviderEditorPlacement();
    PlaceFields(params, LayoutQuery,
                {{QStringLiteral("PROVIDER_ID"), QStringLiteral("T"), QStringLiteral("1"), QStringLiteral("厂商编号")},
                 {QStringLiteral("PROVIDER_NAME"), QStringLiteral("T"), QStringLiteral("2"), QStringLiteral("厂商名称")},
                 {QStringLiteral("PROVIDER_TEXT_NOTE"), QStringLiteral("T"), QStringLiteral("26"),
                  QStringLiteral("厂商备注")}});
    for (const QString& line : {params.Address.FieldName, params.Note.FieldName}) {
        TEditorPlace& place = FPlacement.Editors[PlainEditor(line)->Name()];
        if (!place.Bound)
            place.Top = params.HiddenTop;
    }
    ShowPlacement();
}

void TEditProviderForm::Button_addClick(TObject* Sender) {
    UseRecordStatements();
    TKVBasePopEditShowForm::Button_addClick(Sender);
    TakeRegionOnAdd();
    if (CheckData && !CheckData->empty())
        (*CheckData)[0].Control = KVDBEdit_PROVIDER_ID->Widget();
    KVDBEdit_PROVIDER_ID->SetFocus();
}

void TEditProviderForm::button_editClick(TObject* Sender) {
    UseRecordStatements();
    TKVBasePopEditShowForm::button_editClick(Sender);
    if (CheckData && !CheckData->empty())
        (*CheckData)[0].Control = KVDBEdit_PROVIDER_ID->Widget();
    KVDBEdit_PROVIDER_ID->SetFocus();
}

void TEditProviderForm::button_saveClick(TObject* Sender) {
    if (KVDBEdit_PROVIDER_ID->Text().trimmed().isEmpty()) {
        Refuse(KVDBEdit_PROVIDER_ID, QStringLiteral("必须输入") + ProviderIDCaption);
        return;
    }
    if (KVDBEdit_PROVIDER_NAME->Text().trimmed().isEmpty()) {
        Refuse(KVDBEdit_PROVIDER_NAME, QStringLiteral("必须输入") + ProviderNameCaption);
        return;
    }
    TKVBasePopEditShowForm::button_saveClick(Sender);
}

void TEditProviderForm::button_cancelClick(TObject* Sender) {
    TKVBasePopEditShowForm::button_cancelClick(Sender);
    ShowStatus();
}

// The caller's before-delete step runs the guards and sweeps the attachment rows inside the delete's
// transaction; the copies go only once the delete is stored.
void TEditProviderForm::button_deleteClick(TObject* Sender) {
    UseRecordStatements();
    if (Sweep && EditDataSet && EditDataSet->Active() && !EditDataSet->IsEmpty())
        DeleteOwnerRecord(EditDataSet, *Sweep);
    else
        TKVBasePopEditShowForm::button_deleteClick(Sender);
    ShowStatus();
}

void TEditProviderForm::button_OkClick(TObject*) {
    if (!EditDataSet || !EditDataSet->Active() || EditDataSet->IsEmpty())
        return;
    const QString status = CurrentText("STATUS");
    QString chosen;
    ChooseVerifyStatus(status, chosen);
    StoreStatus(status, chosen);
    ShowStatus();
}

// The change records are written through the totals statements while their window is open.
void TEditProviderForm::button_ChangeClick(TObject*) {
    if (!EditDataSet || !EditDataSet->Active() || EditDataSet->IsEmpty())
        return;
    TProgramRights rights;
    KVChild->GetProgramRights(QStringLiteral("产品采购管理"), QStringLiteral("厂商采购数据更改记录"), CurrentUserID,
                              rights);
    if (!rights.Browse) {
        ShowWarning(QStringLiteral("您没有在程序\"厂商采购数据更改记录\"中的权限"));
        return;
    }
    struct TRestore {
        TEditProviderForm* F;
        ~TRestore() {
            F->UseRecordStatements();
            F->button_Change->SetEnabled(true);
        }
    } restore{this};
    button_Change->SetEnabled(false);
    if (TotalsUpdateSQL)
        EditDataSet->SetUpdateObject(TotalsUpdateSQL);
    const QString key = QStringLiteral("SelectProviderChangeForm");
    if (HasWindowFactory(key))
        ExecuteDialog(CreateRegisteredWindow(key, nullptr));
}

void TEditProviderForm::ProviderStateChange(TObject* Sender) {
    DSStateChange(Sender);
    button_Change->SetEnabled(!button_save->Enabled());
}

bool TEditProviderForm::ChooseRegion() { return PickRegion(); }

bool TEditProviderForm::ChooseTextFieldValue(int N) {
    if (!Editing() || N < 1 || N > 6)
        return false;
    return ChooseListValue(QStringLiteral("PROVIDER_TEXT_FIELD%1").arg(N), *TextFieldCaption(N),
                           QStringLiteral("KV_PROVIDER_TEXT_FIELD%1_TABLE ").arg(N));
}

bool TEditProviderForm::ChooseEmployee() {
    if (!Editing() || !EmployeePicker)
        return false;
    EmployeePicker->NodeOnly = false;
    if (EmployeePicker->ShowModal() != mrOk || !Editing())
        return false;
    EditDataSet->FieldByName(QStringLiteral("PROVIDER_EMPLOYEE_NAME"))
        ->SetAsString(EmployeePicker->Query_Select->FieldByName(QStringLiteral("EMPLOYEE_NAME"))->AsString());
    return true;
}

bool TEditProviderForm::ChooseDate(int N) {
    if (!Editing() || N < 1 || N > 3)
        return false;
    const QString field = QStringLiteral("PROVIDER_DATE_FIELD%1").arg(N);
    return PickDateInto(ChoiceEditor(field), field);
}

void TEditProviderForm::ShowStatus() { ShowStatusStrip(); }

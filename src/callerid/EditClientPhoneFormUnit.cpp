#include "EditClientPhoneFormUnit.h"

#include "CallPlacementSetsUnit.h"
#include "CallRulesUnit.h"
#include "ClientPhoneFieldLayoutUnit.h"
#include "ClientPhoneListUnit.h"
#include "CodeTreeFunUnit.h"
#include "DateFormUnit.h"
#include "FieldLayoutKindUnit.h"
#include "FieldPlacementBinderUnit.h"
#include "FieldPlacementEditorsUnit.h"
#include "FindValuePickerUnit.h"
#include "KVFunUnit.h"
#include "ModalDialogUnit.h"
#include "PickServiceUnit.h"
#include "SelectClientRegionFormUnit.h"
#include "SelectEditFormUnit.h"
#include "SharedState.h"
#include "UpdateSqlUnit.h"

namespace {

const QString RootCode = QStringLiteral("G001");

QString* TextFieldCaption(int N) {
    static QString* const captions[] = {&PhoneTextField1Caption, &PhoneTextField2Caption, &PhoneTextField3Caption,
                                        &PhoneTextField4Caption, &PhoneTextField5Caption, &PhoneTextField6Caption};
    return captions[N - 1];
}

QString DateFieldName(int N) {
    return N == 0 ? QStringLiteral("PHONE_DATE") : QStringLiteral("PHONE_DATE_FIELD%1").arg(N);
}

}  // namespace

TColor CallStatusColor(const QString& Status) { return Status == CallOpenStatus ? clRed : clBtnFace; }

QString CallSaveRefusal(const QString& NumberText, const QString& DateText) {
    if (NumberText.trimmed().isEmpty())
        return QStringLiteral("必须输入来电号码");
    if (DateText.trimmed().isEmpty())
        return QStringLiteral("必须输入来电时间");
    return {};
}

TEditClientPhoneForm::TEditClientPhoneForm(TComponent* AOwner) : TKVBasePopEditShowForm(AOwner) {
    SetName(QStringLiteral("EditClientPhoneForm"));
    SetCaption(QStringLiteral("客户来电记录录入编辑窗口"));
    SetClientSize(807, 307);
    Panel2->SetHeight(72);
    Panel4 = Add<TPanel>(this, "Panel4", this);        Panel4->SetAlign(alTop); Panel4->SetHeight(32);
    Label24 = Add<TLabel>(this, "Label24", Panel4);    Label24->SetAutoSize(false);
    Label24->SetBounds(15, 8, 777, 16);                Label24->SetAlignment(TAlignment::taCenter);
    Panel1->SetHeight(203);
    BuildRecordPanel();
    BuildBottomRow();

    Button_Print->SetCaption(QStringLiteral("客户区域"));
    button_Ok->SetCaption(QStringLiteral("审核[F3]"));
    DS->Button_Print = nullptr;  // the region button follows the save button
    DS->Button_Check = button_Ok;
    Button_Print->OnClick = Bind(&TEditClientPhoneForm::Button_PrintClick);
    DS->OnStateChange = Bind(&TEditClientPhoneForm::DSStateChange);
    BindPickers();
}

// Runs before the window's components are freed.
void TEditClientPhoneForm::FormDestroy(TObject* Sender) {
    // The list query keeps its checks: none of them may point at this window's box.
    if (CallChecks && !CallChecks->empty() && (*CallChecks)[0].Control == KVDBEdit_PHONE_NUMBER->Widget())
        (*CallChecks)[0].Control = nullptr;
    TKVBasePopEditShowForm::FormDestroy(Sender);
}

void TEditClientPhoneForm::BuildRecordPanel() {
    const TPlacementParams& params = CallEditorPlacement();
    for (int n = 1; n <= 22; ++n) {
        TLabel* label = Add<TLabel>(this, QStringLiteral("Label%1").arg(n), Panel1);
        label->SetAutoSize(false);
        label->SetCaption(UndefinedSlotText);
        label->SetAlignment(TAlignment::taRightJustify);
        if (n <= 20)
            label->SetBounds(params.Lefts[(n - 1) % 4] - 62, SlotTop(params, n) + 4, 60, 14);
        else
            label->SetBounds(1, n == 21 ? 114 : 134, 60, 14);
        Labels[n - 1] = label;
    }
    AddPlacementEditors(this, Panel1, params);
}

void TEditClientPhoneForm::BuildBottomRow() {
    Panel5 = Add<TPanel>(this, "Panel5", Panel1);      Panel5->SetAlign(alBottom); Panel5->SetHeight(30);
    Label25 = Add<TLabel>(this, "Label25", Panel5);    Label25->SetBounds(8, 8, 54, 14);
    Label25->SetCaption(QStringLiteral("来电号码"));
    KVDBEdit_PHONE_NUMBER = Add<TKVDBEdit>(this, "KVDBEdit_PHONE_NUMBER", Panel5);
    KVDBEdit_PHONE_NUMBER->SetBounds(63, 4, 135, 20);  KVDBEdit_PHONE_NUMBER->SetDataSource(DS);
    KVDBEdit_PHONE_NUMBER->SetDataField(QStringLiteral("PHONE_NUMBER"));
    KVDBEdit_PHONE_NUMBER->SetTabOrder(23);
    Label26 = Add<TLabel>(this, "Label26", Panel5);    Label26->SetBounds(210, 8, 54, 14);
    Label26->SetCaption(QStringLiteral("来电时间"));
    KVDBComboEdit_PHONE_DATE = Add<TKVDBComboEdit>(this, "KVDBComboEdit_PHONE_DATE", Panel5);
    KVDBComboEdit_PHONE_DATE->SetBounds(264, 4, 110, 20);
    KVDBComboEdit_PHONE_DATE->SetEditType(etDate);
    KVDBComboEdit_PHONE_DATE->SetDataSource(DS);
    KVDBComboEdit_PHONE_DATE->SetDataField(QStringLiteral("PHONE_DATE"));
    KVDBComboEdit_PHONE_DATE->SetTabOrder(24);
    KVDBEdit_PHONE_TIME = Add<TKVDBEdit>(this, "KVDBEdit_PHONE_TIME", Panel5);
    KVDBEdit_PHONE_TIME->SetBounds(378, 4, 50, 20);    KVDBEdit_PHONE_TIME->SetMaxLength(5);
    KVDBEdit_PHONE_TIME->SetDataSource(DS);
    KVDBEdit_PHONE_TIME->SetDataField(QStringLiteral("PHONE_TIME"));
    KVDBEdit_PHONE_TIME->SetTabOrder(25);
    Panel3 = Add<TPanel>(this, "Panel3", Panel5);      Panel3->SetBounds(666, 3, 135, 23);
    for (TControl* box : {static_cast<TControl*>(KVDBEdit_PHONE_NUMBER), static_cast<TControl*>(KVDBComboEdit_PHONE_DATE),
                          static_cast<TControl*>(KVDBEdit_PHONE_TIME)})
        box->SetTabStop(true);
}

TKVDBEdit* TEditClientPhoneForm::PlainEditor(const QString& FieldName) const {
    return dynamic_cast<TKVDBEdit*>(FindComponent(CallPlainEditorName(FieldName)));
}

TKVDBComboEdit* TEditClientPhoneForm::ButtonEditor(const QString& FieldName) const {
    return dynamic_cast<TKVDBComboEdit*>(FindComponent(CallButtonEditorName(FieldName)));
}

void TEditClientPhoneForm::BindPickers() {
    for (int n = 1; n <= 6; ++n) {
        TKVDBComboEdit* edit = ButtonEditor(QStringLiteral("PHONE_TEXT_FIELD%1").arg(n));
        edit->OnButtonClick = [this, n](TObject*) { ChooseTextField(n); };
        // Enter opens the list while editing; the focus stays when nothing was chosen.
        edit->OnSelect = [this, n](bool& Handled) { Handled = Editing() && !ChooseTextField(n); };
    }
    for (int n = 0; n <= 3; ++n) {
        TKVDBComboEdit* edit = n == 0 ? KVDBComboEdit_PHONE_DATE : ButtonEditor(DateFieldName(n));
        edit->OnButtonClick = [this, n](TObject*) { ChooseDate(n); };
        // Enter on an empty date box opens the calendar; a date already there lets Enter move on.
        edit->OnSelect = [this, n, edit](bool& Handled) {
            Handled = Editing() && edit->Text().trimmed().isEmpty() && !ChooseDate(n);
        };
    }
    ButtonEditor(QStringLiteral("CLIENT_NAME"))->OnButtonClick = [this](TObject*) { PickClient(); };
}

bool TEditClientPhoneForm::Editing() const {
    return EditDataSet && (EditDataSet->State() == dsEdit || EditDataSet->State() == dsInsert);
}

QString TEditClientPhoneForm::CurrentText(const char* Field) const {
    if (!EditDataSet || !EditDataSet->Active() || EditDataSet->IsEmpty())
        return {};
    return EditDataSet->FieldByName(QString::fromLatin1(Field))->AsString();
}

void TEditClientPhoneForm::UseRecordStatements() {
    if (EditDataSet && RecordUpdateSQL)
        EditDataSet->SetUpdateObject(RecordUpdateSQL);
}

void TEditClientPhoneForm::ShowRegionLine(const QString& Code) {
    QString name;
    if (!Code.isEmpty())
        GetClientRegionFullName(Code, name);
    Label24->SetCaption(name);
}

void TEditClientPhoneForm::FormShow(TObject* Sender) {
    TKVBasePopEditShowForm::FormShow(Sender);
    SetTop(50);
    ApplyFieldLayout();
    const QString own = CurrentText("CLIENT_REGION_ID");
    const QString region = own.isEmpty() ? RememberedRegion : own;
    if (!region.isEmpty() && region != RootCode)
        ShowRegionLine(region);
    else
        ChooseCallRegion();
    if (!Button_add->Visible()) {
        const std::pair<TBitBtn*, int> lefts[] = {
            {button_edit, 213}, {button_delete, 289}, {button_save, 365}, {button_cancel, 441}, {Button_Print, 517}};
        for (const auto& [button, left] : lefts)
            button->SetLeft(left);
    }
    if (StartAdding)
        Button_addClick(Button_add);
    else if (StartEditing)
        button_editClick(button_edit);
    Button_Print->SetEnabled(button_save->Enabled());
    ShowCallStatus();
}

void TEditClientPhoneForm::ApplyFieldLayout() {
    const TPlacementParams& params = CallEditorPlacement();
    FPlacement = StartPlacement(params);
    std::vector<TPlacedRow> rows;
    if (CallLayoutQuery && CallLayoutQuery->Active())
        rows = ReadPlacedRows(*CallLayoutQuery);
    ::ApplyFieldLayout(FPlacement, params, rows);
    ApplyPlacementToControls(FPlacement, this, DS);
}

void TEditClientPhoneForm::Button_addClick(TObject* Sender) {
    UseRecordStatements();
    TKVBasePopEditShowForm::Button_addClick(Sender);
    if (RememberedRegion.isEmpty() || RememberedRegion == RootCode)
        ChooseCallRegion();
    ShowRegionLine(RememberedRegion);
    if (Editing())
        EditDataSet->FieldByName(QStringLiteral("CLIENT_REGION_ID"))->SetAsString(RememberedRegion);
    if (CallChecks && !CallChecks->empty())
        (*CallChecks)[0].Control = KVDBEdit_PHONE_NUMBER->Widget();
    if (KVDBEdit_PHONE_NUMBER->CanFocus())
        KVDBEdit_PHONE_NUMBER->SetFocus();
}

void TEditClientPhoneForm::button_editClick(TObject* Sender) {
    UseRecordStatements();
    TKVBasePopEditShowForm::button_editClick(Sender);
    if (KVDBEdit_PHONE_NUMBER->CanFocus())
        KVDBEdit_PHONE_NUMBER->SetFocus();
}

void TEditClientPhoneForm::button_saveClick(TObject* Sender) {
    const QString refusal = CallSaveRefusal(KVDBEdit_PHONE_NUMBER->Text(), KVDBComboEdit_PHONE_DATE->Text());
    if (!refusal.isEmpty()) {
        ShowWarningOwned(this, refusal);
        TControl* box = KVDBEdit_PHONE_NUMBER->Text().trimmed().isEmpty() ? static_cast<TControl*>(KVDBEdit_PHONE_NUMBER)
                                                                          : KVDBComboEdit_PHONE_DATE;
        if (box->CanFocus())
            box->SetFocus();
        return;
    }
    TKVBasePopEditShowForm::button_saveClick(Sender);
}

void TEditClientPhoneForm::button_cancelClick(TObject* Sender) {
    TKVBasePopEditShowForm::button_cancelClick(Sender);
    ShowCallStatus();
}

void TEditClientPhoneForm::button_deleteClick(TObject* Sender) {
    UseRecordStatements();
    TKVBasePopEditShowForm::button_deleteClick(Sender);
    ShowCallStatus();
}

void TEditClientPhoneForm::button_OkClick(TObject*) {
    if (!EditDataSet || !EditDataSet->Active() || EditDataSet->IsEmpty())
        return;
    const QString status = CurrentText("STATUS");
    QString chosen;
    struct TRestore {
        TEditClientPhoneForm* F;
        ~TRestore() { F->UseRecordStatements(); }
    } restore{this};
    ChooseCallStatus(this, status, chosen);
    if (chosen.isEmpty() || chosen == status)
        return;
    if (StatusUpdateSQL)
        EditDataSet->SetUpdateObject(StatusUpdateSQL);
    EditDataSet->VerifyRecord(chosen);
    ShowCallStatus();
}

void TEditClientPhoneForm::ShowRegionAfterMove() {
    ShowCallStatus();
    const QString own = CurrentText("CLIENT_REGION_ID");
    ShowRegionLine(own.isEmpty() ? RememberedRegion : own);
}

void TEditClientPhoneForm::button1_firstClick(TObject* Sender) {
    TKVBasePopEditShowForm::button1_firstClick(Sender);
    ShowRegionAfterMove();
}
void TEditClientPhoneForm::button1_priorClick(TObject* Sender) {
    TKVBasePopEditShowForm::button1_priorClick(Sender);
    ShowRegionAfterMove();
}
void TEditClientPhoneForm::button1_nextClick(TObject* Sender) {
    TKVBasePopEditShowForm::button1_nextClick(Sender);
    ShowRegionAfterMove();
}
void TEditClientPhoneForm::button1_lastClick(TObject* Sender) {
    TKVBasePopEditShowForm::button1_lastClick(Sender);
    ShowRegionAfterMove();
}

void TEditClientPhoneForm::Button_PrintClick(TObject*) { ChooseCallRegion(); }

void TEditClientPhoneForm::DSStateChange(TObject*) {
    ShowCallStatus();
    Button_Print->SetEnabled(button_save->Enabled());
}

void TEditClientPhoneForm::ShowCallStatus() {
    const QString status = CurrentText("STATUS");
    Panel3->SetCaption(status);
    Panel3->SetColor(CallStatusColor(status));
}

void TEditClientPhoneForm::ChooseCallRegion() {
    if (!RegionPicker || RegionPicker->ShowModal() != mrOk)
        return;
    const QString code = RegionPicker->SelectedNodeID;
    if (code == CurrentText("CLIENT_REGION_ID"))
        return;
    if (Editing())
        EditDataSet->FieldByName(QStringLiteral("CLIENT_REGION_ID"))->SetAsString(code);
    RememberedRegion = code;
    ShowRegionLine(code);
}

bool TEditClientPhoneForm::PickClient() {
    if (!Editing())
        return false;
    if (ClientLayoutQuery && !ClientLayoutQuery->Active())
        ClientLayoutQuery->OpenQuery();
    std::unique_ptr<IClientPicker> picker = CreatePickService<IClientPicker>(this);
    if (!picker)
        return false;
    picker->SetLayoutQuery(ClientLayoutQuery);
    picker->SetRegionQuery(nullptr);
    picker->SetRegionPicker(RegionPicker);
    picker->SetEmployeePicker(EmployeePicker);
    const TBoundCondition c = ClientSearchCondition(ButtonEditor(QStringLiteral("CLIENT_NAME"))->Text());
    picker->SetFindCondition(c.Condition, c.Params);
    TPickedClient client;
    if (!picker->Execute(client) || !Editing())
        return false;
    const std::pair<const char*, const QString*> columns[] = {
        {"CLIENT_NAME", &client.ClientName}, {"CLIENT_RELATION_NAME", &client.ClientRelationName},
        {"CLIENT_PHONE", &client.ClientPhone}, {"CLIENT_ADD", &client.ClientAdd},
        {"CLIENT_REGION_ID", &client.ClientRegionID}};
    for (const auto& [field, value] : columns)
        EditDataSet->FieldByName(QString::fromLatin1(field))->SetAsString(*value);
    // The region name is the lookup of the region code just written.
    return true;
}

bool TEditClientPhoneForm::ChooseTextField(int N) {
    if (!Editing() || N < 1 || N > 6)
        return false;
    const QString field = QStringLiteral("PHONE_TEXT_FIELD%1").arg(N);
    auto* chooser = CreateForm<TSelectEditForm>(nullptr);
    chooser->Setup(field, *TextFieldCaption(N), PhoneValueListTable(field) + QLatin1Char(' '));
    chooser->Query->OpenQuery();
    QString value;
    bool chosen = false;
    ExecuteDialog(chooser, [&] {
        chosen = true;
        value = chooser->Query->FieldByName(field)->AsString();
    });
    if (!chosen || !Editing())
        return false;
    EditDataSet->FieldByName(field)->SetAsString(value);
    return true;
}

bool TEditClientPhoneForm::ChooseDate(int N) {
    if (!Editing() || N < 0 || N > 3)
        return false;
    TKVDBComboEdit* edit = N == 0 ? KVDBComboEdit_PHONE_DATE : ButtonEditor(DateFieldName(N));
    QString picked;
    PickDate(edit->Text(), CurrentDateText, picked);
    if (picked.isEmpty() || !Editing())
        return false;
    EditDataSet->FieldByName(DateFieldName(N))->SetAsString(picked);
    return true;
}

#include "EditClientFormUnit.h"

#include <QHash>

#include "FieldLayoutKindUnit.h"
#include "ClientBatchUnit.h"
#include "CodeTreeFunUnit.h"
#include "DateFormUnit.h"
#include "DialogControlsUnit.h"
#include "FieldPlacementBinderUnit.h"
#include "FieldPlacementSetsUnit.h"
#include "KVChildUnit.h"
#include "KVFunUnit.h"
#include "ModalDialogUnit.h"
#include "SelectClientRegionFormUnit.h"
#include "SelectEditFormUnit.h"
#include "SelectEmployeeFormUnit.h"
#include "SharedState.h"

namespace {

const QString Unverified = QStringLiteral("未审核");
const QString RootCode = QStringLiteral("G001");

QString* TextFieldCaption(int N) {
    static QString* const captions[] = {&ClientTextField1Caption, &ClientTextField2Caption, &ClientTextField3Caption,
                                        &ClientTextField4Caption, &ClientTextField5Caption, &ClientTextField6Caption};
    return captions[N - 1];
}

// The right end of a slot label: just left of its editor's column.
int LabelLeftOf(int Slot) {
    const TPlacementParams& params = ClientEditorPlacement();
    return params.Lefts[(Slot - 1) % 4] - 62;
}

}  // namespace

TColor ClientStatusColor(const QString& Status) { return Status == Unverified ? clRed : clBtnFace; }

TEditClientForm::TEditClientForm(TComponent* AOwner) : TKVBasePopEditShowForm(AOwner) {
    SetName(QStringLiteral("EditClientForm"));
    SetCaption(QStringLiteral("客户资料录入编辑窗口"));
    SetClientSize(807, 307);
    Panel2->SetHeight(72);
    Panel4 = Add<TPanel>(this, "Panel4", this);           Panel4->SetAlign(alTop); Panel4->SetHeight(32);
    Label24 = Add<TLabel>(this, "Label24", Panel4);       Label24->SetAutoSize(false);
    Label24->SetBounds(15, 8, 777, 16);                   Label24->SetAlignment(TAlignment::taCenter);
    Panel3 = Add<TPanel>(this, "Panel3", Panel1);         Panel3->SetAlign(alBottom); Panel3->SetHeight(23);
    Panel1->SetHeight(203);
    BuildFieldPanel();

    // Upper row: the record buttons, the region button and verification; lower row: navigation.
    Button_Print->SetCaption(QStringLiteral("客户区域"));
    button_Ok->SetCaption(QStringLiteral("审核[F3]"));
    button_Ok->SetBounds(473, 6, 78, 27);
    button_close->SetBounds(723, 37, 78, 27);
    DS->Button_Print = nullptr;  // the region button follows the save button
    DS->Button_Check = button_Ok;
    Button_Print->OnClick = Bind(&TEditClientForm::Button_PrintClick);
    DS->OnStateChange = Bind(&TEditClientForm::DSStateChange);
    BindPickers();
}

void TEditClientForm::BuildFieldPanel() {
    for (int n = 1; n <= 22; ++n) {
        TLabel* label = Add<TLabel>(this, QStringLiteral("Label%1").arg(n), Panel1);
        label->SetAutoSize(false);
        label->SetCaption(UndefinedSlotText);
        label->SetAlignment(TAlignment::taRightJustify);
        if (n <= 20)
            label->SetBounds(LabelLeftOf(n), SlotTop(ClientEditorPlacement(), n) + 4, 60, 14);
        else
            label->SetBounds(1, n == 21 ? 114 : 134, 60, 14);
        Labels[n - 1] = label;
    }
    Labels[0]->SetCaption(QStringLiteral("档案编号"));
    Labels[1]->SetCaption(QStringLiteral("档案名称"));
    const TPlacementParams& params = ClientEditorPlacement();
    const auto make = [this, &params](const QString& name, TPlaceStep step) {
        if (name.isEmpty() || FindComponent(name))
            return;
        TControl* control;
        if (name.startsWith(QLatin1String("KVDBComboEdit_"))) {
            auto* edit = Add<TKVDBComboEdit>(this, name, Panel1);
            if (step == psDate)
                edit->SetEditType(etDate);
            control = edit;
        } else {
            auto* edit = Add<TKVDBEdit>(this, name, Panel1);
            if (step == psNumber) {
                edit->SetEditType(etFloat);
                edit->SetMaxLength(12);
            }
            control = edit;
        }
        control->SetBounds(params.Lefts[0], params.HiddenTop, params.EditorWidth, 20);
        control->SetTabStop(false);
    };
    for (const TFixedColumn& c : params.FixedColumns)
        make(c.Editor, psText);
    for (const TStepField& f : params.Fields) {
        make(f.Editor, f.Step);
        make(f.Twin, f.Step == psChoice ? psText : psChoice);
    }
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
    for (int n = 1; n <= 6; ++n) {
        TKVDBComboEdit* edit = ChoiceEditor(QStringLiteral("CLIENT_TEXT_FIELD%1").arg(n));
        edit->OnButtonClick = [this, n](TObject*) { ChooseTextField(n); };
        // Enter opens the list while editing; the focus stays when nothing was chosen.
        edit->OnSelect = [this, n](bool& Handled) { Handled = Editing() && !ChooseTextField(n); };
    }
    for (int n = 1; n <= 3; ++n) {
        TKVDBComboEdit* edit = ChoiceEditor(QStringLiteral("CLIENT_DATE_FIELD%1").arg(n));
        edit->OnButtonClick = [this, n](TObject*) { ChooseDate(n); };
        // Enter on an empty date editor opens the picker; a date already there lets Enter move on.
        edit->OnSelect = [this, n, edit](bool& Handled) {
            Handled = Editing() && edit->Text().trimmed().isEmpty() && !ChooseDate(n);
        };
    }
    KVDBComboEdit_CLIENT_EMPLOYEE_NAME->OnButtonClick = [this](TObject*) { ChooseEmployee(); };
}

bool TEditClientForm::Editing() const {
    return EditDataSet && (EditDataSet->State() == dsEdit || EditDataSet->State() == dsInsert);
}

QString TEditClientForm::CurrentText(const char* Field) const {
    if (!EditDataSet || !EditDataSet->Active())
        return {};
    return EditDataSet->FieldByName(QString::fromLatin1(Field))->AsString();
}

void TEditClientForm::UseRecordStatements() {
    if (EditDataSet && RecordUpdateSQL)
        EditDataSet->SetUpdateObject(RecordUpdateSQL);
}

void TEditClientForm::ShowRegionPath(const QString& Code) {
    QString path = Code;
    GetClientRegionFullName(Code, path);
    Label24->SetCaption(path);
}

void TEditClientForm::FormShow(TObject* Sender) {
    TKVBasePopEditShowForm::FormShow(Sender);
    SetTop(50);
    ApplyFieldLayout();
    const QString own = CurrentText("CLIENT_REGION_ID");
    const QString region = own.isEmpty() ? RegionCode : own;
    if (!region.isEmpty() && region != RootCode)
        ShowRegionPath(region);
    else
        ChooseRegion();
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
    FPlacement = StartPlacement(params);
    std::vector<TPlacedRow> rows;
    if (LayoutQuery && LayoutQuery->Active())
        rows = ReadPlacedRows(*LayoutQuery);
    if (rows.empty())  // the built-in captions of the number and the name
        rows = {{QStringLiteral("CLIENT_ID"), QStringLiteral("T"), QStringLiteral("1"), QStringLiteral("客户编号")},
                {QStringLiteral("CLIENT_NAME"), QStringLiteral("T"), QStringLiteral("2"), QStringLiteral("客户名称")}};
    ::ApplyFieldLayout(FPlacement, params, rows);
    // Only the number and name stand in the panel unbound; an unused line stays out of sight.
    for (const QString& line : {params.Address.FieldName, params.Note.FieldName}) {
        TEditorPlace& place = FPlacement.Editors[PlainEditor(line)->Name()];
        if (!place.Bound)
            place.Top = params.HiddenTop;
    }
    ApplyPlacementToControls(FPlacement, this, DS);
}

void TEditClientForm::Button_addClick(TObject* Sender) {
    UseRecordStatements();
    TKVBasePopEditShowForm::Button_addClick(Sender);
    if (RegionCode.isEmpty() || RegionCode == RootCode)
        ChooseRegion();
    ShowRegionPath(RegionCode);
    if (Editing())
        EditDataSet->FieldByName(QStringLiteral("CLIENT_REGION_ID"))->SetAsString(RegionCode);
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
    struct TRestore {
        TEditClientForm* F;
        ~TRestore() { F->UseRecordStatements(); }
    } restore{this};
    if (!chosen.isEmpty() && chosen != status) {
        if (StatusUpdateSQL)
            EditDataSet->SetUpdateObject(StatusUpdateSQL);
        EditDataSet->VerifyRecord(chosen);
    }
    ShowStatus();
}

void TEditClientForm::ShowRegionAfterMove() {
    ShowStatus();
    const QString own = CurrentText("CLIENT_REGION_ID");
    ShowRegionPath(own.isEmpty() ? RegionCode : own);
}

void TEditClientForm::button1_firstClick(TObject* Sender) {
    TKVBasePopEditShowForm::button1_firstClick(Sender);
    ShowRegionAfterMove();
}
void TEditClientForm::button1_priorClick(TObject* Sender) {
    TKVBasePopEditShowForm::button1_priorClick(Sender);
    ShowRegionAfterMove();
}
void TEditClientForm::button1_nextClick(TObject* Sender) {
    TKVBasePopEditShowForm::button1_nextClick(Sender);
    ShowRegionAfterMove();
}
void TEditClientForm::button1_lastClick(TObject* Sender) {
    TKVBasePopEditShowForm::button1_lastClick(Sender);
    ShowRegionAfterMove();
}

void TEditClientForm::Button_PrintClick(TObject*) { ChooseRegion(); }

void TEditClientForm::DSStateChange(TObject*) {
    ShowStatus();
    Button_Print->SetEnabled(button_save->Enabled());
}

bool TEditClientForm::ChooseRegion() {
    if (!RegionPicker)
        return false;
    if (RegionPicker->ShowModal() != mrOk)
        return false;
    const QString code = RegionPicker->SelectedNodeID;
    if (code == CurrentText("CLIENT_REGION_ID"))
        return false;
    if (Editing())
        EditDataSet->FieldByName(QStringLiteral("CLIENT_REGION_ID"))->SetAsString(code);
    RegionCode = code;
    ShowRegionPath(code);
    return true;
}

bool TEditClientForm::ChooseTextField(int N) {
    if (!Editing() || N < 1 || N > 6)
        return false;
    const QString field = QStringLiteral("CLIENT_TEXT_FIELD%1").arg(N);
    auto* chooser = CreateForm<TSelectEditForm>(nullptr);
    chooser->Setup(field, *TextFieldCaption(N), QStringLiteral("KV_CLIENT_TEXT_FIELD%1_TABLE ").arg(N));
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
    TKVDBComboEdit* edit = ChoiceEditor(QStringLiteral("CLIENT_DATE_FIELD%1").arg(N));
    QString picked;
    PickDate(edit->Text(), CurrentDateText, picked);
    if (picked.isEmpty() || !Editing())
        return false;
    EditDataSet->FieldByName(QStringLiteral("CLIENT_DATE_FIELD%1").arg(N))->SetAsString(picked);
    return true;
}

void TEditClientForm::ShowStatus() {
    const QString status = CurrentText("STATUS");
    Panel3->SetCaption(status);
    Panel3->SetColor(ClientStatusColor(status));
}

#include "EditEmployeeFormUnit.h"

#include "CodeTreeFunUnit.h"
#include "DialogControlsUnit.h"
#include "FieldLayoutKindUnit.h"
#include "FieldPlacementBinderUnit.h"
#include "FieldPlacementEditorsUnit.h"
#include "KVChildUnit.h"
#include "KVFunUnit.h"
#include "RecordEditPickersUnit.h"
#include "SharedState.h"

namespace {
const QString Plain = QStringLiteral("KVDBEdit_");
const QString Combo = QStringLiteral("KVDBComboEdit_");
const QString IdField = QStringLiteral("EMPLOYEE_ID");
const QString NameField = QStringLiteral("EMPLOYEE_NAME");
const QString NoteField = QStringLiteral("EMPLOYEE_TEXT_NOTE");

TPlacementParams MakeEmployeeEditor() {
    TPlacementParams p;
    p.FirstSlot = 3;
    p.LastSlot = 20;
    p.Rows = 5;
    p.WidenRows = 5;
    p.LabelCount = 21;
    p.FixedColumns = {
        {IdField, QStringLiteral("KVDBEdit41"), 1, 0, 63, 10},
        {NameField, QStringLiteral("KVDBEdit5"), 2, 1, 264, 10, 0, 2},
        {NoteField, Plain + NoteField, 21, 22, 63, 110, 738},
    };
    p.Note = {NoteField, 21, 110, 114, 63, 22};
    for (int n = 1; n <= 4; ++n) {
        const QString field = QStringLiteral("EMPLOYEE_DATE_FIELD%1").arg(n);
        p.Fields.push_back(StepField(psDate, field, Combo + field));
    }
    for (int n = 1; n <= 12; ++n) {
        const QString field = QStringLiteral("EMPLOYEE_TEXT_FIELD%1").arg(n);
        p.Fields.push_back(StepField(psChoice, field, Combo + field, Plain + field, true));
    }
    for (int n = 1; n <= 12; ++n) {
        const QString field = QStringLiteral("EMPLOYEE_TEXT_FIELD%1").arg(n);
        p.Fields.push_back(StepField(psText, field, Plain + field, Combo + field, true));
    }
    for (int n = 1; n <= 6; ++n) {
        const QString field = QStringLiteral("EMPLOYEE_NUMBER_FIELD%1").arg(n);
        p.Fields.push_back(StepField(psNumber, field, Plain + field));
    }
    return p;
}

QString TextFieldCaption(int N) {
    static const QString* const captions[] = {
        &EmployeeTextField1Caption, &EmployeeTextField2Caption,  &EmployeeTextField3Caption,
        &EmployeeTextField4Caption, &EmployeeTextField5Caption,  &EmployeeTextField6Caption,
        &EmployeeTextField7Caption, &EmployeeTextField8Caption,  &EmployeeTextField9Caption,
        &EmployeeTextField10Caption, &EmployeeTextField11Caption, &EmployeeTextField12Caption};
    return *captions[N - 1];
}
}  // namespace

const TPlacementParams& EmployeeEditorPlacement() {
    static const TPlacementParams params = MakeEmployeeEditor();
    return params;
}

TFieldPlacement PlaceEmployeeFields(const std::vector<TPlacedRow>& Rows) {
    const TPlacementParams& params = EmployeeEditorPlacement();
    TFieldPlacement p = StartPlacement(params);
    if (Rows.empty()) {
        const auto bind = [&](const QString& editor, const QString& field, int tabOrder) -> TEditorPlace& {
            TEditorPlace& e = p.Editors[editor];
            e.Bound = true;
            e.DataField = field;
            e.TabOrder = tabOrder;
            return e;
        };
        p.Labels[1].Caption = QStringLiteral("资料编号");
        bind(QStringLiteral("KVDBEdit41"), IdField, 1);
        p.Labels[2].Caption = QStringLiteral("资料名称");
        bind(QStringLiteral("KVDBEdit5"), NameField, 2);
        p.SlotEditors[2] = QStringLiteral("KVDBEdit5");
        p.Labels[12].Caption = QStringLiteral("备注");
        TEditorPlace& note = bind(Plain + NoteField, NoteField, 21);
        note.Left = 63;
        note.Top = 110;
        TidyFieldLayout(p, params);
        for (auto& [name, e] : p.Editors)
            e.TabStop = e.Bound && e.Top < params.HiddenTop;
    } else {
        ::ApplyFieldLayout(p, params, Rows);
    }
    p.Labels[1].Visible = true;
    p.Labels[2].Visible = true;
    for (auto& [name, e] : p.Editors)
        if (!e.Bound)
            e.Top = params.HiddenTop;
    return p;
}

TEditEmployeeForm::TEditEmployeeForm(TComponent* AOwner) : TKVBasePopEditShowForm(AOwner) {
    SetName(QStringLiteral("EditEmployeeForm"));
    SetCaption(QStringLiteral("员工资料录入编辑窗口"));
    SetClientSize(807, 250);
    SetPosition(TPosition::poMainFormCenter);
    Panel2->SetHeight(72);
    Panel1->SetHeight(146);
    Panel4 = Add<TPanel>(this, "Panel4", this);             Panel4->SetAlign(alTop); Panel4->SetHeight(32);
    KVPanel1 = Add<TKVPanel>(this, "KVPanel1", Panel4);     KVPanel1->SetAlign(alClient);
    Label24 = Add<TKV3DLabel>(this, "Label24", KVPanel1);   Label24->SetBounds(15, 8, 777, 16);
    Label22 = Add<TLabel>(this, "Label22", Panel2);         Label22->SetBounds(8, 12, 60, 14);
    Label22->SetCaption(QStringLiteral("排列序号"));
    KVDBEdit1 = Add<TKVDBEdit>(this, "KVDBEdit1", Panel2);  KVDBEdit1->SetBounds(70, 8, 80, 20);
    KVDBEdit1->SetEditType(etInteger);
    KVDBEdit1->SetMaxLength(8);
    KVDBEdit1->SetTabStop(false);
    KVDBEdit1->SetDataSource(DS);
    KVDBEdit1->SetDataField(QStringLiteral("EMPLOYEE_ORDER_ID"));
    const int lefts[] = {216, 291, 366, 441, 516};
    TBitBtn* upper[] = {Button_add, button_edit, button_delete, button_save, button_cancel};
    TBitBtn* lower[] = {button1_first, button1_prior, button1_next, button1_last, button_close};
    for (int i = 0; i < 5; ++i) {
        upper[i]->SetBounds(lefts[i], 6, 75, 27);
        lower[i]->SetBounds(lefts[i], 37, 75, 27);
    }
    Button_Print->SetVisible(false);
    button_Ok->SetVisible(false);

    const TPlacementParams& params = EmployeeEditorPlacement();
    for (int n = 1; n <= 21; ++n) {
        TLabel* label = Add<TLabel>(this, QStringLiteral("Label%1").arg(n), Panel1);
        label->SetAutoSize(false);
        label->SetAlignment(TAlignment::taRightJustify);
        label->SetCaption(n <= 2 ? QString() : UndefinedSlotText);
        if (n <= 20)
            label->SetBounds(params.Lefts[(n - 1) % 4] - 62, SlotTop(params, n) + 4, 60, 14);
        else
            label->SetBounds(1, params.Note.LabelTop, 60, 14);
        Labels[static_cast<size_t>(n - 1)] = label;
    }
    KVDBEdit41 = Add<TKVDBEdit>(this, "KVDBEdit41", Panel1);   KVDBEdit41->SetBounds(63, 10, 135, 20);
    KVDBEdit41->SetMaxLength(13);
    KVDBEdit5 = Add<TKVDBEdit>(this, "KVDBEdit5", Panel1);     KVDBEdit5->SetBounds(264, 10, 135, 20);
    KVDBEdit_EMPLOYEE_TEXT_NOTE = Add<TKVDBEdit>(this, Plain + NoteField, Panel1);
    KVDBEdit_EMPLOYEE_TEXT_NOTE->SetBounds(63, params.HiddenTop, 738, 20);
    KVDBEdit_EMPLOYEE_TEXT_NOTE->SetMaxLength(160);
    AddPlacementEditors(this, Panel1, params, 12);
    for (int n = 1; n <= 12; ++n)
        BindValueListEditor(ComboEditor(QStringLiteral("EMPLOYEE_TEXT_FIELD%1").arg(n)), [this] { return Editing(); },
                            [this, n] { return !ChooseTextFieldValue(n); });
    for (int n = 1; n <= 4; ++n)
        BindDatePickerEditor(ComboEditor(QStringLiteral("EMPLOYEE_DATE_FIELD%1").arg(n)), [this] { return Editing(); },
                             [this, n] { return !ChooseDateValue(n); });
}

TKVDBComboEdit* TEditEmployeeForm::ComboEditor(const QString& FieldName) const {
    return dynamic_cast<TKVDBComboEdit*>(FindComponent(Combo + FieldName));
}

TKVDBEdit* TEditEmployeeForm::PlainEditor(const QString& FieldName) const {
    if (FieldName == IdField)
        return KVDBEdit41;
    if (FieldName == NameField)
        return KVDBEdit5;
    return dynamic_cast<TKVDBEdit*>(FindComponent(Plain + FieldName));
}

bool TEditEmployeeForm::Editing() const {
    return EditDataSet && (EditDataSet->State() == dsEdit || EditDataSet->State() == dsInsert);
}

void TEditEmployeeForm::FormCreate(TObject* Sender) {
    TKVBasePopEditShowForm::FormCreate(Sender);
    KVChild->RestoreTop = 160;
}

void TEditEmployeeForm::FormShow(TObject* Sender) {
    TKVBasePopEditShowForm::FormShow(Sender);
    ApplyFieldLayout();
    QString title;
    const QString code = EditDataSet && EditDataSet->Active() && !EditDataSet->IsEmpty()
                             ? EditDataSet->FieldByName(QStringLiteral("COMPANY_ID"))->AsString()
                             : QString();
    if (!code.isEmpty())
        GetCompanyFullName(code, title);
    ShowTitle(title.isEmpty() ? DeptFullName : title);
    if (AddOnShow)
        Button_add->Click();
    else if (EditOnShow)
        button_edit->Click();
    if (Editing())
        KVDBEdit41->SetFocus();
}

void TEditEmployeeForm::ApplyFieldLayout() {
    std::vector<TPlacedRow> rows;
    if (LayoutQuery && LayoutQuery->Active())
        rows = ReadPlacedRows(*LayoutQuery);
    const TFieldPlacement placement = PlaceEmployeeFields(rows);
    ApplyPlacementToControls(placement, this, DS);
    SlotEditors.fill(nullptr);
    for (const auto& [slot, name] : placement.SlotEditors)
        if (slot >= 1 && slot <= 20)
            SlotEditors[static_cast<size_t>(slot)] = dynamic_cast<TControl*>(FindComponent(name));
}

void TEditEmployeeForm::ShowTitle(const QString& Text) {
    Label24->SetCaption(Text);
    Label24->SetBounds(15, 8, 777, 16);
    Label24->SetAlignment(TAlignment::taCenter);
}

void TEditEmployeeForm::ShowTitleOfCurrent() {
    QString title;
    if (EditDataSet && EditDataSet->Active() && !EditDataSet->IsEmpty()) {
        const QString code = EditDataSet->FieldByName(QStringLiteral("COMPANY_ID"))->AsString();
        if (!code.isEmpty())
            GetCompanyFullName(code, title);
    }
    ShowTitle(title);
}

void TEditEmployeeForm::Button_addClick(TObject* Sender) {
    TKVBasePopEditShowForm::Button_addClick(Sender);
    if (!Editing())
        return;
    ShowTitle(DeptFullName);
    EditDataSet->FieldByName(QStringLiteral("COMPANY_ID"))->SetAsString(DeptID);
    if (CheckData && !CheckData->empty())
        (*CheckData)[0].Control = KVDBEdit41->Widget();
    KVDBEdit41->SetFocus();
}

void TEditEmployeeForm::button_editClick(TObject* Sender) {
    TKVBasePopEditShowForm::button_editClick(Sender);
    KVDBEdit41->SetFocus();
}

void TEditEmployeeForm::button_saveClick(TObject* Sender) {
    if (KVDBEdit41->Text().trimmed().isEmpty()) {
        Refuse(KVDBEdit41, QStringLiteral("必须输入") + EmployeeIDCaption);
        return;
    }
    if (KVDBEdit5->Text().trimmed().isEmpty()) {
        Refuse(KVDBEdit5, QStringLiteral("必须输入") + EmployeeNameCaption);
        return;
    }
    TKVBasePopEditShowForm::button_saveClick(Sender);
}

void TEditEmployeeForm::button_deleteClick(TObject* Sender) {
    if (Sweep && EditDataSet && EditDataSet->Active() && !EditDataSet->IsEmpty() && !Editing())
        DeleteOwnerRecord(EditDataSet, *Sweep);
    else
        TKVBasePopEditShowForm::button_deleteClick(Sender);
    ShowTitleOfCurrent();
}

void TEditEmployeeForm::button1_firstClick(TObject* Sender) {
    TKVBasePopEditShowForm::button1_firstClick(Sender);
    ShowTitleOfCurrent();
}
void TEditEmployeeForm::button1_priorClick(TObject* Sender) {
    TKVBasePopEditShowForm::button1_priorClick(Sender);
    ShowTitleOfCurrent();
}
void TEditEmployeeForm::button1_nextClick(TObject* Sender) {
    TKVBasePopEditShowForm::button1_nextClick(Sender);
    ShowTitleOfCurrent();
}
void TEditEmployeeForm::button1_lastClick(TObject* Sender) {
    TKVBasePopEditShowForm::button1_lastClick(Sender);
    ShowTitleOfCurrent();
}

bool TEditEmployeeForm::ChooseTextFieldValue(int N) {
    if (!Editing() || N < 1 || N > 12)
        return false;
    return !ChooseListValueInto(EditDataSet, QStringLiteral("EMPLOYEE_TEXT_FIELD%1").arg(N), TextFieldCaption(N),
                                QStringLiteral("KV_EMPLOYEE_TEXT_FIELD%1_TABLE ").arg(N));
}

bool TEditEmployeeForm::ChooseDateValue(int N) {
    if (!Editing() || N < 1 || N > 4)
        return false;
    const QString field = QStringLiteral("EMPLOYEE_DATE_FIELD%1").arg(N);
    return !PickDateIntoField(EditDataSet, ComboEditor(field), field);
}

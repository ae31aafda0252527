#include "EmployeeFormUnit.h"

#include "CodeTreeFunUnit.h"
#include "EditEmployeeFormUnit.h"
#include "EmployeeFieldLayoutUnit.h"
#include "EmployeeListRulesUnit.h"
#include "FieldLayoutTableUnit.h"
#include "FindValuePickerUnit.h"
#include "KVFunUnit.h"
#include "ListPanelsUnit.h"
#include "ListWindowStepsUnit.h"
#include "ModalDialogUnit.h"
#include "SelectDeptFormUnit.h"
#include "SelectPrintTableFormUnit.h"
#include "SetEmployeeFieldFormUnit.h"
#include "SharedState.h"
#include "SysOptionsUnit.h"
#include "TreeNodeStepsUnit.h"

namespace {
using TTextPicker = void (*)(QString&, QString&, const QString&);
struct TTextFieldPicker {
    TTextPicker Pick;
    const QString* Caption;
};
const TTextFieldPicker TextFieldPickers[] = {
    {PickEmployeeTextField1, &EmployeeTextField1Caption},   {PickEmployeeTextField2, &EmployeeTextField2Caption},
    {PickEmployeeTextField3, &EmployeeTextField3Caption},   {PickEmployeeTextField4, &EmployeeTextField4Caption},
    {PickEmployeeTextField5, &EmployeeTextField5Caption},   {PickEmployeeTextField6, &EmployeeTextField6Caption},
    {PickEmployeeTextField7, &EmployeeTextField7Caption},   {PickEmployeeTextField8, &EmployeeTextField8Caption},
    {PickEmployeeTextField9, &EmployeeTextField9Caption},   {PickEmployeeTextField10, &EmployeeTextField10Caption},
    {PickEmployeeTextField11, &EmployeeTextField11Caption}, {PickEmployeeTextField12, &EmployeeTextField12Caption},
};
}  // namespace

TEmployeeForm::TEmployeeForm(TComponent* AOwner) : TKVDForm(AOwner) {
    SetName(QStringLiteral("EmployeeForm"));
    SetCaption(QStringLiteral("员工资料录入编辑窗口"));
    KVTreeView = AddListTree(this, Panel1);
    const TListPanels panels = AddListPanels(this, Panel1);
    Panel2 = panels.Panel2;
    Label1 = panels.Label1;
    Panel6 = panels.Panel6;
    SpeedButton3 = Add<TSpeedButton>(this, "SpeedButton3", Panel6); SpeedButton3->SetBounds(0, 3, 120, 24);
    SpeedButton3->SetCaption(QStringLiteral("相关图片资料"));
    SpeedButton2 = Add<TSpeedButton>(this, "SpeedButton2", Panel6); SpeedButton2->SetBounds(130, 3, 120, 24);
    SpeedButton2->SetCaption(QStringLiteral("相关电子文档资料"));
    DBGrid1 = AddListGrid(this, Panel2, DS);
    DBGrid1->SetFillEmptyRows(true);
    Panel_Busy = AddBusyPanel(this, Panel2);
    Query_Dept = Add<TKVQuery>(this, "Query_Dept");
    UpdateSQL_Layout = Add<TUpdateSQL>(this, "UpdateSQL_Layout");
    LayoutQuery = Add<TKVQuery>(this, "LayoutQuery");
    UpdateSQL_Move = Add<TUpdateSQL>(this, "UpdateSQL_Move");
    FindFormDialog = Add<TFindFormDialog>(this, "FindFormDialog");

    BindEmployeeListQuery(Query, Query_Dept);
    SetEmployeeStatements(UpdateSQL1);
    SetEmployeeMoveStatements(UpdateSQL_Move);

    UseMoveAndSetUpButtons(this);
    ShowNavigationButtons();
    DS->SpeedButton1 = SpeedButton2;
    DS->SpeedButton2 = SpeedButton3;

    KVTreeView->OnExpanding = Bind(&TEmployeeForm::KVTreeViewExpanding);
    KVTreeView->OnChange = Bind(&TEmployeeForm::KVTreeViewChange);
    button_find->OnClick = Bind(&TEmployeeForm::button_findClick);
    button_check->OnClick = Bind(&TEmployeeForm::button_checkClick);
    Button_Other->OnClick = Bind(&TEmployeeForm::Button_OtherClick);
    button_print->OnClick = Bind(&TEmployeeForm::button_printClick);
    SpeedButton2->OnClick = Bind(&TEmployeeForm::SpeedButton2Click);
    SpeedButton3->OnClick = Bind(&TEmployeeForm::SpeedButton3Click);
    DBGrid1->OnDblClick = Bind(&TEmployeeForm::DBGrid1DblClick);
    RestoreLayoutOnRightClick(DBGrid1);
    Query->BeforeDelete = Bind(&TEmployeeForm::QueryBeforeDelete);
    Panel6->OnResize = Bind(&TEmployeeForm::Panel6Resize);
    FindFormDialog->PopupWindow = [this](QString& Value, QString& ID, QString& FieldName) {
        FindFormDialogPopupWindow(Value, ID, FieldName);
    };
}

void TEmployeeForm::FormCreate(TObject* Sender) {
    SetConstraints({MainClientWidth - 10, MainClientHeight - 35, MainClientWidth - 10, MainClientHeight - 35});
    TKVDForm::FormCreate(Sender);
    KeepGridLayout(DBGrid1, QStringLiteral("EmployeeForm"), QStringLiteral("SYS_EMPLOYEE_DBGRID_TABLE"));
    DBGrid1->LayoutUserID = CurrentUserID;
    CheckData = std::make_shared<TCheckDataArray>(MakeEmployeeChecks());
    InsertData = std::make_shared<TInsertDataArray>();
    EditData = std::make_shared<TEditDataArray>();
    Query->SetTableName(QStringLiteral("KV_EMPLOYEE_TABLE"));
    Query->SetCheckData(CheckData);
    Query->SetInsertData(InsertData);
    Query->SetEditData(EditData);
    GroupName = QStringLiteral("基本数据录入编辑");
    ProgramName = QStringLiteral("单位员工资料录入编辑");
    OpenSeededLayout(LayoutQuery, UpdateSQL_Layout, EmployeeFieldLayout());
    FindCaption = EmployeeFindCaptionHead;
    SetUpListFind(FindFormDialog, QStringLiteral("员工资料"), QStringLiteral("KV_EMPLOYEE_TABLE"), Query);
    AutoEmployeeNumber = GetSysIDOption(SysIDKey::AutoEmployeeNumber);
    Query_Dept->SetDatabaseName(MainDatabaseName);
    Query_Dept->SQL().SetText(EmployeeDeptSql);
    Query_Dept->OpenQuery();
    ApplyFieldOrder();
    BuildFieldArrays();
    KVTreeView->DataBaseName = MainDatabaseName;
    KVTreeView->HookEvents();
    KVTreeView->RootID = QStringLiteral("G001");
    KVTreeView->RootName = CurrentCompanyName;
    KVTreeView->SetLevelSQL(1, QString(), QString(), QStringLiteral("A"), QString(), 0);
    KVTreeView->CreateRootNode();
    if (KVTreeView->Items().Count() > 0)
        KVTreeView->SetSelected(KVTreeView->RootNode());
    KVTreeViewChange(KVTreeView, KVTreeView->Selected());
}

void TEmployeeForm::FormShow(TObject* Sender) {
    DBGrid1->LayoutUserID = CurrentUserID;
    TKVDForm::FormShow(Sender);
    *InsertData = EmployeeInsertDefaults(AutoEmployeeNumber);
    *EditData = EmployeeEditStamps();
    Button_Other->SetVisible(CurrentUserIsAdmin);
}

void TEmployeeForm::ApplyFieldOrder() {
    Query->CloseQuery();
    OrderEmployeeQueryFields(Query, LayoutQuery);
    Query->SQL().SetText(EmployeeSelectHead);
}

void TEmployeeForm::BuildFieldArrays() {
    BuildEmployeeListArrays(LayoutQuery, Arrays);
    Query->SetFieldsData(Arrays.Columns);
    DBGrid1->SetFieldsData(Arrays.Columns);
    FindFormDialog->SetFieldsData(Arrays.Columns);
}

void TEmployeeForm::LoadEmployees() {
    if (Query->State() == dsEdit || Query->State() == dsInsert)
        return;
    if (!Query->GetActive() || CurrentCode != LoadedCode) {
        const int level = CurrentNode ? CurrentNode->Level() : 0;
        const QString statement = EmployeeListStatement(FindCondition, CurrentCode, level);
        SortClause = ListSortClause(SortClause, Arrays.SortCaptions, Arrays.SortFields, 1, EmployeeDefaultOrder);
        LoadedCode = CurrentCode;
        Query->CloseQuery();
        Query->SQL().SetText(statement + SortClause);
        Query->OpenQuery();
        for (const char* name : {"EMPLOYEE_ID", "EMPLOYEE_NAME", "CREATE_NAME", "CREATE_DATE", "EDIT_NAME", "EDIT_DATE"})
            Query->FieldByName(QString::fromLatin1(name))->SetVisible(true);
        ReapplyGridLayout(DBGrid1, Query);
    }
    ShowCentredCaption(Label1, Panel2, FindCaption);
}

void TEmployeeForm::KVTreeViewExpanding(TObject*, TTreeNode* Node, bool&) {
    SetDeptLevelSql(KVTreeView, Node, QStringLiteral("G001"));
}

void TEmployeeForm::KVTreeViewChange(TObject*, TTreeNode* Node) {
    CurrentNode = Node;
    if (!Node) {
        Query->CloseQuery();
        CurrentCode = QStringLiteral("G001");
        return;
    }
    KVTreeView->GetNodeID(Node, CurrentCode);
    KVTreeView->GetNodeName(Node, CurrentName);
    if (Node->Level() == 0 || CurrentCode.isEmpty())
        CurrentCode = QStringLiteral("G001");
    LoadEmployees();
}

bool TEmployeeForm::ListEmpty() const { return !Query->GetActive() || Query->IsEmpty(); }

QString TEmployeeForm::Current(const char* Field) const {
    return ListEmpty() ? QString() : Query->FieldByName(QString::fromLatin1(Field))->AsString();
}

void TEmployeeForm::button_findClick(TObject*) {
    if (!FindFormDialog->Execute())
        return;
    FindCondition = FindDialogCondition(FindFormDialog);
    FindCaption = EmployeeFindCaptionHead + FindDialogText(FindFormDialog);
    LoadedCode.clear();
    SortClause.clear();
    LoadEmployees();
}

void TEmployeeForm::FindFormDialogPopupWindow(QString& Value, QString& ID, QString& FieldName) {
    for (int n = 1; n <= 12; ++n)
        if (FieldName == QStringLiteral("EMPLOYEE_TEXT_FIELD%1").arg(n)) {
            const TTextFieldPicker& picker = TextFieldPickers[n - 1];
            picker.Pick(Value, ID, *picker.Caption);
            return;
        }
}

void TEmployeeForm::OpenEditor(int Start) {
    auto* editor = CreateForm<TEditEmployeeForm>(nullptr);
    editor->EditDataSet = Query;
    editor->Rights = Rights;
    editor->LayoutQuery = LayoutQuery;
    editor->DeptID = CurrentCode;
    GetCompanyFullName(CurrentCode, editor->DeptFullName);
    editor->CheckData = CheckData;
    editor->Sweep = &FSweep;
    editor->AddOnShow = Start == 1;
    editor->EditOnShow = Start == 2;
    ExecuteDialog(editor);
}

void TEmployeeForm::button_addClick(TObject*) {
    if (!KVTreeView->Selected()) {
        ShowWarning(QStringLiteral("必须选择一个部门名称节点"));
        return;
    }
    OpenEditor(1);
}

void TEmployeeForm::button_editClick(TObject*) {
    if (!KVTreeView->Selected()) {
        ShowWarning(QStringLiteral("必须选择一个部门名称节点"));
        return;
    }
    if (ListEmpty()) {
        ShowWarning(QStringLiteral("没有员工资料"));
        return;
    }
    OpenEditor(2);
}

void TEmployeeForm::DBGrid1DblClick(TObject*) {
    TTreeNode* root = KVTreeView->RootNode();
    if (root && KVTreeView->Items().Count() == 1 && root->Count() == 0) {
        ShowWarning(QStringLiteral("必须先在“基本数据录入编辑”菜单下打开“单位部门资料录入编辑”窗口输入部门名称资料"));
        return;
    }
    if (!KVTreeView->Selected() || (ListEmpty() && KVTreeView->Selected()->Level() == 0)) {
        ShowWarning(QStringLiteral("必须选择一个部门名称节点"));
        return;
    }
    OpenEditor(0);
}

void TEmployeeForm::button_deleteClick(TObject*) {
    if (!Query->GetActive())
        Abort();
    if (Query->IsEmpty())
        return;
    DeleteOwnerRecord(Query, FSweep);
}

void TEmployeeForm::QueryBeforeDelete(TDataSet* DataSet) {
    if (!FSweep.SweepOwner(DataSet->FieldByName(QStringLiteral("EMPLOYEE_RECORD_ID"))->AsString()))
        Abort();
}

TSelectDeptForm* TEmployeeForm::EnsureDeptPicker() {
    if (!DeptPicker)
        DeptPicker = CreateForm<TSelectDeptForm>(this);
    return DeptPicker;
}

void TEmployeeForm::button_checkClick(TObject* Sender) {
    TKVDForm::button_checkClick(Sender);
    if (Current("EMPLOYEE_ID").isEmpty()) {
        ShowWarning(QStringLiteral("没有员工记录"));
        return;
    }
    TSelectDeptForm* picker = EnsureDeptPicker();
    picker->RootID = QStringLiteral("G001");
    picker->RootName = CurrentCompanyName;
    ForceWindowFocus(picker);
    if (picker->ShowModal() != mrOk)
        return;
    RefreshCurrentDate();
    *EditData = EmployeeEditStamps();
    MoveEmployeeToDept(Query, UpdateSQL_Move, picker->SelectedNodeID);
}

void TEmployeeForm::Button_OtherClick(TObject*) {
    if (!CurrentUserIsAdmin) {
        ShowWarning(QStringLiteral("只有系统管理员才能设置"));
        return;
    }
    if (!DesignEmployeeLayout(LayoutQuery, DBGrid1))
        return;
    TBusyPanelShown busy(Panel_Busy, DBGrid1);
    Query->CloseQuery();
    DBGrid1->SetLayoutApplied(false);
    ApplyFieldOrder();
    BuildFieldArrays();
    LoadedCode.clear();
    LoadEmployees();
}

void TEmployeeForm::button_printClick(TObject*) {
    auto* chooser = CreateForm<TSelectPrintTableForm>(nullptr);
    SetUpListPrint(chooser, {QStringLiteral("EmployeeFormMaster"), QStringLiteral("设置员工资料报表(报表模版)"),
                             Arrays.Print, Query, QStringLiteral("员工资料"), ExcelFieldsOf(Arrays.Print)});
    chooser->DataSetBinding1 = QStringLiteral("M,EmployeeForm.Query");
    RunTemplateChooser(chooser, Query);
}

void TEmployeeForm::RunAttachmentList(TAttachmentKind Kind, TSpeedButton* Button) {
    const bool documents = Kind == TAttachmentKind::Document;
    if (ListEmpty()) {
        ShowWarning(documents ? QStringLiteral("没有员工记录，不能有员工电子文档")
                              : QStringLiteral("没有员工记录,不能有员工图片资料"));
        return;
    }
    TSelectAttachmentForm* list =
        documents ? static_cast<TSelectAttachmentForm*>(CreateForm<TSelectEmployeeFileForm>(nullptr))
                  : CreateForm<TSelectEmployeePictureForm>(nullptr);
    QString dept;
    GetCompanyFullName(Current("COMPANY_ID"), dept);
    ShowOwnerAttachments(list, Current("EMPLOYEE_RECORD_ID"), dept, Current("EMPLOYEE_NAME"), Rights.Add, Button);
}

void TEmployeeForm::SpeedButton2Click(TObject*) { RunAttachmentList(TAttachmentKind::Document, SpeedButton2); }
void TEmployeeForm::SpeedButton3Click(TObject*) { RunAttachmentList(TAttachmentKind::Picture, SpeedButton3); }

void TEmployeeForm::Panel6Resize(TObject*) { CentreButtonRow(Panel6, {SpeedButton3, SpeedButton2}, 10); }

#include "SelectEmployeeFormUnit.h"

#include "CodeTreeFunUnit.h"
#include "KVBaseFormUnit.h"
#include "KVFunUnit.h"
#include "SelectDeptFormUnit.h"
#include "SharedState.h"

namespace {
const QString RootCode = QStringLiteral("G001");

TFieldsData Column(const QString& name, const QString& caption, const QString& type, bool required,
                   const QString& findType = QString(), bool visible = true) {
    TFieldsData f;
    f.FieldName = name;
    f.Caption = caption;
    f.DataType = type;
    f.Required = required;
    f.FindType = findType;
    f.Visible = visible;
    return f;
}
}  // namespace

QString EmployeeListCondition(const QString& DeptID, int Level, bool OnlyThisDept) {
    if (OnlyThisDept) return QStringLiteral("COMPANY_ID = ") + QuotedStr(DeptID);
    QString filter;
    if (Level > 0) BuildCompanyFilter(DeptID, Level, QString(), filter);
    return filter.trimmed();
}

TSelectEmployeeForm::TSelectEmployeeForm(TComponent* AOwner) : TForm(AOwner) {
    SetName(QStringLiteral("SelectEmployeeForm"));
    SetCaption(QStringLiteral("人员选择窗口"));
    SetClientSize(640, 400);
    SetPosition(TPosition::poScreenCenter);
    SetKeyPreview(true);
    QyDept = Add<TQuery>(this, "QyDept");
    QyDept->SQL().SetText(QStringLiteral("SELECT COMPANY_ID,COMPANY_NAME FROM SYS_COMPANY_TABLE"));
    Query_Select = Add<TKVQuery>(this, "Query_Select");
    Query_Select->SetTableName(QStringLiteral("KV_EMPLOYEE_TABLE"));
    Query_Select->AddField(QStringLiteral("COMPANY_ID"), ftString, 16);
    Query_Select->AddField(QStringLiteral("EMPLOYEE_ID"), ftString, 10);
    Query_Select->AddField(QStringLiteral("EMPLOYEE_NAME"), ftString, 20);
    TField* deptName = Query_Select->AddField(QStringLiteral("COMPANY_NAME"), ftString, 40, fkLookup);
    deptName->SetKeyFields(QStringLiteral("COMPANY_ID"));
    deptName->SetLookupDataSet(QyDept);
    deptName->SetLookupKeyFields(QStringLiteral("COMPANY_ID"));
    deptName->SetLookupResultField(QStringLiteral("COMPANY_NAME"));
    DataSource1 = Add<TDataSource>(this, "DataSource1");
    DataSource1->SetDataSet(Query_Select);

    Panel1 = Add<TPanel>(this, "Panel1", this);
    Panel1->SetAlign(alBottom);
    Panel1->SetHeight(40);
    KVTreeView = Add<TKVTreeView>(this, "KVTreeView", this);
    KVTreeView->SetAlign(alLeft);
    KVTreeView->SetWidth(220);
    DBGrid = Add<TKVNDBGrid>(this, "DBGrid", this);
    DBGrid->SetAlign(alClient);
    DBGrid->SetDataSource(DataSource1);
    Query_Select->DBNGride = DBGrid;
    CheckBox1 = Add<TCheckBox>(this, "CheckBox1", Panel1);
    CheckBox1->SetCaption(QStringLiteral("不显示下级部门人员记录"));
    CheckBox1->SetBounds(8, 10, 220, 20);
    Button_OK = Add<TButton>(this, "Button_OK", Panel1);
    Button_OK->SetCaption(QStringLiteral("确认[F3]"));
    Button_OK->SetBounds(440, 7, 90, 26);
    Button_OK->SetDefault(true);
    Button_Cancel = Add<TButton>(this, "Button_Cancel", Panel1);
    Button_Cancel->SetCaption(QStringLiteral("关闭[F12]"));
    Button_Cancel->SetBounds(540, 7, 90, 26);
    Button_Cancel->SetCancel(true);

    FFields = std::make_shared<TFieldsDataArray>(
        TFieldsDataArray{Column("EMPLOYEE_ID", EmployeeIDCaption, "C", true),
                         Column("EMPLOYEE_NAME", EmployeeNameCaption, "C", true, "T"),
                         Column("NOTE", QStringLiteral("备注"), "C", false, "T"),
                         Column("CREATE_NAME", QStringLiteral("建档人员"), "C", false),
                         Column("CREATE_DATE", QStringLiteral("建档日期"), "D", false),
                         Column("EDIT_NAME", QStringLiteral("修改人员"), "C", false),
                         Column("EDIT_DATE", QStringLiteral("修改日期"), "D", false),
                         Column("COMPANY_ID", QStringLiteral("选择"), "C", true, QString(), false),
                         Column("COMPANY_NAME", QStringLiteral("部门名称"), "C", false)});

    OnCreate = Bind(&TSelectEmployeeForm::FormCreate);
    OnShow = Bind(&TSelectEmployeeForm::FormShow);
    OnActivate = Bind(&TSelectEmployeeForm::FormActivate);
    OnDestroy = Bind(&TSelectEmployeeForm::FormDestroy);
    OnKeyDown = Bind(&TSelectEmployeeForm::FormKeyDown);
    Button_OK->OnClick = Bind(&TSelectEmployeeForm::Button_OKClick);
    Button_Cancel->OnClick = Bind(&TSelectEmployeeForm::Button_CancelClick);
    DBGrid->OnDblClick = Bind(&TSelectEmployeeForm::DBGridDblClick);
    KVTreeView->OnChange = Bind(&TSelectEmployeeForm::KVTreeViewChange);
    KVTreeView->OnExpanding = Bind(&TSelectEmployeeForm::KVTreeViewExpanding);
    CheckBox1->OnClick = Bind(&TSelectEmployeeForm::CheckBox1Click);
}

void TSelectEmployeeForm::FormCreate(TObject*) {
    Query_Select->SetFieldsData(FFields);
    DBGrid->SetFieldsData(FFields);
    DBGrid->SetFillEmptyRows(true);
    Query_Select->SetDatabaseName(MainDatabaseName);
    QyDept->SetDatabaseName(MainDatabaseName);
    KVTreeView->DataBaseName = MainDatabaseName;
    KVTreeView->HookEvents();
    KVTreeView->SetColor(DefaultBrowseColor);
    DBGrid->SetColor(DefaultBrowseColor);
    FListSql = QStringLiteral("SELECT COMPANY_ID,EMPLOYEE_ID,EMPLOYEE_NAME FROM KV_EMPLOYEE_TABLE ");
    FOrder = QStringLiteral(" ORDER BY EMPLOYEE_ID");
    FDeptID = RootCode;
    FDeptName = CurrentCompanyName;
    KVTreeView->RootID = RootCode;
    KVTreeView->RootName = CurrentCompanyName;
    KVTreeView->setRootIsDecorated(false);
    KVTreeView->SetLevelSQL(1, QString(), QString(), QStringLiteral("A"), QString(), 0);
    NodeOnly = false;
    FStarting = true;
}

void TSelectEmployeeForm::FormShow(TObject*) {
    if (KVTreeView->Items().Count() <= 1) {
        KVTreeView->CreateRootNode();
        if (TTreeNode* root = KVTreeView->RootNode()) {
            KVTreeView->SetSelected(root);
            FNode = root;
        }
    }
    LoadEmployees();
    DBGrid->Widget()->update();
    DBGrid->SetFocus();
}

void TSelectEmployeeForm::FormActivate(TObject*) { FStarting = false; }

void TSelectEmployeeForm::FormDestroy(TObject*) { Query_Select->CloseQuery(); }

void TSelectEmployeeForm::LoadEmployees() {
    if (Query_Select->State() == dsEdit || Query_Select->State() == dsInsert) return;
    if (Query_Select->Active() && FDeptID == FLoadedID) return;
    FLoadedID = FDeptID;
    const QString condition = EmployeeListCondition(FDeptID, FNode ? FNode->Level() : 0, CheckBox1->Checked());
    if (!QyDept->Active()) QyDept->Open();
    Query_Select->CloseQuery();
    Query_Select->SQL().SetText(FListSql + (condition.isEmpty() ? QString() : QStringLiteral(" WHERE ") + condition) +
                                FOrder);
    Query_Select->OpenQuery();
}

void TSelectEmployeeForm::KVTreeViewChange(TObject*, TTreeNode* Node) {
    if (!Node) {
        Query_Select->CloseQuery();
        FDeptID = RootCode;
        FNode = nullptr;
        return;
    }
    FNode = Node;
    KVTreeView->GetNodeID(Node, FDeptID);
    KVTreeView->GetNodeName(Node, FDeptName);
    if (!FStarting) LoadEmployees();
}

void TSelectEmployeeForm::KVTreeViewExpanding(TObject*, TTreeNode* Node, bool&) {
    SetDeptLevelSql(KVTreeView, Node, RootCode);
}

void TSelectEmployeeForm::CheckBox1Click(TObject*) {
    FLoadedID.clear();
    LoadEmployees();
}

void TSelectEmployeeForm::Button_OKClick(TObject*) {
    if (NodeOnly) {
        if (!KVTreeView->Selected()) {
            ShowWarning(QStringLiteral("必须选择一个部门[节点]"));
            return;
        }
    } else if (!Query_Select->Active() || Query_Select->IsEmpty()) {
        ShowWarning(QStringLiteral("必须选择一个人员记录"));
        return;
    }
    SetModalResult(mrOk);
}

void TSelectEmployeeForm::Button_CancelClick(TObject*) { SetModalResult(mrCancel); }

void TSelectEmployeeForm::DBGridDblClick(TObject*) { Button_OK->Click(); }

void TSelectEmployeeForm::FormKeyDown(TObject*, WORD& Key, TShiftState) {
    if (Key == VK::F3 || Key == VK::Return) {
        Key = 0;
        Button_OK->Click();
    } else if (Key == VK::F12) {
        Key = 0;
        SetModalResult(mrCancel);
    }
}

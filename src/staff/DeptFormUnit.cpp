#include "DeptFormUnit.h"

#include "ApplicationUnit.h"
#include "DeptRulesUnit.h"
#include "KVFunUnit.h"
#include "SelectDeptFormUnit.h"
#include "SharedState.h"
#include "SysOptionsUnit.h"
#include "TreeNodeStepsUnit.h"

namespace {
// A caption and its edit on Panel, bound to Field of Source.
TKVDBEdit* Line(TComponent* Owner, TPanel* Panel, TDataSource* Source, const char* LabelName, const char* Caption,
                const char* EditName, const char* Field, int Left, int Top, int Width) {
    auto* label = Add<TLabel>(Owner, QLatin1String(LabelName), Panel);
    label->SetBounds(Left, Top + 3, 64, 17);
    label->SetCaption(QString::fromUtf8(Caption));
    auto* edit = Add<TKVDBEdit>(Owner, QLatin1String(EditName), Panel);
    edit->SetBounds(Left + 70, Top, Width, 21);
    edit->SetDataSource(Source);
    edit->SetDataField(QLatin1String(Field));
    return edit;
}
}  // namespace

TDeptForm::TDeptForm(TComponent* AOwner) : TKVDForm(AOwner) {
    SetName(QStringLiteral("DeptForm"));
    SetCaption(QStringLiteral("单位部门资料录入编辑窗口"));
    KVTreeView = Add<TKVTreeView>(this, "KVTreeView", Panel1);       KVTreeView->SetAlign(alLeft); KVTreeView->SetWidth(260);
    KVTreeView->SetReadOnly(true);
    Panel2 = Add<TPanel>(this, "Panel2", Panel1);                    Panel2->SetAlign(alClient);
    Panel_Stamps = Add<TPanel>(this, "Panel_Stamps", Panel2);        Panel_Stamps->SetAlign(alBottom); Panel_Stamps->SetHeight(64);
    Panel_Company = Add<TPanel>(this, "Panel_Company", Panel2);      Panel_Company->SetAlign(alClient);
    Panel_Dept = Add<TPanel>(this, "Panel_Dept", Panel2);            Panel_Dept->SetAlign(alClient);
    auto* companyTitle = Add<TLabel>(this, "Label_Company", Panel_Company); companyTitle->SetBounds(16, 8, 120, 17);
    companyTitle->SetCaption(QStringLiteral("单位资料"));
    auto* deptTitle = Add<TLabel>(this, "Label_Dept", Panel_Dept);   deptTitle->SetBounds(16, 8, 120, 17);
    deptTitle->SetCaption(QStringLiteral("部门资料"));

    KVDBEdit_COMPANY_NAME = Line(this, Panel_Company, DS, "Label1", "单位名称", "KVDBEdit_COMPANY_NAME", "COMPANY_NAME", 16, 36, 330);
    KVDBEdit_COMPANY_POSTCODE = Line(this, Panel_Company, DS, "Label2", "邮编", "KVDBEdit_COMPANY_POSTCODE", "COMPANY_POSTCODE", 16, 66, 120);
    KVDBEdit_COMPANY_FAX = Line(this, Panel_Company, DS, "Label3", "传真", "KVDBEdit_COMPANY_FAX", "COMPANY_FAX", 226, 66, 120);
    KVDBEdit_COMPANY_PHONE = Line(this, Panel_Company, DS, "Label4", "电话", "KVDBEdit_COMPANY_PHONE", "COMPANY_PHONE", 16, 96, 330);
    KVDBEdit_COMPANY_ADDRESS = Line(this, Panel_Company, DS, "Label5", "单位地址", "KVDBEdit_COMPANY_ADDRESS", "COMPANY_ADDRESS", 16, 126, 330);
    KVDBEdit_COMPANY_EMAIL = Line(this, Panel_Company, DS, "Label6", "E_MAIL", "KVDBEdit_COMPANY_EMAIL", "COMPANY_EMAIL", 16, 156, 330);
    KVDBEdit_COMPANY_BANK = Line(this, Panel_Company, DS, "Label7", "开户银行", "KVDBEdit_COMPANY_BANK", "COMPANY_BANK", 16, 186, 330);
    KVDBEdit_ACCOUNT_NUMBER = Line(this, Panel_Company, DS, "Label8", "单位帐号", "KVDBEdit_ACCOUNT_NUMBER", "ACCOUNT_NUMBER", 16, 216, 330);
    KVDBEdit_COMPANY_NOTE = Line(this, Panel_Company, DS, "Label9", "备注", "KVDBEdit_COMPANY_NOTE", "NOTE", 16, 246, 330);
    KVDBEdit_ORDER_ID = Line(this, Panel_Dept, DS, "Label10", "序号", "KVDBEdit_ORDER_ID", "ORDER_ID", 16, 36, 80);
    KVDBEdit_ORDER_ID->SetEditType(etInteger);
    KVDBEdit_DEPT_NAME = Line(this, Panel_Dept, DS, "Label11", "部门名称", "KVDBEdit_DEPT_NAME", "COMPANY_NAME", 16, 66, 200);
    KVDBEdit_DEPT_NAME->SetMaxLength(DeptNameBytes);
    KVDBEdit_DEPT_PHONE = Line(this, Panel_Dept, DS, "Label12", "部门电话", "KVDBEdit_DEPT_PHONE", "COMPANY_PHONE", 16, 96, 200);
    KVDBEdit_DEPT_NOTE = Line(this, Panel_Dept, DS, "Label13", "备注", "KVDBEdit_DEPT_NOTE", "NOTE", 16, 126, 330);
    KVDBEdit_EDIT_NAME = Line(this, Panel_Stamps, DS, "Label14", "修改人员", "KVDBEdit_EDIT_NAME", "EDIT_NAME", 16, 6, 110);
    KVDBEdit_EDIT_DATE = Line(this, Panel_Stamps, DS, "Label15", "修改日期", "KVDBEdit_EDIT_DATE", "EDIT_DATE", 210, 6, 110);
    KVDBEdit_CREATE_NAME = Line(this, Panel_Stamps, DS, "Label16", "建档人员", "KVDBEdit_CREATE_NAME", "CREATE_NAME", 16, 34, 110);
    KVDBEdit_CREATE_DATE = Line(this, Panel_Stamps, DS, "Label17", "建档日期", "KVDBEdit_CREATE_DATE", "CREATE_DATE", 210, 34, 110);
    for (TKVDBEdit* stamp : {KVDBEdit_EDIT_NAME, KVDBEdit_EDIT_DATE, KVDBEdit_CREATE_NAME, KVDBEdit_CREATE_DATE}) {
        stamp->SetTag(2);
        stamp->SetReadOnly(true);
    }
    for (TToolButton* hidden : {button_find, button_First, button_Prior, button_next, button_Last, Button_Other,
                                button_check})
        hidden->SetVisible(false);

    PrintList = Add<TMemDataSet>(this, "PrintList");
    for (const char* name : {"COMPANY_ID", "PRIOR_ID", "COMPANY_NAME", "COMPANY_PHONE", "NOTE"})
        PrintList->AddField(QString::fromLatin1(name), ftString, 160);
    PrintList->AddField(QStringLiteral("ORDER_ID"), ftInteger);
    FDept = BuildDeptReport(this, QStringLiteral("RepDept"), PrintList, false);
    FDeptOrder = BuildDeptReport(this, QStringLiteral("RepDeptOrder"), PrintList, true);
    RepDept = FDept.Report;
    RepDeptOrder = FDeptOrder.Report;

    KVTreeView->OnExpanding = Bind(&TDeptForm::KVTreeViewExpanding);
    KVTreeView->OnCollapsed = Bind(&TDeptForm::KVTreeViewCollapsing);
    KVTreeView->OnChange = Bind(&TDeptForm::KVTreeViewChange);
    KVTreeView->OnClick = Bind(&TDeptForm::KVTreeViewClick);
    button_print->OnClick = Bind(&TDeptForm::button_printClick);
    Query->AfterInsert = Bind(&TDeptForm::QueryAfterInsert);
    Query->AfterEdit = Bind(&TDeptForm::QueryAfterEdit);
    DS->OnStateChange = Bind(&TDeptForm::DSStateChange);
    RepDept->OnPreview = [this](TQuickRep* Sender) { RepDeptPreview(Sender); };
    RepDeptOrder->OnPreview = [this](TQuickRep* Sender) { RepDeptOrderPreview(Sender); };
    RepDept->OnStartPage = [this](TQuickRep* Sender) { RepDeptStartPage(Sender); };
    RepDeptOrder->OnStartPage = [this](TQuickRep* Sender) { RepDeptOrderStartPage(Sender); };
}

void TDeptForm::FormCreate(TObject* Sender) {
    TKVDForm::FormCreate(Sender);
    Arrays = MakeDeptArrays();
    SetUpDeptQuery(Query, UpdateSQL1, Arrays);
    GroupName = QStringLiteral("基本数据录入编辑");
    ProgramName = QStringLiteral("单位部门资料录入编辑");
    KVTreeView->DataBaseName = MainDatabaseName;
    KVTreeView->HookEvents();
    KVTreeView->RootID = TreeRootCode;
    KVTreeView->RootName = CurrentCompanyName.isEmpty() ? QStringLiteral("单位名称") : CurrentCompanyName;
    KVTreeView->SetLevelSQL(1, QString(), QString(), QStringLiteral("A"), QString(), 0);
    CurrentCode = TreeRootCode;
    KVTreeView->CreateRootNode();
    PrintList->CreateDataSet();
    if (KVTreeView->Items().Count() > 0)
        KVTreeView->SetSelected(KVTreeView->RootNode());
    KVTreeViewChange(KVTreeView, KVTreeView->Selected());
}

void TDeptForm::FormShow(TObject* Sender) {
    TKVDForm::FormShow(Sender);
    StampTreeRecordArrays(Arrays, DeptTable().IdColumn);
    KVTreeView->SetFocus();
}

void TDeptForm::KVTreeViewExpanding(TObject*, TTreeNode* Node, bool&) {
    SetFourLevelSql(KVTreeView, DeptTable(), Node, TreeRootCode);
}

void TDeptForm::KVTreeViewCollapsing(TObject*, TTreeNode* Node) { ShowNodeCollapsed(Node); }

void TDeptForm::ShowPanelOfNode() {
    const bool root = !CurrentNode || CurrentNode->Level() == 0;
    Panel_Company->SetVisible(root);
    Panel_Dept->SetVisible(!root);
}

void TDeptForm::KVTreeViewChange(TObject*, TTreeNode* Node) {
    CurrentNode = Node;
    ShowPanelOfNode();
    if (!ReadRecordNodeCode(KVTreeView, Node, CurrentCode)) {
        Query->CloseQuery();
        return;
    }
    LoadNodeRecord();
}

void TDeptForm::KVTreeViewClick(TObject*) { ShowPanelOfNode(); }

void TDeptForm::LoadNodeRecord() {
    if (Query->State() == dsEdit || Query->State() == dsInsert)
        return;
    if (Query->GetActive() && !Query->IsEmpty() &&
        Query->FieldByName(QStringLiteral("COMPANY_ID"))->AsString() == CurrentCode)
        return;
    Query->CloseQuery();
    Query->SQL().SetText(QStringLiteral("SELECT  *  FROM  SYS_COMPANY_TABLE WHERE COMPANY_ID = ") +
                         QuotedStr(CurrentCode) + NodeOrderTail);
    Query->OpenQuery();
}

void TDeptForm::button_addClick(TObject* Sender) {
    if (!CurrentNode) {
        ShowWarning(DeptNoNodeText);
        return;
    }
    QString name;
    KVTreeView->GetNodeName(CurrentNode, name);
    const QString refusal = NewChildRefusal(DeptTable(), CurrentNode->Level(), CurrentCode, name, DeptLevelText);
    if (!refusal.isEmpty()) {
        ShowWarning(refusal);
        return;
    }
    RefreshCurrentDate();
    StampTreeRecordArrays(Arrays, DeptTable().IdColumn);
    SetChildCounters(*Arrays.Inserts, DeptTable().IdColumn, CurrentCode);
    CompanyMode = false;
    Query->ActiveControl = KVDBEdit_DEPT_NAME->Name();
    TKVDForm::button_addClick(Sender);
}

void TDeptForm::QueryAfterInsert(TDataSet* DataSet) {
    if (CompanyMode && AtRoot()) {
        DataSet->FieldByName(QStringLiteral("COMPANY_ID"))->SetAsString(TreeRootCode);
        DataSet->FieldByName(QStringLiteral("PRIOR_ID"))->SetAsString(CompanyPriorID);
        DataSet->FieldByName(QStringLiteral("ORDER_ID"))->SetAsInteger(1);
        Panel_Company->SetVisible(true);
        Panel_Dept->SetVisible(false);
        return;
    }
    DataSet->FieldByName(QStringLiteral("PRIOR_ID"))->SetAsString(CurrentCode);
    Panel_Company->SetVisible(false);
    Panel_Dept->SetVisible(true);
}

void TDeptForm::QueryAfterEdit(TDataSet*) {
    if (CompanyMode)
        Query->ActiveControl = KVDBEdit_COMPANY_NAME->Name();
}

void TDeptForm::button_editClick(TObject* Sender) {
    if (!CurrentNode) {
        ShowWarning(DeptNoNodeText);
        return;
    }
    RefreshCurrentDate();
    StampTreeRecordArrays(Arrays, DeptTable().IdColumn);
    CompanyMode = AtRoot();
    if (!CompanyMode) {
        Query->ActiveControl = KVDBEdit_DEPT_NAME->Name();
        TKVDForm::button_editClick(Sender);
        return;
    }
    Query->ActiveControl = KVDBEdit_COMPANY_NAME->Name();
    if (Query->GetActive() && !Query->IsEmpty()) {
        TKVDForm::button_editClick(Sender);
        return;
    }
    // No company row yet: the add makes it, without the department counters.
    std::erase_if(*Arrays.Inserts, [](const TInsertData& item) { return item.Kind == QLatin1String("C"); });
    TKVDForm::button_addClick(Sender);
}

void TDeptForm::button_saveClick(TObject* Sender) {
    const bool editing = Query->State() == dsEdit || Query->State() == dsInsert;
    const bool wasInsert = Query->State() == dsInsert;
    const bool company = CompanyMode && AtRoot();
    if (editing) {
        if (company) {
            Query->FieldByName(QStringLiteral("COMPANY_ID"))->SetAsString(TreeRootCode);
            Query->FieldByName(QStringLiteral("PRIOR_ID"))->SetAsString(CompanyPriorID);
            Query->FieldByName(QStringLiteral("COMPANY_NAME"))->SetAsString(KVDBEdit_COMPANY_NAME->Text());
        } else {
            Query->FieldByName(QStringLiteral("COMPANY_NAME"))->SetAsString(KVDBEdit_DEPT_NAME->Text());
            TakeOrderAsGenerated(Query);
        }
    }
    (*Arrays.Checks)[0].Control = KVDBEdit_ORDER_ID->Widget();
    TKVDForm::button_saveClick(Sender);
    if (!editing)
        return;
    const QString code = Query->FieldByName(QStringLiteral("COMPANY_ID"))->AsString();
    const QString name = Query->FieldByName(QStringLiteral("COMPANY_NAME"))->AsString();
    const bool stored = Query->Succeeded && Query->State() == dsBrowse;
    LoadNodeRecord();
    if (!stored)
        return;
    if (company) {
        CurrentNode->SetText(name);
        KVTreeView->SetNodeName(CurrentNode, name);
        RefreshCompanyContacts(Query);
        CurrentCompanyName = name;
        if (TForm* main = Application->MainForm())
            main->SetCaption(CurrentCompanyName + QStringLiteral("zezodered"));
    } else {
        ShowSavedNode(KVTreeView, CurrentNode, CurrentCode, wasInsert, code, name);
    }
    ShowPanelOfNode();
}

void TDeptForm::button_deleteClick(TObject* Sender) {
    DeleteRecordNode(KVTreeView, CurrentNode, DeptDeleteRefusal(CurrentNode, CurrentCode), [&] {
        TKVDForm::button_deleteClick(Sender);
        return Query->Succeeded;
    });
}

void TDeptForm::DSStateChange(TObject*) {
    KVTreeView->SetEnabled(DS->State() != dsEdit && DS->State() != dsInsert);
}

void TDeptForm::button_printClick(TObject*) {
    if (!CurrentNode)
        return;
    PrintNodeList(PrintList, FDept, FDeptOrder, CurrentCompanyName,
                  [this](bool OutlineNumbers) { BuildDeptPrintList(CurrentCode, OutlineNumbers, *PrintList); });
}

void TDeptForm::ShowPreview(TQuickRep* Report, bool Numbered) {
    PreviewNodeList(this, Report, Numbered, PrintList, DeptListTitle,
                    {{QStringLiteral("COMPANY_NAME"), QStringLiteral("部门名称")},
                     {QStringLiteral("COMPANY_PHONE"), QStringLiteral("电话")},
                     {QStringLiteral("NOTE"), QStringLiteral("备注")}});
}

void TDeptForm::RepDeptPreview(TQuickRep* Sender) { ShowPreview(Sender, false); }
void TDeptForm::RepDeptOrderPreview(TQuickRep* Sender) { ShowPreview(Sender, true); }
void TDeptForm::RepDeptStartPage(TQuickRep* Sender) { Sender->DetailRowsPerPage = DeptRowsPerPage; }
void TDeptForm::RepDeptOrderStartPage(TQuickRep* Sender) { Sender->DetailRowsPerPage = DeptRowsPerPage; }

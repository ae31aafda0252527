#include "EndproductTypeFormUnit.h"

#include "KVFunUnit.h"
#include "SharedState.h"
#include "SysOptionsUnit.h"

TEndproductTypeForm::TEndproductTypeForm(TComponent* AOwner) : TKVDForm(AOwner) {
    SetName(QStringLiteral("EndproductTypeForm"));
    SetCaption(QStringLiteral("产品类别资料录入编辑窗口"));
    KVTreeView = Add<TKVTreeView>(this, "KVTreeView", Panel1);   KVTreeView->SetAlign(alLeft); KVTreeView->SetWidth(260);
    KVTreeView->SetReadOnly(true);
    Panel2 = Add<TPanel>(this, "Panel2", Panel1);                Panel2->SetAlign(alClient);
    struct TEditorRow {
        TLabel*& Label;
        TKVDBEdit*& Edit;
        const char* LabelName;
        const char* EditName;
        const char* Caption;
        const char* Field;
        int Width;
    };
    const TEditorRow rows[] = {
        {Label1, KVDBEdit1, "Label1", "KVDBEdit1", "产品类别", "ENDPRODUCT_TYPE_NAME", 200},
        {Label2, KVDBEdit2, "Label2", "KVDBEdit2", "备注", "NOTE", 360},
        {Label3, KVDBEdit3, "Label3", "KVDBEdit3", "序号", "ORDER_ID", 80},
        {Label4, KVDBEdit4, "Label4", "KVDBEdit4", "修改人员", "EDIT_NAME", 120},
        {Label5, KVDBEdit5, "Label5", "KVDBEdit5", "修改日期", "EDIT_DATE", 120},
        {Label6, KVDBEdit6, "Label6", "KVDBEdit6", "建档人员", "CREATE_NAME", 120},
        {Label7, KVDBEdit7, "Label7", "KVDBEdit7", "建档日期", "CREATE_DATE", 120},
    };
    int top = 20;
    for (const TEditorRow& row : rows) {
        row.Label = Add<TLabel>(this, row.LabelName, Panel2);    row.Label->SetBounds(16, top + 3, 64, 17);
        row.Label->SetCaption(QString::fromUtf8(row.Caption));
        row.Edit = Add<TKVDBEdit>(this, row.EditName, Panel2);   row.Edit->SetBounds(88, top, row.Width, 21);
        row.Edit->SetDataSource(DS);
        row.Edit->SetDataField(QString::fromLatin1(row.Field));
        top += 32;
    }
    KVDBEdit3->SetEditType(etInteger);
    for (TKVDBEdit* stamp : {KVDBEdit4, KVDBEdit5, KVDBEdit6, KVDBEdit7}) {
        stamp->SetTag(2);
        stamp->SetReadOnly(true);
    }
    for (TToolButton* hidden : {button_find, button_print, button_First, button_Prior, button_next, button_Last,
                                Button_Other, button_check})
        hidden->SetVisible(false);

    KVTreeView->OnExpanding = Bind(&TEndproductTypeForm::KVTreeViewExpanding);
    KVTreeView->OnCollapsed = Bind(&TEndproductTypeForm::KVTreeViewCollapsing);
    KVTreeView->OnChange = Bind(&TEndproductTypeForm::KVTreeViewChange);
    Query->AfterInsert = Bind(&TEndproductTypeForm::QueryAfterInsert);
    DS->OnStateChange = Bind(&TEndproductTypeForm::DSStateChange);
}

void TEndproductTypeForm::FormCreate(TObject* Sender) {
    TKVDForm::FormCreate(Sender);
    Arrays = MakeTypeArrays();
    SetUpTypeQuery(Query, UpdateSQL1, Arrays);
    GroupName = QStringLiteral("基本数据录入编辑");
    ProgramName = QStringLiteral("产品类别资料录入编辑");
    KVTreeView->DataBaseName = MainDatabaseName;
    KVTreeView->HookEvents();
    CurrentTypeCode = TreeRootCode;
    KVTreeView->RootID = TreeRootCode;
    KVTreeView->RootName = QStringLiteral("产品类别");
    KVTreeView->SetLevelSQL(1, QString(), QString(), QStringLiteral("A"), QString(), 0);
    KVTreeView->CreateRootNode();
    if (KVTreeView->Items().Count() > 0) {
        CurrentTypeNode = KVTreeView->RootNode();
        KVTreeView->SetSelected(CurrentTypeNode);
        LoadSelectedType();
    }
}

void TEndproductTypeForm::FormShow(TObject* Sender) {
    TKVDForm::FormShow(Sender);
    StampTypeArrays(Arrays);
    KVTreeView->SetFocus();
}

void TEndproductTypeForm::KVTreeViewExpanding(TObject*, TTreeNode* Node, bool&) {
    const int level = Node->Level();
    if (level >= TreeMaxLevel)
        ClearNodeLevelSql(KVTreeView);
    else
        SetNodeLevelSql(KVTreeView, EndproductTypeTable(), level, TreeRootCode, level + 1 < TreeMaxLevel);
}

void TEndproductTypeForm::KVTreeViewCollapsing(TObject*, TTreeNode* Node) {
    if (Node) {
        Node->SetImageIndex(0);
        Node->SetSelectedIndex(0);
    }
}

void TEndproductTypeForm::KVTreeViewChange(TObject*, TTreeNode* Node) {
    CurrentTypeNode = Node;
    if (!Node) {
        Query->CloseQuery();
        CurrentTypeCode = TreeRootCode;
        return;
    }
    KVTreeView->GetNodeID(Node, CurrentTypeCode);
    if (Node->Level() == 0 || CurrentTypeCode.isEmpty())
        CurrentTypeCode = TreeRootCode;
    LoadSelectedType();
}

void TEndproductTypeForm::LoadSelectedType() {
    if (Query->State() == dsEdit || Query->State() == dsInsert)
        return;
    if (Query->GetActive() && !Query->IsEmpty() &&
        Query->FieldByName(QStringLiteral("ENDPRODUCT_TYPE_ID"))->AsString() == CurrentTypeCode)
        return;
    Query->CloseQuery();
    Query->SQL().SetText(QStringLiteral("SELECT  *  FROM  BOM_ENDPRODUCT_TYPE_TABLE WHERE  ENDPRODUCT_TYPE_ID = ") +
                         QuotedStr(CurrentTypeCode) + SortClause);
    Query->OpenQuery();
}

void TEndproductTypeForm::button_addClick(TObject* Sender) {
    if (!CurrentTypeNode) {
        ShowWarning(TypeNoNodeText);
        return;
    }
    QString name;
    KVTreeView->GetNodeName(CurrentTypeNode, name);
    const QString refusal =
        NewChildRefusal(EndproductTypeTable(), CurrentTypeNode->Level(), CurrentTypeCode, name, TypeLevelText);
    if (!refusal.isEmpty()) {
        ShowWarning(refusal);
        return;
    }
    RefreshCurrentDate();
    StampTypeArrays(Arrays);
    SetChildCounters(*Arrays.Inserts, EndproductTypeTable().IdColumn, CurrentTypeCode);
    Query->ActiveControl = KVDBEdit1->Name();
    TKVDForm::button_addClick(Sender);
}

void TEndproductTypeForm::QueryAfterInsert(TDataSet*) {
    Query->FieldByName(QStringLiteral("PRIOR_ID"))->SetAsString(CurrentTypeCode);
}

void TEndproductTypeForm::button_editClick(TObject* Sender) {
    if (!CurrentTypeNode) {
        ShowWarning(TypeNoNodeText);
        return;
    }
    if (CurrentTypeNode->Level() == 0)
        return;
    RefreshCurrentDate();
    StampTypeArrays(Arrays);
    Query->ActiveControl = KVDBEdit1->Name();
    TKVDForm::button_editClick(Sender);
}

void TEndproductTypeForm::button_saveClick(TObject* Sender) {
    const bool wasInsert = Query->State() == dsInsert;
    (*Arrays.Checks)[0].Control = KVDBEdit3;
    TakeOrderAsGenerated(Query);
    TKVDForm::button_saveClick(Sender);
    const QString name = Query->FieldByName(QStringLiteral("ENDPRODUCT_TYPE_NAME"))->AsString();
    const QString code = Query->FieldByName(QStringLiteral("ENDPRODUCT_TYPE_ID"))->AsString();
    LoadSelectedType();
    if (Query->Succeeded)
        ShowSavedNode(KVTreeView, CurrentTypeNode, CurrentTypeCode, wasInsert, code, name);
}

void TEndproductTypeForm::button_deleteClick(TObject* Sender) {
    const QString refusal = TypeDeleteRefusal(CurrentTypeNode, CurrentTypeCode);
    if (!refusal.isEmpty()) {
        ShowWarning(refusal);
        return;
    }
    TTreeNode* node = CurrentTypeNode;
    TKVDForm::button_deleteClick(Sender);
    if (Query->Succeeded)
        KVTreeView->DeleteNode(node, false);
}

void TEndproductTypeForm::DSStateChange(TObject*) {
    KVTreeView->SetEnabled(DS->State() != dsEdit && DS->State() != dsInsert);
}

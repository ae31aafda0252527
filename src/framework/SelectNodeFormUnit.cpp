#include "SelectNodeFormUnit.h"

#include "DialogControlsUnit.h"
#include "KVFunUnit.h"

namespace {
const QString RootCode = QStringLiteral("G001");
}

QString NodeChildrenHead(const TNodeTable& T) {
    return QStringLiteral("SELECT %1,%2,ORDER_ID FROM %3 WHERE PRIOR_ID = ").arg(T.IdColumn, T.NameColumn, T.Table);
}

QString NodeCountHead(const TNodeTable& T) {
    return QStringLiteral("SELECT Count(%1) FROM %2 WHERE PRIOR_ID = ").arg(T.IdColumn, T.Table);
}

void ClearNodeLevelSql(TKVTreeView* Tree) {
    Tree->SetLevelSQL(0, QString(), QString(), QString(), QString(), 0);
    Tree->SetLevelSQL(1, QString(), QString(), QString(), QString(), 0);
}

void SetNodeLevelSql(TKVTreeView* Tree, const TNodeTable& T, int Level, const QString& RootID, bool Counts) {
    ClearNodeLevelSql(Tree);
    if (Level == 0)
        Tree->SetLevelSQL(0, NodeChildrenHead(T) + QuotedStr(RootID), NodeOrderTail, QString(), QString(), 0);
    else
        Tree->SetLevelSQL(0, NodeChildrenHead(T), NodeOrderTail, QStringLiteral("C"), QString(), 0);
    if (Counts)
        Tree->SetLevelSQL(1, NodeCountHead(T), QString(), QStringLiteral("C"), QString(), 0);
}

void SetFourLevelSql(TKVTreeView* Tree, const TNodeTable& Table, const TTreeNode* Node, const QString& RootID) {
    const int level = Node->Level();
    if (level >= TSelectCodeTreeForm::MaxLevel)
        ClearNodeLevelSql(Tree);
    else
        SetNodeLevelSql(Tree, Table, level, RootID, level + 1 < TSelectCodeTreeForm::MaxLevel);
}

TSelectNodeForm::TSelectNodeForm(TComponent* AOwner, const char* Name, const QString& Caption, const TNodeTable& Table)
    : TForm(AOwner), FTable(Table) {
    InitDialog(this, Name, Caption, 300, 380);
    KVTreeView = Add<TKVTreeView>(this, "KVTreeView", this);
    KVTreeView->SetBounds(8, 8, 284, 326);
    KVTreeView->SetReadOnly(true);
    KVTreeView->Widget()->setCursor(Qt::PointingHandCursor);
    AddOkAndClose(this, Button_ok, Button_Close, QStringLiteral("确定"), QStringLiteral("关闭"), 120, 208, 345);

    OnCreate = Bind(&TSelectNodeForm::FormCreate);
    OnShow = Bind(&TSelectNodeForm::FormShow);
    KVTreeView->OnChange = Bind(&TSelectNodeForm::KVTreeViewChange);
    KVTreeView->OnExpanding = Bind(&TSelectNodeForm::KVTreeViewExpanding);
    KVTreeView->OnCollapsed = Bind(&TSelectNodeForm::KVTreeViewCollapsing);
    KVTreeView->OnDblClick = Bind(&TSelectNodeForm::KVTreeViewDblClick);
    Button_ok->OnClick = Bind(&TSelectNodeForm::Button_okClick);
    Button_Close->OnClick = Bind(&TSelectNodeForm::Button_CloseClick);
}

void TSelectNodeForm::FormCreate(TObject*) {
    KVTreeView->DataBaseName = MainDatabaseName;
    KVTreeView->HookEvents();
}

void TSelectNodeForm::FormShow(TObject*) {}

void TSelectNodeForm::BuildRoot() {
    KVTreeView->CreateRootNode();
    if (KVTreeView->RootNode()) KVTreeView->SetSelected(KVTreeView->RootNode());
}

void TSelectNodeForm::KVTreeViewChange(TObject*, TTreeNode* Node) {
    SelectedNodeID.clear();
    SelectedNodeName.clear();
    KVTreeView->GetNodeID(Node, SelectedNodeID);
    KVTreeView->GetNodeName(Node, SelectedNodeName);
}

void TSelectNodeForm::KVTreeViewExpanding(TObject*, TTreeNode*, bool&) {}

void TSelectNodeForm::KVTreeViewCollapsing(TObject*, TTreeNode* Node) {
    if (Node) {
        Node->SetImageIndex(0);
        Node->SetSelectedIndex(0);
    }
}

void TSelectNodeForm::KVTreeViewDblClick(TObject*) { Button_ok->Click(); }

void TSelectNodeForm::Button_okClick(TObject*) {
    if (KVTreeView->Selected()) SetModalResult(mrOk);
}

void TSelectNodeForm::Button_CloseClick(TObject*) { SetModalResult(mrCancel); }

TSelectCodeTreeForm::TSelectCodeTreeForm(TComponent* AOwner, const char* Name, const QString& Caption,
                                         const TNodeTable& Table, const QString& RootName, const QString& Refusal)
    : TSelectNodeForm(AOwner, Name, Caption, Table), FRootName(RootName), FRefusal(Refusal) {}

void TSelectCodeTreeForm::FormCreate(TObject* Sender) {
    SelectedNodeID = RootCode;
    SelectedNodeName = FRootName;
    TSelectNodeForm::FormCreate(Sender);
    KVTreeView->RootID = RootCode;
    KVTreeView->RootName = FRootName;
    KVTreeView->SetLevelSQL(1, QString(), QString(), QStringLiteral("A"), QString(), 0);
}

void TSelectCodeTreeForm::LoadTree() {
    if (KVTreeView->Items().Count() > 0) return;
    KVTreeView->CreateRootNode();
    if (TTreeNode* first = KVTreeView->Items().GetFirstNode()) KVTreeView->SetSelected(first);
}

bool TSelectCodeTreeForm::HasChoice() const {
    return SqlValueText(NodeCountHead(Table()) + QuotedStr(RootCode)).toInt() > 0;
}

void TSelectCodeTreeForm::KVTreeViewExpanding(TObject*, TTreeNode* Node, bool&) {
    const int level = Node->Level();
    if (level > MaxLevel)
        ClearNodeLevelSql(KVTreeView);
    else
        SetNodeLevelSql(KVTreeView, Table(), level, RootCode, level < MaxLevel);
}

void TSelectCodeTreeForm::Button_okClick(TObject*) {
    TTreeNode* node = KVTreeView->Selected();
    if (node && node->Level() > 0)
        SetModalResult(mrOk);
    else
        ShowWarning(FRefusal);
}

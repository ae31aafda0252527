#include "SelectDeptFormUnit.h"

#include "KVFunUnit.h"

namespace {
const TNodeTable DeptTable{QStringLiteral("SYS_COMPANY_TABLE"), QStringLiteral("COMPANY_ID"),
                           QStringLiteral("COMPANY_NAME")};
}

const TNodeTable& DeptNodeTable() { return DeptTable; }

void SetDeptLevelSql(TKVTreeView* Tree, TTreeNode* Node, const QString& RootID) {
    SetNodeLevelSql(Tree, DeptTable, Node->Level(), RootID, true);
}

TSelectDeptForm::TSelectDeptForm(TComponent* AOwner)
    : TSelectNodeForm(AOwner, "SelectDeptForm", QStringLiteral("部门选择窗口"), DeptTable) {}

void TSelectDeptForm::FormShow(TObject* Sender) {
    TSelectNodeForm::FormShow(Sender);
    if (SelectedNodeID == RootID) return;
    SelectedNodeID = RootID;
    SelectedNodeName = RootName;
    KVTreeView->ClearNodes();
    KVTreeView->RootID = RootID;
    KVTreeView->RootName = RootName;
    KVTreeView->SetLevelSQL(1, QString(), QString(), QStringLiteral("A"), QString(), 0);
    BuildRoot();
}

void TSelectDeptForm::KVTreeViewChange(TObject* Sender, TTreeNode* Node) {
    if (Node) {
        TSelectNodeForm::KVTreeViewChange(Sender, Node);
    } else {
        SelectedNodeID = RootID;
        SelectedNodeName = RootName;
    }
}

void TSelectDeptForm::KVTreeViewExpanding(TObject*, TTreeNode* Node, bool&) {
    SetDeptLevelSql(KVTreeView, Node, RootID);
}

void TSelectDeptForm::Button_okClick(TObject*) {
    if (KVTreeView->Selected())
        SetModalResult(mrOk);
    else
        ShowWarning(QStringLiteral("必须选择一个业务单位节点"));
}

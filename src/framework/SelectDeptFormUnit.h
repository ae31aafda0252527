#pragma once
// TSelectDeptForm: "部门选择窗口", a node of the department tree under the root the caller names;
// any node, the root included, may be chosen.

#include "SelectNodeFormUnit.h"

class TSelectDeptForm : public TSelectNodeForm {
public:
    explicit TSelectDeptForm(TComponent* AOwner);

    QString RootID;
    QString RootName;

    void FormShow(TObject* Sender) override;
    void KVTreeViewChange(TObject* Sender, TTreeNode* Node) override;
    void KVTreeViewExpanding(TObject* Sender, TTreeNode* Node, bool& AllowExpansion) override;
    void Button_okClick(TObject* Sender) override;
};

// The department tree table SYS_COMPANY_TABLE (COMPANY_ID, COMPANY_NAME).
const TNodeTable& DeptNodeTable();

// The department tree's expanding statements, shared with the employee picker: the root's
// children under RootID, deeper nodes' children by their code, the count at every level.
void SetDeptLevelSql(TKVTreeView* Tree, TTreeNode* Node, const QString& RootID);

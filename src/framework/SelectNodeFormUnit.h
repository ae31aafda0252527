#pragma once
// The node pickers' shared window: a code tree over one tree table, OK "确定" (also Esc) and
// close "关闭", and the chosen node's code and name. TSelectCodeTreeForm is the family of trees of
// at most four levels below the fixed root "G001", of which only a node below the root may be
// chosen: client regions, supplier regions and product types.

#include "FormsUnit.h"
#include "KVTreeViewUnit.h"
#include "StdCtrlsUnit.h"

// A tree table: its code and name columns; every row has PRIOR_ID and ORDER_ID.
struct TNodeTable {
    QString Table;
    QString IdColumn;
    QString NameColumn;
};

// "SELECT id,name,ORDER_ID FROM T WHERE PRIOR_ID = " (the head of a children statement).
QString NodeChildrenHead(const TNodeTable& Table);
// "SELECT Count(id) FROM T WHERE PRIOR_ID = " (the head of a count statement).
QString NodeCountHead(const TNodeTable& Table);
inline const QString NodeOrderTail = QStringLiteral(" ORDER BY ORDER_ID");
// Empties both level statements of Tree.
void ClearNodeLevelSql(TKVTreeView* Tree);
// The statements of expanding a node of Level in a tree over Table: the root's children under
// RootID, a deeper node's children by its code, and with Counts the count of each child's children.
void SetNodeLevelSql(TKVTreeView* Tree, const TNodeTable& Table, int Level, const QString& RootID, bool Counts);
// The statements of expanding Node in a tree of four levels below RootID: its children, counted
// unless they stand on the last level; none below the last level.
void SetFourLevelSql(TKVTreeView* Tree, const TNodeTable& Table, const TTreeNode* Node, const QString& RootID);

class TSelectNodeForm : public TForm {
public:
    TSelectNodeForm(TComponent* AOwner, const char* Name, const QString& Caption, const TNodeTable& Table);

    TKVTreeView* KVTreeView;
    TButton* Button_ok;     // also Esc
    TButton* Button_Close;  // cancel result
    QString SelectedNodeID;
    QString SelectedNodeName;
    const TNodeTable& Table() const { return FTable; }

    virtual void FormCreate(TObject* Sender);
    virtual void FormShow(TObject* Sender);
    virtual void KVTreeViewChange(TObject* Sender, TTreeNode* Node);
    virtual void KVTreeViewExpanding(TObject* Sender, TTreeNode* Node, bool& AllowExpansion);
    virtual void KVTreeViewCollapsing(TObject* Sender, TTreeNode* Node);
    virtual void KVTreeViewDblClick(TObject* Sender);
    virtual void Button_okClick(TObject* Sender);
    virtual void Button_CloseClick(TObject* Sender);

protected:
    // Builds the root node and selects it.
    void BuildRoot();

private:
    TNodeTable FTable;
};

class TSelectCodeTreeForm : public TSelectNodeForm {
public:
    TSelectCodeTreeForm(TComponent* AOwner, const char* Name, const QString& Caption, const TNodeTable& Table,
                        const QString& RootName, const QString& Refusal);

    // Builds the root node when the tree has none and selects the first node.
    void LoadTree();
    // Whether the tree table holds a node below the root, the only nodes that may be chosen.
    bool HasChoice() const;
    // The refusal of OK on the root.
    const QString& Refusal() const { return FRefusal; }

    void FormCreate(TObject* Sender) override;
    void KVTreeViewExpanding(TObject* Sender, TTreeNode* Node, bool& AllowExpansion) override;
    void Button_okClick(TObject* Sender) override;

    static constexpr int MaxLevel = 4;

private:
    QString FRootName;
    QString FRefusal;
};

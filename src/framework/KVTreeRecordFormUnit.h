#pragma once
// TKVTreeRecordForm: the window of a code-tree table (client regions, product types, supplier
// regions, departments): the tree on the left, the editor of the selected record beside it, and its
// guarded adds, edits, saves and deletes.

#include <array>

#include "KVDFormUnit.h"
#include "KVEditUnit.h"
#include "KVTreeViewUnit.h"
#include "StdCtrlsUnit.h"
#include "TreeRecordQueryUnit.h"

// An editor line: the label's caption, the edit's field and its width.
struct TTreeRecordEditorRow {
    const char* Caption;
    const char* Field;
    int Width;
};

// What a tree record window is made of.
struct TTreeRecordKind {
    const TNodeTable& (*Table)();
    QString NameCaption;   // the name column's caption, also the root node's name
    QString ProgramName;
    QString LevelText;     // refusal of a child below the last level
    QString NoNodeText;    // refusal without a selected node
    // The first three editor lines (order number, name, note in the window's order); the stamp
    // lines follow them.
    std::array<TTreeRecordEditorRow, 3> Rows;
    int OrderRow = 0;      // index of the order number's line in Rows
    int NameRow = 1;       // index of the name's line in Rows, focused on an add or an edit
};

class TKVTreeRecordForm : public TKVDForm {
public:
    TKVTreeRecordForm(TComponent* AOwner, TTreeRecordKind Kind);

    TKVTreeView* KVTreeView;
    TPanel* Panel2;
    TLabel* Label1;
    TLabel* Label2;
    TLabel* Label3;
    TLabel* Label4;
    TLabel* Label5;
    TLabel* Label6;
    TLabel* Label7;
    TKVDBEdit* KVDBEdit1;
    TKVDBEdit* KVDBEdit2;
    TKVDBEdit* KVDBEdit3;
    TKVDBEdit* KVDBEdit4;  // EDIT_NAME
    TKVDBEdit* KVDBEdit5;  // EDIT_DATE
    TKVDBEdit* KVDBEdit6;  // CREATE_NAME
    TKVDBEdit* KVDBEdit7;  // CREATE_DATE

    QString CurrentCode = TreeRootCode;
    TTreeNode* CurrentNode = nullptr;
    QString SortClause = QStringLiteral(" ORDER BY ORDER_ID");
    TTreeRecordArrays Arrays;

    void FormCreate(TObject* Sender) override;
    void FormShow(TObject* Sender) override;
    void KVTreeViewExpanding(TObject* Sender, TTreeNode* Node, bool& AllowExpansion);
    void KVTreeViewCollapsing(TObject* Sender, TTreeNode* Node);
    void KVTreeViewChange(TObject* Sender, TTreeNode* Node);
    // Opens the selected record, unless it is being edited or is open already.
    void LoadSelectedRecord();
    void button_addClick(TObject* Sender) override;
    void button_editClick(TObject* Sender) override;
    void button_saveClick(TObject* Sender) override;
    void button_deleteClick(TObject* Sender) override;
    void QueryAfterInsert(TDataSet* DataSet);
    void DSStateChange(TObject* Sender);

protected:
    // Why the selected node may not be deleted ('' when it may).
    virtual QString DeleteRefusal() const = 0;
    const TNodeTable& Table() const { return FKind.Table(); }
    TKVDBEdit* OrderEdit() const;
    TKVDBEdit* NameEdit() const;

private:
    TTreeRecordKind FKind;
};

#pragma once
// TEndproductTypeForm: "产品类别资料录入编辑窗口", the product-type tree with the editor of the selected
// type and its guarded adds and deletes.

#include "EndproductTypeRulesUnit.h"
#include "KVDFormUnit.h"
#include "KVEditUnit.h"
#include "KVTreeViewUnit.h"
#include "StdCtrlsUnit.h"

class TEndproductTypeForm : public TKVDForm {
public:
    explicit TEndproductTypeForm(TComponent* AOwner);

    TKVTreeView* KVTreeView;
    TPanel* Panel2;
    TLabel* Label1;
    TLabel* Label2;
    TLabel* Label3;
    TLabel* Label4;
    TLabel* Label5;
    TLabel* Label6;
    TLabel* Label7;
    TKVDBEdit* KVDBEdit1;  // ENDPRODUCT_TYPE_NAME
    TKVDBEdit* KVDBEdit2;  // NOTE
    TKVDBEdit* KVDBEdit3;  // ORDER_ID
    TKVDBEdit* KVDBEdit4;  // EDIT_NAME
    TKVDBEdit* KVDBEdit5;  // EDIT_DATE
    TKVDBEdit* KVDBEdit6;  // CREATE_NAME
    TKVDBEdit* KVDBEdit7;  // CREATE_DATE

    QString CurrentTypeCode = TreeRootCode;
    TTreeNode* CurrentTypeNode = nullptr;
    QString SortClause = QStringLiteral(" ORDER BY ORDER_ID");
    TTypeArrays Arrays;

    void FormCreate(TObject* Sender) override;
    void FormShow(TObject* Sender) override;
    void KVTreeViewExpanding(TObject* Sender, TTreeNode* Node, bool& AllowExpansion);
    void KVTreeViewCollapsing(TObject* Sender, TTreeNode* Node);
    void KVTreeViewChange(TObject* Sender, TTreeNode* Node);
    void LoadSelectedType();
    void button_addClick(TObject* Sender) override;
    void button_editClick(TObject* Sender) override;
    void button_saveClick(TObject* Sender) override;
    void button_deleteClick(TObject* Sender) override;
    void QueryAfterInsert(TDataSet* DataSet);
    void DSStateChange(TObject* Sender);
};

#pragma once
// TDeptForm: "单位部门资料录入编辑窗口", the company record and its department tree: the tree on the
// left, the company panel (root) or the department panel beside it above the record stamps, the
// guarded adds, edits, saves and deletes, and the printed department lists.

#include "DeptReportUnit.h"
#include "KVDFormUnit.h"
#include "KVEditUnit.h"
#include "KVTreeViewUnit.h"
#include "MemDataSetUnit.h"
#include "StdCtrlsUnit.h"
#include "TreeRecordQueryUnit.h"

class TDeptForm : public TKVDForm {
public:
    explicit TDeptForm(TComponent* AOwner);

    TKVTreeView* KVTreeView;
    TPanel* Panel2;
    TPanel* Panel_Company;  // "单位资料"
    TPanel* Panel_Dept;     // "部门资料"
    TPanel* Panel_Stamps;
    TKVDBEdit* KVDBEdit_COMPANY_NAME;
    TKVDBEdit* KVDBEdit_COMPANY_POSTCODE;
    TKVDBEdit* KVDBEdit_COMPANY_FAX;
    TKVDBEdit* KVDBEdit_COMPANY_PHONE;
    TKVDBEdit* KVDBEdit_COMPANY_ADDRESS;
    TKVDBEdit* KVDBEdit_COMPANY_EMAIL;
    TKVDBEdit* KVDBEdit_COMPANY_BANK;
    TKVDBEdit* KVDBEdit_ACCOUNT_NUMBER;
    TKVDBEdit* KVDBEdit_COMPANY_NOTE;
    TKVDBEdit* KVDBEdit_ORDER_ID;
    TKVDBEdit* KVDBEdit_DEPT_NAME;  // at most 20 GBK bytes
    TKVDBEdit* KVDBEdit_DEPT_PHONE;
    TKVDBEdit* KVDBEdit_DEPT_NOTE;
    TKVDBEdit* KVDBEdit_EDIT_NAME;
    TKVDBEdit* KVDBEdit_EDIT_DATE;
    TKVDBEdit* KVDBEdit_CREATE_NAME;
    TKVDBEdit* KVDBEdit_CREATE_DATE;
    TMemDataSet* PrintList;
    TQuickRep* RepDept;
    TQuickRep* RepDeptOrder;

    QString CurrentCode = TreeRootCode;
    TTreeNode* CurrentNode = nullptr;
    bool CompanyMode = false;
    TTreeRecordArrays Arrays;

    void FormCreate(TObject* Sender) override;
    void FormShow(TObject* Sender) override;
    void KVTreeViewExpanding(TObject* Sender, TTreeNode* Node, bool& AllowExpansion);
    void KVTreeViewCollapsing(TObject* Sender, TTreeNode* Node);
    void KVTreeViewChange(TObject* Sender, TTreeNode* Node);
    void KVTreeViewClick(TObject* Sender);
    void button_addClick(TObject* Sender) override;
    void button_editClick(TObject* Sender) override;
    void button_deleteClick(TObject* Sender) override;
    void button_saveClick(TObject* Sender) override;
    void button_printClick(TObject* Sender);
    void QueryAfterInsert(TDataSet* DataSet);
    void QueryAfterEdit(TDataSet* DataSet);
    void DSStateChange(TObject* Sender);
    void RepDeptPreview(TQuickRep* Sender);
    void RepDeptOrderPreview(TQuickRep* Sender);
    void RepDeptStartPage(TQuickRep* Sender);
    void RepDeptOrderStartPage(TQuickRep* Sender);

    // Opens the selected node's row, unless it is being edited or is open already.
    void LoadNodeRecord();

private:
    bool AtRoot() const { return CurrentNode && CurrentNode->Level() == 0; }
    void ShowPanelOfNode();
    void ShowPreview(TQuickRep* Report, bool Numbered);
    TDeptReport FDept;
    TDeptReport FDeptOrder;
};

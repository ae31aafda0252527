#pragma once
// TClientRegionForm: "客户区域资料录入编辑窗口", the region tree with the editor of the selected
// region, its guarded adds and deletes and the printed region list.

#include "KVDFormUnit.h"
#include "KVEditUnit.h"
#include "KVTreeViewUnit.h"
#include "MemDataSetUnit.h"
#include "QuickRptUnit.h"
#include "StdCtrlsUnit.h"
#include "ClientRegionRulesUnit.h"

// A printed region list: its report and the footer label that takes the page total.
struct TRegionReport {
    TQuickRep* Report = nullptr;
    TQRLabel* Total = nullptr;
    TQRLabel* Company = nullptr;
};

class TClientRegionForm : public TKVDForm {
public:
    explicit TClientRegionForm(TComponent* AOwner);

    TKVTreeView* KVTreeView;
    TPanel* Panel2;
    TLabel* Label1;
    TLabel* Label2;
    TLabel* Label3;
    TLabel* Label4;
    TLabel* Label5;
    TLabel* Label6;
    TLabel* Label7;
    TKVDBEdit* KVDBEdit1;  // ORDER_ID
    TKVDBEdit* KVDBEdit2;  // CLIENT_REGION_NAME
    TKVDBEdit* KVDBEdit3;  // NOTE
    TKVDBEdit* KVDBEdit4;  // EDIT_NAME
    TKVDBEdit* KVDBEdit5;  // EDIT_DATE
    TKVDBEdit* KVDBEdit6;  // CREATE_NAME
    TKVDBEdit* KVDBEdit7;  // CREATE_DATE
    TMemDataSet* PrintList;
    TQuickRep* RepRegion;
    TQuickRep* RepRegionOrder;

    QString CurrentRegionCode = TreeRootCode;
    TTreeNode* CurrentRegionNode = nullptr;
    QString SortClause = QStringLiteral(" ORDER BY ORDER_ID");
    TRegionArrays Arrays;

    void FormCreate(TObject* Sender) override;
    void FormShow(TObject* Sender) override;
    void KVTreeViewExpanding(TObject* Sender, TTreeNode* Node, bool& AllowExpansion);
    void KVTreeViewCollapsing(TObject* Sender, TTreeNode* Node);
    void KVTreeViewChange(TObject* Sender, TTreeNode* Node);
    void LoadRegionRow();
    void button_addClick(TObject* Sender) override;
    void button_editClick(TObject* Sender) override;
    void button_saveClick(TObject* Sender) override;
    void button_deleteClick(TObject* Sender) override;
    void button_printClick(TObject* Sender);
    void QueryAfterInsert(TDataSet* DataSet);
    void DSStateChange(TObject* Sender);
    void RepRegionPreview(TQuickRep* Sender);
    void RepRegionOrderPreview(TQuickRep* Sender);
    void RepRegionStartPage(TQuickRep* Sender);
    void RepRegionOrderStartPage(TQuickRep* Sender);

private:
    TRegionReport BuildReport(const char* Name, bool Numbered);
    void ShowPreview(TQuickRep* Report, bool Numbered);
    TRegionReport FRegion;
    TRegionReport FRegionOrder;
};

// The rows a page of the region lists holds.
constexpr int RegionRowsPerPage = 35;

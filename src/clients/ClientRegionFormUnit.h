#pragma once
// TClientRegionForm: "客户区域资料录入编辑窗口", the region tree with the editor of the selected
// region, its guarded adds and deletes and the printed region list.

#include "KVTreeRecordFormUnit.h"
#include "MemDataSetUnit.h"
#include "QuickRptUnit.h"
#include "ClientRegionRulesUnit.h"

// A printed region list: its report and the footer label that takes the page total.
struct TRegionReport {
    TQuickRep* Report = nullptr;
    TQRLabel* Total = nullptr;
    TQRLabel* Company = nullptr;
};

class TClientRegionForm : public TKVTreeRecordForm {
public:
    explicit TClientRegionForm(TComponent* AOwner);

    // KVDBEdit1: ORDER_ID, KVDBEdit2: CLIENT_REGION_NAME, KVDBEdit3: NOTE.
    TMemDataSet* PrintList;
    TQuickRep* RepRegion;
    TQuickRep* RepRegionOrder;

    QString& CurrentRegionCode = CurrentCode;
    TTreeNode*& CurrentRegionNode = CurrentNode;

    void FormCreate(TObject* Sender) override;
    void button_printClick(TObject* Sender);
    void RepRegionPreview(TQuickRep* Sender);
    void RepRegionOrderPreview(TQuickRep* Sender);
    void RepRegionStartPage(TQuickRep* Sender);
    void RepRegionOrderStartPage(TQuickRep* Sender);

protected:
    QString DeleteRefusal() const override;

private:
    TRegionReport BuildReport(const char* Name, bool Numbered);
    void ShowPreview(TQuickRep* Report, bool Numbered);
    TRegionReport FRegion;
    TRegionReport FRegionOrder;
};

// The rows a page of the region lists holds.
constexpr int RegionRowsPerPage = 35;

#pragma once
// TRegionListForm: a region tree window (clients, providers) with its printed region list: the
// print chooser, the two fixed reports (without and with a running number, 35 rows a page), their
// preview with the Excel export.

#include "KVTreeRecordFormUnit.h"
#include "MemDataSetUnit.h"
#include "NodeListReportUnit.h"
#include "QuickRptUnit.h"

// What differs between region lists.
struct TRegionListKind {
    QString Title;         // the report title and the Excel report name
    QString ExcelCaption;  // the caption of the name column in the Excel export
};

class TRegionListForm : public TKVTreeRecordForm {
public:
    // PrintList: the scratch rows (the table's columns), RepRegion and RepRegionOrder.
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
    TRegionListForm(TComponent* AOwner, TTreeRecordKind Kind, TRegionListKind ListKind);

private:
    TNodeListReport BuildReport(const char* Name, bool Numbered);
    void ShowPreview(TQuickRep* Report, bool Numbered);
    TRegionListKind FListKind;
    TNodeListReport FRegion;
    TNodeListReport FRegionOrder;
};

// The rows a page of the region lists holds.
constexpr int RegionRowsPerPage = 35;

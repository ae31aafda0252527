#pragma once
// TEndproductMonthForm: "产品进出平衡台帐管理窗口", the monthly stock ledger: the rows of the product
// types below the selected tree node, found and sorted, laid out from the ledger layout; the row
// editor, delete and verification of single rows, the cut-off day and the layout designer for
// administrators, printing, and the three drill-down buttons under the grid.

#include <memory>

#include "EndproductMonthRulesUnit.h"
#include "KVDFormUnit.h"
#include "KVFindFormUnit.h"
#include "KVNDBGridUnit.h"
#include "KVTreeViewUnit.h"
#include "ListFieldArraysUnit.h"
#include "StdCtrlsUnit.h"

class IProductPicker;
class TSelectEndproductTypeForm;

class TEndproductMonthForm : public TKVDForm {
public:
    explicit TEndproductMonthForm(TComponent* AOwner);
    ~TEndproductMonthForm() override;

    TKVTreeView* KVTreeView;
    TPanel* Panel2;
    TLabel* KV3DLabel1;  // the find condition above the grid
    TKVNDBGrid* DBGrid1;
    TPanel* Panel6;
    TPanel* Panel7;  // the centred group of drill-down buttons
    TSpeedButton* SpeedButton3;  // "采购入库明细资料"
    TSpeedButton* SpeedButton1;  // "销售出库明细资料"
    TSpeedButton* SpeedButton5;  // "产品库存资料"
    TPanel* PanelShow;           // "正在处理数据......"
    TKVQuery* QyEndProductType;  // the type-name lookup
    TKVQuery* QyFieldName;       // the ledger layout
    TUpdateSQL* UpdateFieldName;
    TUpdateSQL* UpStatus;
    TFindFormDialog* FindFormDialog;

    QString SelectedTypeCode = LedgerTypeRoot;
    QString LoadedTypeCode;
    QString FindCondition;
    QString OrderClause;
    bool TreeLoadSuppressed = true;
    bool EditorOpen = false;
    int StockPriceDecimals = 1;
    QString StockPriceRule;
    TListFieldArrays Arrays;
    TSelectEndproductTypeForm* TypePicker = nullptr;
    std::unique_ptr<IProductPicker> ProductPicker;

    void FormCreate(TObject* Sender) override;
    void FormShow(TObject* Sender) override;
    void KVTreeViewExpanding(TObject* Sender, TTreeNode* Node, bool& AllowExpansion);
    void KVTreeViewChange(TObject* Sender, TTreeNode* Node);
    void button_findClick(TObject* Sender);
    void button_addClick(TObject* Sender) override;
    void button_editClick(TObject* Sender) override;
    void DBGrid1DblClick(TObject* Sender);
    void button_deleteClick(TObject* Sender) override;
    // The stored status read again before a row is deleted: a row verified meanwhile stays.
    void QueryBeforeDelete(TDataSet* DataSet);
    void QueryBeforeInsert(TDataSet* DataSet);
    void QueryBeforeEdit(TDataSet* DataSet);
    void button_checkClick(TObject* Sender) override;
    void Button_OtherClick(TObject* Sender);
    void button_printClick(TObject* Sender);
    void DBGrid1ApplyCellAttr(TObject* Sender, TField* Field, TCanvas* Canvas, TGridDrawState State);
    void Panel6Resize(TObject* Sender);

    void LoadLedgerRows();
    void BuildLedgerColumns();
    void ArrangeLedgerFields();

private:
    void BindProductTypeLookup();
    bool ListEmpty() const;
    QString Current(const char* Field) const;
    void TakeFind(bool Confirmed);
    void OpenRowEditor();
    void RebuildAfterDesign();
    TCheckDataArrayRef FChecks = std::make_shared<TCheckDataArray>();
    TInsertDataArrayRef FInserts = std::make_shared<TInsertDataArray>();
    TEditDataArrayRef FEdits = std::make_shared<TEditDataArray>();
};

// Opens the ledger's cut-off day dialog (set by the stock windows' registration).
void ShowEndproductMonthDateDialog();

#pragma once
// TStockEndproductForm: "产品采购单据管理窗口", the list of all purchase bills (stock-in and return
// bills) of the supplier region chosen in the region tree, narrowed by find and laid out from the
// purchase bill layouts. From it the entry window adds, edits and shows bills, "审核" verifies or
// un-verifies a bill, "移动" moves an open bill to another region, a bill is deleted with its lines
// and documents, the list prints, and the supplier card and the bill's documents open.

#include <memory>

#include "KVDFormUnit.h"
#include "KVFindFormUnit.h"
#include "KVNDBGridUnit.h"
#include "KVTreeViewUnit.h"
#include "PurchaseListStepsUnit.h"
#include "StdCtrlsUnit.h"
#include "StockEndproductListUnit.h"

class IProductPicker;
class TAttachmentSweep;
class TKV3DLabel;
class TSelectEmployeeForm;
class TSelectPrintTableForm;
class TSelectProviderRegionForm;
class TSpeedButton;

class TStockEndproductForm : public TKVDForm, public TPurchaseListHooks {
public:
    explicit TStockEndproductForm(TComponent* AOwner);
    ~TStockEndproductForm() override;

    TKVTreeView* KVTreeView;
    TPanel* Panel4;
    TKV3DLabel* KV3DLabel1;  // the find condition above the grid
    TKVNDBGrid* DBGrid1;
    TPanel* PanelShow;  // "正在处理数据......"
    TPanel* Panel6;
    TPanel* Panel3;  // the link bar
    TSpeedButton* SpeedButton2;  // "单据产品明细资料"
    TSpeedButton* SpeedButton4;  // "相关电子文档资料"
    TSpeedButton* SpeedButton1;  // "相关厂商资料"
    TSpeedButton* SpeedButton3;  // "采购付款资料", hidden
    TToolButton* button_close_New;  // "关闭F12"
    TUpdateSQL* UpStatus;
    TUpdateSQL* UpRegion;  // "移动" writes the region alone
    TQuery* QyProviderRegion;
    TKVQuery* QyFieldName;            // SYS_STOCK_MASTER_FIELD_TABLE
    TKVQuery* QyFieldNameDetail;      // SYS_STOCK_DETAIL_FIELD_TABLE
    TKVQuery* QyProviderFieldName;    // SYS_PROVIDER_FIELD_TABLE
    TKVQuery* QyEndProductFieldName;  // SYS_ENDPRODUCT_FIELD_TABLE
    TFindFormDialog* FindFormDialog;

    QString SelectedRegionID = QStringLiteral("G001");
    QString SelectedRegionName;
    int SelectedRegionLevel = 0;
    QString LoadedRegionID;
    QString FindCondition;
    QString OrderClause;
    bool TreeReloadSuspended = true;
    TPurchaseBillOptions Options;
    TStockBillColumns Bill;
    TFieldsDataArrayRef FieldsData = std::make_shared<TFieldsDataArray>();
    TSelectProviderRegionForm* RegionPicker = nullptr;
    TSelectEmployeeForm* EmployeePicker = nullptr;
    std::unique_ptr<IProductPicker> ProductPicker;

    void FormCreate(TObject* Sender) override;
    void FormShow(TObject* Sender) override;
    void FormKeyDown(TObject* Sender, WORD& Key, TShiftState Shift) override;
    void BuildFieldArrays();
    void ArrangeQueryFields();
    void OpenBillList();
    void KVTreeViewExpanding(TObject* Sender, TTreeNode* Node, bool& AllowExpansion);
    void KVTreeViewChange(TObject* Sender, TTreeNode* Node);
    void button_findClick(TObject* Sender);
    void FindFormDialogPopupWindow(QString& Value, QString& ID, QString& FieldName);
    void button_addClick(TObject* Sender) override;
    void button_editClick(TObject* Sender) override;
    void button_deleteClick(TObject* Sender) override;
    void DBGrid1DblClick(TObject* Sender);
    void SpeedButton2Click(TObject* Sender);
    void Button_OtherClick(TObject* Sender);
    void button_checkClick(TObject* Sender) override;
    void QueryBeforeDelete(TDataSet* DataSet);
    void button_printClick(TObject* Sender);
    void SpeedButton1Click(TObject* Sender);
    void SpeedButton4Click(TObject* Sender);
    void button_closeClick(TObject* Sender) override;
    void button_close_NewClick(TObject* Sender);
    void DBGrid1ApplyCellAttr(TObject* Sender, TField* Field, TCanvas* Canvas, TGridDrawState State);

    TSelectEmployeeForm* EnsureEmployeePicker();
    TSelectProviderRegionForm* EnsureRegionPicker();
    TStockBillLayouts Layouts() const;

protected:
    // The template chooser the print button fills and shows.
    virtual TSelectPrintTableForm* NewPrintChooser();

private:
    void OpenEntryWindow(TControl* Own);
    void ShowFindCaption(const QString& Text);
    bool ListEmpty() const;
    QString Current(const char* Field) const;

    std::unique_ptr<TAttachmentSweep> FSweep;
    bool FEntryFromDoubleClick = false;
};

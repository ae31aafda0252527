#pragma once
// TEndProductForm: "产品库存资料录入编辑窗口", the product list: the product-type tree, the products of
// the selected type laid out from the product field layout with their stock values and stock-limit
// colours, find, the record editor, delete with the product's note and attachments, the move to
// another type, the layout designer and stock-alert switches, printing, and the note, picture,
// document and stocktaking buttons.

#include <functional>

#include "AttachmentStoreUnit.h"
#include "ButtonsUnit.h"
#include "KVChildUnit.h"
#include "KVDFormUnit.h"
#include "KVFindFormUnit.h"
#include "KVNDBGridUnit.h"
#include "KVTreeViewUnit.h"
#include "ProductAttachmentFormsUnit.h"
#include "ProductListRulesUnit.h"
#include "StdCtrlsUnit.h"

class TSelectEmployeeForm;
class TSelectEndproductTypeForm;
class TEndProductForm;

// What the stocktaking records of one product are opened with.
struct TProductStocktakingRequest {
    TEndProductForm* List = nullptr;  // its type lookup query, list query and kept employee picker
    TProgramRights Rights;            // of the stocktaking program
    QString Condition;                // the product's rows: number and name as quoted literals
    QString ListStatement;            // "SELECT * FROM KV_ENDPRODUCT_CHECK_TABLE WHERE " + Condition
    QString Title;                    // number and name with their captions
};
// Opens the stocktaking window; set where that window is registered (empty: nothing opens).
extern std::function<void(const TProductStocktakingRequest&)> OpenProductStocktaking;

class TEndProductForm : public TKVDForm {
public:
    explicit TEndProductForm(TComponent* AOwner);

    TKVTreeView* KVTreeView;
    TPanel* Panel2;
    TLabel* Label1;  // the find condition above the grid
    TKVNDBGrid* DBGrid1;
    TPanel* Panel6;
    TPanel* Panel_Busy;            // "正在处理数据......"
    TSpeedButton* SpeedButton2;    // "产品说明"
    TSpeedButton* SpeedButton1;    // "产品图片资料"
    TSpeedButton* SpeedButton4;    // "产品电子文档资料"
    TSpeedButton* SpeedButton5;    // "产品盘点资料"
    TKVQuery* Query_Type;          // the type-name lookup, read once
    TKVQuery* Query_Layout;        // SYS_ENDPRODUCT_FIELD_TABLE by FIELD_ORDER
    TUpdateSQL* UpdateSQL_Layout;
    TFindFormDialog* FindFormDialog;

    QString CurrentTypeCode = ProductTypeRoot;
    QString CurrentTypeName = ProductTypeRootName;
    TTreeNode* CurrentTypeNode = nullptr;
    QString LoadedTypeCode;
    QString TypeFilter;
    QString FindCondition;
    QString FindCaption;
    QString SortClause;
    TStockValueRule AmountRule;
    int PriceDecimals = 1;
    QString PriceRule;
    bool AutoProductNumber = false;
    QString NewRowUnit;
    bool Loading = true;
    TSelectEndproductTypeForm* TypePicker = nullptr;
    TSelectEmployeeForm* EmployeePicker = nullptr;
    TListFieldArrays Arrays;
    TCheckDataArrayRef CheckData;
    TInsertDataArrayRef InsertData;
    TEditDataArrayRef EditData;

    void FormCreate(TObject* Sender) override;
    void FormShow(TObject* Sender) override;
    void OrderQueryFields();
    void RebuildFieldArrays();
    void LoadProductList();
    void KVTreeViewExpanding(TObject* Sender, TTreeNode* Node, bool& AllowExpansion);
    void KVTreeViewChange(TObject* Sender, TTreeNode* Node);
    void button_findClick(TObject* Sender);
    void FindFormDialogPopupWindow(QString& Value, QString& ID, QString& FieldName);
    void button_addClick(TObject* Sender) override;
    void button_editClick(TObject* Sender) override;
    void DBGrid1DblClick(TObject* Sender);
    void button_deleteClick(TObject* Sender) override;
    void QueryBeforeDelete(TDataSet* DataSet);
    void button_checkClick(TObject* Sender) override;
    void Button_OtherClick(TObject* Sender);
    void button_printClick(TObject* Sender);
    void SpeedButton2Click(TObject* Sender);
    void SpeedButton1Click(TObject* Sender);
    void SpeedButton4Click(TObject* Sender);
    void SpeedButton5Click(TObject* Sender);
    void QueryCalcFields(TDataSet* DataSet);
    void DBGrid1ApplyCellAttr(TObject* Sender, TField* Field, TCanvas* Canvas, TGridDrawState State);
    void QueryBeforeInsert(TDataSet* DataSet);
    void QueryAfterInsert(TDataSet* DataSet);
    void QueryBeforeEdit(TDataSet* DataSet);
    void QueryBeforePost(TDataSet* DataSet);
    void DSStateChange(TObject* Sender);
    void Panel6Resize(TObject* Sender);

    // The kept pickers, created on first use.
    TSelectEndproductTypeForm* EnsureTypePicker();
    TSelectEmployeeForm* EnsureEmployeePicker();
    // The editor of the list's products; AddOnShow as its add button sets it.
    void OpenProductEditor(bool AddOnShow);

private:
    bool ListEmpty() const;
    QString Current(const char* Field) const;
    void SeedLayout();
    void WarnWithoutStockField();
    void ShowFindCaption();
    void ApplyFirstFind();
    void DesignLayout();
    void RunAttachmentList(TAttachmentKind Kind, TSpeedButton* Button);
    TAttachmentSweep FSweep{EndproductAttachmentOwner()};
};

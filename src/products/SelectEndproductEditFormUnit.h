#pragma once
// TSelectEndproductEditForm: "产品选择编辑窗口", the product picker of the bill and ledger windows:
// the product-type tree, the find label, an editor panel laid out from the product field layout,
// the product grid, and add, edit, delete and save on the spot. One instance serves many showings;
// every showing reloads the list with the condition its caller set, within the selected type.

#include <QPointer>
#include <memory>

#include "AttachmentStoreUnit.h"
#include "KVAppPopFormUnit.h"
#include "KVFindFormUnit.h"
#include "KVFunUnit.h"
#include "KVNDBGridUnit.h"
#include "KVTreeViewUnit.h"
#include "ListFieldArraysUnit.h"
#include "PickServiceUnit.h"
#include "ProductAttachmentFormsUnit.h"
#include "ProductListRulesUnit.h"
#include "StdCtrlsUnit.h"

class TProductFieldEditors;
struct TPlacementParams;

// The editor panel's placement: slots at Lefts 59, 244, 429, 614 and Tops 4 to 124, editors 130
// wide (widened to 315, 500, 685), the note on its own line below, moved up into the first empty row.
const TPlacementParams& SelectEndproductPanelPlacement();
// 25 + the greatest Top of the visible labels 3 to 25 (of LabelTops by label number); 25 when
// none is visible.
int SelectEndproductPanelHeight(const std::vector<std::pair<int, int>>& VisibleLabelTops);

class TSelectEndproductEditForm : public TKVAppPopForm {
public:
    explicit TSelectEndproductEditForm(TComponent* AOwner);
    ~TSelectEndproductEditForm() override;

    TKVTreeView* KVTreeView;
    TPanel* Panel4;      // the find label's bar
    TLabel* KV3DLabel1;  // the find label
    TKVNDBGrid* Grid;
    TKVQuery* QyFieldName;
    TUpdateSQL* UpdateSQL_FieldName;
    TKVQuery* QyEndProductType;
    TFindFormDialog* FindFormDialog;
    std::unique_ptr<TProductFieldEditors> Editors;

    // The caller's condition on BOM_ENDPRODUCT_TABLE with its parameters; a find replaces both.
    QString FindCondition;
    TSqlParams FindParams;
    QString CurrentTypeCode = ProductTypeRoot;
    QString CurrentTypeName = ProductTypeRootName;
    bool AutoProductNumber = false;
    QString NewRowUnit;
    bool Loading = true;
    TListFieldArrays Arrays;
    TStockValueRule StockRule;
    TCheckDataArrayRef CheckData;
    TInsertDataArrayRef InsertData;
    TEditDataArrayRef EditData;

    void FormCreate(TObject* Sender) override;
    void FormShow(TObject* Sender) override;
    void OrderQueryFields();
    void RebuildFieldArrays();
    void ApplyFieldLayout();
    void LoadProductList();
    // The label's text, centred over its bar.
    void SetFindLabel(const QString& Text);
    void KVTreeViewExpanding(TObject* Sender, TTreeNode* Node, bool& AllowExpansion);
    void KVTreeViewChange(TObject* Sender, TTreeNode* Node);
    void button_findClick(TObject* Sender);
    void FindFormDialogPopupWindow(QString& Value, QString& ID, QString& FieldName);
    void button_addClick(TObject* Sender) override;
    void button_editClick(TObject* Sender) override;
    void button_saveClick(TObject* Sender) override;
    void button_deleteClick(TObject* Sender) override;
    void button_OkClick(TObject* Sender) override;
    void DBGridDblClick(TObject* Sender) override;
    void DBGridApplyCellAttr(TObject* Sender, TField* Field, TCanvas* Canvas, TGridDrawState State);
    void QueryBeforeInsert(TDataSet* DataSet);
    void QueryAfterInsert(TDataSet* DataSet);
    void QueryBeforePost(TDataSet* DataSet);
    void QueryBeforeDelete(TDataSet* DataSet);
    void QueryCalcFields(TDataSet* DataSet);
    void DSDataChange(TDataSource* Sender, TField* Field);

protected:
    // Every showing: the first runs the show handler, each one reloads the list.
    void DoShow() override;

private:
    bool ListEmpty() const;
    TAttachmentSweep FSweep{EndproductAttachmentOwner()};
};

// The picker as the other folders ask for it.
class TProductPicker : public IProductPicker {
public:
    explicit TProductPicker(TComponent* Owner);
    ~TProductPicker() override;
    void SetFindCondition(const QString& Condition, const TSqlParams& Params) override;
    void SetFindLabel(const QString& Text) override;
    void SelectRootNode() override;
    bool Execute(TPickedProduct& Product) override;
    TSelectEndproductEditForm* Form() const { return FForm; }

private:
    QPointer<TSelectEndproductEditForm> FForm;
};

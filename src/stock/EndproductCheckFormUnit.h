#pragma once
// TEndproductCheckForm: "产品库存盘点资料管理窗口", the stocktaking records of the product types below
// the selected tree node, found and sorted; unverified records are deleted here, the list printed,
// and the product card of the current record shown.

#include "KVDFormUnit.h"
#include "KVFindFormUnit.h"
#include "KVNDBGridUnit.h"
#include "KVTreeViewUnit.h"
#include "StdCtrlsUnit.h"

class TSelectEmployeeForm;

class TEndproductCheckForm : public TKVDForm {
public:
    explicit TEndproductCheckForm(TComponent* AOwner);

    TKVTreeView* KVTreeView;
    TPanel* Panel2;
    TLabel* KV3DLabel1;
    TKVNDBGrid* DBGrid1;
    TPanel* Panel6;
    TPanel* Panel7;
    TSpeedButton* SpeedButton5;  // "产品库存资料"
    TKVQuery* QyEndProductType;
    TKVQuery* QyEndProductFieldName;
    TUpdateSQL* UpdateEndProductFieldName;
    TFindFormDialog* FindFormDialog;

    QString SelectedTypeCode = QStringLiteral("G001");
    QString LoadedTypeCode;
    QString FindCondition;
    QString OrderClause;
    bool TreeLoadSuppressed = true;
    TFieldsDataArrayRef Columns = std::make_shared<TFieldsDataArray>();
    TPrintFieldsArray PrintFields;
    QStringList SortCaptions;
    QStringList SortFieldNames;
    TSelectEmployeeForm* EmployeePicker = nullptr;

    void FormCreate(TObject* Sender) override;
    void FormShow(TObject* Sender) override;
    void KVTreeViewExpanding(TObject* Sender, TTreeNode* Node, bool& AllowExpansion);
    void KVTreeViewChange(TObject* Sender, TTreeNode* Node);
    void button_findClick(TObject* Sender);
    void FindFormDialogPopupWindow(QString& Value, QString& ID, QString& FieldName);
    void button_printClick(TObject* Sender);
    void SpeedButton5Click(TObject* Sender);
    void QueryCalcFields(TDataSet* DataSet);
    void DBGrid1ApplyCellAttr(TObject* Sender, TField* Field, TCanvas* Canvas, TGridDrawState State);
    void Panel6Resize(TObject* Sender);
    void LoadCheckRows();

private:
    void TakeFind(bool Confirmed);
};

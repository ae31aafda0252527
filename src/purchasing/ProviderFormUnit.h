#pragma once
// TProviderForm: "厂商资料录入编辑窗口", the provider list: the provider region tree, the providers of
// the selected region laid out from the provider field layout, find, add and edit through the
// provider editor, delete with the provider's attachments, verification, the move to another region
// and the layout designer.

#include <memory>

#include "AttachmentStoreUnit.h"
#include "KVDFormUnit.h"
#include "KVFindFormUnit.h"
#include "KVNDBGridUnit.h"
#include "KVTreeViewUnit.h"
#include "ListFieldArraysUnit.h"
#include "PickServiceUnit.h"
#include "ProviderListRulesUnit.h"
#include "StdCtrlsUnit.h"

class TEditProviderForm;
class TSelectEmployeeForm;
class TSelectEndproductTypeForm;
class TSelectProviderRegionForm;

class TProviderForm : public TKVDForm {
public:
    explicit TProviderForm(TComponent* AOwner);
    ~TProviderForm() override;

    TKVTreeView* KVTreeView;
    TPanel* Panel2;
    TLabel* KV3DLabel1;  // the find conditions above the grid
    TPanel* PanelShow;   // "正在处理数据......" behind the grid
    TKVNDBGrid* DBGrid1;
    TKVQuery* QyProviderRegion;  // every region: the lookup of PROVIDER_REGION_NAME
    TUpdateSQL* UpdateSQL_Region;
    TKVQuery* QyFieldName;  // SYS_PROVIDER_FIELD_TABLE by FIELD_ORDER
    TUpdateSQL* UpdateSQL_FieldName;
    TKVQuery* QyEndProductFieldName;  // never opened here: handed to the linked windows
    TUpdateSQL* UpStatus;  // STATUS, VERIFY_NAME, VERIFY_DATE only
    TUpdateSQL* UpMoney;   // the four totals only
    TFindFormDialog* FindFormDialog;

    TTreeNode* SelectedNode = nullptr;
    QString SelectedRegionID = QStringLiteral("G001");
    QString LoadedRegionID;
    QString FindCondition;
    QString FindConditionText;
    QString SortOrder;
    bool AutoProviderNumber = false;
    bool Opening = true;
    TSelectProviderRegionForm* RegionPicker = nullptr;
    TSelectEmployeeForm* EmployeePicker = nullptr;
    TSelectEndproductTypeForm* ProductTypePicker = nullptr;
    std::unique_ptr<IProductPicker> ProductPicker;
    TListFieldArrays ProviderFields;  // with ProviderPrintFields as its Print
    TCheckDataArrayRef CheckData;
    TInsertDataArrayRef InsertData;
    TEditDataArrayRef EditData;
    TProgramRights RegionRights;

    void FormCreate(TObject* Sender) override;
    void FormShow(TObject* Sender) override;
    void OrderProviderFields();
    void RebuildProviderColumns();
    void OpenProviders();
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
    void button_cancelClick(TObject* Sender) override;
    void button_saveClick(TObject* Sender) override;
    void QueryBeforePost(TDataSet* DataSet);
    void DBGrid1ApplyCellAttr(TObject* Sender, TField* Field, TCanvas* Canvas, TGridDrawState State);

    TSelectProviderRegionForm* EnsureRegionPicker();
    TSelectEmployeeForm* EnsureEmployeePicker();
    IProductPicker* EnsureProductPicker();
    // The editor with this window's inputs, not yet shown; its caller frees it.
    TEditProviderForm* MakeProviderEditor(bool Add);

private:
    TProviderTreeState TreeState() const;
    bool ListEmpty() const;
    QString Current(const char* Field) const;
    void OpenProviderEditor(TProviderEditorButton Button);
    void ReloadProviders();
    TAttachmentSweep FSweep{ProviderAttachmentOwner()};
};

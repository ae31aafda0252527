#pragma once
// TClientForm: "客户资料录入编辑窗口", the client list: the region tree, the clients of the selected
// region laid out from the client field layout, find, delete with the client's attachments,
// verification, the move to another region, the layout designer, printing and the region menu.

#include "AttachmentStoreUnit.h"
#include "ButtonsUnit.h"
#include "ClientBatchUnit.h"
#include "ClientListRulesUnit.h"
#include "ClientRegionMenuUnit.h"
#include "ClientRegionRulesUnit.h"
#include "KVDFormUnit.h"
#include "KVFindFormUnit.h"
#include "KVNDBGridUnit.h"
#include "KVTreeViewUnit.h"
#include "MenusUnit.h"
#include "StdCtrlsUnit.h"

class TEditClientForm;
class TSelectClientRegionForm;
class TSelectEmployeeForm;

class TClientForm : public TKVDForm {
public:
    explicit TClientForm(TComponent* AOwner);

    TKVTreeView* KVTreeView;
    TPanel* Panel2;
    TLabel* Label1;  // the find conditions above the grid
    TKVNDBGrid* DBGrid1;
    TPanel* Panel6;
    TSpeedButton* SpeedButton5;  // "电子文档资料"
    TSpeedButton* SpeedButton7;  // "相关图片资料"
    TPopupMenu* PopupMenu1;
    TMenuItem* MenuItem1;   // "增加客户区域"
    TMenuItem* MenuItem20;  // "修改客户区域"
    TMenuItem* MenuItem3;   // "删除客户区域"
    TKVQuery* Query_Region;  // every region: the lookup of CLIENT_REGION_NAME and the menu's query
    TUpdateSQL* UpdateSQL_Region;
    TKVQuery* Query_Layout;  // SYS_CLIENT_FIELD_TABLE by FIELD_ORDER
    TUpdateSQL* UpdateSQL_Layout;
    TUpdateSQL* UpdateSQL_Status;  // STATUS, VERIFY_NAME, VERIFY_DATE only
    TFindFormDialog* FindFormDialog;
    TKVThread* KVThread;  // the progress window of the batch work

    QString CurrentRegionCode = QStringLiteral("G001");
    QString CurrentRegionName;
    TTreeNode* CurrentRegionNode = nullptr;
    QString LoadedRegionCode;
    QString SelectHead = ClientSelectHead;
    QString FindCondition;
    QString FindCaption;
    QString SortClause;
    bool AutoClientNumber = false;
    bool Loading = true;
    bool BatchDeleting = false;
    TSelectClientRegionForm* RegionPicker = nullptr;
    TSelectEmployeeForm* EmployeePicker = nullptr;
    TListFieldArrays Arrays;
    TCheckDataArrayRef CheckData;
    TInsertDataArrayRef InsertData;
    TEditDataArrayRef EditData;
    TRegionArrays RegionArrays;
    TProgramRights RegionRights;

    void FormCreate(TObject* Sender) override;
    void FormShow(TObject* Sender) override;
    void OrderClientQueryFields();
    void RebuildClientFieldArrays();
    void LoadClientList();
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
    void BatchVerify();
    void BatchMove();
    void BatchDelete();
    void BatchImport();
    void Button_OtherClick(TObject* Sender);
    void button_printClick(TObject* Sender);
    void SpeedButton5Click(TObject* Sender);
    void SpeedButton7Click(TObject* Sender);
    void MenuItem1Click(TObject* Sender);
    void MenuItem20Click(TObject* Sender);
    void MenuItem3Click(TObject* Sender);
    void QueryBeforePost(TDataSet* DataSet);
    void DBGrid1ApplyCellAttr(TObject* Sender, TField* Field, TCanvas* Canvas, TGridDrawState State);
    void DSStateChange(TObject* Sender);
    void Panel6Resize(TObject* Sender);

    // The region picker, created on first use and kept.
    TSelectClientRegionForm* EnsureRegionPicker();
    TSelectEmployeeForm* EnsureEmployeePicker();
    // The client editor on the current client (a new one for the add button), or the advice why not.
    void OpenClientEditor(TClientEditorButton Button);
    // The editor with this window's inputs, not yet shown; its caller frees it.
    TEditClientForm* MakeClientEditor(bool Add);

private:
    TClientTreeState TreeState() const;
    bool ListEmpty() const;
    QString Current(const char* Field) const;
    void OpenAttachments(TAttachmentKind Kind, TSpeedButton* Button);
    TRegionMenuContext MenuContext();
    void SeedLayout();
    // Runs a batch; after an error, and with Reload after any end, the list is read again.
    TClientBatchOutcome RunListBatch(const std::function<TClientBatchOutcome()>& Run, bool Reload);
    void ReloadClientList();
    TAttachmentSweep FSweep{ClientAttachmentOwner()};
};

// The colour of unverified clients ($DCFFD0).
constexpr TColor UnverifiedClientColor = 0xDCFFD0;

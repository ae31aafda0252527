#pragma once
// TStockPayMoneyForm: "产品采购付款单据管理窗口", the payments to providers of the region chosen in
// the region tree, laid out from the payment field layout: find, the payment editor, verification,
// the move to another region, delete with the payment's documents, printing, the provider card, the
// documents and (administrators) the layout designer.

#include <functional>

#include "AttachmentStoreUnit.h"
#include "ButtonsUnit.h"
#include "EditStockMoneyFileFormUnit.h"
#include "KVDFormUnit.h"
#include "KVFindFormUnit.h"
#include "KVNDBGridUnit.h"
#include "KVTreeViewUnit.h"
#include "ListFieldArraysUnit.h"
#include "PaymentListRulesUnit.h"
#include "StdCtrlsUnit.h"

class TEditStockPayMoneyForm;
class TSelectDeptForm;
class TSelectEmployeeForm;
class TSelectProviderRegionForm;

class TStockPayMoneyForm : public TKVDForm {
public:
    explicit TStockPayMoneyForm(TComponent* AOwner);

    TKVTreeView* KVTreeView;
    TPanel* Panel2;
    TLabel* KV3DLabel1;  // "查找条件：" and the condition
    TPanel* PanelShow;   // "正在处理数据......"
    TKVNDBGrid* DBGrid1;
    TPanel* Panel6;
    TPanel* Panel3;
    TSpeedButton* SpeedButton1;  // "相关厂商资料"
    TSpeedButton* SpeedButton4;  // "相关电子文档资料"
    TToolButton* button_closeNew;
    TUpdateSQL* UpStatus;
    TKVQuery* QyFieldName;
    TUpdateSQL* UPFieldName;
    TKVQuery* QyProviderFieldName;
    TUpdateSQL* UpProviderFieldName;
    TKVQuery* QyProviderRegion;
    TFindFormDialog* FindFormDialog;

    QString FindCondition;
    QString FindCaption;
    QString SortClause;
    QString RegionCode = QStringLiteral("G001");
    QString RegionName;
    int RegionLevel = 0;
    QString LoadedRegionCode;
    bool Loading = true;
    bool AutoPayNumber = false;
    TListFieldArrays Arrays;
    TPaymentArrays QueryArrays;
    TSelectProviderRegionForm* RegionPicker = nullptr;
    TSelectEmployeeForm* EmployeePicker = nullptr;
    TSelectDeptForm* DeptPicker = nullptr;
    // The read-only provider card of a provider record id, shown modally on the provider layout.
    std::function<void(const QString& ProviderRecordID, TKVQuery* ProviderLayout)> ShowProviderCard;

    void FormCreate(TObject* Sender) override;
    void FormShow(TObject* Sender) override;
    void ArrangeQueryFields();
    void RebuildFieldArrays();
    void LoadPayments();
    void KVTreeViewExpanding(TObject* Sender, TTreeNode* Node, bool& AllowExpansion);
    void KVTreeViewChange(TObject* Sender, TTreeNode* Node);
    void button_findClick(TObject* Sender);
    void FindFormDialogPopupWindow(QString& Value, QString& ID, QString& FieldName);
    void button_addClick(TObject* Sender) override;
    void button_editClick(TObject* Sender) override;
    void DBGrid1DblClick(TObject* Sender);
    void button_deleteClick(TObject* Sender) override;
    void button_checkClick(TObject* Sender) override;
    void Button_OtherClick(TObject* Sender);
    void button_printClick(TObject* Sender);
    void button_closeClick(TObject* Sender) override;
    void button_closeNewClick(TObject* Sender);
    void FormKeyDown(TObject* Sender, WORD& Key, TShiftState Shift) override;
    void SpeedButton1Click(TObject* Sender);
    void SpeedButton4Click(TObject* Sender);
    void DBGrid1ApplyCellAttr(TObject* Sender, TField* Field, TCanvas* Canvas, TGridDrawState State);
    void Panel6Resize(TObject* Sender);

    TSelectProviderRegionForm* EnsureRegionPicker();
    TSelectEmployeeForm* EnsureEmployeePicker();
    TSelectDeptForm* EnsureDeptPicker();
    // The editor with this window's inputs, not yet shown; its caller frees it.
    TEditStockPayMoneyForm* MakePaymentEditor(bool Add);

private:
    bool ListEmpty() const;
    QString Current(const char* Field) const;
    // Shows the find dialog; False when it was cancelled.
    bool RunFind();
    void OpenPaymentEditor(bool Add);
    TAttachmentSweep FSweep{StockMoneyAttachmentOwner()};
};

// The colour of unverified payments ($FFD2FF).
constexpr TColor UnverifiedPaymentColor = 0xFFD2FF;

#pragma once
// TSelectProviderStockMneyEditForm: "产品采购付款资料录入编辑窗口", the payments of one provider listed
// and entered in place: a panel of editors laid out from the payment field layout over the grid,
// add, edit, delete with the payment's documents, save, find, verification, printing, the
// documents and (administrators) the layout designer.

#include <array>

#include "AttachmentStoreUnit.h"
#include "EditStockMoneyFileFormUnit.h"
#include "FieldPlacementUnit.h"
#include "KVAppPopFormUnit.h"
#include "KVFindFormUnit.h"
#include "KVNDBGridUnit.h"
#include "KVPanelUnit.h"
#include "ListFieldArraysUnit.h"
#include "PaymentListRulesUnit.h"
#include "StdCtrlsUnit.h"

class TSelectEmployeeForm;

// The colour of the unverified payments' rows ($DCFFD0).
constexpr TColor ProviderPaymentUnverifiedColor = 0xDCFFD0;

class TSelectProviderStockMneyEditForm : public TKVAppPopForm {
public:
    explicit TSelectProviderStockMneyEditForm(TComponent* AOwner);

    TPanel* Panel4;  // the provider strip
    TKVPanel* KVPanel1;
    TLabel* Label800;   // ProviderIDCaption
    TLabel* Label100;   // the provider's PROVIDER_ID
    TLabel* Label900;   // ProviderNameCaption
    TLabel* Label1100;  // the provider's PROVIDER_NAME
    std::array<TLabel*, 21> Labels{};  // Label1 ... Label21 of the editor panel Panel3
    TPanel* PanelShow;  // "正在处理数据......" behind the grid
    TKVNDBGrid* Grid;   // DBGrid
    TBitBtn* button_File;
    TBitBtn* Button_Set;
    TUpdateSQL* UpStatus;
    TKVQuery* QyFieldName;
    TUpdateSQL* UPFieldName;
    TKVQuery* QyFieldNameMaster;
    TUpdateSQL* UPFieldNameMaster;
    TKVQuery* QyFieldNameDetail;
    TUpdateSQL* UPFieldNameDetail;
    TFindFormDialog* FindFormDialog;

    // ---- inputs, the caller's objects
    TDataSet* ProviderDataSet = nullptr;    // its current row is the provider
    TKVQuery* ProviderLayoutQuery = nullptr;  // SYS_PROVIDER_FIELD_TABLE; opened here when closed
    TSelectEmployeeForm* EmployeePicker = nullptr;
    TDataSet* RegionQuery = nullptr;  // the lookup of PROVIDER_REGION_NAME

    QString FindCondition;
    bool AutoPayNumber = false;
    TListFieldArrays Arrays;
    TPaymentArrays QueryArrays;

    void FormCreate(TObject* Sender) override;
    void FormShow(TObject* Sender) override;
    void LoadPayments();
    void ArrangeQueryFields();
    void RebuildFieldArrays();
    void ApplyFieldLayout();
    void ResetFieldLayout();
    bool PickPaymentEmployee();
    void button_deleteClick(TObject* Sender) override;
    void button_OkClick(TObject* Sender) override;
    void button_findClick(TObject* Sender);
    void FindFormDialogPopupWindow(QString& Value, QString& ID, QString& FieldName);
    void Button_PrintClick(TObject* Sender);
    void button_FileClick(TObject* Sender);
    void Button_SetClick(TObject* Sender);
    void DBGridApplyCellAttr(TObject* Sender, TField* Field, TCanvas* Canvas, TGridDrawState State);
    void QueryAfterInsert(TDataSet* DataSet);

    const TFieldPlacement& Placement() const { return FPlacement; }

private:
    bool Editing() const;
    bool ListEmpty() const;
    QString ProviderText(const char* Field) const;
    TFieldPlacement FPlacement;
    bool FReLayout = false;
    TAttachmentSweep FSweep{StockMoneyAttachmentOwner()};
};

#pragma once
// TEditProviderMoneyMonthForm: "产品采购帐款台帐录入编辑窗口", the row editor of the payables ledger.
// It owns no rows: every step acts on the ledger window's query, whose checks, defaults, stamps and
// status lock apply; the closing balance follows the three other amounts while the row is edited.

#include "LedgerRowEditFormUnit.h"

class TKVDBComboEdit;
class TKVDBEdit;
class TSelectEmployeeForm;
class TSelectMonthForm;
class TSelectProviderRegionForm;

class TEditProviderMoneyMonthForm : public TLedgerRowEditForm {
public:
    explicit TEditProviderMoneyMonthForm(TComponent* AOwner);

    TLabel* Label1;    // "台帐年月"
    TLabel* Label2;    // "起始日期"
    TLabel* Label3;    // "终止日期"
    TLabel* Label4;    // "前月结转"
    TLabel* Label5;    // "本月采购"
    TLabel* Label6;    // "本月付款"
    TLabel* Label7;    // "本月结存"
    TLabel* Label8;    // "备注"
    TLabel* Label9;    // the red hint
    TKVDBComboEdit* KVDBComboEdit8;  // MONEY_MONTH
    TKVDBComboEdit* KVDBComboEdit1;  // MONEY_START_DATE
    TKVDBComboEdit* KVDBComboEdit2;  // MONEY_END_DATE
    TKVDBEdit* KVDBEdit3;            // STOCK_PRIOR_MONEY
    TKVDBEdit* KVDBEdit10;           // STOCK_INTO_MONEY
    TKVDBEdit* KVDBEdit1;            // STOCK_OUT_MONEY
    TKVDBEdit* KVDBEdit2;            // STOCK_TODAY_MONEY
    TKVDBEdit* KVDBEdit15;           // NOTE
    TButton* Button_Provider;        // "厂商选择" / "厂商详细资料"

    // ---- inputs
    TSelectMonthForm* MonthPicker = nullptr;
    TSelectProviderRegionForm* RegionPicker = nullptr;
    TSelectEmployeeForm* EmployeePicker = nullptr;
    TKVQuery* ProviderLayoutQuery = nullptr;
    TKVQuery* ProviderRegionQuery = nullptr;
    bool AddOnShow = false;

    void FormCreate(TObject* Sender) override;
    void FormShow(TObject* Sender) override;
    void Button_addClick(TObject* Sender) override;
    void button_deleteClick(TObject* Sender) override;
    void button_saveClick(TObject* Sender) override;
    void Button_ProviderClick(TObject* Sender);
    void DSStateChange(TObject* Sender);
    void KVDBComboEdit8ButtonClick(TObject* Sender);
    void AmountChange(TObject* Sender);

    // The supplier of the row.
    void ShowProviderTitle();
    void ShowRowTitle() override { ShowProviderTitle(); }

private:
    QString FShownRegionID, FShownProviderID, FShownProviderName, FRegionPath;
};

#pragma once
// TEditEndProductMonthForm: "产品进出平衡台帐录入编辑窗口", the row editor of the stock ledger. It owns
// no rows: every step acts on the ledger list's query, whose checks, defaults and stamps apply; its
// editors are laid out from the ledger layout, and the closing quantity follows the three others.

#include <functional>

#include "EndproductMonthRulesUnit.h"
#include "LedgerRowEditFormUnit.h"

class IProductPicker;
class TKVDBComboEdit;
class TKVDBEdit;
class TSelectEndproductTypeForm;

class TEditEndProductMonthForm : public TLedgerRowEditForm {
public:
    explicit TEditEndProductMonthForm(TComponent* AOwner);

    TLabel* Labels[26] = {};  // Label1 .. Label25
    TButton* Button_Type;
    TKVDBComboEdit* KVDBComboEdit_ENDPRODUCT_MONTH;
    TKVDBComboEdit* KVDBComboEdit_ENDPRODUCT_ID;
    TKVDBComboEdit* KVDBComboEdit_ENDPRODUCT_NAME;
    TKVDBComboEdit* KVDBComboEdit_ENDPRODUCT_UNIT;
    TKVDBComboEdit* KVDBComboEdit_BILL_START_DATE;
    TKVDBComboEdit* KVDBComboEdit_BILL_END_DATE;
    TKVDBEdit* KVDBEdit_PRIOR_NUMBER;
    TKVDBEdit* KVDBEdit_STOCK_INTO_NUMBER;
    TKVDBEdit* KVDBEdit_SELL_OUT_NUMBER;
    TKVDBEdit* KVDBEdit_TODAY_NUMBER;
    TKVDBEdit* KVDBEdit_NOTE;

    // ---- inputs
    TKVQuery* LayoutQuery = nullptr;
    TSelectEndproductTypeForm* TypePicker = nullptr;
    IProductPicker* ProductPicker = nullptr;
    TCheckDataArrayRef ListChecks;  // the list's checks: their editors are this window's
    std::function<void()> BeforeDeleteCheck;  // the list's check before a row is deleted (aborts)

    QString LastTypeID;
    const TFieldPlacement& Placement() const { return FPlacement; }

    void FormShow(TObject* Sender) override;
    void Button_addClick(TObject* Sender) override;
    void button_editClick(TObject* Sender) override;
    void button_deleteClick(TObject* Sender) override;
    void button_saveClick(TObject* Sender) override;
    void Button_TypeClick(TObject* Sender);
    void DSStateChange(TObject* Sender);
    void KVDBComboEdit_ENDPRODUCT_MONTHButtonClick(TObject* Sender);
    void QuantityChange(TObject* Sender);

    void ApplyFieldLayout();
    // The pickers; Force is true from the button, false from Enter. True when Enter is consumed.
    bool PickUnit(bool Force);
    bool PickProductByID(bool Force);
    bool PickProductByName(bool Force);
    bool PickMonthTextField(int N);
    // The type path of the row.
    void ShowTypePath();
    void ShowRowTitle() override { ShowTypePath(); }

private:
    bool Placed(const QString& Editor) const;
    // The editor's text when the layout placed it, else the row's value.
    QString Input(const QString& Editor, const QString& FieldName) const;
    bool PickProduct(bool ByName, bool Force);
    TFieldPlacement FPlacement;
};

#pragma once
// TEditProviderForm: "厂商资料录入编辑窗口", the single-provider popup on its caller's provider query.
// Its field panel is laid out from the provider field layout; besides the laid-out fields it shows
// the four running totals read-only, offers the region picker, the value lists of the spare text
// fields, the date picker, the employee picker, verification and the change records.

#include <array>

#include "AttachmentStoreUnit.h"
#include "FieldsDataUnit.h"
#include "KVEditUnit.h"
#include "RegionRecordEditFormUnit.h"

class TDataSet;

// Label24 shows the provider's full region path; Panel3 is the status strip.
class TEditProviderForm : public TRegionRecordEditForm {
public:
    explicit TEditProviderForm(TComponent* AOwner);

    TKVDBEdit* KVDBEdit_PROVIDER_ID;
    TKVDBEdit* KVDBEdit_PROVIDER_NAME;
    TKVDBEdit* KVDBEdit_PROVIDER_ADD;
    TKVDBEdit* KVDBEdit_TEXT_NOTE;
    TKVDBComboEdit* KVDBComboEdit_PROVIDER_EMPLOYEE_NAME;
    std::array<TKVDBEdit*, 4> TotalEdits{};  // KVDBEdit_PROVIDER_STOCK_NUMBER ... _OWE_MONEY
    TBitBtn* button_Change;                   // "数据更改"

    // ---- inputs
    TDataSet* LayoutQuery = nullptr;
    QString RegionCode;
    TCheckDataArrayRef CheckData;
    bool AddOnShow = false;
    bool EditOnShow = false;
    TUpdateSQL* TotalsUpdateSQL = nullptr;
    // The caller's owner sweep that its before-delete step runs (see TEditClientForm).
    TAttachmentSweep* Sweep = nullptr;

    void FormShow(TObject* Sender) override;
    void Button_addClick(TObject* Sender) override;
    void button_editClick(TObject* Sender) override;
    void button_saveClick(TObject* Sender) override;
    void button_cancelClick(TObject* Sender) override;
    void button_deleteClick(TObject* Sender) override;
    void button_OkClick(TObject* Sender) override;
    void button_ChangeClick(TObject* Sender);
    void ProviderStateChange(TObject* Sender);

    void ApplyFieldLayout();
    bool ChooseRegion();
    // True when a value was chosen and written (N 1 to 6).
    bool ChooseTextFieldValue(int N);
    bool ChooseEmployee();
    // True when a date was picked and written (N 1 to 3).
    bool ChooseDate(int N);
    void ShowStatus();

    TKVDBEdit* PlainEditor(const QString& FieldName) const;
    TKVDBComboEdit* ChoiceEditor(const QString& FieldName) const;

private:
    void BuildFieldPanel();
    void BuildTotalsRow();
    void PlaceButtons();
    void BindPickers();
};

// The status strip's colour: red while "未审核", the button face otherwise.
TColor ProviderStatusColor(const QString& Status);

#pragma once
// TEditProviderForm: "厂商资料录入编辑窗口", the single-provider popup on its caller's provider query.
// Its field panel is laid out from the provider field layout; besides the laid-out fields it shows
// the four running totals read-only, offers the region picker, the value lists of the spare text
// fields, the date picker, the employee picker, verification and the change records.

#include <array>
#include <vector>

#include "ArchiveEditFormUnit.h"

// Label24 shows the provider's full region path; Panel3 is the status strip.
class TEditProviderForm : public TArchiveEditForm {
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
    TUpdateSQL* TotalsUpdateSQL = nullptr;

    void FormShow(TObject* Sender) override;
    void button_editClick(TObject* Sender) override;
    void button_ChangeClick(TObject* Sender);
    void ProviderStateChange(TObject* Sender);

private:
    void BuildTotalsRow();
    void PlaceButtons();
};

// The four totals, read-only in blue with their captions, at Top of Panel (Label25 ... Label28).
std::array<TKVDBEdit*, 4> AddProviderTotalsRow(TComponent* Owner, TPanel* Panel, TKVDataSource* Source, int Top);
// The layout used when the layout table gives no rows: number, name, note.
const std::vector<TPlacedRow>& ProviderBuiltInRows();

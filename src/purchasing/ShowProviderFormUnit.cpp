/*
 * Turns the provider editor into a display card with its own query for a single record. The
 * constructor creates QyMaster, makes it the EditDataSet and hides the editing and paging buttons.
 * FormShow then reads the record, applies the layout and locks the editors, so ProviderRecordID
 * and LayoutQuery must be set before the card is shown, as ShowProviderCard does.
 */
#include "ShowProviderFormUnit.h"

#include <memory>

#include "CodeTreeFunUnit.h"
#include "KVEditUnit.h"
#include "KVFunUnit.h"
#include "ModalDialogUnit.h"
#include "SharedState.h"

TShowProviderForm::TShowProviderForm(TComponent* AOwner) : TEditProviderForm(AOwner) {
    SetName(QStringLiteral("ShowProviderForm"));
    SetCaption(QStringLiteral("厂商资料显示窗口"));
    SetClientSize(807, 318);
    Panel1->SetHeight(214);
    FShowCodeWhenUnnamed = false;
    FNoTextWhenEmpty = true;
    QyMaster = Add<TKVQuery>(this, "QyMaster");
    QyMaster->SetDatabaseName(MainDatabaseName);
    QyMaster->SetTableName(QStringLiteral("KV_PROVIDER_TABLE"));
    EditDataSet = QyMaster;
    // TotalEdits 0 to 3 pair with Label25 to Label28; a label that is not found is skipped.
    for (int i = 0; i < 4; ++i) {
        TotalEdits[static_cast<size_t>(i)]->SetTop(162);
        if (auto* label = dynamic_cast<TLabel*>(FindComponent(QStringLiteral("Label%1").arg(25 + i))))
            label->SetTop(166);
    }
    for (TBitBtn* b : {Button_add, button_edit, button_delete, button_save, button_cancel, Button_Print, button_Ok,
                       button1_first, button1_prior, button1_next, button1_last, button_Change})
        b->SetVisible(false);
    button_close->SetBounds(366, 37, 76, 27);
}

void TShowProviderForm::FormShow(TObject* Sender) {
    // Calls the handler of TKVBasePopEditShowForm directly, so the one of TEditProviderForm is
    // bypassed and the steps below take its place.
    TKVBasePopEditShowForm::FormShow(Sender);
    SetTop(50);
    QyMaster->SQL().SetText(QStringLiteral("SELECT * FROM KV_PROVIDER_TABLE  WHERE PROVIDER_RECORD_ID = :ID"));
    QyMaster->ParamByName(QStringLiteral("ID"))->SetAsString(ProviderRecordID);
    QyMaster->OpenQuery();
    ApplyFieldLayout();
    ShowRegionLine(RegionText());
    DS->SetDataSet(QyMaster);
    // Runs over the components after the layout is applied, so the lock has the last word on
    // read-only state.
    for (int i = 0; i < ComponentCount(); ++i) {
        TComponent* c = Components(i);
        if (auto* combo = dynamic_cast<TKVDBComboEdit*>(c)) {
            combo->SetButtonEnabled(false);
            combo->SetReadOnly(true);
        } else if (auto* plain = dynamic_cast<TKVDBEdit*>(c)) {
            plain->SetReadOnly(true);
        }
    }
    ShowStatus();
}

// Only F12 closes; the record keys of the base do nothing here.
void TShowProviderForm::FormKeyDown(TObject*, WORD& Key, TShiftState) {
    if (Key == VK::F12)
        button_close->Click();
}

void ShowProviderCard(const QString& RecordID, TKVQuery* Layout) {
    // The card has no owner; the unique_ptr frees it once ShowModal returns or throws. Layout
    // stays the caller's.
    std::unique_ptr<TShowProviderForm> card(new TShowProviderForm(nullptr));
    card->ProviderRecordID = RecordID;
    card->LayoutQuery = Layout;
    ForceWindowFocus(card.get());
    card->ShowModal();
}

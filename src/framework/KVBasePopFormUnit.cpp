/*
 * Builds a record popup that works on its own Query. The constructor creates panels, query, data
 * source and buttons and binds the handlers; FormCreate sets the status value, and FormShow
 * prepares the query before the rights activate DS. Clicks and function keys then go through
 * RecordAction to Query. No OnCloseQuery handler is set here, so the check for unsaved records is
 * left to the controller.
 */
#include "KVBasePopFormUnit.h"

#include "KVAppPopFormUnit.h"
#include "KVDFormUnit.h"

TKVBasePopForm::TKVBasePopForm(TComponent* AOwner) : TKVBaseForm(AOwner) {
    SetClientSize(610, 365);
    AddPopupPanels(this, this, Panel2, Panel1);
    Panel1->SetBevelOuter(TPanelBevel::bvLowered);
    // Fills UpdateSQL1, Query and DS; the button linking below needs DS.
    AddPopupQuery(this, UpdateSQL1, Query, DS);

    Button_add = AddPopupButton(this, Panel2, "Button_add", "增加[F5]", 6, 6, 75);
    // Creates the remaining buttons in the inherited button row, which is why this is passed as
    // well as Panel2.
    AddFindPopupButtons(this, Panel2);
    button_close->SetDefault(true);
    LinkRecordButtons(DS, RecordButtons());
    DS->Button_Last = button_Ok;

    OnKeyDown = Bind(&TKVBasePopForm::FormKeyDown);
    Button_add->OnClick = Bind(&TKVBasePopForm::Button_addClick);
    button_edit->OnClick = Bind(&TKVBasePopForm::button_editClick);
    button_delete->OnClick = Bind(&TKVBasePopForm::button_deleteClick);
    button_save->OnClick = Bind(&TKVBasePopForm::button_saveClick);
    button_cancel->OnClick = Bind(&TKVBasePopForm::button_cancelClick);
    button_Ok->OnClick = Bind(&TKVBasePopForm::button_OkClick);
    button_close->OnClick = Bind(&TKVBasePopForm::button_closeClick);
}

void TKVBasePopForm::FormCreate(TObject* Sender) {
    TKVBaseForm::FormCreate(Sender);
    Query->SetStatusEditValue(QStringLiteral("未审核"));
}

void TKVBasePopForm::FormShow(TObject* Sender) {
    TKVBaseForm::FormShow(Sender);
    ReadNamedRights(KVChild, GroupName, ProgramName, Rights, RecordButtons());
    // The query has its database, dates and user before ApplyRights activates the data source on
    // it.
    PrepareQuery(Query);
    ApplyRights(DS);
    DS->UpdateControls();
}

void TKVBasePopForm::FormClose(TObject* Sender, TCloseAction& Action) {
    TKVBaseForm::FormClose(Sender, Action);
    // Overrides the base's caFree, so the caller can still read the record after ShowModal
    // returns.
    Action = TCloseAction::caHide;
}

void TKVBasePopForm::FormKeyDown(TObject* /*Sender*/, WORD& Key, TShiftState /*Shift*/) {
    PressRecordKey(Key, RecordButtons(), this);
}

void TKVBasePopForm::Button_addClick(TObject* /*Sender*/) { RecordAction::Add(Query, Added); }
void TKVBasePopForm::button_editClick(TObject* /*Sender*/) { RecordAction::Edit(Query); }
void TKVBasePopForm::button_deleteClick(TObject* /*Sender*/) { RecordAction::Delete(Query); }
void TKVBasePopForm::button_saveClick(TObject* /*Sender*/) { RecordAction::Save(Query, Panel2); }
void TKVBasePopForm::button_cancelClick(TObject* /*Sender*/) { RecordAction::Cancel(Query); }
void TKVBasePopForm::button_OkClick(TObject* /*Sender*/) {
    // A refused record leaves the modal result unset and the popup open.
    if (RecordAction::MayTakeRecord(Query)) SetModalResult(mrOk);
}
void TKVBasePopForm::button_closeClick(TObject* /*Sender*/) { Close(); }

// Button_add isn't a member of the inherited row, so it is handed in to complete the set.
TRecordButtons TKVBasePopForm::RecordButtons() const { return FindPopupButtons(Button_add); }

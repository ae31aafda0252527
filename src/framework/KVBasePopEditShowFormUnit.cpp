/*
 * Builds the record popup's buttons and turns clicks and function keys into actions on
 * EditDataSet, the dataset its caller owns. FormShow connects that dataset to DS and applies the
 * rights, after which the record and navigation handlers pass it to RecordAction and the Move
 * functions. While the record is in edit or insert state the window refuses to close. The caller
 * sets EditDataSet, GroupName and ProgramName before the first show, as the attached controller
 * forwards OnShow only once.
 */
#include "KVBasePopEditShowFormUnit.h"

#include "KVAppPopFormUnit.h"
#include "KVDFormUnit.h"
#include "KVEditUnit.h"
#include "KVFunUnit.h"

namespace {
// Null counts as not editing, so the close and activate handlers also work before a dataset is
// handed in.
bool IsEditing(TDataSet* ds) { return ds && (ds->State() == dsEdit || ds->State() == dsInsert); }
}  // namespace

TKVBasePopEditShowForm::TKVBasePopEditShowForm(TComponent* AOwner) : TKVBaseForm(AOwner) {
    SetClientSize(726, 365);
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    // Fills Panel2 and Panel1, so it must come before the buttons that are placed on Panel2.
    AddPopupPanels(this, this, Panel2, Panel1);
    DS = Add<TKVDataSource>(this, "DS");
    DS->SetActiveColor(true);

    Button_add = AddPopupButton(this, Panel2, "Button_add", "增加[F5]", 6, 6, 75);
    button_edit = AddPopupButton(this, Panel2, "button_edit", "编辑[F6]", 83, 6);
    button_delete = AddPopupButton(this, Panel2, "button_delete", "删除[F7]", 161, 6);
    button_save = AddPopupButton(this, Panel2, "button_save", "保存[F8]", 239, 6);
    button_cancel = AddPopupButton(this, Panel2, "button_cancel", "取消[F9]", 317, 6);
    Button_Print = AddPopupButton(this, Panel2, "Button_Print", "打印[F11]", 395, 6);
    button1_first = AddPopupButton(this, Panel2, "button1_first", "首条", 6, 37);
    button1_prior = AddPopupButton(this, Panel2, "button1_prior", "前条", 83, 37);
    button1_next = AddPopupButton(this, Panel2, "button1_next", "下条", 161, 37);
    button1_last = AddPopupButton(this, Panel2, "button1_last", "末条", 239, 37);
    button_Ok = AddPopupButton(this, Panel2, "button_Ok", "确定[F3]", 551, 37);
    button_close = AddPopupButton(this, Panel2, "button_close", "关闭[F12]", 629, 37);
    button_save->SetEnabled(false);
    button_cancel->SetEnabled(false);
    // RecordButtons() copies the button pointers, so it can be called only once all the record
    // buttons exist. The four navigation buttons aren't part of that set and are linked one by one
    // below.
    LinkRecordButtons(DS, RecordButtons());
    DS->Button_First = button1_first;
    DS->Button_Prior = button1_prior;
    DS->Button_Next = button1_next;
    DS->Button_Last = button1_last;

    // The key and close-query handlers must be in place before FormCreate attaches the controller.
    // Attach keeps the handler it finds and calls it from its hook; assigning OnKeyDown or
    // OnCloseQuery after that would drop the hook.
    OnKeyDown = Bind(&TKVBasePopEditShowForm::FormKeyDown);
    OnCloseQuery = Bind(&TKVBasePopEditShowForm::FormCloseQuery);
    OnActivate = Bind(&TKVBasePopEditShowForm::FormActivate);
    Button_add->OnClick = Bind(&TKVBasePopEditShowForm::Button_addClick);
    button_edit->OnClick = Bind(&TKVBasePopEditShowForm::button_editClick);
    button_delete->OnClick = Bind(&TKVBasePopEditShowForm::button_deleteClick);
    button_save->OnClick = Bind(&TKVBasePopEditShowForm::button_saveClick);
    button_cancel->OnClick = Bind(&TKVBasePopEditShowForm::button_cancelClick);
    button_Ok->OnClick = Bind(&TKVBasePopEditShowForm::button_OkClick);
    button_close->OnClick = Bind(&TKVBasePopEditShowForm::button_closeClick);
    button1_first->OnClick = Bind(&TKVBasePopEditShowForm::button1_firstClick);
    button1_prior->OnClick = Bind(&TKVBasePopEditShowForm::button1_priorClick);
    button1_next->OnClick = Bind(&TKVBasePopEditShowForm::button1_nextClick);
    button1_last->OnClick = Bind(&TKVBasePopEditShowForm::button1_lastClick);
}

void TKVBasePopEditShowForm::FormShow(TObject* Sender) {
    TKVBaseForm::FormShow(Sender);
    // ReadNamedRights receives Rights before ApplyRights copies them into DS, and DS has its
    // dataset before it is activated. UpdateControls then brings the buttons in line with both.
    ReadNamedRights(KVChild, GroupName, ProgramName, Rights, RecordButtons());
    DS->SetDataSet(EditDataSet);
    ApplyRights(DS);
    DS->UpdateControls();
}

void TKVBasePopEditShowForm::FormClose(TObject* Sender, TCloseAction& Action) {
    TKVBaseForm::FormClose(Sender, Action);
    // Replaces the caFree set by the base, so the object survives ShowModal and its caller can
    // still read it before freeing it.
    Action = TCloseAction::caHide;
}

// Esc asks to close, as the close box does: refused with its message while the record is edited.
// An edit holding typing that Esc undoes keeps the key instead: one Esc does one thing.
void TKVBasePopEditShowForm::FormKeyDown(TObject* /*Sender*/, WORD& Key, TShiftState Shift) {
    // Esc together with Shift, Alt or Ctrl isn't a close request and goes on to the record keys.
    if (Key == VK::Escape && (Shift & (ssShift | ssAlt | ssCtrl)) == 0) {
        // Key is left as it is, so the focused edit still receives the Esc.
        if (TakesEscape(ActiveControl()))
            return;
        // Consumes the key before Close, so that nothing after this handler acts on the same Esc.
        Key = 0;
        Close();
        return;
    }
    PressRecordKey(Key, RecordButtons(), this);
}

// The controller's own check covers datasets among the window's components. EditDataSet comes from
// the caller, so it is tested here. CanClose is only ever cleared, which keeps an earlier refusal
// in force.
void TKVBasePopEditShowForm::FormCloseQuery(TObject* /*Sender*/, bool& CanClose) {
    if (IsEditing(EditDataSet)) {
        ShowWarning(QStringLiteral("必须先按“保存”或“取消”按钮后才能关闭窗口"));
        CanClose = false;
    }
}

void TKVBasePopEditShowForm::FormActivate(TObject* /*Sender*/) {
    // With the save button disabled the user couldn't finish this edit here, and FormCloseQuery
    // would keep the window open, so the pending change is cancelled. An edit with save enabled is
    // left alone when the window is activated again.
    if (IsEditing(EditDataSet) && !button_save->Enabled()) EditDataSet->CancelRecord();
}

void TKVBasePopEditShowForm::Button_addClick(TObject* /*Sender*/) { RecordAction::Add(EditDataSet, Added); }
void TKVBasePopEditShowForm::button_editClick(TObject* /*Sender*/) { RecordAction::Edit(EditDataSet); }
void TKVBasePopEditShowForm::button_deleteClick(TObject* /*Sender*/) { RecordAction::Delete(EditDataSet); }
void TKVBasePopEditShowForm::button_saveClick(TObject* /*Sender*/) { RecordAction::Save(EditDataSet, Panel2); }
void TKVBasePopEditShowForm::button_cancelClick(TObject* /*Sender*/) { RecordAction::Cancel(EditDataSet); }
void TKVBasePopEditShowForm::button_OkClick(TObject* /*Sender*/) {
    // The modal result ends ShowModal with mrOk; when the record may not be taken the popup simply
    // stays open.
    if (RecordAction::MayTakeRecord(EditDataSet)) SetModalResult(mrOk);
}
void TKVBasePopEditShowForm::button_closeClick(TObject* /*Sender*/) { Close(); }
void TKVBasePopEditShowForm::button1_firstClick(TObject* /*Sender*/) { MoveFirst(EditDataSet, true); }
void TKVBasePopEditShowForm::button1_priorClick(TObject* /*Sender*/) { MovePrior(EditDataSet, true); }
void TKVBasePopEditShowForm::button1_nextClick(TObject* /*Sender*/) { MoveNext(EditDataSet, true); }
void TKVBasePopEditShowForm::button1_lastClick(TObject* /*Sender*/) { MoveLast(EditDataSet, true); }

// The one list of record buttons, used for linking DS, reading the rights and mapping the function
// keys. A button replaced by a descendant has to appear here to take part in all three.
TRecordButtons TKVBasePopEditShowForm::RecordButtons() const {
    return {.Add = Button_add,
            .Edit = button_edit,
            .Delete = button_delete,
            .Save = button_save,
            .Cancel = button_cancel,
            .Print = Button_Print,
            .Ok = button_Ok,
            .Close = button_close};
}

/*
 * Runs a popup window that edits one bill as a header record with its lines, over MasterDataSet
 * and DetailQuery. A new header is first kept locally as a pending insert and reaches the table
 * together with a line or at saving. Header and line writes go through WriteBill and deletions
 * through DeleteInOneWork, each in one transaction. NewBillPending tells the cancel button that
 * the whole bill is still new, and MasterBookmark leads back to the bill shown before it. The data
 * sets must be assigned before FormShow links them to the data sources.
 */
#include "KVAppPopBillFormUnit.h"

#include "ChoiceFunUnit.h"
#include "DatabaseUnit.h"
#include "KVAppPopFormUnit.h"
#include "KVBaseFormUnit.h"
#include "KVDFormUnit.h"
#include "KVFunUnit.h"
#include "SharedState.h"
#include "SysOptionsUnit.h"

namespace {
// Accepts null, so callers can test a data set that was never assigned.
bool IsEditing(const TDataSet* ds) { return ds && (ds->State() == dsEdit || ds->State() == dsInsert); }
bool IsOpen(const TKVQuery* q) { return q && q->GetActive(); }
}  // namespace

// Tells whether the user has entered anything in a line. The creator and creation date do not
// count, and blanks count as empty: a line with only CREATE_NAME filled and a field holding two
// spaces gives false.
bool LineHasValues(const TDataSet* Line) {
    for (int i = 0; i < Line->FieldCount(); ++i) {
        const TField* field = Line->Fields(i);
        const QString name = field->FieldName().toUpper();
        if (name == QLatin1String("CREATE_NAME") || name == QLatin1String("CREATE_DATE")) continue;
        if (!field->AsString().trimmed().isEmpty()) return true;
    }
    return false;
}

// Hides the buttons and lines them up far to the right, 80 apart and 76 wide: three buttons get
// the left edges 2000, 2080 and 2160, so they do not overlap.
void ParkBillButtons(std::initializer_list<TBitBtn*> Buttons, int Top) {
    int parked = 0;
    for (TBitBtn* button : Buttons) {
        button->SetBounds(2000 + 80 * parked++, Top, 76, 27);
        button->SetVisible(false);
    }
}

TKVAppPopBillForm::TKVAppPopBillForm(TComponent* AOwner) : TForm(AOwner) {
    AddPopupFrame(this, Panel400, Panel2, Panel1);
    Panel4 = Add<TPanel>(this, "Panel4", Panel1);
    Panel4->SetAlign(alTop);
    Panel4->SetHeight(89);
    Panel4->SetColor(0xD7AF88);
    Panel3 = Add<TPanel>(this, "Panel3", Panel1);
    Panel3->SetAlign(alTop);
    Panel3->SetHeight(64);

    KVChild = Add<TKVChild>(this, "KVChild");
    DSDetail = Add<TKVDataSource>(this, "DSDetail");
    DSDetail->IS_DETAIL_CHANGE = true;
    DSDetail->SetActiveColor(true);
    DSMaster = Add<TKVDataSource>(this, "DSMaster");
    DSMaster->IS_MASTER_CHANGE = true;
    DSMaster->SetActiveColor(true);
    DBGrid = CreatePopupGrid(this, "DBGrid", Panel1, DSDetail);

    Button_New = AddPopupButton(this, Panel2, "Button_New", "新单[F3]", 6, 6);
    button_add = AddPopupButton(this, Panel2, "button_add", "增行[F5]", 84, 6);
    button_edit = AddPopupButton(this, Panel2, "button_edit", "编辑[F6]", 162, 6);
    button_delete = AddPopupButton(this, Panel2, "button_delete", "删除[F7]", 240, 6);
    button_save = AddPopupButton(this, Panel2, "button_save", "保存[F8]", 318, 6);
    button_cancel = AddPopupButton(this, Panel2, "button_cancel", "取消[F9]", 396, 6);
    Button_Print = AddPopupButton(this, Panel2, "Button_Print", "打印[F11]", 474, 6);
    button_Ok = AddPopupButton(this, Panel2, "button_Ok", "确定[F3]", 396, 37);
    button_close = AddPopupButton(this, Panel2, "button_close", "关闭[F12]", 474, 37);
    // The four move buttons are placed from 2000 on, beyond the other buttons of the panel, which
    // end near the left edge 474.
    button1_first = AddPopupButton(this, Panel2, "button1_first", "首条", 2000, 37, 70);
    button1_prior = AddPopupButton(this, Panel2, "button1_prior", "前条", 2072, 37, 70);
    button1_next = AddPopupButton(this, Panel2, "button1_next", "下条", 2144, 37, 70);
    button1_last = AddPopupButton(this, Panel2, "button1_last", "末条", 2216, 37, 70);
    for (TBitBtn* b : {button1_first, button1_prior, button1_next, button1_last}) b->setFixedHeight(25);
    button_save->SetEnabled(false);
    button_cancel->SetEnabled(false);
    // A copy of the button set is linked, so clearing Close here does not affect the key handling
    // and rights, which call RecordButtons again.
    TRecordButtons lines = RecordButtons();
    lines.Close = nullptr;  // closing stays open while a line is edited
    LinkRecordButtons(DSDetail, lines);

    OnCreate = Bind(&TKVAppPopBillForm::FormCreate);
    OnShow = Bind(&TKVAppPopBillForm::FormShow);
    OnKeyDown = Bind(&TKVAppPopBillForm::FormKeyDown);
    Button_New->OnClick = Bind(&TKVAppPopBillForm::Button_NewClick);
    button_add->OnClick = Bind(&TKVAppPopBillForm::button_addClick);
    button_edit->OnClick = Bind(&TKVAppPopBillForm::button_editClick);
    button_delete->OnClick = Bind(&TKVAppPopBillForm::button_deleteClick);
    button_save->OnClick = Bind(&TKVAppPopBillForm::button_saveClick);
    button_cancel->OnClick = Bind(&TKVAppPopBillForm::button_cancelClick);
    button_Ok->OnClick = Bind(&TKVAppPopBillForm::button_OkClick);
    button_close->OnClick = Bind(&TKVAppPopBillForm::button_closeClick);
    button1_first->OnClick = Bind(&TKVAppPopBillForm::button1_firstClick);
    button1_prior->OnClick = Bind(&TKVAppPopBillForm::button1_priorClick);
    button1_next->OnClick = Bind(&TKVAppPopBillForm::button1_nextClick);
    button1_last->OnClick = Bind(&TKVAppPopBillForm::button1_lastClick);
    DBGrid->OnDblClick = Bind(&TKVAppPopBillForm::DBGridDblClick);
}

void TKVAppPopBillForm::FormCreate(TObject* /*Sender*/) {
    Rights.Add = true;
    StartPopupWindow(this, KVChild);
    KVChild->ChildHandle = -1;
}

void TKVAppPopBillForm::FormShow(TObject* /*Sender*/) {
    SetTop(50);
    // The data sources get their data sets before the rights are applied to them, and the line
    // query learns its header in between.
    DSMaster->SetDataSet(MasterDataSet);
    DSDetail->SetDataSet(DetailQuery);
    if (DetailQuery) DetailQuery->QyMaster = MasterDataSet;
    ApplyRights(DSDetail);
    ApplyRights(DSMaster);
    FocusOkThenGrid(button_Ok, DBGrid);
}

void TKVAppPopBillForm::PrepareQuery(TKVQuery* Query) { PrepareWindowQuery(Query, true, true); }

void TKVAppPopBillForm::ApplyRights(TKVDataSource* DS) {
    ApplyWindowRights(DS, Rights, [this] { EnableRecordButtons(RecordButtons(), Rights); });
}

TRecordButtons TKVAppPopBillForm::RecordButtons() const {
    // 新单 takes F3.
    return {.Add = button_add,
            .Edit = button_edit,
            .Delete = button_delete,
            .Save = button_save,
            .Cancel = button_cancel,
            .Print = Button_Print,
            .Ok = Button_New,
            .Close = button_close};
}

void TKVAppPopBillForm::FormKeyDown(TObject* /*Sender*/, WORD& Key, TShiftState /*Shift*/) {
    PressRecordKey(Key, RecordButtons(), this);
}

// Guards the button handlers: Abort leaves the calling handler at once, so the code after the call
// can use both data sets without null checks.
void TKVAppPopBillForm::CheckBothOpen() const {
    if (!IsOpen(MasterDataSet) || !IsOpen(DetailQuery)) Abort();
}

// Each bookmark is freed by the data set it came from and then cleared, so a later cancel does not
// jump to a stale place.
void TKVAppPopBillForm::ForgetBookmarks() {
    if (MasterDataSet) MasterDataSet->FreeBookmark(MasterBookmark);
    if (DetailQuery) DetailQuery->FreeBookmark(DetailBookmark);
    MasterBookmark = {};
    DetailBookmark = {};
}

// Runs Writes in one transaction and returns true only after the commit. When Writes returns false
// or throws, the database is rolled back and both records are put back as they were before. For
// example, if the header saves but the line fails, the header is undone too and the user can go on
// editing both.
bool TKVAppPopBillForm::WriteBill(const std::function<bool()>& Writes) {
    // Both records are kept before Writes runs, since its saves change them and the rollback alone
    // restores only the database.
    const TKVKeptRecord header = MasterDataSet->KeepRecord();
    const TKVKeptRecord line = DetailQuery->KeepRecord();
    TKVTransaction transaction(MasterDataSet->DatabaseName());
    auto putBack = [&] {
        // A failing rollback must neither keep the typed records from being restored nor replace
        // the exception that is on its way to the caller.
        try {
            transaction.Rollback();
        } catch (...) {
        }
        DetailQuery->RestoreRecord(line);
        MasterDataSet->RestoreRecord(header);
    };
    try {
        if (!Writes()) {
            putBack();
            return false;
        }
        transaction.Commit();
    } catch (...) {
        putBack();
        throw;
    }
    return true;
}

void TKVAppPopBillForm::DeleteHeader() {
    // Nothing of a pending header is stored: a row of the table with its key is another bill's, so
    // it goes without the delete events that remove a stored bill's lines.
    if (MasterDataSet->PendingInsert) {
        MasterDataSet->DropPendingRecord();
        return;
    }
    // The callers have already settled that the bill goes, so the data set must not ask again. A
    // throw resets the flag so that it does not silence a later deletion.
    MasterDataSet->NoDeleteConfirm = true;
    try {
        MasterDataSet->DeleteRecord();
    } catch (...) {
        MasterDataSet->NoDeleteConfirm = false;
        throw;
    }
}

// Undoes a new bill that failed partway, at whichever step. Each cleanup step is guarded on its
// own, so an error in one does not stop the next, and the flags are reset in the end in every
// case.
void TKVAppPopBillForm::DropFailedNewBill(TObject* Sender) {
    // A header already posted locally goes again with the bill's cancel.
    NewBillPending = MasterDataSet->PendingInsert;
    Guarded(this, [&] { button_cancelClick(Sender); });
    // button_cancelClick cancels a header only in dsEdit, so one still in dsInsert is cancelled
    // here.
    if (MasterDataSet->State() == dsInsert) Guarded(this, [&] { MasterDataSet->CancelRecord(); });
    MasterDataSet->HeaderPreSave = false;
    MasterDataSet->InternalChange = false;
    MasterDataSet->LocalOnly = false;
    MasterDataSet->PendingInsert = false;
    MasterDataSet->NotEdit = false;
    NewBillPending = false;
}

void TKVAppPopBillForm::Button_NewClick(TObject* Sender) {
    CheckBothOpen();
    // A bill or line being typed is saved or cancelled first, as at closing.
    if (!KVChild->CheckDataSetPosted(MasterDataSet) || !KVChild->CheckDataSetPosted(DetailQuery)) Abort();
    // Remembers the bill on screen, if there is one, so that cancelling the new bill can return to
    // it.
    MasterDataSet->FreeBookmark(MasterBookmark);
    if (!MasterDataSet->IsEmpty()) MasterBookmark = MasterDataSet->GetBookmark();
    try {
        MasterDataSet->HeaderPreSave = true;
        MasterDataSet->InternalChange = true;
        MasterDataSet->AppendRecord();
        // Marked as local and pending before SaveRecord, so this save does not write the header to
        // the table; DeleteHeader and button_addClick later rely on PendingInsert.
        MasterDataSet->LocalOnly = true;
        MasterDataSet->PendingInsert = true;
        MasterDataSet->SaveRecord();
        MasterDataSet->NotEdit = true;
        // The header is reopened so the user can go on typing in it while the first line is open
        // below.
        MasterDataSet->EditRecord();
        DetailQuery->AppendRecord();
        // Set only once header and line are both open; a failure before this point is handled
        // through PendingInsert instead.
        NewBillPending = true;
    } catch (...) {
        DropFailedNewBill(Sender);
    }
}

// Opens a new line, first storing the one being typed. With no line in edit it just appends; with
// a filled line it writes that line and appends the next; with a line still blank it does nothing,
// so repeated presses do not pile up empty lines.
void TKVAppPopBillForm::button_addClick(TObject* /*Sender*/) {
    CheckBothOpen();
    if (MasterDataSet->IsEmpty()) {
        ShowWarning(QStringLiteral("请按[新单F3]按钮增加一个新") + BillCaption);
        return;
    }
    DetailBookmark = {};
    if (!IsEditing(DetailQuery)) {
        if (!DetailQuery->IsEmpty()) DetailBookmark = DetailQuery->GetBookmark();
        DetailQuery->AppendRecord();
    } else if (LineHasValues(DetailQuery)) {
        // A pending header is written with its first line: no line is stored without its header.
        const bool withHeader = IsEditing(MasterDataSet) && MasterDataSet->PendingInsert;
        const bool written = WriteBill([&] {
            // The header goes first, and a failed header save skips the line. Returning false
            // makes WriteBill undo both.
            if (withHeader) {
                MasterDataSet->SaveRecord();
                if (!MasterDataSet->Succeeded) return false;
            }
            DetailQuery->SaveRecord();
            return DetailQuery->Succeeded;
        });
        if (!written) return;
        if (withHeader) {
            // The header stays open for the rest of the bill, as it was before its write.
            MasterDataSet->NotEdit = true;
            MasterDataSet->EditRecord();
        }
        DetailQuery->AppendRecord();
    }
}

void TKVAppPopBillForm::button_editClick(TObject* /*Sender*/) {
    CheckBothOpen();
    if (MasterDataSet->IsEmpty()) return;
    // The current date is refreshed before the records open for editing.
    RefreshCurrentDate();
    MasterDataSet->EditRecord();
    // A bill without lines has none to edit, so a first one is started.
    if (DetailQuery->IsEmpty())
        DetailQuery->AppendRecord();
    else
        DetailQuery->EditRecord();
}

// Runs Delete and then the bill's further steps in the same transaction. The commit is reached
// only if neither throws; WholeBill tells DeleteBillSteps whether the bill or a single line went.
void TKVAppPopBillForm::DeleteInOneWork(bool WholeBill, const std::function<void()>& Delete) {
    TKVTransaction transaction(MasterDataSet->DatabaseName());
    Delete();
    DeleteBillSteps(WholeBill);
    transaction.Commit();
}

void TKVAppPopBillForm::button_deleteClick(TObject* /*Sender*/) {
    if (!MasterDataSet || MasterDataSet->IsEmpty()) Abort();
    // Without lines only the bill itself can go, so a plain yes or no is enough; otherwise the
    // user picks between the line and the bill.
    if (!DetailQuery || DetailQuery->IsEmpty()) {
        if (!AskYesNo(QStringLiteral("是否删除该") + BillCaption)) Abort();
        DeleteInOneWork(true, [this] { DeleteHeader(); });
    } else {
        switch (ChooseOneOfTwo(QStringLiteral("删除单个") + LineCaption, QStringLiteral("删除该") + BillCaption,
                               QStringLiteral("删除选择窗口"))) {
            case 1:
                DeleteInOneWork(false, [this] {
                    DetailQuery->NoDeleteConfirm = true;
                    DetailQuery->DeleteRecord();
                });
                break;
            case 2:
                DeleteInOneWork(true, [this] { DeleteHeader(); });
                break;
            // Any answer other than 1 or 2 deletes nothing.
            default:
                break;
        }
    }
    NewBillPending = false;
}

void TKVAppPopBillForm::button_saveClick(TObject* /*Sender*/) {
    // Takes the focus off the control being typed in, so that it is left before the records are
    // checked.
    button_save->SetFocus();
    CheckBothOpen();
    // Both levels are validated before WriteBill opens its transaction, so an invalid line stops
    // the save before the header is written.
    if (IsEditing(MasterDataSet) && !MasterDataSet->ValidateRecord()) Abort();
    if (IsEditing(DetailQuery) && !DetailQuery->ValidateRecord()) Abort();
    // The buttons of a level still editing follow its state, whether the writes succeeded or not.
    auto refreshEditing = [this] {
        for (TKVDataSource* ds : {DSMaster, DSDetail})
            if (IsEditing(ds->DataSet())) ds->DoStateChange();
    };
    bool written = false;
    try {
        written = WriteBill([this] {
            // A level that is not being edited is skipped. With only a line open, just that line
            // and SaveBillSteps are run.
            if (IsEditing(MasterDataSet)) {
                MasterDataSet->SaveRecord();
                if (!MasterDataSet->Succeeded) return false;
            }
            if (IsEditing(DetailQuery)) {
                DetailQuery->SaveRecord();
                if (!DetailQuery->Succeeded) return false;
            }
            // Part of the same transaction: a throw from these steps also undoes the header and
            // line.
            SaveBillSteps();
            return true;
        });
    } catch (...) {
        refreshEditing();
        throw;
    }
    refreshEditing();
    // After a failed write the bookmarks and NewBillPending stay, so the bill can still be
    // cancelled as a new one.
    if (!written) return;
    ForgetBookmarks();
    NewBillPending = false;
}

// Cancels the line first, since only then does IsEmpty show whether the bill has other lines. A
// new bill left without lines is removed whole and the former bill is shown again; otherwise only
// the header's open edit is dropped. A new bill with one stored line therefore keeps its header.
void TKVAppPopBillForm::button_cancelClick(TObject* /*Sender*/) {
    if (IsEditing(DetailQuery)) DetailQuery->CancelRecord();
    DSDetail->EnableButtonsByRights();
    if (NewBillPending && DetailQuery && DetailQuery->IsEmpty()) {
        DeleteHeader();
        if (!MasterBookmark.IsNull()) {
            // The former bill may no longer be in the data set, so the bookmark is checked before
            // the jump but freed either way.
            if (MasterDataSet->BookmarkValid(MasterBookmark)) MasterDataSet->GotoBookmark(MasterBookmark);
            MasterDataSet->FreeBookmark(MasterBookmark);
        }
        DetailQuery->CloseQuery();
    } else if (MasterDataSet && MasterDataSet->State() == dsEdit) {
        MasterDataSet->CancelRecord();
    }
    DSMaster->UpdateControls();
    DSDetail->UpdateControls();
    NewBillPending = false;
}

void TKVAppPopBillForm::button_OkClick(TObject* /*Sender*/) { SetModalResult(mrOk); }

// Modal, the loop ends with mrCancel; shown without a loop, the window closes through its close
// query and hides.
void TKVAppPopBillForm::button_closeClick(TObject* /*Sender*/) { Close(); }

// The four move buttons step through the bills, not through the lines in the grid.
void TKVAppPopBillForm::button1_firstClick(TObject* /*Sender*/) { MoveFirst(MasterDataSet, true); }
void TKVAppPopBillForm::button1_priorClick(TObject* /*Sender*/) { MovePrior(MasterDataSet, true); }
void TKVAppPopBillForm::button1_nextClick(TObject* /*Sender*/) { MoveNext(MasterDataSet, true); }
void TKVAppPopBillForm::button1_lastClick(TObject* /*Sender*/) { MoveLast(MasterDataSet, true); }

// Bound in the constructor but without effect here: a double click on a line does nothing.
void TKVAppPopBillForm::DBGridDblClick(TObject* /*Sender*/) {}

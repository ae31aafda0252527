/*
 * Runs the list window's tool bar: RecordAction changes records, the Move functions walk through
 * them, and TKVDForm connects both to its buttons. Clicks go through virtual handlers to EditQuery
 * or NavDataSet, which derived windows may point at other datasets. The constructor joins query,
 * update object and data source. FormCreate then gives the query its database, and FormShow reads
 * the rights and prepares the query before the buttons are updated.
 */
#include "KVDFormUnit.h"

#include "KVFunUnit.h"
#include "SharedState.h"
#include "SysOptionsUnit.h"

namespace {
// True for a null, closed or empty dataset, so callers may dereference ds only after False.
// emptySilent suppresses the message in all three cases.
bool EmptyOrClosed(TDataSet* ds, bool emptySilent) {
    if (ds && ds->Active() && !ds->IsEmpty()) return false;
    if (!emptySilent) ShowWarning(QStringLiteral("没有数据记录"));
    return true;
}
// Abort leaves by a silent exception, so nothing after this call runs in the caller, and the click
// handlers need no result to test.
void OpenOrAbort(TKVQuery* q) {
    if (!q || !q->GetActive()) Abort();
}
}  // namespace

namespace RecordAction {
// Added is set last: if the check or the append raises, the caller's flag keeps its old value.
void Add(TKVQuery* Query, bool& Added) {
    OpenOrAbort(Query);
    RefreshCurrentDate();
    Query->AppendRecord();
    Added = true;
}
// An empty query returns before the working date is refreshed, and button_editClick then leaves
// its flags alone.
bool Edit(TKVQuery* Query) {
    OpenOrAbort(Query);
    if (Query->IsEmpty()) return false;
    RefreshCurrentDate();
    Query->EditRecord();
    return true;
}
void Delete(TKVQuery* Query) {
    OpenOrAbort(Query);
    if (!Query->IsEmpty()) Query->DeleteRecord();
}
// The focus moves before the query is tested, so the edit being left can run its exit handling
// before State is read. A query in neither dsEdit nor dsInsert is left unsaved without a message.
// ButtonPanel must not be null.
void Save(TKVQuery* Query, TControl* ButtonPanel) {
    ButtonPanel->SetFocus();
    OpenOrAbort(Query);
    if (Query->State() == dsEdit || Query->State() == dsInsert) Query->SaveRecord();
}
void Cancel(TKVQuery* Query) {
    OpenOrAbort(Query);
    Query->CancelRecord();
}
// Unlike the handlers above, a missing or closed query gives the warning here instead of an abort.
bool MayTakeRecord(TKVQuery* Query) {
    if (!Query || !Query->GetActive() || Query->IsEmpty()) {
        ShowWarning(QStringLiteral("必须选择一个记录"));
        return false;
    }
    return true;
}
}  // namespace RecordAction

void MoveFirst(TDataSet* DataSet, bool EmptySilent) {
    if (!EmptyOrClosed(DataSet, EmptySilent)) DataSet->First();
}
void MoveLast(TDataSet* DataSet, bool EmptySilent) {
    if (!EmptyOrClosed(DataSet, EmptySilent)) DataSet->Last();
}
// Bof is read after the move. EmptySilent does not cover the message at the first record, which
// appears either way.
void MovePrior(TDataSet* DataSet, bool EmptySilent) {
    if (EmptyOrClosed(DataSet, EmptySilent)) return;
    DataSet->Prior();
    if (DataSet->Bof()) ShowWarning(QStringLiteral("已到第一个纪录"));
}
void MoveNext(TDataSet* DataSet, bool EmptySilent) {
    if (EmptyOrClosed(DataSet, EmptySilent)) return;
    DataSet->Next();
    if (DataSet->Eof()) ShowWarning(QStringLiteral("已到最后一个纪录"));
}

TKVDForm::TKVDForm(TComponent* AOwner) : TKVAppForm(AOwner) {
    SetConstraints({758, 500, 760, 505});
    SetClientSize(754, 473);
    Panel1 = Add<TPanel>(this, "Panel1", this);
    Panel1->SetAlign(alClient);
    Panel1->SetBevelOuter(TPanelBevel::bvLowered);

    UpdateSQL1 = Add<TUpdateSQL>(this, "UpdateSQL1");
    Query = Add<TKVQuery>(this, "Query");
    // Edits stay in the query's cache until applied through the statements of UpdateSQL1, so the
    // update object must be attached.
    Query->SetCachedUpdates(true);
    Query->SetUpdateObject(UpdateSQL1);
    Query->SqlType = urStandard;
    DS = Add<TKVDataSource>(this, "DS");
    DS->SetDataSet(Query);
    DS->SetActiveColor(true);
    // The base constructor has already created these buttons; DS keeps the pointers so that
    // UpdateControls can switch them.
    DS->ButtonAdd = button_add;
    DS->ButtonEdit = button_edit;
    DS->ButtonDelete = button_delete;
    DS->ButtonSave = button_save;
    DS->ButtonCancel = button_cancel;
    DS->ButtonFind = button_find;
    DS->ButtonPrint = button_print;
    DS->ButtonCheck = button_check;
    DS->ButtonFirst = button_First;
    DS->ButtonPrior = button_Prior;
    DS->ButtonNext = button_next;
    DS->ButtonLast = button_Last;
    Query->KVDS = DS;
    EditQuery = Query;
    NavDataSet = Query;

    button_save->SetEnabled(false);
    button_cancel->SetEnabled(false);
    button_check->SetVisible(false);
    // Pointers to virtual members reach the overrides, so a derived window changes a button's
    // action by overriding its handler, without binding again.
    button_add->OnClick = Bind(&TKVDForm::button_addClick);
    button_edit->OnClick = Bind(&TKVDForm::button_editClick);
    button_delete->OnClick = Bind(&TKVDForm::button_deleteClick);
    button_cancel->OnClick = Bind(&TKVDForm::button_cancelClick);
    button_First->OnClick = Bind(&TKVDForm::button_FirstClick);
    button_Prior->OnClick = Bind(&TKVDForm::Button_PriorClick);
    button_next->OnClick = Bind(&TKVDForm::Button_NextClick);
    button_Last->OnClick = Bind(&TKVDForm::button_LastClick);
}

void TKVDForm::FormCreate(TObject* Sender) {
    TKVAppForm::FormCreate(Sender);
    Query->SetStatusEditValue(QStringLiteral("未审核"));
    // Replaces the constructor's urStandard with the SQL type now in force.
    Query->SqlType = CurrentSqlType;
    Query->SetDatabaseName(MainDatabaseName);
    // Resets both targets, so a derived window that edits or walks another dataset must assign
    // them after calling this method.
    EditQuery = Query;
    NavDataSet = Query;
}

void TKVDForm::FormShow(TObject* Sender) {
    TKVAppForm::FormShow(Sender);
    if (!GroupName.isEmpty() && !ProgramName.isEmpty()) {
        KVChild->GetProgramRights(GroupName, ProgramName, CurrentUserID, Rights);
        button_add->SetEnabled(Rights.Add);
        button_edit->SetEnabled(Rights.Add);
        button_delete->SetEnabled(Rights.Add);
        button_print->SetEnabled(Rights.Print);
        button_check->SetEnabled(Rights.Verify);
    } else {
        Rights.Add = true;
        button_add->SetEnabled(true);
        button_edit->SetEnabled(true);
        button_delete->SetEnabled(true);
    }
    // The order matters: the query is prepared first, then DS receives the rights, and
    // UpdateControls sets the buttons from both.
    PrepareQuery(Query);
    ApplyRights(DS);
    DS->UpdateControls();
}

void TKVDForm::FormClose(TObject* Sender, TCloseAction& Action) {
    TKVAppForm::FormClose(Sender, Action);
    // Set after the base handler so that it wins: the window is freed on closing, and pointers to
    // it must not be used afterwards.
    Action = TCloseAction::caFree;
}

void TKVDForm::button_addClick(TObject* /*Sender*/) {
    // Adding is passed by reference. If Add aborts on a closed query, Editing is not reached and
    // both flags stay as they were.
    RecordAction::Add(EditQuery, Adding);
    Editing = false;
}

void TKVDForm::button_editClick(TObject* /*Sender*/) {
    if (!RecordAction::Edit(EditQuery)) return;
    Adding = false;
    Editing = true;
}

void TKVDForm::button_deleteClick(TObject* /*Sender*/) { RecordAction::Delete(EditQuery); }

// The base handler's step (the focus to the tool bar) comes first, as in the popups.
void TKVDForm::button_saveClick(TObject* /*Sender*/) { RecordAction::Save(EditQuery, ToolBar1); }

void TKVDForm::button_cancelClick(TObject* /*Sender*/) { RecordAction::Cancel(EditQuery); }

void TKVDForm::button_checkClick(TObject* Sender) {
    TKVAppForm::button_checkClick(Sender);
    // Tests Query itself, even when EditQuery points elsewhere; without a record the three flags
    // keep their values.
    if (!Query->GetActive() || Query->IsEmpty()) return;
    Adding = false;
    Editing = false;
    Checking = true;
}

void TKVDForm::button_FirstClick(TObject* /*Sender*/) { MoveFirst(NavDataSet, false); }
void TKVDForm::Button_PriorClick(TObject* /*Sender*/) { MovePrior(NavDataSet, false); }
void TKVDForm::Button_NextClick(TObject* /*Sender*/) { MoveNext(NavDataSet, false); }
void TKVDForm::button_LastClick(TObject* /*Sender*/) { MoveLast(NavDataSet, false); }

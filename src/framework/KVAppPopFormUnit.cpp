/*
 * Builds the popups' common parts as free functions and assembles them into a pick-and-edit
 * window. The constructor creates the controls and binds the events; FormCreate then grants the
 * default rights, and FormShow reads the named ones, prepares the query and refreshes the
 * controls. Function keys and mouse clicks go to the same buttons, whose handlers work on Query,
 * while DS holds links to those buttons. Closing is refused when KVChild's check on Query fails,
 * and otherwise only hides the window.
 */
#include "KVAppPopFormUnit.h"

#include "ImeNameUnit.h"
#include "KVBaseFormUnit.h"
#include "KVFunUnit.h"
#include "KVNDBGridUnit.h"
#include "SharedState.h"
#include "SysOptionsUnit.h"

namespace {
// Created empty on the first call, so it can be used at any point of program start. The reference
// lets SetPopupGridFactory replace the one shared value.
TKVGridFactory& GridFactory() {
    static TKVGridFactory factory;
    return factory;
}
// An appended row that was not posted yet counts as editing too, not only a changed one.
bool IsEditing(TDataSet* ds) { return ds->State() == dsEdit || ds->State() == dsInsert; }
}  // namespace

// Affects only grids created afterwards. A caller that wants the factory for a while keeps the
// result and installs it again when done.
TKVGridFactory SetPopupGridFactory(TKVGridFactory Factory) {
    TKVGridFactory previous = GridFactory();
    GridFactory() = std::move(Factory);
    return previous;
}

// A factory may also decline by returning null, which gives the data grid. A factory's grid must
// bind itself to DataSource, since only the fallback is bound here; the alignment is set for both.
TControl* CreatePopupGrid(TComponent* Owner, const QString& Name, QWidget* Parent, TKVDataSource* DataSource) {
    TControl* grid = GridFactory() ? GridFactory()(Owner, Name, Parent, DataSource) : nullptr;
    if (!grid) {
        auto* data = Add<TKVNDBGrid>(Owner, Name, Parent);
        data->SetDataSource(DataSource);
        grid = data;
    }
    grid->SetAlign(alClient);
    return grid;
}

TBitBtn* AddPopupButton(TComponent* Owner, QWidget* Parent, const QString& Name, const QString& Caption, int Left,
                        int Top, int Width) {
    auto* button = Add<TBitBtn>(Owner, Name, Parent);
    button->SetCaption(Caption);
    button->SetBounds(Left, Top, Width, 27);
    button->Widget()->setCursor(Qt::PointingHandCursor);
    return button;
}

void AddPopupPanels(TComponent* Owner, QWidget* Parent, TPanel*& Panel2, TPanel*& Panel1) {
    Panel2 = Add<TPanel>(Owner, "Panel2", Parent);
    Panel2->SetAlign(alBottom);
    Panel2->SetHeight(70);
    Panel1 = Add<TPanel>(Owner, "Panel1", Parent);
    Panel1->SetAlign(alClient);
}

void AddPopupFrame(TForm* Form, TPanel*& Panel400, TPanel*& Panel2, TPanel*& Panel1) {
    SetPopupWindowSize(Form);
    Form->SetPosition(TPosition::poOwnerFormCenter);
    // The form sees a key before the focused control does, so the function keys work while the
    // grid has the focus.
    Form->SetKeyPreview(true);
    Panel400 = Add<TPanel>(Form, "Panel400", Form);
    Panel400->SetAlign(alClient);
    AddPopupPanels(Form, Panel400, Panel2, Panel1);
}

// Buttons stand 78 apart: 编辑 runs from 83 to 159 and 删除 starts at 161, a gap of 2. The space left
// of 83 is for the caller's add button. The lower row starts at 37, 4 below the upper one, which
// ends at 6 + 27 = 33.
void TFindPopupButtonRow::AddFindPopupButtons(TComponent* Owner, QWidget* Panel2) {
    button_edit = AddPopupButton(Owner, Panel2, "button_edit", "编辑[F6]", 83, 6);
    button_delete = AddPopupButton(Owner, Panel2, "button_delete", "删除[F7]", 161, 6);
    button_find = AddPopupButton(Owner, Panel2, "button_find", "查找[F10]", 239, 6);
    button_save = AddPopupButton(Owner, Panel2, "button_save", "保存[F8]", 317, 6);
    button_cancel = AddPopupButton(Owner, Panel2, "button_cancel", "取消[F9]", 395, 6);
    Button_Print = AddPopupButton(Owner, Panel2, "Button_Print", "打印[F11]", 473, 6);
    button_Ok = AddPopupButton(Owner, Panel2, "button_Ok", "确定[F3]", 395, 37);
    button_close = AddPopupButton(Owner, Panel2, "button_close", "关闭[F12]", 473, 37);
    button_save->SetEnabled(false);
    button_cancel->SetEnabled(false);
}

// The row has no add button of its own, so the caller passes it. Designated initializers must keep
// the order in which TRecordButtons declares its fields.
TRecordButtons TFindPopupButtonRow::FindPopupButtons(TBitBtn* Add) const {
    return {.Add = Add,
            .Edit = button_edit,
            .Delete = button_delete,
            .Find = button_find,
            .Save = button_save,
            .Cancel = button_cancel,
            .Print = Button_Print,
            .Ok = button_Ok,
            .Close = button_close};
}

void AddPopupQuery(TComponent* Owner, TUpdateSQL*& UpdateSQL1, TKVQuery*& Query, TKVDataSource*& DS) {
    UpdateSQL1 = Add<TUpdateSQL>(Owner, "UpdateSQL1");
    Query = Add<TKVQuery>(Owner, "Query");
    Query->SetCachedUpdates(true);
    Query->SetUpdateObject(UpdateSQL1);
    DS = Add<TKVDataSource>(Owner, "DS");
    DS->SetDataSet(Query);
    DS->SetActiveColor(true);
    // The link goes both ways: DS knows its data set and Query its data source.
    Query->KVDS = DS;
}

// Sets all eight links, so a null entry clears a link that was set before.
void LinkRecordButtons(TKVDataSource* DS, const TRecordButtons& Buttons) {
    DS->Button_Add = Buttons.Add;
    DS->Button_Edit = Buttons.Edit;
    DS->Button_Delete = Buttons.Delete;
    DS->Button_Find = Buttons.Find;
    DS->Button_Print = Buttons.Print;
    DS->Button_Save = Buttons.Save;
    DS->Button_Cancel = Buttons.Cancel;
    DS->Button_Close = Buttons.Close;
}

// Key is a copy, so the caller's key value stays as it was after the click.
void PressRecordKey(WORD Key, const TRecordButtons& Buttons, TObject* Sender) {
    PressFunctionKey(Key,
                     {
                         {VK::F5, Buttons.Add},
                         {VK::F7, Buttons.Delete},
                         {VK::F9, Buttons.Cancel},
                         {VK::F8, Buttons.Save},
                         {VK::F12, Buttons.Close},
                         {VK::F6, Buttons.Edit},
                         {VK::F10, Buttons.Find},
                         {VK::F11, Buttons.Print},
                         {VK::F3, Buttons.Ok},
                     },
                     Sender);
}

// Null entries are skipped, so a popup lacking one of the three can call this. Print is left
// alone.
void EnableRecordButtons(const TRecordButtons& Buttons, const TProgramRights& Rights) {
    for (TBitBtn* button : {Buttons.Add, Buttons.Edit, Buttons.Delete})
        if (button) button->SetEnabled(Rights.Add);
}

// With either name empty, Rights stays as the caller set it and is still applied to the buttons.
void ReadNamedRights(TKVChild* Child, const QString& GroupName, const QString& ProgramName, TProgramRights& Rights,
                     const TRecordButtons& Buttons) {
    if (!GroupName.isEmpty() && !ProgramName.isEmpty())
        Child->GetProgramRights(GroupName, ProgramName, CurrentUserID, Rights);
    EnableRecordButtons(Buttons, Rights);
    // Unlike the three buttons above, Print must exist here.
    Buttons.Print->SetEnabled(Rights.Print);
}

void StartPopupWindow(TForm* Form, TKVChild* Child) {
    SetProcessDateFormat();
    AttachWindowChild(Child);
    ApplyImeName(Form, CurrentImeName);
    if (CurrentSqlType != urSql_Server) RefreshCurrentDate();
}

// Left and Top are kept. As 598 is both the starting and the greatest width, the user can only
// narrow the window, down to 553. The font is sized in pixels, like the button positions.
void SetPopupWindowSize(TForm* Form) {
    Form->SetConstraints({553, 360, 598, 360});
    Form->SetBounds(Form->Left(), Form->Top(), 598, 360);
    QFont font(SimplifiedFontName);
    font.setPixelSize(12);
    Form->SetFont(font);
}

void FocusOkThenGrid(TControl* OkButton, TControl* Grid) {
    if (OkButton && OkButton->Enabled() && OkButton->Visible()) OkButton->SetFocus();
    if (Grid) Grid->SetFocus();
}

// The order matters: the data source must exist before the grid is bound to it, and all buttons
// before RecordButtons is called, because the button fields have no initial value.
TKVAppPopForm::TKVAppPopForm(TComponent* AOwner) : TForm(AOwner) {
    AddPopupFrame(this, Panel400, Panel2, Panel1);
    Panel3 = Add<TPanel>(this, "Panel3", Panel1);
    Panel3->SetAlign(alTop);
    Panel3->SetHeight(95);
    Panel1000 = Add<TPanel>(this, "Panel1000", Panel1);
    Panel1000->SetAlign(alClient);

    AddPopupQuery(this, UpdateSQL1, Query, DS);
    DBGrid = CreatePopupGrid(this, "DBGrid", Panel1000, DS);
    // Null when an installed factory returns a control that is not an IKVDataGrid.
    Query->DBNGride = dynamic_cast<IKVDataGrid*>(DBGrid);
    KVChild = Add<TKVChild>(this, "KVChild");

    button_add = AddPopupButton(this, Panel2, "button_add", "新增[F5]", 6, 6, 75);
    AddFindPopupButtons(this, Panel2);
    LinkRecordButtons(DS, RecordButtons());

    // The handlers are virtual, so a descendant changes one by overriding it, without binding
    // again. Print, like find, gets no click handler here.
    OnCreate = Bind(&TKVAppPopForm::FormCreate);
    OnShow = Bind(&TKVAppPopForm::FormShow);
    OnKeyDown = Bind(&TKVAppPopForm::FormKeyDown);
    OnCloseQuery = Bind(&TKVAppPopForm::FormCloseQuery);
    OnClose = Bind(&TKVAppPopForm::FormClose);
    button_add->OnClick = Bind(&TKVAppPopForm::button_addClick);
    button_edit->OnClick = Bind(&TKVAppPopForm::button_editClick);
    button_delete->OnClick = Bind(&TKVAppPopForm::button_deleteClick);
    button_save->OnClick = Bind(&TKVAppPopForm::button_saveClick);
    button_cancel->OnClick = Bind(&TKVAppPopForm::button_cancelClick);
    button_Ok->OnClick = Bind(&TKVAppPopForm::button_OkClick);
    button_close->OnClick = Bind(&TKVAppPopForm::button_closeClick);
    DBGrid->OnDblClick = Bind(&TKVAppPopForm::DBGridDblClick);
}

// A popup without its own group and program names keeps this right, so add, edit and delete are
// enabled in FormShow.
void TKVAppPopForm::FormCreate(TObject* /*Sender*/) {
    Rights.Add = true;
    StartPopupWindow(this, KVChild);
}

// Rights are read first because ApplyRights works from them. This runs again on each show, so a
// popup that was hidden reads its named rights anew.
void TKVAppPopForm::FormShow(TObject* /*Sender*/) {
    ReadNamedRights(KVChild, GroupName, ProgramName, Rights, RecordButtons());
    PrepareQuery(Query);
    ApplyRights(DS);
    DS->UpdateControls();
    FocusOkThenGrid(button_Ok, DBGrid);
}

void TKVAppPopForm::FormKeyDown(TObject* /*Sender*/, WORD& Key, TShiftState /*Shift*/) {
    PressRecordKey(Key, RecordButtons(), this);
}

// CanClose is only ever turned off, so a refusal made earlier stands.
void TKVAppPopForm::FormCloseQuery(TObject* /*Sender*/, bool& CanClose) {
    if (!KVChild->CheckDataSetPosted(Query)) CanClose = false;
}

// Hiding leaves the form and Query in existence, so the caller can still read the chosen row after
// the window closed.
void TKVAppPopForm::FormClose(TObject* /*Sender*/, TCloseAction& Action) { Action = TCloseAction::caHide; }

// Tests for an open query, not for rows: adding to an empty list is allowed, while edit and delete
// need a row. Abort ends the click silently.
void TKVAppPopForm::button_addClick(TObject* /*Sender*/) {
    if (!Query->GetActive()) Abort();
    Query->AppendRecord();
}

void TKVAppPopForm::button_editClick(TObject* /*Sender*/) {
    if (Query->IsEmpty()) Abort();
    Query->EditRecord();
}

void TKVAppPopForm::button_deleteClick(TObject* /*Sender*/) {
    if (Query->IsEmpty()) Abort();
    Query->DeleteRecord();
}

// Moving the focus to the panel first makes the control being typed in lose it, so its text can
// reach the record before the save.
void TKVAppPopForm::button_saveClick(TObject* /*Sender*/) {
    Panel2->SetFocus();
    if (IsEditing(Query)) Query->SaveRecord();
}

void TKVAppPopForm::button_cancelClick(TObject* /*Sender*/) { Query->CancelRecord(); }

// On an empty list the window stays open after the warning; otherwise mrOk ends the modal loop.
void TKVAppPopForm::button_OkClick(TObject* /*Sender*/) {
    if (Query->IsEmpty()) {
        ShowWarning(QStringLiteral("必须选择一个记录"));
        return;
    }
    SetModalResult(mrOk);
}

// Modal, the loop ends with mrCancel; shown without a loop, the window closes through its close
// query and hides.
void TKVAppPopForm::button_closeClick(TObject* /*Sender*/) { Close(); }

void TKVAppPopForm::DBGridDblClick(TObject* /*Sender*/) {}

void TKVAppPopForm::PrepareQuery(TKVQuery* AQuery) { PrepareWindowQuery(AQuery, false, false); }

// The callback reads Rights and the buttons when it runs, not when it is passed, so it follows
// later changes to Rights.
void TKVAppPopForm::ApplyRights(TKVDataSource* DS) {
    ApplyWindowRights(DS, Rights, [this] { EnableRecordButtons(RecordButtons(), Rights); });
}

TRecordButtons TKVAppPopForm::RecordButtons() const { return FindPopupButtons(button_add); }

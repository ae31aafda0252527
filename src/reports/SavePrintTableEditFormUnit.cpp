/*
 * Builds a modal window around one query, Query, whose rows DS passes to the grid and to the title
 * box. The caller constructs the form, fills in its public inputs and shows it; FormShow then
 * copies the inputs to the query and the controls and opens the list. Editing() is the state the
 * handlers share: while a row is being edited, OK is disabled, deleting does nothing and the form
 * refuses to close. After OK the caller reads the selected row, which it must do before destroying
 * the form, since FormDestroy closes the query.
 */
#include "SavePrintTableEditFormUnit.h"

#include "ImeNameUnit.h"
#include "KVAppPopFormUnit.h"
#include "KVBaseFormUnit.h"
#include "KVFunUnit.h"
#include "TemplateStoreUnit.h"

namespace {
// Describes one column for both the query and the grid. A hidden column also gets a DisplayWidth
// of -1: PRINT_ID, passed with visible false, ends up with Visible false and -1.
TFieldsData Column(const char* name, const QString& caption, const char* type, bool required, bool visible) {
    TFieldsData f;
    f.FieldName = QString::fromLatin1(name);
    f.Caption = caption;
    f.DataType = QString::fromLatin1(type);
    f.Required = required;
    f.Visible = visible;
    if (!visible)
        f.DisplayWidth = -1;
    return f;
}
}  // namespace

TSavePrintTableEditForm::TSavePrintTableEditForm(TComponent* AOwner) : TForm(AOwner) {
    SetName(QStringLiteral("SavePrintTableEditForm"));
    SetCaption(QStringLiteral("报表模板资料录入编辑窗口"));
    SetClientSize(470, 380);
    SetPosition(TPosition::poScreenCenter);
    SetKeyPreview(true);

    UpdateSQL1 = Add<TUpdateSQL>(this, "UpdateSQL1");
    Query = Add<TKVQuery>(this, "Query");
    SetUpTemplateRowQuery(Query, UpdateSQL1);
    // Both parameters are still without values here; OpenList fills them before each opening, as
    // the caller has not yet set PrintIndex and TemplateKind.
    Query->SQL().SetText(QStringLiteral(
        "SELECT  *  FROM  SYS_PRINT_NAME_TABLE WHERE PRINT_INDEX = :PRINT_INDEX AND PRINT_TYPE = :PRINT_TYPE"));
    DS = Add<TKVDataSource>(this, "DS");
    DS->SetDataSet(Query);
    DS->SetActiveColor(true);
    Query->KVDS = DS;

    Panel2 = Add<TPanel>(this, "Panel2", this);  Panel2->SetAlign(alBottom);  Panel2->SetHeight(100);
    Panel1 = Add<TPanel>(this, "Panel1", this);  Panel1->SetAlign(alClient);
    DBGrid = Add<TKVNDBGrid>(this, "DBGrid", Panel1);  DBGrid->SetAlign(alClient);
    DBGrid->SetDataSource(DS);
    Query->DBNGride = DBGrid;
    Label1 = Add<TLabel>(this, "Label1", Panel2);        Label1->SetBounds(8, 10, 100, 16);
    Label1->SetCaption(QStringLiteral("报表模板标题"));
    KVDBEdit1 = Add<TKVDBEdit>(this, "KVDBEdit1", Panel2);  KVDBEdit1->SetBounds(110, 6, 350, 22);
    KVDBEdit1->SetDataSource(DS);
    KVDBEdit1->SetDataField(QStringLiteral("PRINT_NAME"));
    button_edit = AddPopupButton(this, Panel2, "button_edit", "编辑[F6]", 8, 36);
    button_delete = AddPopupButton(this, Panel2, "button_delete", "删除[F7]", 86, 36);
    button_save = AddPopupButton(this, Panel2, "button_save", "保存[F8]", 164, 36);
    button_cancel = AddPopupButton(this, Panel2, "button_cancel", "取消[F9]", 242, 36);
    button_Ok = AddPopupButton(this, Panel2, "button_Ok", "确定[F3]", 306, 68);
    button_close = AddPopupButton(this, Panel2, "button_close", "关闭[F12]", 384, 68);
    // button_Ok is not among the buttons handed to the data source. DSStateChange enables and
    // disables it instead.
    DS->Button_Edit = button_edit;
    DS->Button_Delete = button_delete;
    DS->Button_Save = button_save;
    DS->Button_Cancel = button_cancel;
    DS->Button_Close = button_close;

    FFields = std::make_shared<TFieldsDataArray>(TFieldsDataArray{
        Column("PRINT_NAME", QStringLiteral("报表名称"), "C", true, true),
        Column("PRINT_INDEX", QStringLiteral("PRINT_INDEX"), "C", true, false),
        Column("PRINT_ID", QStringLiteral("序号"), "C", true, false),
        Column("EDIT_NAME", QStringLiteral("编辑人员"), "C", false, true),
        Column("EDIT_DATE", QStringLiteral("编辑日期"), "D", false, true),
        Column("PRINT_TYPE", QStringLiteral("PRINT_TYPE"), "C", true, false)});
    FChecks = std::make_shared<TCheckDataArray>(TCheckDataArray{TemplateIdCheck()});
    FInserts = std::make_shared<TInsertDataArray>();
    FEdits = std::make_shared<TEditDataArray>();
    // The arrays are handed over as shared pointers. FormShow later fills the array behind FEdits
    // in place; assigning a new pointer to FEdits there would not touch the array given here.
    Query->SetDataArrays(FFields, FChecks, FInserts, FEdits);
    DBGrid->SetFieldsData(FFields);
    DBGrid->SetFillEmptyRows(true);

    OnShow = Bind(&TSavePrintTableEditForm::FormShow);
    OnCloseQuery = Bind(&TSavePrintTableEditForm::FormCloseQuery);
    OnDestroy = Bind(&TSavePrintTableEditForm::FormDestroy);
    OnKeyDown = Bind(&TSavePrintTableEditForm::FormKeyDown);
    button_edit->OnClick = Bind(&TSavePrintTableEditForm::button_editClick);
    button_delete->OnClick = Bind(&TSavePrintTableEditForm::button_deleteClick);
    button_save->OnClick = Bind(&TSavePrintTableEditForm::button_saveClick);
    button_cancel->OnClick = Bind(&TSavePrintTableEditForm::button_cancelClick);
    button_Ok->OnClick = Bind(&TSavePrintTableEditForm::button_OkClick);
    button_close->OnClick = Bind(&TSavePrintTableEditForm::button_closeClick);
    DBGrid->OnDblClick = Bind(&TSavePrintTableEditForm::DBGridDblClick);
    // A lambda instead of Bind, because this event passes a TDataSource* while DSStateChange takes
    // a TObject*.
    DS->OnStateChange = [this](TDataSource* Sender) { DSStateChange(Sender); };
}

// Applies the inputs here and not in the constructor, because the caller sets them between the
// two. The connection, colours, names and edit data must be in place before OpenList runs at the
// end.
void TSavePrintTableEditForm::FormShow(TObject*) {
    KVDBEdit1->SetColor(BrowseColor);
    DBGrid->SetColor(BrowseColor);
    KVDBEdit1->SetColorOnFocus(FocusColor);
    Query->SetDatabaseName(DatabaseName);
    Query->KeyedWrite = true;
    Query->SqlType = SqlType;
    ApplyImeName(this, ImeName);
    KVDBEdit1->SetImeName(ImeName);
    Query->WorkDate = WorkDate;
    // Takes the year from the first four characters and the month from the two at index 5,
    // skipping the separator at index 4: a WorkDate of the form YYYY-MM-DD gives YYYYMM.
    Query->YearMonth = WorkDate.left(4) + WorkDate.mid(5, 2);
    Query->UserName = UserName;
    Query->ColorOnFocus = FocusColor;
    *FEdits = {TEditData{QStringLiteral("PRINT_TYPE"), {}, TemplateKind}};
    TProgramRights rights;
    rights.Add = rights.Edit = rights.Delete = true;
    ApplyWindowRights(DS, rights);
    DS->SetEditColor(EditColor);
    DS->SetBrowseColor(BrowseColor);
    DS->SetColorOnFocus(FocusColor);
    DS->UpdateControls();
    OpenList();
    // Called directly so that button_Ok has the right state from the start, whether or not opening
    // the list raised a state change.
    DSStateChange(DS);
}

// Closes the query first, so it also serves to read the rows again after a delete. The cursor
// position from before is not kept.
void TSavePrintTableEditForm::OpenList() {
    Query->CloseQuery();
    Query->ParamByName(QStringLiteral("PRINT_INDEX"))->SetAsString(PrintIndex);
    Query->ParamByName(QStringLiteral("PRINT_TYPE"))->SetAsString(TemplateKind);
    Query->OpenQuery();
}

// A new row counts as editing too, though no button here adds one.
bool TSavePrintTableEditForm::Editing() const { return Query->State() == dsEdit || Query->State() == dsInsert; }
// A closed query counts as empty. Active() is tested first, so IsEmpty() is asked of an open
// query.
bool TSavePrintTableEditForm::ListEmpty() const { return !Query->Active() || Query->IsEmpty(); }

// Gives a null string when there is no row, so callers can ask without checking the list first.
QString TSavePrintTableEditForm::SelectedPrintID() const {
    return ListEmpty() ? QString() : Query->FieldByName(QStringLiteral("PRINT_ID"))->AsString();
}
QString TSavePrintTableEditForm::SelectedPrintName() const {
    return ListEmpty() ? QString() : Query->FieldByName(QStringLiteral("PRINT_NAME"))->AsString();
}

// Keeps OK disabled during an edit, so a title that is not yet saved cannot be handed back.
void TSavePrintTableEditForm::DSStateChange(TObject*) { button_Ok->SetEnabled(!Editing()); }

void TSavePrintTableEditForm::button_editClick(TObject*) {
    if (!ListEmpty())
        Query->EditRecord();
}

// Does nothing on an empty list or during an edit, and asks before deleting.
void TSavePrintTableEditForm::button_deleteClick(TObject*) {
    if (ListEmpty() || Editing())
        return;
    if (!AskYesNo(QStringLiteral("请确认是否删除")))
        return;
    // The id and key are copied out of the current row first, because OpenList closes the query
    // they come from.
    const QString id = SelectedPrintID();
    const QString key = Query->FieldByName(QStringLiteral("PRINT_INDEX"))->AsString();
    const bool done = DeleteStoredTemplate({TemplateFolder, TemplateTable}, key, id);
    // The list is read again even when the delete failed, so it shows what is really stored before
    // the warning appears.
    OpenList();
    if (!done)
        ShowWarning(QStringLiteral("报表模板删除过程发生错误"));
}

void TSavePrintTableEditForm::button_saveClick(TObject*) {
    if (Editing()) {
        // Pressing F8 does not move the focus, so the title box may still hold text that a
        // data-aware edit passes to its field on leaving. Copying it here makes sure SaveRecord
        // writes what is on screen.
        Query->FieldByName(QStringLiteral("PRINT_NAME"))->SetAsString(KVDBEdit1->Text());
        Query->SaveRecord();
    }
    DBGrid->SetFocus();
}

void TSavePrintTableEditForm::button_cancelClick(TObject*) {
    Query->CancelRecord();
    DBGrid->SetFocus();
}

// Setting the modal result ends ShowModal. With no row to hand back, the form stays open.
void TSavePrintTableEditForm::button_OkClick(TObject*) {
    if (ListEmpty()) {
        ShowWarning(QStringLiteral("必须选择一个记录"));
        return;
    }
    SetModalResult(mrOk);
}

void TSavePrintTableEditForm::button_closeClick(TObject*) { Close(); }

// Goes through button_Ok, as Enter does in FormKeyDown, so the three ways of choosing a row share
// one handler.
void TSavePrintTableEditForm::DBGridDblClick(TObject*) { ClickIfReady(button_Ok, this); }

void TSavePrintTableEditForm::FormKeyDown(TObject* Sender, WORD& Key, TShiftState) {
    PressFunctionKey(Key,
                     {{VK::F6, button_edit}, {VK::F7, button_delete}, {VK::F8, button_save}, {VK::F9, button_cancel},
                      {VK::F3, button_Ok}, {VK::F12, button_close}},
                     Sender);
    // Enter chooses the current row, but not during an edit, where it would otherwise leave the
    // window in the middle of typing a title.
    if (Key == VK::Return && !Editing())
        ClickIfReady(button_Ok, Sender);
}

// Holds the form open while a row is being edited, whichever way it is being closed; the user has
// to save with F8 or cancel with F9 first.
void TSavePrintTableEditForm::FormCloseQuery(TObject*, bool& CanClose) {
    if (Editing()) {
        CanClose = false;
        ShowWarning(QStringLiteral("必须保存或取消新增、修改的数据"));
    }
}

void TSavePrintTableEditForm::FormDestroy(TObject*) { Query->CloseQuery(); }

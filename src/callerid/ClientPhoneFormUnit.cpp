/*
 * Runs the window that lists telephone calls and leads to their editor, the caller's clients and
 * bills, printing and the layout settings. FormCreate sets the rules and reads the field layout,
 * and FormShow asks for a search and opens either the result or an empty list. TakeFind stores the
 * condition, its caption and a cleared sort order in members, from which RebuildCallQuery composes
 * the statement. A layout change goes through the same path: reread the layout, reorder the
 * fields, reset the columns, then rebuild. Pickers are created on first use and shared with the
 * editor and the caller lists.
 */
#include "ClientPhoneFormUnit.h"

#include "ApplicationUnit.h"
#include "CallRulesUnit.h"
#include "CallerRecordsUnit.h"
#include "ChoiceFunUnit.h"
#include "ClientFieldLayoutUnit.h"
#include "ClientPhoneFieldLayoutUnit.h"
#include "EditClientPhoneFormUnit.h"
#include "FieldLayoutTableUnit.h"
#include "FindValuePickerUnit.h"
#include "KVExcelUnit.h"
#include "KVFunUnit.h"
#include "ListPanelsUnit.h"
#include "ListWindowStepsUnit.h"
#include "ListFieldArraysUnit.h"
#include "PickServiceUnit.h"
#include "SelectClientRegionFormUnit.h"
#include "SelectEmployeeFormUnit.h"
#include "SelectEndproductTypeFormUnit.h"
#include "SelectPrintTableFormUnit.h"
#include "SetClientPhoneFieldFormUnit.h"
#include "SharedState.h"
#include "ShowClientPhoneFormUnit.h"

namespace {

const QString Binding = QStringLiteral("M,ClientPhoneForm.Query");

// Brings the grid back to the query and the condition label up to date on every way out of a
// rebuild.
struct TRebuildDone {
    // The guard reads ConditionText when it is destroyed, so the text has to be set by then.
    // Callers declare it before DisableControls so that an exception in between still enables the
    // controls again.
    TClientPhoneForm* F;
    ~TRebuildDone() {
        F->Query->EnableControls();
        ReapplyGridLayout(F->DBGrid1, F->Query);
        ShowCentredCaption(F->Label1, F->Panel2, F->ConditionText);
    }
};

// Used for the call layout, which is needed at once. The client layout gets the same settings in
// FormCreate but stays closed until SeedClientLayout opens it.
void OpenLayoutQuery(TKVQuery* Layout, const QString& Sql) {
    Layout->SetDatabaseName(MainDatabaseName);
    Layout->SetCachedUpdates(true);
    Layout->SQL().SetText(Sql);
    Layout->OpenQuery();
}

}  // namespace

TClientPhoneForm::TClientPhoneForm(TComponent* AOwner) : TKVDForm(AOwner) {
    SetName(QStringLiteral("ClientPhoneForm"));
    SetCaption(QStringLiteral("客户来电记录管理窗口"));
    // The same size is passed twice, as both limits, which fixes the window: a main client area of
    // 1024 by 700 gives 1014 by 665. The test keeps zero or negative sizes out while the main
    // window has no usable area.
    if (MainClientWidth > 10 && MainClientHeight > 35)
        SetConstraints({MainClientWidth - 10, MainClientHeight - 35, MainClientWidth - 10, MainClientHeight - 35});
    Panel2 = Add<TPanel>(this, "Panel2", Panel1);                 Panel2->SetAlign(alClient);
    Label1 = Add<TLabel>(this, "Label1", Panel2);                 Label1->SetAlign(alTop); Label1->SetHeight(20);
    Panel3 = Add<TPanel>(this, "Panel3", Panel2);                 Panel3->SetAlign(alBottom); Panel3->SetHeight(32);
    Panel_Buttons = Add<TPanel>(this, "Panel_Buttons", Panel3);   Panel_Buttons->SetBounds(0, 2, 236, 28);
    Button_Client = Add<TButton>(this, "Button_Client", Panel_Buttons);
    Button_Client->SetBounds(2, 2, 110, 24);                      Button_Client->SetCaption(QStringLiteral("来电客户资料"));
    Button_Bill = Add<TButton>(this, "Button_Bill", Panel_Buttons);
    Button_Bill->SetBounds(124, 2, 110, 24);                      Button_Bill->SetCaption(QStringLiteral("来电送水资料"));
    DBGrid1 = AddListGrid(this, Panel2, DS);
    Panel_Busy = AddLargeBusyPanel(this, Panel2);
    UpStatus = Add<TUpdateSQL>(this, "UpStatus");
    QyClientRegion = Add<TKVQuery>(this, "QyClientRegion");
    QyFieldName = Add<TKVQuery>(this, "QyFieldName");
    QyClientFieldName = Add<TKVQuery>(this, "QyClientFieldName");
    FindFormDialog = Add<TFindFormDialog>(this, "FindFormDialog");

    // "设 置" stands in the save place.
    button_save->SetCaption(QStringLiteral("设 置"));
    UseVerifyAndMoveButtons(this);
    ShowNavigationButtons();
    button_save->SetEnabled(true);
    button_cancel->SetEnabled(true);

    Query->SetDatabaseName(MainDatabaseName);
    Query->SetRequestLive(true);
    Query->DBNGride = DBGrid1;
    // The fields have to be added while the query is still closed, which holds here in the
    // constructor. OrderCallFields rearranges them later from the stored layout.
    AddCallFields(Query, QyClientRegion, ClientPhoneQueryFields());
    SetCallUpdateSql(UpdateSQL1);
    // Two sets of statements exist for the calls: UpdateSQL1 writes the whole record, while
    // UpStatus carries those for status changes. The editor receives both.
    SetCallStatusUpdateSql(UpStatus);

    button_find->OnClick = Bind(&TClientPhoneForm::button_findClick);
    button_print->OnClick = Bind(&TClientPhoneForm::button_printClick);
    Button_Client->OnClick = Bind(&TClientPhoneForm::Button_ClientClick);
    Button_Bill->OnClick = Bind(&TClientPhoneForm::Button_BillClick);
    DBGrid1->OnDblClick = Bind(&TClientPhoneForm::DBGrid1DblClick);
    DBGrid1->OnApplyCellAttr = Bind(&TClientPhoneForm::DBGrid1ApplyCellAttr);
    RestoreLayoutOnRightClick(DBGrid1);
    // Keeps the 236-wide button group centred: in a panel 600 wide its left edge is (600 - 236) /
    // 2 = 182.
    Panel3->OnResize = [this](TObject*) {
        Panel_Buttons->SetLeft((Panel3->Width() - Panel_Buttons->Width()) / 2);
    };
    FindFormDialog->PopupWindow = [this](QString& Value, QString& ID, QString& FieldName) {
        FindFormDialogPopupWindow(Value, ID, FieldName);
    };
}

TClientPhoneForm::~TClientPhoneForm() = default;

void TClientPhoneForm::FormCreate(TObject* Sender) {
    TKVDForm::FormCreate(Sender);
    DBGrid1->LayoutFormName = QStringLiteral("ClientPhoneForm");
    DBGrid1->LayoutTableName = QStringLiteral("SYS_CLIENT_PHONE_DBGRID_TABLE");
    DBGrid1->LayoutDatabaseName = MainDatabaseName;
    DBGrid1->LayoutUserID = CurrentUserID;
    DBGrid1->SetLayoutWithOrder(true);
    DBGrid1->SetFillEmptyRows(true);
    // Must come before the region query is set up, because the edit stamps copied a few lines
    // below are the ones registered here.
    RegisterCallRules(Query);
    QyClientRegion->SetDatabaseName(MainDatabaseName);
    QyClientRegion->SQL().SetText(QStringLiteral("SELECT * FROM KV_CLIENT_REGION_TABLE"));
    // The region query gets its own copy of the stamp list, so changing one query's list does not
    // touch the other's. Without stamps on Query nothing is copied.
    if (Query->EditData())
        QyClientRegion->SetEditData(std::make_shared<TEditDataArray>(*Query->EditData()));
    QyClientRegion->OpenQuery();
    GroupName = QStringLiteral("送水管理");
    ProgramName = QStringLiteral("客户来电记录管理");
    // Default rows are written before the layout query opens, so that it reads them straight away.
    // Opened the other way round, it would have to be reopened, as SeedClientLayout does.
    FillEmptyLayoutTable(ClientPhoneFieldLayout());
    OpenLayoutQuery(QyFieldName, QStringLiteral("SELECT * FROM SYS_CLIENT_PHONE_FIELD_TABLE"));
    QyClientFieldName->SetDatabaseName(MainDatabaseName);
    QyClientFieldName->SetCachedUpdates(true);
    QyClientFieldName->SQL().SetText(QStringLiteral("SELECT * FROM SYS_CLIENT_FIELD_TABLE ORDER BY FIELD_ORDER"));
    ConditionText = QStringLiteral("查找条件：");
    FindFormDialog->Caption = QStringLiteral("客户来电记录");
    FindFormDialog->ColorOnFocus = DefaultFocusColor;
    FindFormDialog->Color = DefaultEditColor;
    FindFormDialog->ColorNotOnFocus = DefaultEditColor;
    FindFormDialog->AllDataSQL = QStringLiteral("KV_CLIENT_PHONE_TABLE");
    FindFormDialog->DataSet = Query;
    Query->SetStatusEditValue(CallOpenStatus);
    // Both steps work from QyFieldName and therefore follow its opening above; the columns are
    // taken after the fields have their order.
    OrderCallFields();
    ResetCallColumns();
}

void TClientPhoneForm::FormShow(TObject* Sender) {
    DBGrid1->LayoutUserID = CurrentUserID;
    TKVDForm::FormShow(Sender);
    // The button states are set after the inherited FormShow so that they have the last word over
    // it. The settings button is hidden from users who are not administrators, and moving a call
    // to another region depends on the right to add.
    button_save->SetVisible(CurrentUserIsAdmin);
    button_save->SetEnabled(true);
    button_cancel->SetEnabled(Rights.Add);
    PrepareQuery(QyClientRegion);
    // The search dialog comes up as part of showing the window. If it is confirmed, the rebuild
    // opens the query and the rest is skipped.
    if (TakeFind()) {
        RebuildCallQuery();
        return;
    }
    // After a cancelled search the query is still opened, with a condition for no rows, so it is
    // active but empty. ListEmpty covers this state, and the handlers that ask it stop there.
    FindCondition = ClientPhoneNoRowsCondition;
    ConditionText = QStringLiteral("查找条件：不显示资料");
    TRebuildDone done{this};
    Query->DisableControls();
    Query->CloseQuery();
    Query->SQL().SetText(ClientPhoneSelectHead + QStringLiteral("WHERE ") + FindCondition);
    Query->OpenQuery();
}

// Closes the query first because its fields are rearranged. The leading :: picks the free
// function, which the member of the same name would otherwise hide.
void TClientPhoneForm::OrderCallFields() {
    Query->CloseQuery();
    ::OrderCallFields(Query, QyFieldName);
}

void TClientPhoneForm::ResetCallColumns() {
    // The new columns are written into the list that CallColumns points to instead of replacing
    // that list, so anything still holding the pointer sees them as well. The query, the grid and
    // the search dialog share this one list. Call also keeps the sort choices and print fields for
    // later.
    Call = ::ResetCallColumns(QyFieldName, DateSortDescending);
    *CallColumns = Call.Columns;
    Query->SetFieldsData(CallColumns);
    DBGrid1->SetFieldsData(CallColumns);
    FindFormDialog->SetFieldsData(CallColumns);
}

void TClientPhoneForm::RebuildCallQuery() {
    TRebuildDone done{this};
    Query->DisableControls();
    // Asks for a sort order just when none is stored and the layout offers a choice. TakeFind
    // clears the stored one, so a new search may ask again, while a rebuild after a layout change
    // keeps the order in use. If the answer is empty, the default order below applies.
    if (SortClause.isEmpty() && CallListAsksSortOrder(Call.SortCaptions))
        SortClause = ChooseSortOrder(TStrings(Call.SortCaptions), TStrings(Call.SortKeys), QString(),
                                     QStringLiteral("排序方式选择"));
    if (SortClause.isEmpty())
        SortClause = ClientPhoneDefaultOrder;
    Query->CloseQuery();
    Query->SQL().SetText(ClientPhoneStatement(FindCondition, SortClause));
    Query->OpenQuery();
    // Done after opening, on the fields that are present; a name without a field is skipped.
    for (const QString& name : ClientPhoneRebuildShownFields())
        if (TField* field = Query->FindField(name))
            field->SetVisible(true);
}

// Returns false on cancel and leaves the condition, the caption and the sort order of the current
// list as they were. On success it changes only these members, and the caller has to run
// RebuildCallQuery to show the result.
bool TClientPhoneForm::TakeFind() {
    if (!FindFormDialog->Execute())
        return false;
    FindCondition = FindDialogCondition(FindFormDialog);
    ConditionText = QStringLiteral("查找条件：") + FindDialogText(FindFormDialog);
    SortClause.clear();
    return true;
}

void TClientPhoneForm::button_findClick(TObject*) {
    if (TakeFind())
        RebuildCallQuery();
}

void TClientPhoneForm::FindFormDialogPopupWindow(QString& Value, QString& ID, QString& FieldName) {
    using TPicker = void (*)(QString&, QString&, const QString&);
    // Pickers and captions are matched by position, so both arrays must keep the same order:
    // PHONE_TEXT_FIELD3 is reached with i = 2 and uses the third entry of each. The captions are
    // held as pointers and read at the time of the call.
    static const TPicker pickers[] = {PickPhoneTextField1, PickPhoneTextField2, PickPhoneTextField3,
                                      PickPhoneTextField4, PickPhoneTextField5, PickPhoneTextField6};
    const QString* captions[] = {&PhoneTextField1Caption, &PhoneTextField2Caption, &PhoneTextField3Caption,
                                 &PhoneTextField4Caption, &PhoneTextField5Caption, &PhoneTextField6Caption};
    for (int i = 0; i < 6; ++i)
        if (FieldName == QStringLiteral("PHONE_TEXT_FIELD%1").arg(i + 1))
            pickers[i](Value, ID, *captions[i]);
    // A field that is named neither here nor in the loop opens no picker, and Value and ID stay
    // unchanged.
    if (FieldName == QLatin1String("CLIENT_PHONE"))
        PickClientPhoneFilter(Value, ID, QString());
    else if (FieldName == QLatin1String("CLIENT_REGION_NAME"))
        PickClientRegionFilter(EnsureRegionPicker(), Value, ID, QString());
}

// The order matters: an inactive query is reported as empty without being asked for its rows.
bool TClientPhoneForm::ListEmpty() const { return !Query->Active() || Query->IsEmpty(); }

// The picker is created once with the form as its owner and then reused, so callers must not
// delete it. The employee picker below works the same way.
TSelectClientRegionForm* TClientPhoneForm::EnsureRegionPicker() {
    if (!RegionPicker)
        RegionPicker = CreateForm<TSelectClientRegionForm>(this);
    return RegionPicker;
}

TSelectEmployeeForm* TClientPhoneForm::EnsureEmployeePicker() {
    if (!EmployeePicker)
        EmployeePicker = CreateForm<TSelectEmployeeForm>(this);
    return EmployeePicker;
}

void TClientPhoneForm::SeedClientLayout() {
    if (!QyClientFieldName->Active())
        QyClientFieldName->OpenQuery();
    // The query is reopened only when it was empty and the fill reported success, because an open
    // query would not show the rows just written. Later calls with rows present do nothing.
    if (QyClientFieldName->IsEmpty() && FillEmptyLayoutTable(ClientFieldLayout())) {
        QyClientFieldName->Close();
        QyClientFieldName->OpenQuery();
    }
}

// Builds the editor and hands it the list's own queries, statements and checks, so it works on the
// same current row as the grid. The two Ensure calls come first because the picker members are
// passed on directly below and would otherwise still be null. The caller takes ownership of the
// result.
TEditClientPhoneForm* TClientPhoneForm::MakeCallEditor(bool Adding, bool Editing) {
    SeedClientLayout();
    EnsureRegionPicker();
    EnsureEmployeePicker();
    auto* editor = CreateForm<TEditClientPhoneForm>(Application);
    editor->CallLayoutQuery = QyFieldName;
    editor->ClientLayoutQuery = QyClientFieldName;
    editor->EditDataSet = Query;
    editor->Rights = Rights;
    editor->RecordUpdateSQL = UpdateSQL1;
    editor->StatusUpdateSQL = UpStatus;
    editor->CallChecks = Query->CheckData();
    editor->RegionPicker = RegionPicker;
    editor->EmployeePicker = EmployeePicker;
    editor->StartAdding = Adding;
    editor->StartEditing = Editing;
    return editor;
}

// The unique_ptr destroys the editor once the modal call has returned, or if it throws.
void TClientPhoneForm::OpenCallEditor(bool Adding, bool Editing) {
    std::unique_ptr<TEditClientPhoneForm> editor(MakeCallEditor(Adding, Editing));
    editor->ShowModal();
}

void TClientPhoneForm::button_addClick(TObject*) { OpenCallEditor(true, false); }

void TClientPhoneForm::button_editClick(TObject*) {
    if (ListEmpty()) {
        ShowWarning(QStringLiteral("没有客户来电资料"));
        return;
    }
    OpenCallEditor(false, true);
}

// With both flags false the editor starts neither adding nor editing, unlike the two buttons
// above.
void TClientPhoneForm::DBGrid1DblClick(TObject*) { OpenCallEditor(false, false); }

void TClientPhoneForm::button_deleteClick(TObject* Sender) {
    // Puts the query on the ordinary statements before the inherited handler deletes, so the row
    // is removed with the delete text that SetCallUpdateSql wrote.
    Query->SetUpdateObject(UpdateSQL1);
    TKVDForm::button_deleteClick(Sender);
}

void TClientPhoneForm::button_checkClick(TObject* Sender) {
    TKVDForm::button_checkClick(Sender);
    // Checked after the inherited handler has run, since verifying needs a current row.
    if (ListEmpty())
        return;
    VerifyCurrentCall(this, Query);
}

// In this window the cancel button moves the call to another client region. The emptiness test
// stands first so that the field is read only when there is a row; a call without a region gets
// the same message.
void TClientPhoneForm::button_cancelClick(TObject*) {
    if (ListEmpty() || Query->FieldByName(QStringLiteral("CLIENT_REGION_ID"))->AsString().isEmpty()) {
        ShowWarning(QStringLiteral("没有客户记录"));
        return;
    }
    TSelectClientRegionForm* picker = EnsureRegionPicker();
    picker->LoadTree();
    if (picker->ShowModal() != mrOk)
        return;
    // Choosing the region the call already has ends here, so nothing is written for an unchanged
    // row.
    if (picker->SelectedNodeID == Query->FieldByName(QStringLiteral("CLIENT_REGION_ID"))->AsString())
        return;
    Query->SetUpdateObject(UpdateSQL1);
    MoveCallToRegion(Query, picker->SelectedNodeID);
}

TCallerRecords TClientPhoneForm::CallerRecords() {
    // The values are matched to the members of TCallerRecords by position. Three neighbouring ones
    // are all TKVQuery pointers, so swapping them would still compile. The two product pickers are
    // passed as they are and may be null until Button_BillClick has created them; the client list
    // does not use them.
    return {this, KVChild, Query, QyClientFieldName, QyClientRegion, UpdateSQL1, EnsureRegionPicker(),
            EnsureEmployeePicker(), ProductTypePicker, ProductPicker.get()};
}

void TClientPhoneForm::Button_ClientClick(TObject*) {
    // A call that is being edited or added is left alone, as is an empty list.
    if (ListEmpty() || Query->State() == dsEdit || Query->State() == dsInsert)
        return;
    Button_Client->SetEnabled(false);
    // Enables the button again on every way out, including an exception while the list is open.
    struct TEnableAgain {
        TButton* Button;
        ~TEnableAgain() { Button->SetEnabled(true); }
    } again{Button_Client};
    SeedClientLayout();
    ShowCallerClients(CallerRecords());
}

void TClientPhoneForm::Button_BillClick(TObject*) {
    if (ListEmpty())
        return;
    // The product picker is made only if a service for it is registered; otherwise the bill list
    // receives a null pointer.
    if (!ProductPicker && HasPickService<IProductPicker>())
        ProductPicker = CreatePickService<IProductPicker>(this);
    if (!ProductTypePicker)
        ProductTypePicker = CreateForm<TSelectEndproductTypeForm>(this);
    SeedClientLayout();
    // Busy is turned round into the button's enabled state. ShowCallerBills reports the end
    // through its guard, so the button comes back even after an exception, and it stays enabled
    // when the browse right is missing.
    ShowCallerBills(CallerRecords(), [this](bool busy) { Button_Bill->SetEnabled(!busy); });
}

void TClientPhoneForm::DBGrid1ApplyCellAttr(TObject*, TField* Field, TCanvas* Canvas, TGridDrawState) {
    if (!Field || !Field->DataSet())
        return;
    TField* status = Field->DataSet()->FindField(QStringLiteral("STATUS"));
    int background = 0, text = 0;
    // Selection is recognised by the highlight colour already on the brush, so it has to be read
    // before the brush is changed. A selected cell keeps its highlight and takes only the text
    // colour; a status without colours leaves the cell as it was.
    const bool selected = Canvas->Brush->Color == clHighlight;
    if (!status || !CallRowColours(status->AsString(), selected, background, text))
        return;
    if (!selected)
        Canvas->Brush->Color = background;
    Canvas->Font->Color = text;
}

bool TClientPhoneForm::DesignCallLayout() { return DesignClientPhoneLayout(QyFieldName, DBGrid1); }

void TClientPhoneForm::button_saveClick(TObject*) {
    // Tested here as well as through the button's visibility, so the handler does not rely on the
    // button being hidden.
    if (!CurrentUserIsAdmin) {
        ShowWarning(QStringLiteral("只有系统管理员才能设置"));
        return;
    }
    if (!DesignCallLayout())
        return;
    Panel_Busy->SetVisible(true);
    Panel_Busy->raise();
    // Declared before the reload so that the busy panel disappears at the very end, even if one of
    // the steps throws.
    struct TBusyDone {
        TPanel* Busy;
        ~TBusyDone() { Busy->SetVisible(false); }
    } busy{Panel_Busy};
    // The layout is read anew first, because the field order and the columns below are both
    // derived from it. The call query is closed before the grid's layouts are cleared and is
    // opened again by RebuildCallQuery, with the search condition still in force.
    QyFieldName->Close();
    QyFieldName->OpenQuery();
    Query->CloseQuery();
    DBGrid1->ClearAllLayouts();
    DBGrid1->SetLayoutApplied(false);
    OrderCallFields();
    ResetCallColumns();
    RebuildCallQuery();
}

TSelectPrintTableForm* TClientPhoneForm::NewPrintChooser() { return new TSelectPrintTableForm(Application); }

void TClientPhoneForm::button_printClick(TObject*) {
    TSelectPrintTableForm* chooser = NewPrintChooser();
    // The print fields come from the last ResetCallColumns, so the report follows the current
    // layout.
    SetUpListPrint(chooser, {QStringLiteral("ClientPhoneForm"), QStringLiteral("设置客户来电资料报表(单表报表模版)"),
                             Call.PrintFields, Query, QStringLiteral("客户来电资料"), ExcelFieldsOf(Call.PrintFields)});
    // The bindings are set after SetUpListPrint so that the values given here are the ones in
    // place when the chooser runs. This report uses one dataset, hence the cleared second binding.
    chooser->DataSetBinding1 = Binding;
    chooser->DataSetBinding2.clear();
    RunTemplateChooser(chooser, Query);
}

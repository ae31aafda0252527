/*
 * Shows the providers of the region chosen in a tree and starts the work on them: editing,
 * verifying, moving to another region, deleting, printing, and the windows for bills, payments and
 * attachments. FormCreate prepares queries and columns, FormShow fills the tree and loads the
 * first list, and later tree changes and searches go through OpenProviders. The editor and the
 * linked windows work on the form's own Query, so they share its current row and its update
 * statements. The stored field layout in QyFieldName decides the columns of the grid, the search
 * and the printout.
 */
#include "ProviderFormUnit.h"

#include "ChoiceFunUnit.h"
#include "EditProviderFormUnit.h"
#include "FieldLayoutTableUnit.h"
#include "FindValuePickerUnit.h"
#include "HeldMessagesUnit.h"
#include "KV3DLABELUnit.h"
#include "KVChildUnit.h"
#include "KVFunUnit.h"
#include "ListPanelsUnit.h"
#include "ListRecordStepsUnit.h"
#include "ListWindowStepsUnit.h"
#include "ModalDialogUnit.h"
#include "ProviderAttachmentFormsUnit.h"
#include "ProviderFieldLayoutUnit.h"
#include "ProviderRegionRulesUnit.h"
#include "SelectEmployeeFormUnit.h"
#include "SelectEndproductTypeFormUnit.h"
#include "SelectNodeFormUnit.h"
#include "SelectPrintTableFormUnit.h"
#include "SelectProviderRegionFormUnit.h"
#include "SelectProviderStockFormUnit.h"
#include "SelectProviderStockMneyEditFormUnit.h"
#include "SetProviderFieldFormUnit.h"
#include "SetStatusFormUnit.h"
#include "SharedState.h"
#include "SysOptionsUnit.h"
#include "WindowFactoryUnit.h"

namespace {
// The code of the tree's root. The selection also falls back to it when no node is selected.
const QString RootCode = QStringLiteral("G001");
}  // namespace

// Creates the controls and binds the handlers. The queries are given their database and opened
// later, in FormCreate and FormShow.
TProviderForm::TProviderForm(TComponent* AOwner) : TKVDForm(AOwner) {
    SetName(QStringLiteral("ProviderForm"));
    SetCaption(QStringLiteral("厂商资料录入编辑窗口"));
    KVTreeView = Add<TKVTreeView>(this, "KVTreeView", Panel1);   KVTreeView->SetAlign(alLeft); KVTreeView->SetWidth(200);
    KVTreeView->SetReadOnly(true);
    Panel2 = Add<TPanel>(this, "Panel2", Panel1);                Panel2->SetAlign(alClient);
    KV3DLabel1 = Add<TLabel>(this, "KV3DLabel1", Panel2);        KV3DLabel1->SetAlign(alTop); KV3DLabel1->SetHeight(20);
    KV3DLabel1->SetAlignment(TAlignment::taCenter);
    PanelShow = Add<TPanel>(this, "PanelShow", Panel2);          PanelShow->SetAlign(alClient);
    PanelShow->SetCaption(QStringLiteral("正在处理数据......"));
    DBGrid1 = AddListGrid(this, Panel2, DS);
    DBGrid1->SetFillEmptyRows(true);
    UpdateSQL_Region = Add<TUpdateSQL>(this, "UpdateSQL_Region");
    QyProviderRegion = Add<TKVQuery>(this, "QyProviderRegion");
    UpdateSQL_FieldName = Add<TUpdateSQL>(this, "UpdateSQL_FieldName");
    QyFieldName = Add<TKVQuery>(this, "QyFieldName");
    QyEndProductFieldName = Add<TKVQuery>(this, "QyEndProductFieldName");
    QyEndProductFieldName->SQL().SetText(QStringLiteral("SELECT  *  FROM  SYS_ENDPRODUCT_FIELD_TABLE  ORDER BY FIELD_ORDER"));
    UpStatus = Add<TUpdateSQL>(this, "UpStatus");
    UpMoney = Add<TUpdateSQL>(this, "UpMoney");
    FindFormDialog = Add<TFindFormDialog>(this, "FindFormDialog");
    PopupMenu = Add<TPopupMenu>(this, "PopupMenu");
    // Takes the member pointer by reference, so one call both creates the item and stores it in
    // its member. The button helper below works the same way.
    const auto item = [this](TMenuItem*& Item, const char* Name, const char* Caption) {
        Item = Add<TMenuItem>(this, Name);
        Item->SetCaption(QString::fromUtf8(Caption));
        PopupMenu->Items()->Add(Item);
    };
    item(MenuItem1, "MenuItem1", "增加厂商区域");
    item(MenuItem20, "MenuItem20", "修改厂商区域");
    item(MenuItem3, "MenuItem3", "删除厂商区域");
    Panel3 = Add<TPanel>(this, "Panel3", Panel2);                Panel3->SetAlign(alBottom); Panel3->SetHeight(30);
    const auto speed = [this](TSpeedButton*& Button, const char* Name, const char* Caption) {
        Button = Add<TSpeedButton>(this, Name, Panel3);
        // The left edge of 0 is a placeholder for all four buttons; Panel3Resize spreads them over
        // the row.
        Button->SetBounds(0, 3, 110, 24);
        Button->SetCaption(QString::fromUtf8(Caption));
    };
    speed(SpeedButton2, "SpeedButton2", "产品采购资料");
    speed(SpeedButton1, "SpeedButton1", "采购付款资料");
    speed(SpeedButton3, "SpeedButton3", "相关电子文档");
    speed(SpeedButton6, "SpeedButton6", "相关电子图片");

    BindProviderListQuery(Query, QyProviderRegion);
    // Three sets of update statements serve the one Query: all stored columns, the status columns
    // and the total columns. UpdateSQL1 is the one for ordinary saving, and code that switches to
    // another has to put it back.
    SetProviderStatements(UpdateSQL1, ProviderStoredColumns());
    SetProviderStatements(UpStatus, ProviderStatusColumns());
    SetProviderStatements(UpMoney, ProviderTotalColumns());

    // The inherited save and cancel buttons get new jobs here: button_saveClick designs the field
    // layout and button_cancelClick moves a provider to another region. Neither stores or discards
    // an edit, despite the names.
    button_save->SetCaption(QStringLiteral("设 置"));
    button_cancel->SetCaption(QStringLiteral("移动"));
    Button_Other->SetVisible(false);
    button_check->SetCaption(QStringLiteral("审核"));
    button_check->SetVisible(true);
    ShowNavigationButtons();
    // DS must let go of both buttons as its save and cancel buttons, since they no longer do that
    // work. They are handed back to it in the roles of ButtonOther and ButtonNew.
    DS->ButtonSave = nullptr;
    DS->ButtonCancel = nullptr;
    DS->ButtonNew = button_cancel;
    DS->ButtonOther = button_save;

    KVTreeView->OnExpanding = Bind(&TProviderForm::KVTreeViewExpanding);
    KVTreeView->OnChange = Bind(&TProviderForm::KVTreeViewChange);
    button_find->OnClick = Bind(&TProviderForm::button_findClick);
    button_check->OnClick = Bind(&TProviderForm::button_checkClick);
    DBGrid1->OnDblClick = Bind(&TProviderForm::DBGrid1DblClick);
    DBGrid1->OnApplyCellAttr = Bind(&TProviderForm::DBGrid1ApplyCellAttr);
    RestoreLayoutOnRightClick(DBGrid1);
    button_print->OnClick = Bind(&TProviderForm::button_printClick);
    SpeedButton1->OnClick = Bind(&TProviderForm::SpeedButton1Click);
    SpeedButton2->OnClick = Bind(&TProviderForm::SpeedButton2Click);
    SpeedButton3->OnClick = Bind(&TProviderForm::SpeedButton3Click);
    SpeedButton6->OnClick = Bind(&TProviderForm::SpeedButton6Click);
    MenuItem1->OnClick = Bind(&TProviderForm::MenuItem1Click);
    MenuItem20->OnClick = Bind(&TProviderForm::MenuItem20Click);
    MenuItem3->OnClick = Bind(&TProviderForm::MenuItem3Click);
    Panel3->OnResize = Bind(&TProviderForm::Panel3Resize);
    Query->BeforePost = Bind(&TProviderForm::QueryBeforePost);
    Query->BeforeDelete = Bind(&TProviderForm::QueryBeforeDelete);
    FindFormDialog->PopupWindow = [this](QString& Value, QString& ID, QString& FieldName) {
        FindFormDialogPopupWindow(Value, ID, FieldName);
    };
}

TProviderForm::~TProviderForm() = default;

void TProviderForm::FormCreate(TObject* Sender) {
    // The same width and height are given for both limits, which fixes the window size: a main
    // area of 1280 by 800 gives 1270 by 765.
    SetConstraints({MainClientWidth - 10, MainClientHeight - 35, MainClientWidth - 10, MainClientHeight - 35});
    TKVDForm::FormCreate(Sender);
    QyProviderRegion->SetDatabaseName(MainDatabaseName);
    // The arrays have to be filled before the next call hands them to the region query. They stay
    // members because FormShow stamps them again and the region menu uses them.
    RegionArrays = MakeTreeRecordArrays(ProviderRegionTable(), QStringLiteral("厂商区域"));
    SetUpTreeRecordQuery(QyProviderRegion, UpdateSQL_Region, ProviderRegionTable(), RegionArrays);
    QyProviderRegion->SQL().SetText(QStringLiteral("SELECT  *  FROM  KV_PROVIDER_REGION_TABLE"));
    QyProviderRegion->OpenQuery();
    // While this is true, KVTreeViewChange just notes the selected node. OpenProviders clears it,
    // so building the tree doesn't load the list early.
    Opening = true;
    GroupName = QStringLiteral("产品采购管理");
    ProgramName = QStringLiteral("厂商资料录入编辑");
    // The layout must be open before the fields are ordered and the columns built further down, as
    // both read QyFieldName.
    OpenSeededLayout(QyFieldName, UpdateSQL_FieldName, ProviderFieldLayout());
    FindConditionText = ProviderFindCaptionHead;
    SetUpProviderFindDialog(FindFormDialog, Query);
    // Read once here and used again in FormShow, where the insert defaults are made.
    AutoProviderNumber = GetSysIDOption(QStringLiteral("厂商资料管理"));
    SetUpProviderQuery(Query, CheckData, InsertData, EditData);
    DBGrid1->LayoutFormName = QStringLiteral("ProviderForm");
    DBGrid1->LayoutTableName = QStringLiteral("SYS_PROVIDER_DBGRID_TABLE");
    DBGrid1->LayoutDatabaseName = MainDatabaseName;
    DBGrid1->SetLayoutWithOrder(true);
    OrderProviderFields();
    RebuildProviderColumns();
    KVTreeView->DataBaseName = MainDatabaseName;
    KVTreeView->HookEvents();
    KVTreeView->RootID = RootCode;
    KVTreeView->RootName = QStringLiteral("厂商区域");
    KVTreeView->SetLevelSQL(1, QString(), QString(), QStringLiteral("A"), QString(), 0);
}

void TProviderForm::FormShow(TObject* Sender) {
    DBGrid1->LayoutUserID = CurrentUserID;
    TKVDForm::FormShow(Sender);
    *InsertData = ProviderInsertDefaults(AutoProviderNumber);
    *EditData = ProviderEditStamps();
    // The defaults and stamps are renewed at each showing, so they don't depend on values taken
    // when the form was created.
    StampTreeRecordArrays(RegionArrays, ProviderRegionTable().IdColumn);
    button_save->SetVisible(CurrentUserIsAdmin);
    PrepareQuery(QyProviderRegion);
    KVChild->GetProgramRights(QStringLiteral("基本数据录入编辑"), QStringLiteral("厂商区域资料录入编辑"), CurrentUserID,
                              RegionRights);
    // The whole menu hangs on the right to add regions: without it, the items for changing and
    // deleting a region can't be reached either.
    KVTreeView->SetPopupMenu(RegionRights.Add ? PopupMenu : nullptr);
    KVTreeView->CreateRootNode();
    if (KVTreeView->Items().Count() > 0) {
        SelectedNode = KVTreeView->RootNode();
        // Selecting the root can raise the tree's change event. Opening is still true at the first
        // showing, so the list is then loaded once, by the call at the end.
        KVTreeView->SetSelected(SelectedNode);
    }
    OpenProviders();
}

// The leading :: picks the free function of the same name; inside the class the bare name would
// find this member instead.
void TProviderForm::OrderProviderFields() {
    ::OrderProviderFields(Query, QyFieldName);
}

// Query, grid and find dialog must get the same column list, so they are set together here.
// ProviderFields also supplies the sort keys for OpenProviders and the print fields, so a changed
// layout needs this call before the next load.
void TProviderForm::RebuildProviderColumns() {
    BuildProviderColumns(QyFieldName, Query, ProviderFields, DateSortDescending);
    Query->SetFieldsData(ProviderFields.Columns);
    DBGrid1->SetFieldsData(ProviderFields.Columns);
    FindFormDialog->SetFieldsData(ProviderFields.Columns);
}

void TProviderForm::OpenProviders() {
    // The destructor runs on every way out, including the early return and an exception. The
    // caption is thus always refreshed and Opening never stays true.
    struct TDone {
        TProviderForm* F;
        ~TDone() {
            F->Opening = false;
            ShowCentredCaption(F->KV3DLabel1, F->Panel2, F->FindConditionText);
        }
    } done{this};
    // Selecting the loaded region again costs no query. A caller that needs fresh rows for the
    // same region has to defeat this test, either by closing Query, as ReloadProviders does, or by
    // clearing LoadedRegionID, as the search does.
    if (Query->GetActive() && LoadedRegionID == SelectedRegionID)
        return;
    // The level goes with the code into the region condition; without a selected node it is 0, the
    // same as for the root.
    const int level = SelectedNode ? SelectedNode->Level() : 0;
    LoadedRegionID = SelectedRegionID;
    const QString statement = ProviderListStatement(FindCondition, SelectedRegionID, level);
    // The clause is stored back into SortOrder, so the next load starts from the current order.
    SortOrder = ListSortClause(SortOrder, ProviderFields.SortCaptions, ProviderFields.SortFields, 1, ProviderDefaultOrder);
    ReloadListQuery(Query, nullptr, statement + SortOrder, {});
    for (const char* name : {"PROVIDER_NAME", "CREATE_NAME", "CREATE_DATE", "EDIT_NAME", "EDIT_DATE"})
        Query->FieldByName(QString::fromLatin1(name))->SetVisible(true);
    ReapplyGridLayout(DBGrid1, Query);
}

void TProviderForm::ReloadProviders() {
    // A closed query fails the test for an already loaded region, so the next call reads the rows
    // again.
    Query->CloseQuery();
    OpenProviders();
}

// The tree loads its branches on demand: the statement for the children is set just before a node
// opens. AllowExpansion is left as it came.
void TProviderForm::KVTreeViewExpanding(TObject*, TTreeNode* Node, bool&) {
    SetFourLevelSql(KVTreeView, ProviderRegionTable(), Node, RootCode);
}

void TProviderForm::KVTreeViewChange(TObject*, TTreeNode* Node) {
    // Without a node the list is closed and the selection goes back to the root. LoadedRegionID
    // may keep its old value, because a closed query is reloaded in any case.
    if (!Node) {
        Query->CloseQuery();
        SelectedRegionID = RootCode;
        SelectedNode = nullptr;
        return;
    }
    SelectedNode = Node;
    KVTreeView->GetNodeID(Node, SelectedRegionID);
    if (!Opening)
        OpenProviders();
}

void TProviderForm::button_findClick(TObject*) {
    // A cancelled dialog leaves the condition, the caption and the rows as they were.
    if (!FindFormDialog->Execute())
        return;
    FindCondition = FindDialogCondition(FindFormDialog);
    FindConditionText = ProviderFindCaptionHead + FindDialogText(FindFormDialog);
    // The region is usually still the same after a search, and OpenProviders would then skip the
    // load and keep the old rows. Clearing the loaded code forces it; clearing the order drops the
    // sorting of the previous list.
    LoadedRegionID.clear();
    SortOrder.clear();
    OpenProviders();
}

void TProviderForm::FindFormDialogPopupWindow(QString& Value, QString& ID, QString& FieldName) {
    PickProviderFindValue(Value, ID, FieldName);
}

TProviderTreeState TProviderForm::TreeState() const {
    return ReadArchiveTreeState(KVTreeView, QyProviderRegion, ListEmpty());
}

// A closed query counts as empty, so callers can ask this without testing for an open one first.
bool TProviderForm::ListEmpty() const { return !Query->GetActive() || Query->IsEmpty(); }

// Reads the row Query stands on, so its answer changes with the grid's selection.
QString TProviderForm::Current(const char* Field) const {
    return Query->FieldByName(QString::fromLatin1(Field))->AsString();
}

// All three ways into the editor meet here. The button decides which refusals apply to the state
// of tree and list; after that, editing and double-clicking open the same editor, and just Add
// makes it start with a new record.
void TProviderForm::OpenProviderEditor(TProviderEditorButton Button) {
    const QString refusal = ProviderEditorRefusal(Button, TreeState());
    if (!refusal.isEmpty()) {
        ShowWarning(refusal);
        return;
    }
    ExecuteDialog(MakeProviderEditor(Button == TProviderEditorButton::Add));
}

// The editor gets the list's Query itself and pointers to this form's members, FSweep among them,
// so it must not outlive the form. It is created without an owner; the caller runs it.
TEditProviderForm* TProviderForm::MakeProviderEditor(bool Add) {
    auto* editor = CreateForm<TEditProviderForm>(nullptr);
    editor->TakeListInputs({Query, Rights, QyFieldName, CheckData, EnsureRegionPicker(), EnsureEmployeePicker(),
                            UpdateSQL1, UpStatus, &FSweep});
    editor->RegionCode = SelectedRegionID;
    editor->AddOnShow = Add;
    editor->TotalsUpdateSQL = UpMoney;
    return editor;
}

void TProviderForm::button_addClick(TObject*) { OpenProviderEditor(TProviderEditorButton::Add); }
void TProviderForm::button_editClick(TObject*) { OpenProviderEditor(TProviderEditorButton::Edit); }
void TProviderForm::DBGrid1DblClick(TObject*) { OpenProviderEditor(TProviderEditorButton::DoubleClick); }

// The guards, the attachment rows and the provider row go in one transaction; the copies only once
// it is stored.
void TProviderForm::button_deleteClick(TObject*) { DeleteListOwnerRecord(Query, FSweep); }

// Hooked to the dataset and not to the button, so it guards every delete that goes through Query.
// FSweep is the object the delete button passes to DeleteListOwnerRecord, which lets the guard and
// the deletion work on one collection.
void TProviderForm::QueryBeforeDelete(TDataSet* DataSet) {
    GuardProviderDelete(DataSet, FSweep, ProviderPaymentRefusal);
}

void TProviderForm::button_checkClick(TObject* Sender) {
    TKVDForm::button_checkClick(Sender);
    if (ListEmpty())
        return;
    VerifyListRecord(Query, UpStatus, UpdateSQL1, ChooseVerifyStatus);
}

// Created at first need and then kept, with this form as owner. The editor and the move command
// share the one instance; until one of them has asked for it, RegionPicker is null.
TSelectProviderRegionForm* TProviderForm::EnsureRegionPicker() {
    if (!RegionPicker)
        RegionPicker = CreateForm<TSelectProviderRegionForm>(this);
    return RegionPicker;
}

TSelectEmployeeForm* TProviderForm::EnsureEmployeePicker() {
    if (!EmployeePicker)
        EmployeePicker = CreateForm<TSelectEmployeeForm>(this);
    return EmployeePicker;
}

IProductPicker* TProviderForm::EnsureProductPicker() { return KeptPickService(ProductPicker, this); }

// The provider row, its purchase bills and its payments move together or not at all.
void TProviderForm::button_cancelClick(TObject*) {
    const QString refusal = ProviderMoveRefusal(ListEmpty() ? QString() : Current("PROVIDER_REGION_ID"), Current("STATUS"));
    if (!refusal.isEmpty()) {
        ShowWarning(refusal);
        return;
    }
    TSelectProviderRegionForm* picker = EnsureRegionPicker();
    // The picker outlives each use, so its tree is loaded just once, while it has no nodes yet.
    if (picker->KVTreeView->Items().Count() == 0)
        picker->LoadTree();
    ForceWindowFocus(picker);
    // Choosing the region the provider is already in counts as no change, the same as cancelling.
    if (picker->ShowModal() != mrOk || picker->SelectedNodeID == Current("PROVIDER_REGION_ID"))
        return;
    try {
        // The held messages live inside the try block, so they are released before the catch block
        // runs and the list is reloaded.
        THeldMessages held;
        MoveProviderRegion(Query, picker->SelectedNodeID);
    } catch (...) {
        // After a failure Query may show a region that was not stored, so the rows are read again
        // before the error goes on.
        ReloadProviders();
        throw;
    }
}

void TProviderForm::button_saveClick(TObject*) {
    // Repeats the condition by which FormShow hides the button, so the rule holds however the
    // handler is reached.
    if (!CurrentUserIsAdmin) {
        ShowWarning(QStringLiteral("只有系统管理员才能设置"));
        return;
    }
    if (!DesignProviderLayout(QyFieldName, DBGrid1))
        return;
    // The panel with the waiting text covers the grid while its columns are rebuilt; raising the
    // grid at the end uncovers it.
    PanelShow->Widget()->raise();
    // Closing comes first for two reasons: the fields are reordered on a closed query, and
    // OpenProviders would otherwise take the unchanged region as loaded and keep the old rows.
    Query->CloseQuery();
    DBGrid1->SetLayoutApplied(false);
    OrderProviderFields();
    RebuildProviderColumns();
    OpenProviders();
    DBGrid1->Widget()->raise();
}

// Runs before each post of Query, so records saved by the editor, which shares it, pass through
// here as well.
void TProviderForm::QueryBeforePost(TDataSet* DataSet) {
    StorePhoneSearchText(DataSet, QStringLiteral("PROVIDER_"));
}

void TProviderForm::DBGrid1ApplyCellAttr(TObject*, TField* Field, TCanvas* Canvas, TGridDrawState) {
    DrawProviderRow(Field, Canvas);
}

void TProviderForm::button_printClick(TObject*) {
    auto* chooser = CreateForm<TSelectPrintTableForm>(nullptr);
    SetUpListPrint(chooser, {QStringLiteral("ProviderFormMaster"), QStringLiteral("设置厂商资料报表(单表报表模版)"),
                             ProviderFields.Print, Query, QStringLiteral("厂商资料"), ExcelFieldsOf(ProviderFields.Print)});
    chooser->DataSetBinding1 = QStringLiteral("M,ProviderForm.Query");
    RunTemplateChooser(chooser, Query);
}

// The list is tested before the rights, so an empty list never brings up the rights message. With
// an empty EmptyText the refusal is silent, as for the purchase bills; the payments pass a text of
// their own.
bool TProviderForm::LinkedWindowAllowed(const QString& Program, const QString& EmptyText) {
    if (ListEmpty()) {
        if (!EmptyText.isEmpty())
            ShowWarning(EmptyText);
        return false;
    }
    TProgramRights rights;
    KVChild->GetProgramRights(QStringLiteral("产品采购管理"), Program, CurrentUserID, rights);
    if (!rights.Browse) {
        ShowWarningOwned(nullptr, QStringLiteral("您没有在程序\"") + Program + QStringLiteral("\"中的权限"));
        return false;
    }
    return true;
}

// A provider's purchase bills.
void TProviderForm::SpeedButton2Click(TObject*) {
    const QString program = QStringLiteral("产品采购单据管理");
    if (!LinkedWindowAllowed(program, QString()))
        return;
    // The test above keeps its rights to itself, so they are fetched again for the bills window.
    TProgramRights rights;
    KVChild->GetProgramRights(QStringLiteral("产品采购管理"), program, CurrentUserID, rights);
    TButtonHeld held(SpeedButton2);
    // The bills window works on the form's Query, so the update statements are set back to
    // UpdateSQL1 on every way out. The guard is declared before bills and is therefore destroyed
    // after it, once the window is gone.
    struct TRecordStatements {
        TProviderForm* F;
        ~TRecordStatements() { F->Query->SetUpdateObject(F->UpdateSQL1); }
    } restore{this};
    std::unique_ptr<TSelectProviderStockForm> bills(CreateForm<TSelectProviderStockForm>(nullptr));
    bills->ProviderRegionQuery = QyProviderRegion;
    bills->ProviderLayoutQuery = QyFieldName;
    bills->ProviderDataSet = Query;
    bills->ProductLayoutQuery = QyEndProductFieldName;
    // The product picker is optional: where no such service is registered, the window gets null.
    bills->ProductPicker = HasPickService<IProductPicker>() ? EnsureProductPicker() : nullptr;
    bills->KV3DLabel1->SetCaption(ProviderIDCaption + QStringLiteral(":") + Current("PROVIDER_ID") +
                                  QStringLiteral("  ") + ProviderNameCaption + QStringLiteral(":") +
                                  Current("PROVIDER_NAME"));
    bills->BaseSQL = SupplierBillsBaseSQL();
    // The provider's id goes in as a parameter next to the base statement, which therefore needs
    // no text built for each provider.
    bills->BaseParams = {{QStringLiteral("PROVIDER_RECORD_ID"), Variant(Current("PROVIDER_RECORD_ID"))}};
    bills->Rights = rights;
    ForceWindowFocus(bills.get());
    bills->ShowModal();
}

// A provider's payments, entered in place.
void TProviderForm::SpeedButton1Click(TObject*) {
    const QString program = QStringLiteral("产品采购付款单据管理");
    if (!LinkedWindowAllowed(program, QStringLiteral("没有厂商记录,不能有采购收付款资料")))
        return;
    TButtonHeld held(SpeedButton1);
    auto* payments = CreateForm<TSelectProviderStockMneyEditForm>(nullptr);
    payments->ProviderDataSet = Query;
    payments->ProviderLayoutQuery = QyFieldName;
    payments->EmployeePicker = EnsureEmployeePicker();
    payments->RegionQuery = QyProviderRegion;
    payments->Rights = Rights;
    ExecuteDialog(payments);
}

void TProviderForm::OpenAttachments(TAttachmentKind Kind, TSpeedButton* Button) {
    if (ListEmpty()) {
        ShowWarning(Kind == TAttachmentKind::Document ? QStringLiteral("没有厂商记录,不能有厂商电子文档")
                                                      : QStringLiteral("没有厂商记录,不能有厂商图片资料"));
        return;
    }
    // The cast gives both branches of the conditional one type. Pointers to two sibling classes
    // have no common type by themselves, and the expression would not compile.
    TSelectAttachmentForm* list =
        Kind == TAttachmentKind::Document
            ? static_cast<TSelectAttachmentForm*>(CreateForm<TSelectProviderFileForm>(nullptr))
            : CreateForm<TSelectProviderPictureForm>(nullptr);
    ShowOwnerAttachments(list, Current("PROVIDER_RECORD_ID"), Current("PROVIDER_ID"), Current("PROVIDER_NAME"),
                         Rights.Add, Button);
}

void TProviderForm::SpeedButton3Click(TObject*) { OpenAttachments(TAttachmentKind::Document, SpeedButton3); }
void TProviderForm::SpeedButton6Click(TObject*) { OpenAttachments(TAttachmentKind::Picture, SpeedButton6); }

// Built anew for each menu click, because node and code follow the selection. Picker may still be
// null here, as it is passed as it stands and not created.
TRegionMenuContext TProviderForm::MenuContext() {
    TRegionMenuContext c;
    c.Owner = this;
    c.Lookup = QyProviderRegion;
    c.Arrays = &RegionArrays;
    c.Tree = KVTreeView;
    c.Node = SelectedNode;
    c.Code = SelectedRegionID;
    c.Picker = RegionPicker;
    c.RightAdd = Rights.Add;
    return c;
}

void TProviderForm::MenuItem1Click(TObject*) {
    TRegionMenuContext c = MenuContext();
    MenuAddRegion(ProviderRegionMenu(), c);
}

void TProviderForm::MenuItem20Click(TObject*) {
    TRegionMenuContext c = MenuContext();
    MenuEditRegion(ProviderRegionMenu(), c);
}

void TProviderForm::MenuItem3Click(TObject*) {
    TRegionMenuContext c = MenuContext();
    MenuDeleteRegion(ProviderRegionMenu(), c);
}

// The row starts with SpeedButton2, so the purchase bills come before the payments, unlike the
// numbering of the names.
void TProviderForm::Panel3Resize(TObject*) { CentreButtonRow(Panel3, {SpeedButton2, SpeedButton1, SpeedButton3, SpeedButton6}, 10); }

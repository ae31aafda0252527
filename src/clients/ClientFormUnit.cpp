/*
 * Builds and runs the client list window: a region tree picks the region, and LoadClientList reads
 * that region's clients into Query for the grid. FormCreate and FormShow prepare the queries,
 * layout, defaults and rights while Loading holds back the tree's own loads; the first
 * LoadClientList clears it. CurrentRegionCode and FindCondition decide what is read,
 * LoadedRegionCode whether a read is needed, so a forced read must close Query or clear
 * LoadedRegionCode. The button handlers check for a refusal, then hand over to dialogs, batch
 * functions or the attachment sweep, which work on the same Query.
 */
#include "ClientFormUnit.h"

#include "ChoiceFunUnit.h"
#include "ClientAttachmentFormsUnit.h"
#include "ClientFieldLayoutUnit.h"
#include "ClientRegionMenuUnit.h"
#include "EditClientFormUnit.h"
#include "FieldLayoutTableUnit.h"
#include "FindValuePickerUnit.h"
#include "KVChildUnit.h"
#include "KVExcelUnit.h"
#include "KVFunUnit.h"
#include "ListPanelsUnit.h"
#include "ListRecordStepsUnit.h"
#include "ListWindowStepsUnit.h"
#include "ModalDialogUnit.h"
#include "SelectClientExcelIntoFormUnit.h"
#include "SelectClientRegionFormUnit.h"
#include "SelectEmployeeFormUnit.h"
#include "SelectNodeFormUnit.h"
#include "SelectPrintTableFormUnit.h"
#include "SetClientFieldFormUnit.h"
#include "SetStatusFormUnit.h"
#include "SharedState.h"
#include "SysOptionsUnit.h"

namespace {

const QString Unverified = QStringLiteral("未审核");
const QString Verified = QStringLiteral("已审核");

}  // namespace

TClientForm::TClientForm(TComponent* AOwner) : TKVDForm(AOwner) {
    SetName(QStringLiteral("ClientForm"));
    SetCaption(QStringLiteral("客户资料录入编辑窗口"));
    KVTreeView = Add<TKVTreeView>(this, "KVTreeView", Panel1);   KVTreeView->SetAlign(alLeft); KVTreeView->SetWidth(200);
    KVTreeView->SetReadOnly(true);
    Panel2 = Add<TPanel>(this, "Panel2", Panel1);                Panel2->SetAlign(alClient);
    Label1 = Add<TLabel>(this, "Label1", Panel2);                Label1->SetAlign(alTop); Label1->SetHeight(20);
    Panel6 = Add<TPanel>(this, "Panel6", Panel2);                Panel6->SetAlign(alBottom); Panel6->SetHeight(30);
    SpeedButton5 = Add<TSpeedButton>(this, "SpeedButton5", Panel6); SpeedButton5->SetBounds(0, 3, 110, 24);
    SpeedButton5->SetCaption(QStringLiteral("电子文档资料"));
    SpeedButton7 = Add<TSpeedButton>(this, "SpeedButton7", Panel6); SpeedButton7->SetBounds(120, 3, 110, 24);
    SpeedButton7->SetCaption(QStringLiteral("相关图片资料"));
    DBGrid1 = AddListGrid(this, Panel2, DS);
    DBGrid1->SetFillEmptyRows(true);
    PopupMenu1 = Add<TPopupMenu>(this, "PopupMenu1");
    // Item is a reference to the member pointer, so a call fills MenuItem1, MenuItem20 or
    // MenuItem3 as well as adding the entry. The menu shows the entries in the order of the calls.
    const auto item = [this](TMenuItem*& Item, const char* Name, const char* Caption) {
        Item = Add<TMenuItem>(this, Name);
        Item->SetCaption(QString::fromUtf8(Caption));
        PopupMenu1->Items()->Add(Item);
    };
    item(MenuItem1, "MenuItem1", "增加客户区域");
    item(MenuItem20, "MenuItem20", "修改客户区域");
    item(MenuItem3, "MenuItem3", "删除客户区域");
    UpdateSQL_Region = Add<TUpdateSQL>(this, "UpdateSQL_Region");
    Query_Region = Add<TKVQuery>(this, "Query_Region");
    UpdateSQL_Layout = Add<TUpdateSQL>(this, "UpdateSQL_Layout");
    Query_Layout = Add<TKVQuery>(this, "Query_Layout");
    UpdateSQL_Status = Add<TUpdateSQL>(this, "UpdateSQL_Status");
    FindFormDialog = Add<TFindFormDialog>(this, "FindFormDialog");
    KVThread = Add<TKVThread>(this, "KVThread");

    // Query_Region must exist by now, since the list looks up its region names there.
    BindClientListQuery(Query, Query_Region);
    SetClientStatements(UpdateSQL1, ClientStoredColumns());
    // A second set of statements limited to the three verification columns, so that storing a
    // status need not write the client's other columns.
    SetClientStatements(UpdateSQL_Status, {QStringLiteral("STATUS"), QStringLiteral("VERIFY_NAME"),
                                           QStringLiteral("VERIFY_DATE")});

    // The inherited save and cancel buttons do other work here: button_saveClick asks for a batch
    // operation and button_cancelClick moves the current client to another region.
    button_save->SetCaption(QStringLiteral("批处理"));
    Button_Other->SetCaption(QStringLiteral("设 置"));
    UseVerifyAndMoveButtons(this);
    ShowNavigationButtons();
    DS->ButtonOther = Button_Other;

    KVTreeView->OnExpanding = Bind(&TClientForm::KVTreeViewExpanding);
    KVTreeView->OnChange = Bind(&TClientForm::KVTreeViewChange);
    button_find->OnClick = Bind(&TClientForm::button_findClick);
    button_check->OnClick = Bind(&TClientForm::button_checkClick);
    Button_Other->OnClick = Bind(&TClientForm::Button_OtherClick);
    button_print->OnClick = Bind(&TClientForm::button_printClick);
    SpeedButton5->OnClick = Bind(&TClientForm::SpeedButton5Click);
    SpeedButton7->OnClick = Bind(&TClientForm::SpeedButton7Click);
    MenuItem1->OnClick = Bind(&TClientForm::MenuItem1Click);
    MenuItem20->OnClick = Bind(&TClientForm::MenuItem20Click);
    MenuItem3->OnClick = Bind(&TClientForm::MenuItem3Click);
    DBGrid1->OnDblClick = Bind(&TClientForm::DBGrid1DblClick);
    DBGrid1->OnApplyCellAttr = Bind(&TClientForm::DBGrid1ApplyCellAttr);
    RestoreLayoutOnRightClick(DBGrid1);
    Query->BeforePost = Bind(&TClientForm::QueryBeforePost);
    Query->BeforeDelete = Bind(&TClientForm::QueryBeforeDelete);
    DS->OnStateChange = Bind(&TClientForm::DSStateChange);
    Panel6->OnResize = Bind(&TClientForm::Panel6Resize);
    FindFormDialog->PopupWindow = [this](QString& Value, QString& ID, QString& FieldName) {
        FindFormDialogPopupWindow(Value, ID, FieldName);
    };
}

void TClientForm::FormCreate(TObject* Sender) {
    // The same pair is given as minimum and maximum, which fixes the window's size. A main area of
    // 1024 by 768 gives 1014 by 733.
    SetConstraints({MainClientWidth - 10, MainClientHeight - 35, MainClientWidth - 10, MainClientHeight - 35});
    TKVDForm::FormCreate(Sender);
    // The arrays are made before SetUpRegionQuery takes them. FormShow stamps the same arrays
    // again, and MenuContext passes their address to the menu functions.
    RegionArrays = MakeRegionArrays();
    SetUpRegionQuery(Query_Region, UpdateSQL_Region, RegionArrays);
    DBGrid1->LayoutFormName = QStringLiteral("ClientForm");
    DBGrid1->LayoutTableName = QStringLiteral("SYS_CLIENT_DBGRID_TABLE");
    DBGrid1->LayoutDatabaseName = MainDatabaseName;
    DBGrid1->SetLayoutWithOrder(true);
    AutoClientNumber = GetSysIDOption(QStringLiteral("客户资料管理"));
    // This has to come before RebuildClientFieldArrays and FormShow, which write through
    // CheckData, InsertData and EditData.
    SetUpClientQuery(Query, CheckData, InsertData, EditData);
    Query_Region->SQL().SetText(QStringLiteral("SELECT * FROM KV_CLIENT_REGION_TABLE"));
    Query_Region->OpenQuery();
    // From here until the first LoadClientList a change of tree node records the region but reads
    // no clients.
    Loading = true;
    GroupName = QStringLiteral("送水管理");
    ProgramName = QStringLiteral("客户资料录入编辑");
    // Query_Layout must be open and hold rows before OrderClientQueryFields and
    // RebuildClientFieldArrays below, as both derive their result from it.
    SeedLayout();
    FindCaption = ClientFindCaptionHead;
    SetUpClientFindDialog(FindFormDialog, Query);
    OrderClientQueryFields();
    RebuildClientFieldArrays();
    KVTreeView->DataBaseName = MainDatabaseName;
    KVTreeView->HookEvents();
    KVTreeView->RootID = TreeRootCode;
    KVTreeView->RootName = QStringLiteral("客户区域");
    KVTreeView->SetLevelSQL(1, QString(), QString(), QStringLiteral("A"), QString(), 0);
}

// The default layout is written once, when the table holds no row.
void TClientForm::SeedLayout() {
    OpenSeededLayout(Query_Layout, UpdateSQL_Layout, ClientFieldLayout());
}

// Repeats at each show what depends on the current user: the grid's layout owner, the insert
// defaults, the edit stamps and the region rights. The tree is built after that, and the list is
// loaded last, when the root region is known.
void TClientForm::FormShow(TObject* Sender) {
    DBGrid1->LayoutUserID = CurrentUserID;
    TKVDForm::FormShow(Sender);
    *InsertData = ClientInsertDefaults(AutoClientNumber);
    *EditData = ClientEditStamps();
    StampRegionArrays(RegionArrays);
    Button_Other->SetVisible(CurrentUserIsAdmin);
    PrepareQuery(Query_Region);
    KVChild->GetProgramRights(QStringLiteral("基本数据录入编辑"), QStringLiteral("客户区域资料录入编辑"), CurrentUserID,
                              RegionRights);
    // Without the add right the tree gets no menu at all, so changing and deleting regions from it
    // are out of reach too.
    KVTreeView->SetPopupMenu(RegionRights.Add ? PopupMenu1 : nullptr);
    KVTreeView->CreateRootNode();
    if (KVTreeView->Items().Count() > 0) {
        // Set directly as well as through KVTreeViewChange, so LoadClientList has the root's level
        // whether or not the selection raises a change.
        CurrentRegionNode = KVTreeView->RootNode();
        KVTreeView->SetSelected(CurrentRegionNode);
    }
    // On the first show Loading has kept the tree from reading, so this call does the read and
    // clears the flag. If a tree change on a later show has already loaded the region, the guard
    // in LoadClientList returns at once.
    LoadClientList();
}

// Puts the query's fields into the order of the stored layout. Query is closed first and stays
// closed, so a caller that wants the list on screen must call LoadClientList afterwards, as
// Button_OtherClick does.
void TClientForm::OrderClientQueryFields() {
    Query->CloseQuery();
    // Field 0 is left as it is; the others are hidden so that a field dropped from the layout does
    // not stay visible from an earlier order.
    for (int i = 1; i < Query->FieldCount(); ++i)
        Query->Fields(i)->SetVisible(false);
    OrderQueryFieldsBySlot(Query, Query_Layout, 2);
    for (const char* name : {"CLIENT_ID", "CLIENT_NAME", "CREATE_DATE", "EDIT_NAME", "EDIT_DATE"})
        Query->FieldByName(QString::fromLatin1(name))->SetVisible(true);
    SelectHead = ClientSelectHead;
}

// Derives the columns, sort fields and print fields from Query_Layout and gives the same columns
// to the query, the grid and the find dialog. All three must be set together, or they would
// disagree on the fields after a layout change.
void TClientForm::RebuildClientFieldArrays() {
    BuildClientListArrays(Query_Layout, Arrays, DateSortDescending);
    SetClientCheckMessages(*CheckData);
    Query->SetFieldsData(Arrays.Columns);
    DBGrid1->SetFieldsData(Arrays.Columns);
    FindFormDialog->SetFieldsData(Arrays.Columns);
}

// Reads the clients of the current region under the current find condition. Nothing is read when
// Query is open and already holds that region, so a changed condition or layout needs
// LoadedRegionCode cleared or Query closed first.
void TClientForm::LoadClientList() {
    // A guard object, so the flag is cleared and the caption drawn on the early return and after
    // an exception as well as at the normal end.
    struct TDone {
        TClientForm* F;
        ~TDone() {
            F->Loading = false;
            ShowCentredCaption(F->Label1, F->Panel2, F->FindCaption);
        }
    } done{this};
    if (Query->GetActive() && LoadedRegionCode == CurrentRegionCode)
        return;
    // With no node selected the level is 0, the same as for a root node.
    const int level = CurrentRegionNode ? CurrentRegionNode->Level() : 0;
    // Noted before the read. If the read fails Query is closed, and the guard above, which also
    // asks for an open query, still lets the next call try again.
    LoadedRegionCode = CurrentRegionCode;
    const QString statement = ClientListStatement(FindCondition, CurrentRegionCode, level);
    // The last clause goes in again, so the result of one load is the starting point of the next
    // until button_findClick empties it.
    SortClause = ListSortClause(SortClause, Arrays.SortCaptions, Arrays.SortFields, 1, ClientDefaultOrder);
    Query->DisableControls();
    try {
        Query->CloseQuery();
        Query->SQL().SetText(statement + SortClause);
        Query->OpenQuery();
    } catch (...) {
        // DisableControls must be paired on the error path too, or the grid would stay frozen
        // after a failed read.
        Query->EnableControls();
        throw;
    }
    for (const char* name : {"CLIENT_NAME", "CREATE_NAME", "CREATE_DATE", "EDIT_NAME", "EDIT_DATE"})
        Query->FieldByName(QString::fromLatin1(name))->SetVisible(true);
    Query->EnableControls();
    // Comes after the visibility changes above, so the grid's layout is applied to the final set
    // of fields.
    ReapplyGridLayout(DBGrid1, Query);
}

void TClientForm::KVTreeViewExpanding(TObject*, TTreeNode* Node, bool&) {
    SetFourLevelSql(KVTreeView, ClientRegionTable(), Node, TreeRootCode);
}

// Keeps code, name and node of the selected region in step; the move, the import and the region
// menu read them from here. Without a node the list is closed, so the next load cannot be skipped
// by the guard in LoadClientList.
void TClientForm::KVTreeViewChange(TObject*, TTreeNode* Node) {
    if (!Node) {
        Query->CloseQuery();
        CurrentRegionCode = TreeRootCode;
        CurrentRegionName.clear();
        CurrentRegionNode = nullptr;
        return;
    }
    CurrentRegionNode = Node;
    KVTreeView->GetNodeID(Node, CurrentRegionCode);
    KVTreeView->GetNodeName(Node, CurrentRegionName);
    if (!Loading)
        LoadClientList();
}

void TClientForm::button_findClick(TObject*) {
    if (!FindFormDialog->Execute())
        return;
    FindCondition = FindDialogCondition(FindFormDialog);
    FindCaption = ClientFindCaptionHead + FindDialogText(FindFormDialog);
    // The region has not changed, so without this LoadClientList would take the open list as
    // current and ignore the new condition.
    LoadedRegionCode.clear();
    SortClause.clear();
    LoadClientList();
}

void TClientForm::FindFormDialogPopupWindow(QString& Value, QString& ID, QString& FieldName) {
    PickClientFindValue(Value, ID, FieldName);
}

TClientTreeState TClientForm::TreeState() const {
    // Query_Region holds every region, kept by the menu.
    return ReadArchiveTreeState(KVTreeView, Query_Region, ListEmpty());
}

// A closed query counts as empty and IsEmpty is not asked of it. Handlers test this before they
// read a field through Current.
bool TClientForm::ListEmpty() const { return !Query->GetActive() || Query->IsEmpty(); }

QString TClientForm::Current(const char* Field) const {
    return Query->FieldByName(QString::fromLatin1(Field))->AsString();
}

void TClientForm::OpenClientEditor(TClientEditorButton Button) {
    const QString refusal = ClientEditorRefusal(Button, TreeState());
    if (!refusal.isEmpty()) {
        ShowWarning(refusal);
        return;
    }
    ExecuteDialog(MakeClientEditor(Button == TClientEditorButton::Add));
}

// The editor gets pointers to this window's query, update objects and sweep, not copies, so it
// must not outlive the window. It has no owner that would free it.
TEditClientForm* TClientForm::MakeClientEditor(bool Add) {
    auto* editor = CreateForm<TEditClientForm>(nullptr);
    editor->TakeListInputs({Query, Rights, Query_Layout, CheckData, EnsureRegionPicker(), EnsureEmployeePicker(),
                            UpdateSQL1, UpdateSQL_Status, &FSweep});
    editor->RegionCode = CurrentRegionCode;
    editor->AddOnShow = Add;
    return editor;
}

void TClientForm::button_addClick(TObject*) { OpenClientEditor(TClientEditorButton::Add); }
void TClientForm::button_editClick(TObject*) { OpenClientEditor(TClientEditorButton::Edit); }
void TClientForm::DBGrid1DblClick(TObject*) { OpenClientEditor(TClientEditorButton::DoubleClick); }

// The attachment rows go in the delete's transaction; their copies only once it is stored.
void TClientForm::button_deleteClick(TObject*) {
    // A closed list ends the click with the silent abort exception, an empty one with a plain
    // return; neither shows a message.
    if (!Query->GetActive())
        Abort();
    if (Query->IsEmpty())
        return;
    if (BatchDeleting) {
        Query->DeleteRecord();
        return;
    }
    // The delete raises QueryBeforeDelete, which sweeps the attachments through the same FSweep.
    DeleteOwnerRecord(Query, FSweep);
}

// Removes the attachment rows of the client about to go. A refused sweep aborts, which stops the
// delete, so the client is not lost while its attachments remain. In a batch BatchDeleteClients
// does the sweeping, and a second sweep here would repeat it.
void TClientForm::QueryBeforeDelete(TDataSet* DataSet) {
    if (BatchDeleting)
        return;
    if (!FSweep.SweepOwner(DataSet->FieldByName(QStringLiteral("CLIENT_RECORD_ID"))->AsString()))
        Abort();
}

void TClientForm::button_checkClick(TObject* Sender) {
    TKVDForm::button_checkClick(Sender);
    if (ListEmpty())
        return;
    VerifyListRecord(Query, UpdateSQL_Status, UpdateSQL1, ChooseClientStatus);
}

TSelectClientRegionForm* TClientForm::EnsureRegionPicker() {
    // Owned by this form, which frees it. The single move, the batch move and the editor share the
    // one picker, so its tree is loaded once and kept.
    if (!RegionPicker)
        RegionPicker = CreateForm<TSelectClientRegionForm>(this);
    return RegionPicker;
}

TSelectEmployeeForm* TClientForm::EnsureEmployeePicker() {
    if (!EmployeePicker)
        EmployeePicker = CreateForm<TSelectEmployeeForm>(this);
    return EmployeePicker;
}

void TClientForm::button_cancelClick(TObject*) {
    // An empty list is passed as an empty region, which lets ClientMoveRefusal answer for a
    // missing client as well as for the client's status.
    const QString refusal = ClientMoveRefusal(ListEmpty() ? QString() : Current("CLIENT_REGION_ID"), Current("STATUS"));
    if (!refusal.isEmpty()) {
        ShowWarning(refusal);
        return;
    }
    TSelectClientRegionForm* picker = EnsureRegionPicker();
    if (picker->KVTreeView->Items().Count() == 0)
        picker->LoadTree();
    // Choosing the region the client is already in counts as no change: nothing is written and no
    // edit stamp is touched.
    if (picker->ShowModal() != mrOk || picker->SelectedNodeID == Current("CLIENT_REGION_ID"))
        return;
    SaveListRecordFields(Query, {{"CLIENT_REGION_ID", picker->SelectedNodeID}});
}

void TClientForm::Button_OtherClick(TObject*) {
    // FormShow hides the button from other users; this check covers a click that arrives by
    // another way.
    if (!CurrentUserIsAdmin) {
        ShowWarning(QStringLiteral("只有系统管理员才能设置"));
        return;
    }
    if (!DesignClientLayout(Query_Layout, DBGrid1))
        return;
    // The new layout takes effect in steps: close the query, mark the grid's layout as not
    // applied, reorder the fields, rebuild the arrays and load. The closed query is what makes
    // LoadClientList read although the region is the same.
    Query->CloseQuery();
    DBGrid1->SetLayoutApplied(false);
    OrderClientQueryFields();
    RebuildClientFieldArrays();
    LoadClientList();
}

void TClientForm::button_printClick(TObject*) {
    auto* chooser = CreateForm<TSelectPrintTableForm>(nullptr);
    SetUpListPrint(chooser, {QStringLiteral("ClientFormMaster"), QStringLiteral("设置客户资料报表(单表报表模版)"),
                             Arrays.Print, Query, QStringLiteral("客户资料"), ExcelFieldsOf(Arrays.Print)});
    chooser->DataSetBinding1 = QStringLiteral("M,ClientForm.Query");
    RunTemplateChooser(chooser, Query);
}

void TClientForm::OpenAttachments(TAttachmentKind Kind, TSpeedButton* Button) {
    if (ListEmpty()) {
        ShowWarning(Kind == TAttachmentKind::Document ? QStringLiteral("没有客户记录,不能有客户电子文档")
                                                      : QStringLiteral("没有客户记录,不能有客户图片"));
        return;
    }
    // The two forms are different types, so one branch is cast to the base; without it the
    // conditional expression would have no common type.
    TSelectAttachmentForm* list = Kind == TAttachmentKind::Document
                                      ? static_cast<TSelectAttachmentForm*>(CreateForm<TSelectClientFileForm>(nullptr))
                                      : CreateForm<TSelectClientPictureForm>(nullptr);
    ShowOwnerAttachments(list, Current("CLIENT_RECORD_ID"), Current("CLIENT_ID"), Current("CLIENT_NAME"), Rights.Add,
                         Button);
}

void TClientForm::SpeedButton5Click(TObject*) { OpenAttachments(TAttachmentKind::Document, SpeedButton5); }
void TClientForm::SpeedButton7Click(TObject*) { OpenAttachments(TAttachmentKind::Picture, SpeedButton7); }

// A snapshot for one menu click. Node and code are copies, so a change to them does not reach the
// window, which learns of a new selection through KVTreeViewChange.
TRegionMenuContext TClientForm::MenuContext() {
    TRegionMenuContext c;
    c.Owner = this;
    c.Lookup = Query_Region;
    c.Arrays = &RegionArrays;
    c.Tree = KVTreeView;
    c.Node = CurrentRegionNode;
    c.Code = CurrentRegionCode;
    // May be null: the picker is passed as it stands and is not created here.
    c.Picker = RegionPicker;
    c.RightAdd = RegionRights.Add;
    return c;
}

void TClientForm::MenuItem1Click(TObject*) {
    TRegionMenuContext c = MenuContext();
    MenuAddClientRegion(c);
}
void TClientForm::MenuItem20Click(TObject*) {
    TRegionMenuContext c = MenuContext();
    MenuEditClientRegion(c);
}
void TClientForm::MenuItem3Click(TObject*) {
    TRegionMenuContext c = MenuContext();
    MenuDeleteClientRegion(c);
}

// Hooked to the query rather than to the editor, so the phone search text is renewed by any post
// that goes through Query, those of an import included.
void TClientForm::QueryBeforePost(TDataSet* DataSet) {
    StorePhoneSearchText(DataSet, QStringLiteral("CLIENT_"));
}

void TClientForm::DBGrid1ApplyCellAttr(TObject*, TField* Field, TCanvas* Canvas, TGridDrawState) {
    DrawUnverifiedClientRow(Field, Canvas, UnverifiedClientColor, UnverifiedClientColor);
}

// The batch button follows the add button, so a batch can be started just when a new client could
// be added.
void TClientForm::DSStateChange(TObject*) { button_save->SetEnabled(button_add->Enabled()); }

void TClientForm::Panel6Resize(TObject*) {
    CentreButtonRow(Panel6, {SpeedButton5, SpeedButton7}, 10);
}

void TClientForm::button_saveClick(TObject*) {
    switch (ChooseClientBatch()) {
    case TClientBatch::Verify: BatchVerify(); break;
    case TClientBatch::Move: BatchMove(); break;
    case TClientBatch::Delete: BatchDelete(); break;
    case TClientBatch::Import: BatchImport(); break;
    case TClientBatch::None: break;
    }
}

void TClientForm::ReloadClientList() {
    Query->CloseQuery();
    LoadClientList();
}

// Wraps the batches that work on the open list. An exception or a failed sweep means the run was
// rolled back while the query may still show its changes, so the list is read again; the exception
// then goes on to the caller.
TClientBatchOutcome TClientForm::RunListBatch(const std::function<TClientBatchOutcome()>& Run, bool Reload) {
    TClientBatchOutcome outcome;
    try {
        outcome = Run();
    } catch (...) {
        ReloadClientList();
        throw;
    }
    if (outcome.Failed || Reload)
        ReloadClientList();
    return outcome;
}

void TClientForm::BatchVerify() {
    if (ListEmpty()) {
        ShowWarning(QStringLiteral("没有客户记录"));
        return;
    }
    if (!Rights.Verify) {
        ShowWarning(QStringLiteral("有审核权限才能审核客户资料"));
        return;
    }
    QString chosen;
    if (!ChooseClientStatus(Current("STATUS"), chosen))
        return;
    // No reload: verified clients stay in their region, so the rows on screen still belong there.
    RunListBatch([&] { return BatchVerifyClients(Query, *KVThread, chosen); }, false);
}

void TClientForm::BatchMove() {
    if (ListEmpty()) {
        ShowWarning(QStringLiteral("没有客户记录"));
        return;
    }
    TSelectClientRegionForm* picker = EnsureRegionPicker();
    if (picker->KVTreeView->Items().Count() == 0)
        picker->LoadTree();
    if (picker->ShowModal() != mrOk)
        return;
    // Copied out of the picker, which stays alive and can change its selection later.
    const QString region = picker->SelectedNodeID;
    // Reloaded after any end, because moved clients may no longer belong to the region on screen;
    // a stopped run has moved some of them too.
    RunListBatch([&] { return BatchMoveClients(Query, *KVThread, region); }, true);
}

void TClientForm::BatchDelete() {
    if (ListEmpty()) {
        ShowWarning(QStringLiteral("没有客户记录"));
        return;
    }
    if (!AskYesNo(QStringLiteral("客户资料删除时，客户的电子文件记录也同时被删除，是否开始删除(状态是 已审核 的不删除)")))
        return;
    // Holds BatchDeleting for the whole run, including a reload after an error, and clears it on
    // an exception too. A flag left set would make later single deletes skip the sweep.
    struct TDeleting {
        bool& Flag;
        explicit TDeleting(bool& f) : Flag(f) { Flag = true; }
        ~TDeleting() { Flag = false; }
    } deleting{BatchDeleting};
    const TClientBatchOutcome outcome =
        RunListBatch([&] { return BatchDeleteClients(Query, *KVThread, FSweep); }, false);
    // Reported just for a run that reached the end of the list. After a stop the count would cover
    // part of the list.
    if (!outcome.Failed && !outcome.Stopped && outcome.Skipped > 0)
        ShowWarning(SkippedClientsText(outcome.Skipped));
}

void TClientForm::BatchImport() {
    if (!Rights.Verify) {
        ShowWarning(QStringLiteral("有审核权限才能导入客户资料"));
        return;
    }
    // An import adds clients, so the state of the region tree must allow what the add button
    // needs.
    const QString refusal = ClientEditorRefusal(TClientEditorButton::Add, TreeState());
    if (!refusal.isEmpty()) {
        ShowWarning(refusal);
        return;
    }
    // The callback fills CheckData with the list's own checks again and hands them to Query, since
    // an import can work with the much narrower set of ImportRecordIdChecks.
    ShowClientExcelImport(Query, CurrentRegionCode, CurrentRegionName, [this] {
        *CheckData = MakeClientChecks();
        Query->SetCheckData(CheckData);
    });
}

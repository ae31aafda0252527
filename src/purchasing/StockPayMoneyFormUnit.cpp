/*
 * Lists purchase payments in a grid beside a tree of supplier regions, and opens, moves, verifies,
 * deletes and prints them. A find gives the condition and the selected tree node gives the region
 * filter; LoadPayments joins the two with a sort order into one statement on Query. The editor,
 * the verify step, the move and the delete work on that same Query, so they share its current row,
 * and the ones that save choose between UpdateSQL1 and UpStatus. The layout queries must be open
 * and the field arrays built before the first load, which is why FormCreate prepares them and
 * FormShow runs the find.
 */
#include "StockPayMoneyFormUnit.h"

#include <cmath>
#include <memory>

#include "CodeTreeFunUnit.h"
#include "EditStockPayMoneyFormUnit.h"
#include "FieldLayoutTableUnit.h"
#include "FindValuePickerUnit.h"
#include "GridFooterValueUnit.h"
#include "KVChildUnit.h"
#include "KVFunUnit.h"
#include "ListPanelsUnit.h"
#include "ListRecordStepsUnit.h"
#include "ListWindowStepsUnit.h"
#include "ModalDialogUnit.h"
#include "PaymentVerifyUnit.h"
#include "ProductWindowStepsUnit.h"
#include "PurchaseListStepsUnit.h"
#include "PickServiceUnit.h"
#include "SelectDeptFormUnit.h"
#include "SelectEmployeeFormUnit.h"
#include "SelectNodeFormUnit.h"
#include "SelectPrintTableFormUnit.h"
#include "SelectProviderRegionFormUnit.h"
#include "SelectStockMoneyFileFormUnit.h"
#include "SetStockPayMoneyFieldFormUnit.h"
#include "ShowProviderFormUnit.h"
#include "SharedState.h"
#include "StockPayMoneyFieldLayoutUnit.h"
#include "SysOptionsUnit.h"
#include "HeldMessagesUnit.h"

namespace {
// Root of the region tree and also of the department picker. A selection equal to it adds no
// region filter.
const QString RootCode = QStringLiteral("G001");
const QString FindHead = QStringLiteral("查找条件：");
const TNodeTable RegionTable{QStringLiteral("KV_PROVIDER_REGION_TABLE"), QStringLiteral("PROVIDER_REGION_ID"),
                             QStringLiteral("PROVIDER_REGION_NAME")};
}  // namespace

// Builds the controls and wires the events; nothing is queried here. button_close carries the
// settings caption, while button_closeNew is the one that closes the window.
TStockPayMoneyForm::TStockPayMoneyForm(TComponent* AOwner) : TKVDForm(AOwner) {
    SetName(QStringLiteral("StockPayMoneyForm"));
    SetCaption(QStringLiteral("产品采购付款单据管理窗口"));
    KVTreeView = Add<TKVTreeView>(this, "KVTreeView", Panel1);   KVTreeView->SetAlign(alLeft); KVTreeView->SetWidth(220);
    KVTreeView->SetReadOnly(true);
    Panel2 = Add<TPanel>(this, "Panel2", Panel1);                Panel2->SetAlign(alClient);
    KV3DLabel1 = Add<TLabel>(this, "KV3DLabel1", Panel2);        KV3DLabel1->SetAlign(alTop); KV3DLabel1->SetHeight(20);
    Panel6 = Add<TPanel>(this, "Panel6", Panel2);                Panel6->SetAlign(alBottom); Panel6->SetHeight(30);
    Panel3 = Add<TPanel>(this, "Panel3", Panel6);                Panel3->SetBounds(0, 0, 250, 30);
    Panel3->SetBevelOuter(TPanelBevel::bvNone);
    SpeedButton1 = Add<TSpeedButton>(this, "SpeedButton1", Panel3); SpeedButton1->SetBounds(5, 3, 115, 24);
    SpeedButton1->SetCaption(QStringLiteral("相关厂商资料"));
    SpeedButton4 = Add<TSpeedButton>(this, "SpeedButton4", Panel3); SpeedButton4->SetBounds(130, 3, 115, 24);
    SpeedButton4->SetCaption(QStringLiteral("相关电子文档资料"));
    // Shares the client area with the grid and shows the busy text; button_closeClick raises it
    // while the list is rebuilt and then raises the grid again.
    PanelShow = Add<TPanel>(this, "PanelShow", Panel2);          PanelShow->SetAlign(alClient);
    PanelShow->SetCaption(QStringLiteral("正在处理数据......"));
    DBGrid1 = AddListGrid(this, Panel2, DS);
    DBGrid1->SetFillEmptyRows(true);
    UpStatus = Add<TUpdateSQL>(this, "UpStatus");
    QyFieldName = Add<TKVQuery>(this, "QyFieldName");
    UPFieldName = Add<TUpdateSQL>(this, "UPFieldName");
    QyProviderFieldName = Add<TKVQuery>(this, "QyProviderFieldName");
    UpProviderFieldName = Add<TUpdateSQL>(this, "UpProviderFieldName");
    QyProviderRegion = Add<TKVQuery>(this, "QyProviderRegion");
    FindFormDialog = Add<TFindFormDialog>(this, "FindFormDialog");
    button_closeNew = AddToolButton(this, ToolBar1, QStringLiteral("button_closeNew"), QStringLiteral("关闭F12"));

    SetUpPaymentQuery(*Query, *UpdateSQL1, *UpStatus, QyProviderRegion);
    Button_Other->SetCaption(QStringLiteral("移动"));
    Button_Other->SetVisible(true);
    ShowNavigationButtons();
    button_check->SetCaption(QStringLiteral("审核"));
    button_check->SetVisible(true);
    button_close->SetCaption(QStringLiteral("设 置"));
    DS->ButtonNew = Button_Other;
    DS->SpeedButton1 = SpeedButton1;
    DS->SpeedButton4 = SpeedButton4;

    KVTreeView->OnExpanding = Bind(&TStockPayMoneyForm::KVTreeViewExpanding);
    KVTreeView->OnChange = Bind(&TStockPayMoneyForm::KVTreeViewChange);
    button_find->OnClick = Bind(&TStockPayMoneyForm::button_findClick);
    button_check->OnClick = Bind(&TStockPayMoneyForm::button_checkClick);
    Button_Other->OnClick = Bind(&TStockPayMoneyForm::Button_OtherClick);
    button_print->OnClick = Bind(&TStockPayMoneyForm::button_printClick);
    button_close->OnClick = Bind(&TStockPayMoneyForm::button_closeClick);
    button_closeNew->OnClick = Bind(&TStockPayMoneyForm::button_closeNewClick);
    SpeedButton1->OnClick = Bind(&TStockPayMoneyForm::SpeedButton1Click);
    SpeedButton4->OnClick = Bind(&TStockPayMoneyForm::SpeedButton4Click);
    DBGrid1->OnDblClick = Bind(&TStockPayMoneyForm::DBGrid1DblClick);
    DBGrid1->OnApplyCellAttr = Bind(&TStockPayMoneyForm::DBGrid1ApplyCellAttr);
    RestoreLayoutOnRightClick(DBGrid1);
    Panel6->OnResize = Bind(&TStockPayMoneyForm::Panel6Resize);
    // Runs before a row of Query is deleted, while its fields can still be read. FSweep is the
    // same object that DeletePayment and the editor are given.
    Query->BeforeDelete = [this](TDataSet* DataSet) { SweepPaymentDocuments(DataSet, FSweep); };
    FindFormDialog->PopupWindow = [this](QString& Value, QString& ID, QString& FieldName) {
        FindFormDialogPopupWindow(Value, ID, FieldName);
    };
    // The leading :: picks the free function; the bare name is this form's own callable, the one
    // being assigned. The editor receives a copy, so replacing it before an editor is made changes
    // both places.
    ShowProviderCard = [](const QString& RecordID, TKVQuery* Layout) { ::ShowProviderCard(RecordID, Layout); };
}

void TStockPayMoneyForm::FormCreate(TObject* Sender) {
    // The same width and height are given twice, as lower and upper bounds, which fixes the window
    // size. A client width of 1024 gives 1014.
    SetConstraints({MainClientWidth - 10, MainClientHeight - 35, MainClientWidth - 10, MainClientHeight - 35});
    TKVDForm::FormCreate(Sender);
    DBGrid1->LayoutFormName = QStringLiteral("StockPayMoneyForm");
    DBGrid1->LayoutTableName = QStringLiteral("SYS_STOCK_PAY_MONEY_TABLE");
    DBGrid1->LayoutDatabaseName = MainDatabaseName;
    DBGrid1->SetLayoutWithOrder(true);
    GroupName = QStringLiteral("产品采购管理");
    ProgramName = QStringLiteral("产品采购付款单据管理");
    // Holds back KVTreeViewChange until LoadPayments clears it, so selecting the root during the
    // first show does not query before the find is answered.
    Loading = true;
    // Must come before ArrangeQueryFields and RebuildFieldArrays, since both work from
    // QyFieldName.
    OpenSeededLayout(QyFieldName, UPFieldName, StockPayMoneyFieldLayout());
    FillEmptyProviderLayout();
    QyProviderFieldName->SetDatabaseName(MainDatabaseName);
    QyProviderFieldName->SQL().SetText(QStringLiteral("SELECT  *  FROM  SYS_PROVIDER_FIELD_TABLE ORDER BY FIELD_ORDER"));
    QyProviderFieldName->SetUpdateObject(UpProviderFieldName);
    QyProviderRegion->SetDatabaseName(MainDatabaseName);
    QyProviderRegion->SQL().SetText(QStringLiteral("SELECT  *  FROM  KV_PROVIDER_REGION_TABLE"));
    QyProviderRegion->OpenQuery();
    SetUpListFind(FindFormDialog, QStringLiteral("产品采购付款单据"), QStringLiteral("KV_STOCK_PAY_MONEY_TABLE"), Query);
    // Read once per window: FormShow builds the query arrays from it and each editor is handed the
    // same value.
    AutoPayNumber = GetSysIDOption(PaymentNumberOption);
    ArrangeQueryFields();
    RebuildFieldArrays();
    KVTreeView->DataBaseName = MainDatabaseName;
    KVTreeView->HookEvents();
    KVTreeView->RootID = RootCode;
    KVTreeView->RootName = QStringLiteral("厂商区域");
    KVTreeView->SetLevelSQL(1, QString(), QString(), QStringLiteral("A"), QString(), 0);
}

void TStockPayMoneyForm::FormShow(TObject* Sender) {
    DBGrid1->LayoutUserID = CurrentUserID;
    TKVDForm::FormShow(Sender);
    // Kept in a member because OpenPaymentEditor gives the same arrays back to Query after an
    // editor closes.
    QueryArrays = PaymentQueryArrays(AutoPayNumber);
    GivePaymentArrays(*Query, QueryArrays);
    button_close->SetVisible(CurrentUserIsAdmin);
    KVTreeView->CreateRootNode();
    if (KVTreeView->Items().Count() > 0)
        KVTreeView->SetSelected(KVTreeView->RootNode());
    // A find cancelled at show still loads, but with the condition for no rows, so the grid gets
    // its columns and stays empty. That condition remains in force when another region is picked,
    // until a find is confirmed.
    if (!RunFind()) {
        FindCondition = PaymentNoRowsCondition;
        SortClause = PaymentNoRowsOrder;
        FindCaption = FindHead + QStringLiteral("不显示资料");
    }
    LoadPayments();
}

// Returns false on cancel and leaves FindCondition and FindCaption as they were, so a cancelled
// search from the button keeps the present list.
bool TStockPayMoneyForm::RunFind() {
    if (!FindFormDialog->Execute())
        return false;
    FindCondition = FindDialogCondition(FindFormDialog);
    FindCaption = FindHead + FindDialogText(FindFormDialog);
    return true;
}

// Closes Query before its fields are rearranged; the caller has to load again afterwards.
void TStockPayMoneyForm::ArrangeQueryFields() {
    Query->CloseQuery();
    ArrangePaymentFields(Query, QyFieldName);
}

// Refills Arrays from both layouts and passes the columns on to the grid and the find dialog.
// Sorting and printing read Arrays too, so a changed layout needs this call before the next load.
void TStockPayMoneyForm::RebuildFieldArrays() {
    BuildPaymentColumns(QyFieldName, QyProviderFieldName, Arrays);
    GiveListColumns(Arrays.Columns, Query, DBGrid1, FindFormDialog);
}

// Reloads only when Query is closed or the region differs from the loaded one. A caller that
// changes anything else, such as the find condition, must first close Query or clear
// LoadedRegionCode.
void TStockPayMoneyForm::LoadPayments() {
    Loading = false;
    ShowCentredCaption(KV3DLabel1, Panel2, FindCaption);
    if (Query->GetActive() && LoadedRegionCode == RegionCode)
        return;
    QString filter;
    // The root, or a node at level 0, leaves the filter empty, so payments of every region that
    // meet the find condition are listed. Alias A is the one the tree is given as well.
    if (RegionCode != RootCode && RegionLevel > 0)
        BuildProviderRegionFilter(RegionCode, RegionLevel, QStringLiteral("A"), filter);
    // Set before the query opens. If opening fails, Query stays inactive, so the next call gets
    // past the early return even for the same region.
    LoadedRegionCode = RegionCode;
    SortClause = ListSortClause(SortClause, Arrays.SortCaptions, Arrays.SortFields, 1, PaymentDefaultOrder);
    Query->DisableControls();
    try {
        Query->CloseQuery();
        Query->SQL().SetText(PaymentListSql(FindCondition, filter, SortClause));
        Query->OpenQuery();
    } catch (...) {
        // Pairs with DisableControls when the statement fails; otherwise the grid would stay
        // frozen after the error is passed on.
        Query->EnableControls();
        throw;
    }
    ShowPaymentStamps(Query);
    Query->EnableControls();
    ReapplyGridLayout(DBGrid1, Query);
}

// Sets the tree's SQL for the node being opened, so children are fetched level by level as the
// user expands.
void TStockPayMoneyForm::KVTreeViewExpanding(TObject*, TTreeNode* Node, bool&) {
    SetFourLevelSql(KVTreeView, RegionTable, Node, RootCode);
}

void TStockPayMoneyForm::KVTreeViewChange(TObject*, TTreeNode* Node) {
    // Also stores the code, name and level of the node; LoadPayments filters by them and a new
    // payment takes the code and name as its default region. Without a usable selection the list
    // is closed, which makes the next valid selection reload.
    if (!ReadTreeSelection(KVTreeView, Node, RootCode, RegionCode, &RegionName, &RegionLevel)) {
        Query->CloseQuery();
        return;
    }
    if (!Loading)
        LoadPayments();
}

void TStockPayMoneyForm::button_findClick(TObject*) {
    if (!RunFind())
        return;
    // The region is normally unchanged after a find, so without this LoadPayments would return
    // early and keep the old rows. The old sort goes too.
    LoadedRegionCode.clear();
    SortClause.clear();
    LoadPayments();
}

void TStockPayMoneyForm::FindFormDialogPopupWindow(QString& Value, QString& ID, QString& FieldName) {
    if (FieldName == QLatin1String("PROVIDER_NAME"))
        PickProviderName(Value, ID);
    else
        PickPaymentFindValue(Value, ID, FieldName, [this] { return EnsureEmployeePicker(); });
}

bool TStockPayMoneyForm::ListEmpty() const { return !Query->GetActive() || Query->IsEmpty(); }

// Reads the current row as text; call it only after ListEmpty has returned false.
QString TStockPayMoneyForm::Current(const char* Field) const {
    return Query->FieldByName(QString::fromLatin1(Field))->AsString();
}

// Created on first use and then reused, so the picker keeps its state between calls; the employee
// and department pickers follow the same pattern.
TSelectProviderRegionForm* TStockPayMoneyForm::EnsureRegionPicker() {
    if (!RegionPicker)
        RegionPicker = CreateForm<TSelectProviderRegionForm>(this);
    return RegionPicker;
}

TSelectEmployeeForm* TStockPayMoneyForm::EnsureEmployeePicker() {
    if (!EmployeePicker)
        EmployeePicker = CreateForm<TSelectEmployeeForm>(this);
    return EmployeePicker;
}

TSelectDeptForm* TStockPayMoneyForm::EnsureDeptPicker() {
    if (!DeptPicker) {
        DeptPicker = CreateForm<TSelectDeptForm>(this);
        DeptPicker->RootID = RootCode;
        DeptPicker->RootName = CurrentCompanyName;
    }
    return DeptPicker;
}

// The editor is made without an owner and borrows this form's queries, pickers and FSweep by
// pointer, so the form must outlive it. It edits the list's own Query, not a copy.
TEditStockPayMoneyForm* TStockPayMoneyForm::MakePaymentEditor(bool Add) {
    auto* editor = CreateForm<TEditStockPayMoneyForm>(nullptr);
    editor->EditDataSet = Query;
    editor->RecordUpdateSQL = UpdateSQL1;
    editor->StatusUpdateSQL = UpStatus;
    editor->PrintFields = Arrays.Print;
    editor->Rights = Rights;
    editor->LayoutQuery = QyFieldName;
    editor->RegionPicker = EnsureRegionPicker();
    editor->EmployeePicker = EnsureEmployeePicker();
    EnsureDeptPicker();
    editor->AutoPayID = AutoPayNumber;
    editor->DefaultRegionID = RegionCode;
    editor->DefaultRegionName = RegionName;
    editor->ProviderLayoutQuery = QyProviderFieldName;
    editor->ProviderRegionQuery = QyProviderRegion;
    editor->ShowProviderCard = ShowProviderCard;
    editor->Sweep = &FSweep;
    editor->AddOnShow = Add;
    return editor;
}

void TStockPayMoneyForm::OpenPaymentEditor(bool Add) {
    // Editing needs a row; adding works on an empty list.
    if (!Add && ListEmpty())
        return;
    Query->SetUpdateObject(UpdateSQL1);
    // The destructor restores the list's arrays on Query however the dialog ends, including by an
    // exception.
    struct TGiveBack {
        TStockPayMoneyForm* F;
        ~TGiveBack() { GivePaymentArrays(*F->Query, F->QueryArrays); }
    } giveBack{this};
    ExecuteDialog(MakePaymentEditor(Add));
}

void TStockPayMoneyForm::button_addClick(TObject*) { OpenPaymentEditor(true); }
void TStockPayMoneyForm::button_editClick(TObject*) { OpenPaymentEditor(false); }
void TStockPayMoneyForm::DBGrid1DblClick(TObject*) { OpenPaymentEditor(false); }

void TStockPayMoneyForm::button_deleteClick(TObject*) { DeletePayment(Query, UpdateSQL1, FSweep); }

void TStockPayMoneyForm::button_checkClick(TObject* Sender) {
    TKVDForm::button_checkClick(Sender);
    RunPaymentVerifyButton(Query, UpStatus, UpdateSQL1);
}

void TStockPayMoneyForm::Button_OtherClick(TObject*) {
    if (ListEmpty()) {
        ShowWarning(QStringLiteral("没有资金收支记录"));
        return;
    }
    // A verified payment keeps its region. This is tested before the picker opens, so the user is
    // not asked for a choice that would be refused.
    if (Current("STATUS") == PaymentVerified) {
        ShowWarning(QStringLiteral("状态是\"已审核\"的记录不能移动"));
        return;
    }
    TSelectProviderRegionForm* picker = EnsureRegionPicker();
    ForceWindowFocus(picker);
    // Choosing the region the payment already has counts as no change and writes nothing.
    if (picker->ShowModal() != mrOk || picker->SelectedNodeID == Current("PROVIDER_REGION_ID"))
        return;
    // A failure is shown once the edit is cancelled.
    THeldMessages held;
    Query->SetUpdateObject(UpdateSQL1);
    // Code and name are saved together so that the row does not show one region's name beside
    // another's code.
    SaveListRecordFields(Query, {{"PROVIDER_REGION_ID", picker->SelectedNodeID},
                                 {"PROVIDER_REGION_NAME", picker->SelectedNodeName}});
}

void TStockPayMoneyForm::button_printClick(TObject*) {
    PrintPaymentList(Query, DBGrid1, Arrays.Print, QStringLiteral("StockPayMoneyForm"),
                     QStringLiteral("设置产品采购付款报表(报表模版)"), QStringLiteral("产品采购付款报表"));
}

void TStockPayMoneyForm::button_closeClick(TObject*) {
    // Checked again here although FormShow hides the button from other users.
    if (!CurrentUserIsAdmin) {
        ShowWarning(QStringLiteral("只有系统管理员才能设置"));
        return;
    }
    if (!DesignStockPayMoneyLayout(QyFieldName, DBGrid1))
        return;
    PanelShow->Widget()->raise();
    // Besides freeing the fields for rearranging, closing makes LoadPayments reload although the
    // region is the same.
    Query->CloseQuery();
    DBGrid1->SetLayoutApplied(false);
    ArrangeQueryFields();
    RebuildFieldArrays();
    LoadPayments();
    DBGrid1->Widget()->raise();
}

void TStockPayMoneyForm::button_closeNewClick(TObject*) { Close(); }

// Passes the key on with button_closeNew as the button to press; the base form's key handling is
// not called.
void TStockPayMoneyForm::FormKeyDown(TObject*, WORD& Key, TShiftState) {
    PressToolKey(Key, button_closeNew);
}

void TStockPayMoneyForm::SpeedButton1Click(TObject*) {
    if (ListEmpty())
        return;
    const QString provider = Current("PROVIDER_RECORD_ID");
    if (provider.isEmpty()) {
        ShowWarning(QStringLiteral("该付款记录没有厂商资料"));
        return;
    }
    // Holds the button until the method returns, on the error path as well.
    const TButtonHeld held(SpeedButton1);
    // Opened on first need and left open for later cards.
    if (!QyProviderFieldName->GetActive())
        QyProviderFieldName->OpenQuery();
    ShowProviderCard(provider, QyProviderFieldName);
}

void TStockPayMoneyForm::SpeedButton4Click(TObject*) { ShowPaymentDocumentsHeld(Query, Rights, SpeedButton4); }

void TStockPayMoneyForm::DBGrid1ApplyCellAttr(TObject*, TField* Field, TCanvas* Canvas, TGridDrawState) {
    if (!Field || !Field->DataSet())
        return;
    DrawUnverifiedRow(Field, Canvas, UnverifiedPaymentColor, UnverifiedPaymentColor);
    // Comes after the unverified colouring so that red wins for the font when both apply. An
    // amount read as -200 turns red; 0 does not.
    if (PaymentReturnMoney(Field->DataSet()->FieldByName(QStringLiteral("STOCK_PAY_MONEY"))->AsString()) < 0)
        Canvas->Font->Color = clRed;
}

void TStockPayMoneyForm::Panel6Resize(TObject*) {
    // Centres the button bar: widths 800 and 250 give a left of 275, and 801 gives 275.5, rounded
    // to 276. A Panel6 narrower than the bar gives a negative left, cutting both ends equally.
    Panel3->SetLeft(static_cast<int>(std::lround((Panel6->Width() - Panel3->Width()) / 2.0)));
}

/*
 * Runs the window for the monthly supplier debt ledger: a region tree, a grid with the month rows
 * of the chosen region, and dialogs opened from the current row. The constructor wires statements
 * and events, FormCreate fills captions and column data, and FormShow asks for a find condition
 * before the first load. After that, a tree change or a new find ends in OpenLedger, where this
 * class builds and runs the list statement. SelectedRegionID, LoadedRegionID and FindCondition
 * carry the state between these steps. Field list, SQL text, checks and drill-down queries come
 * from the payables rules functions.
 */
#include "ProviderMoneyMonthFormUnit.h"

#include <cmath>

#include "DatabaseUnit.h"
#include "EditProviderMoneyMonthFormUnit.h"
#include "FieldLayoutTableUnit.h"
#include "GridFooterValueUnit.h"
#include "KVChildUnit.h"
#include "KVFunUnit.h"
#include "LedgerListQueryUnit.h"
#include "LedgerPeriodUnit.h"
#include "ListPrintUnit.h"
#include "ListWindowStepsUnit.h"
#include "ModalDialogUnit.h"
#include "ProviderFieldLayoutUnit.h"
#include "PurchaseAnalysisStepsUnit.h"
#include "ReentryGuardUnit.h"
#include "SelectEmployeeFormUnit.h"
#include "SelectMonthFormUnit.h"
#include "SelectPrintTableFormUnit.h"
#include "SelectProviderRegionFormUnit.h"
#include "RowVerifyStepUnit.h"
#include "SetStockMonthMoneyDateFormUnit.h"
#include "SharedState.h"
#include "ShowProviderFormUnit.h"
#include "ShowProviderStockFormUnit.h"
#include "ShowProviderStockMoneyFormUnit.h"
#include "StockFieldLayoutUnit.h"
#include "SysOptionsUnit.h"
#include "TreeListFrameUnit.h"
#include "TreeNodeStepsUnit.h"

namespace {
constexpr TColor UnverifiedColor = 0xFFD2FF;

// Passes the seed rows on by address. The vectors used here are function statics, so the address
// stays valid after the call too.
void OpenLedgerLayout(TKVQuery* Query, const TFieldLayoutKind& Kind, const std::vector<TLayoutRow>& Rows) {
    OpenPurchaseLayout(Query, Kind, &Rows);
}

// The payment layout table, by name until its layout kind is part of the program.
const TFieldLayoutKind& PaymentLayoutTable() {
    // Built once, on the first call, and kept until the program ends, so the returned reference
    // stays valid. Only TableName is set; the other members keep their defaults.
    static const TFieldLayoutKind kind = [] {
        TFieldLayoutKind k;
        k.TableName = QStringLiteral("SYS_STOCK_PAY_MONEY_FIELD_TABLE");
        return k;
    }();
    return kind;
}
}  // namespace

TProviderMoneyMonthForm::TProviderMoneyMonthForm(TComponent* AOwner) : TKVDForm(AOwner) {
    SetName(QStringLiteral("ProviderMoneyMonthForm"));
    SetCaption(QStringLiteral("产品采购欠款台账管理窗口"));
    // Has to run before the event bindings below: the tree, the grid, the panels and the speed
    // buttons get no value anywhere else in this constructor.
    AddTreeListFrame(this, {KVTreeView, Panel2, KV3DLabel1, Panel6, Panel7, DBGrid1},
                     {{SpeedButton2, "SpeedButton2", "采购明细资料"},
                      {SpeedButton1, "SpeedButton1", "付款明细资料"},
                      {SpeedButton3, "SpeedButton3", "相关厂商资料"}},
                     true);
    UpStatus = Add<TUpdateSQL>(this, "UpStatus");
    QyFieldName = Add<TKVQuery>(this, "QyFieldName");
    QyFieldNameMaster = Add<TKVQuery>(this, "QyFieldNameMaster");
    QyFieldNameDetail = Add<TKVQuery>(this, "QyFieldNameDetail");
    QyProviderFieldName = Add<TKVQuery>(this, "QyProviderFieldName");
    QyProviderRegion = Add<TKVQuery>(this, "QyProviderRegion");
    // The region query only gets its database and statement here. SpeedButton2Click opens it when
    // it is first needed.
    QyProviderRegion->SetDatabaseName(MainDatabaseName);
    QyProviderRegion->SQL().SetText(QStringLiteral("SELECT * FROM KV_PROVIDER_REGION_TABLE"));
    FindFormDialog = Add<TFindFormDialog>(this, "FindFormDialog");

    BindPayablesFields(Query);
    // UpdateSQL1 gets the statements for a whole ledger row, UpStatus those for the keys, the
    // status and the verification columns.
    SetPayablesStatements(UpdateSQL1, UpStatus);
    // The three arrays are handed over as shared pointers while still empty. FormCreate fills the
    // checks and FormShow the insert and edit values by assigning through the same pointers;
    // pointing a member at a new array instead would leave the query with the old one.
    SetUpLedgerQuery(this, QStringLiteral("KV_STOCK_MONEY_MONTH_TABLE"), FChecks, FInserts, FEdits);
    DS->SpeedButton1 = SpeedButton1;

    KVTreeView->OnExpanding = Bind(&TProviderMoneyMonthForm::KVTreeViewExpanding);
    KVTreeView->OnChange = Bind(&TProviderMoneyMonthForm::KVTreeViewChange);
    button_find->OnClick = Bind(&TProviderMoneyMonthForm::button_findClick);
    button_check->OnClick = Bind(&TProviderMoneyMonthForm::button_checkClick);
    Button_Other->OnClick = Bind(&TProviderMoneyMonthForm::Button_OtherClick);
    button_print->OnClick = Bind(&TProviderMoneyMonthForm::button_printClick);
    SpeedButton1->OnClick = Bind(&TProviderMoneyMonthForm::SpeedButton1Click);
    SpeedButton2->OnClick = Bind(&TProviderMoneyMonthForm::SpeedButton2Click);
    SpeedButton3->OnClick = Bind(&TProviderMoneyMonthForm::SpeedButton3Click);
    DBGrid1->OnDblClick = Bind(&TProviderMoneyMonthForm::DBGrid1DblClick);
    DBGrid1->OnApplyCellAttr = Bind(&TProviderMoneyMonthForm::DBGrid1ApplyCellAttr);
    RestoreLayoutOnRightClick(DBGrid1);
    Query->BeforeInsert = Bind(&TProviderMoneyMonthForm::QueryBeforeInsert);
    Query->BeforeEdit = Bind(&TProviderMoneyMonthForm::QueryBeforeEdit);
    Panel6->OnResize = Bind(&TProviderMoneyMonthForm::Panel6Resize);
}

TProviderMoneyMonthForm::~TProviderMoneyMonthForm() = default;

void TProviderMoneyMonthForm::FormCreate(TObject* Sender) {
    SetConstraints({MainClientWidth - 10, MainClientHeight - 35, MainClientWidth - 10, MainClientHeight - 35});
    TKVDForm::FormCreate(Sender);
    OpenLayoutQueries();
    // The two captions are shared by the whole program, so they are looked up only while one of
    // them is empty. The lookup can itself give an empty text, when the layout has rows but none
    // for the field, hence the fixed captions after it. This must come before BuildPayablesArrays
    // and the drill-down titles, which read both captions as they are at that moment.
    if (ProviderIDCaption.isEmpty() || ProviderNameCaption.isEmpty()) {
        ProviderIDCaption = GetProviderFieldCaption(QStringLiteral("PROVIDER_ID"));
        ProviderNameCaption = GetProviderFieldCaption(QStringLiteral("PROVIDER_NAME"));
        if (ProviderIDCaption.isEmpty())
            ProviderIDCaption = QStringLiteral("厂商编号");
        if (ProviderNameCaption.isEmpty())
            ProviderNameCaption = QStringLiteral("厂商名称");
    }
    // One set of column data serves the query, the grid, the find dialog and printing, so a column
    // is added or changed in BuildPayablesArrays and not here.
    BuildPayablesArrays(Arrays, FinancialFormat);
    Query->SetFieldsData(Arrays.Columns);
    DBGrid1->SetFieldsData(Arrays.Columns);
    DBGrid1->LayoutFormName = QStringLiteral("ProviderMoneyMonthForm");
    DBGrid1->LayoutTableName = QStringLiteral("SYS_STOCK_MONEY_MONTH_TABLE");
    DBGrid1->LayoutDatabaseName = MainDatabaseName;
    DBGrid1->SetLayoutWithOrder(true);
    *FChecks = PayablesChecks();
    GroupName = QStringLiteral("产品采购管理");
    ProgramName = QStringLiteral("产品采购欠款台账管理");
    // Stays true while the tree is set up and while FormShow selects the root, so a change event
    // in that time records the selection but does not load a list before the user has given a find
    // condition. OpenLedger clears it.
    TreeReloadSuspended = true;
    GetFormDecimals(DecimalArea::StockBill, BillDecimals, BillRoundRule);
    GetFormDecimals(DecimalArea::StockPrice, PriceDecimals, PriceRoundRule);
    FindFormDialog->Caption = QStringLiteral("产品采购欠款台账");
    FindFormDialog->ColorOnFocus = DefaultFocusColor;
    FindFormDialog->Color = DefaultEditColor;
    FindFormDialog->ColorNotOnFocus = DefaultEditColor;
    FindFormDialog->AllDataSQL = QStringLiteral("KV_STOCK_MONEY_MONTH_TABLE");
    FindFormDialog->DataSet = Query;
    FindFormDialog->SetFieldsData(Arrays.Columns);
    // The same status value that PayablesInsertItems gives to a new row.
    Query->SetStatusEditValue(LedgerOpenStatus);
    SelectedRegionID = TreeRootCode;
    SetUpProviderRegionTree(KVTreeView);
}

// The payment, bill header, bill line and provider layouts, each seeded with this window's rows
// when empty.
void TProviderMoneyMonthForm::OpenLayoutQueries() {
    OpenLedgerLayout(QyFieldName, PaymentLayoutTable(), PayablesPaymentLayoutRows());
    OpenLedgerLayout(QyFieldNameMaster, StockMasterFieldLayout(), PayablesMasterLayoutRows());
    OpenLedgerLayout(QyFieldNameDetail, StockDetailFieldLayout(), PayablesDetailLayoutRows());
    OpenLedgerLayout(QyProviderFieldName, ProviderFieldLayout(), PayablesProviderLayoutRows());
}

void TProviderMoneyMonthForm::FormShow(TObject* Sender) {
    DBGrid1->LayoutUserID = CurrentUserID;
    TKVDForm::FormShow(Sender);
    Button_Other->SetVisible(CurrentUserIsAdmin);
    *FInserts = PayablesInsertItems(CurrentUserName, CurrentDateText);
    *FEdits = PayablesEditStamps(CurrentUserName, CurrentDateText);
    // SelectedNode is set here as well, so it holds the root whether or not the selection raised a
    // change event.
    if (TTreeNode* root = SelectTreeRoot(KVTreeView))
        SelectedNode = root;
    // The list is opened even when the dialog is cancelled. The grid then has an open query
    // without rows, and ListEmpty keeps the row buttons from acting.
    TakeFind(FindFormDialog->Execute());
    OpenLedger();
}

// The condition and label of a find dialog just closed; without OK, a condition no row meets.
void TProviderMoneyMonthForm::TakeFind(bool Confirmed) {
    FindCondition = TakeListFind(FindFormDialog, Confirmed, PayablesNoneCondition, KV3DLabel1, Panel2);
}

// Reloads the list when the query is closed or the selected region differs from the loaded one;
// otherwise it leaves the rows and the cursor alone. On the first call LoadedRegionID is empty, so
// the find condition alone decides the rows. If the user then picks a node at level 1, the codes
// differ and a region filter is added; going back to the root, level 0, drops it again.
void TProviderMoneyMonthForm::OpenLedger() {
    TreeReloadSuspended = false;
    if (Query->GetActive() && LoadedRegionID == SelectedRegionID)
        return;
    TTreeNode* node = KVTreeView->Selected();
    const QString filter = PayablesRegionFilter(LoadedRegionID, SelectedRegionID, node ? node->Level() : 0);
    // Must follow the filter: PayablesRegionFilter compares the old loaded code with the new one,
    // and would see two equal codes and return no filter if this line came first.
    LoadedRegionID = SelectedRegionID;
    Query->CloseQuery();
    Query->SQL().SetText(PayablesListStatement(FindCondition, filter));
    Query->OpenQuery();
    // Laid out once the grid follows the list again: a detached grid loses its footers.
    ReapplyGridLayout(DBGrid1, Query);
}

void TProviderMoneyMonthForm::KVTreeViewExpanding(TObject*, TTreeNode* Node, bool&) {
    SetProviderRegionLevelSql(KVTreeView, Node);
}

void TProviderMoneyMonthForm::KVTreeViewChange(TObject*, TTreeNode* Node) {
    SelectedNode = Node;
    // A node that yields no region code closes the list, so the rows of the region selected before
    // do not stay on screen under the wrong node.
    if (!ReadTreeSelection(KVTreeView, Node, TreeRootCode, SelectedRegionID, &SelectedRegionName)) {
        Query->CloseQuery();
        return;
    }
    if (!TreeReloadSuspended)
        OpenLedger();
}

void TProviderMoneyMonthForm::button_findClick(TObject*) {
    if (!FindAgain(FindFormDialog, LoadedRegionID, nullptr))
        return;
    // The new condition reaches the grid only if OpenLedger does not return early, that is, if the
    // query is closed or LoadedRegionID differs from SelectedRegionID by then.
    TakeFind(true);
    OpenLedger();
}

// A closed query counts as empty. The order matters: IsEmpty is asked only of an open query.
bool TProviderMoneyMonthForm::ListEmpty() const { return !Query->GetActive() || Query->IsEmpty(); }

// Reads the row under the cursor, so callers test ListEmpty first.
QString TProviderMoneyMonthForm::Current(const char* Field) const {
    return Query->FieldByName(QString::fromLatin1(Field))->AsString();
}

TPayablesRowRange TProviderMoneyMonthForm::CurrentRange() const {
    // The values fill TPayablesRowRange by position: record key, number, name, start date, end
    // date. The key selects the rows of a drill-down, while number and name only appear in its
    // title.
    return {Current("PROVIDER_RECORD_ID"), Current("PROVIDER_ID"), Current("PROVIDER_NAME"),
            LedgerStoredDate(Query->FieldByName(QStringLiteral("MONEY_START_DATE"))->Value()),
            LedgerStoredDate(Query->FieldByName(QStringLiteral("MONEY_END_DATE"))->Value())};
}

void TProviderMoneyMonthForm::OpenRowEditor(bool Adding) {
    // Edits of a row must be written with the whole-row statements. UpStatus has no amount, date
    // or note columns, so changes to those would be lost through it.
    Query->SetUpdateObject(UpdateSQL1);
    // The three pickers are created on first use, owned by this window, and shared by each later
    // editor. The editor itself is created anew for each opening and has no owner.
    if (!MonthPicker)
        MonthPicker = CreateForm<TSelectMonthForm>(this);
    if (!RegionPicker)
        RegionPicker = CreateForm<TSelectProviderRegionForm>(this);
    if (!EmployeePicker)
        EmployeePicker = CreateForm<TSelectEmployeeForm>(this);
    auto* editor = CreateForm<TEditProviderMoneyMonthForm>(nullptr);
    editor->EditDataSet = Query;
    editor->Rights = Rights;
    editor->MonthPicker = MonthPicker;
    editor->RegionPicker = RegionPicker;
    editor->EmployeePicker = EmployeePicker;
    editor->ProviderLayoutQuery = QyProviderFieldName;
    editor->ProviderRegionQuery = QyProviderRegion;
    editor->StatusUpdateSQL = UpStatus;
    editor->RecordUpdateSQL = UpdateSQL1;
    // Tells the editor whether to start a new row when it appears or to edit the row under the
    // cursor; both cases share the rest of this setup.
    editor->AddOnShow = Adding;
    ExecuteDialog(editor);
}

void TProviderMoneyMonthForm::button_addClick(TObject*) {
    TButtonHeld held(button_add);
    OpenRowEditor(true);
}

void TProviderMoneyMonthForm::button_editClick(TObject*) {
    if (ListEmpty())
        return;
    TButtonHeld held(button_add);
    OpenRowEditor(false);
}

void TProviderMoneyMonthForm::DBGrid1DblClick(TObject*) {
    // EditorOpen lives in the form, so the guard still sees it when another double-click arrives
    // while the dialog is open.
    RunUnlessRunning(EditorOpen, [this] { OpenRowEditor(false); });
}

void TProviderMoneyMonthForm::QueryBeforeInsert(TDataSet*) { RefreshCurrentDate(); }
void TProviderMoneyMonthForm::QueryBeforeEdit(TDataSet*) { RefreshCurrentDate(); }

void TProviderMoneyMonthForm::button_checkClick(TObject* Sender) {
    TKVDForm::button_checkClick(Sender);
    if (ListEmpty())
        return;
    // Gets both statement sets: UpStatus for changing just the status and verification columns,
    // UpdateSQL1 for the whole row.
    VerifyCurrentRow(Query, UpStatus, UpdateSQL1);
}

// The verified payments of the row's supplier dated in the row's range.
void TProviderMoneyMonthForm::SpeedButton1Click(TObject*) {
    if (ListEmpty())
        return;
    TButtonHeld held(SpeedButton1);
    // Statement, parameters and title are made together from one reading of the row, so the
    // heading of the dialog matches the rows it lists.
    LastDrillDown = PaymentDetailsDrillDown(CurrentRange());
    auto* details = CreateForm<TShowProviderStockMoneyForm>(nullptr);
    details->Rights.Print = Rights.Print;
    details->LayoutQuery = QyFieldName;
    details->ProviderIDText = Current("PROVIDER_ID");
    details->ProviderNameText = Current("PROVIDER_NAME");
    details->BaseSQL = LastDrillDown.BaseSQL;
    details->SqlParams = LastDrillDown.Params;
    details->KV3DLabel1->SetCaption(LastDrillDown.Title);
    ExecuteDialog(details);
}

// The verified purchase bills of the row's supplier dated in the row's range.
void TProviderMoneyMonthForm::SpeedButton2Click(TObject*) {
    if (ListEmpty())
        return;
    TButtonHeld held(SpeedButton2);
    LastDrillDown = PurchaseBillsDrillDown(CurrentRange());
    // The row editor is given this query in whatever state it is in, but this dialog gets it open.
    if (!QyProviderRegion->GetActive())
        QyProviderRegion->OpenQuery();
    auto* bills = CreateForm<TShowProviderStockForm>(nullptr);
    bills->Rights.Print = Rights.Print;
    bills->HeaderLayoutQuery = QyFieldNameMaster;
    bills->LineLayoutQuery = QyFieldNameDetail;
    bills->ProviderLayoutQuery = QyProviderFieldName;
    bills->RegionQuery = QyProviderRegion;
    // Amounts and unit prices have separate decimals and rounding rules, both read in FormCreate;
    // swapping the pairs would round prices like amounts.
    bills->MoneyDecimals = BillDecimals;
    bills->MoneyRule = BillRoundRule;
    bills->PriceDecimals = PriceDecimals;
    bills->PriceRule = PriceRoundRule;
    bills->BaseSQL = LastDrillDown.BaseSQL;
    bills->SqlParams = LastDrillDown.Params;
    bills->KV3DLabel1->SetCaption(LastDrillDown.Title);
    ExecuteDialog(bills);
}

// The supplier's card.
void TProviderMoneyMonthForm::SpeedButton3Click(TObject*) {
    if (ListEmpty())
        return;
    const QString provider = Current("PROVIDER_RECORD_ID");
    // A month row without a supplier key has no card to show, so the user gets a message instead
    // of an empty dialog.
    if (provider.isEmpty()) {
        ShowWarning(QStringLiteral("没有厂商资料"));
        return;
    }
    TButtonHeld held(SpeedButton3);
    // FormCreate has normally opened this layout; it is opened again only if it is not active by
    // now.
    if (!QyProviderFieldName->GetActive())
        OpenLedgerLayout(QyProviderFieldName, ProviderFieldLayout(), PayablesProviderLayoutRows());
    ShowProviderCard(provider, QyProviderFieldName);
}

void TProviderMoneyMonthForm::Button_OtherClick(TObject*) {
    // FormShow already hides the button from other users. The test is repeated here so that the
    // setting does not depend on the button being invisible.
    if (!CurrentUserIsAdmin) {
        ShowWarning(QStringLiteral("只有系统管理员才能设置"));
        return;
    }
    ExecuteDialog(CreateForm<TSetStockMonthMoneyDateForm>(nullptr));
}

void TProviderMoneyMonthForm::button_printClick(TObject*) {
    if (ListEmpty())
        return;
    auto* chooser = CreateForm<TSelectPrintTableForm>(nullptr);
    FillListPrintChooser(chooser,
                         {QStringLiteral("ProviderMoneyMonth"), QStringLiteral("设置产品采购欠款台帐(报表模版)"),
                          QStringLiteral("产品采购欠款台帐"), Arrays.Print},
                         Query, DBGrid1);
    RunTemplateChooser(chooser, Query);
}

void TProviderMoneyMonthForm::DBGrid1ApplyCellAttr(TObject*, TField* Field, TCanvas* Canvas, TGridDrawState) {
    DrawUnverifiedRow(Field, Canvas, UnverifiedColor, UnverifiedColor);
}

void TProviderMoneyMonthForm::Panel6Resize(TObject*) {
    CentreInside(Panel7, Panel6);
}

// Gives one of three results: the built-in caption if the layout cannot be opened or has no rows,
// an empty text if it has rows but not this field, otherwise the caption stored in the layout.
// Locate moves the cursor of QyProviderFieldName, which the dialogs share, so no caller may count
// on its position afterwards.
QString TProviderMoneyMonthForm::GetProviderFieldCaption(const QString& FieldName) {
    if (!QyProviderFieldName->GetActive())
        OpenLedgerLayout(QyProviderFieldName, ProviderFieldLayout(), PayablesProviderLayoutRows());
    if (!QyProviderFieldName->GetActive() || QyProviderFieldName->IsEmpty())
        return BuiltInProviderCaption(FieldName);
    if (!QyProviderFieldName->Locate(QStringLiteral("FIELD_NAME"), FieldName))
        return QString();
    return QyProviderFieldName->FieldByName(QStringLiteral("FIELD_DISPLAY_NAME"))->AsString();
}

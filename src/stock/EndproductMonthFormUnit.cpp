/*
 * Manages the ledger list beside a tree of product types and opens its row editor, the purchase
 * and sales detail windows, the product card and the layout settings. Columns, sorting and find
 * fields are built from QyFieldName, so that layout is opened before the list is arranged and
 * rebuilt from after a design change. FormShow asks for a find condition and loads the first rows;
 * tree changes and searches then go through LoadLedgerRows, which compares SelectedTypeCode with
 * LoadedTypeCode. The row editor works on this window's own Query and shares its checks.
 */
#include "EndproductMonthFormUnit.h"

#include <cmath>

#include "ChoiceFunUnit.h"
#include "EditEndProductMonthFormUnit.h"
#include "EndproductMonthFieldLayoutUnit.h"
#include "FieldLayoutTableUnit.h"
#include "GridFooterValueUnit.h"
#include "KVChildUnit.h"
#include "ClientFieldLayoutUnit.h"
#include "EndproductFieldLayoutUnit.h"
#include "KVFunUnit.h"
#include "LedgerLayoutRowsUnit.h"
#include "LedgerListQueryUnit.h"
#include "ListPanelsUnit.h"
#include "ListPrintUnit.h"
#include "ListWindowStepsUnit.h"
#include "ModalDialogUnit.h"
#include "PickServiceUnit.h"
#include "ReentryGuardUnit.h"
#include "ProductCardStepUnit.h"
#include "ProviderFieldLayoutUnit.h"
#include "ProductWindowStepsUnit.h"
#include "SelectEndproductTypeFormUnit.h"
#include "SelectPrintTableFormUnit.h"
#include "SetEndproductMonthDateFormUnit.h"
#include "SetEndproductMonthFieldFormUnit.h"
#include "RowVerifyStepUnit.h"
#include "SellFieldLayoutUnit.h"
#include "SharedState.h"
#include "ShowClientSellEndproductFormUnit.h"
#include "StockFieldLayoutUnit.h"
#include "TreeListFrameUnit.h"
#include "SysOptionsUnit.h"

namespace {
constexpr TColor UnverifiedColor = 0xFFD2FF;  // RGB(255, 210, 255)

}  // namespace

void ShowEndproductMonthDateDialog() { ExecuteDialog(CreateForm<TSetEndproductMonthDateForm>(nullptr)); }

TEndproductMonthForm::TEndproductMonthForm(TComponent* AOwner) : TKVDForm(AOwner) {
    SetName(QStringLiteral("EndproductMonthForm"));
    SetCaption(QStringLiteral("产品进出平衡台帐管理窗口"));
    AddTreeListFrame(this, {KVTreeView, Panel2, KV3DLabel1, Panel6, Panel7, DBGrid1},
                     {{SpeedButton3, "SpeedButton3", "采购入库明细资料"},
                      {SpeedButton1, "SpeedButton1", "销售出库明细资料"},
                      {SpeedButton5, "SpeedButton5", "产品库存资料"}});
    PanelShow = Add<TPanel>(this, "PanelShow", Panel2);         PanelShow->SetAlign(alClient);
    PanelShow->SetCaption(QStringLiteral("正在处理数据......"));
    PanelShow->SetVisible(false);
    QyEndProductType = Add<TKVQuery>(this, "QyEndProductType");
    UpdateFieldName = Add<TUpdateSQL>(this, "UpdateFieldName");
    QyFieldName = Add<TKVQuery>(this, "QyFieldName");
    UpStatus = Add<TUpdateSQL>(this, "UpStatus");
    FindFormDialog = Add<TFindFormDialog>(this, "FindFormDialog");
    // The order of these calls fixes the positions in LayoutUpdates that the click handlers use: 0
    // to 2 for the sales and client layouts, 3 to 5 for the purchase and provider layouts, 6 for
    // the product layout. Add a new query at the end, or adjust those numbers.
    QySellFieldNameMaster = AddLayoutQuery("QySellFieldNameMaster");
    QySellFieldNameDetail = AddLayoutQuery("QySellFieldNameDetail");
    QyClientFieldName = AddLayoutQuery("QyClientFieldName");
    QyStockFieldNameMaster = AddLayoutQuery("QyStockFieldNameMaster");
    QyStockFieldNameDetail = AddLayoutQuery("QyStockFieldNameDetail");
    QyProviderFieldName = AddLayoutQuery("QyProviderFieldName");
    QyEndProductFieldName = AddLayoutQuery("QyEndProductFieldName");
    QyProviderRegion = Add<TKVQuery>(this, "QyProviderRegion");
    QyProviderRegion->SetDatabaseName(MainDatabaseName);
    QyProviderRegion->SQL().SetText(QStringLiteral("SELECT  *  FROM  KV_PROVIDER_REGION_TABLE"));

    BindProductTypeLookup();
    SetLedgerStatements(UpdateSQL1, UpStatus);
    // The checks, insert items and edit stamps are handed over before they have their contents.
    // FormCreate and FormShow later assign through these pointers, so replacing a pointer instead
    // would cut the query off from the new values.
    SetUpLedgerQuery(this, QStringLiteral("KV_ENDPRODUCT_MONTH_TABLE"), FChecks, FInserts, FEdits);
    // The numbers differ between the two sides: the data source's second button is this window's
    // SpeedButton3, and its third is SpeedButton5.
    DS->SpeedButton1 = SpeedButton1;
    DS->SpeedButton2 = SpeedButton3;
    DS->SpeedButton3 = SpeedButton5;

    KVTreeView->OnExpanding = Bind(&TEndproductMonthForm::KVTreeViewExpanding);
    KVTreeView->OnChange = Bind(&TEndproductMonthForm::KVTreeViewChange);
    button_find->OnClick = Bind(&TEndproductMonthForm::button_findClick);
    button_check->OnClick = Bind(&TEndproductMonthForm::button_checkClick);
    Button_Other->OnClick = Bind(&TEndproductMonthForm::Button_OtherClick);
    button_print->OnClick = Bind(&TEndproductMonthForm::button_printClick);
    DBGrid1->OnDblClick = Bind(&TEndproductMonthForm::DBGrid1DblClick);
    DBGrid1->OnApplyCellAttr = Bind(&TEndproductMonthForm::DBGrid1ApplyCellAttr);
    RestoreLayoutOnRightClick(DBGrid1);
    Query->BeforeInsert = Bind(&TEndproductMonthForm::QueryBeforeInsert);
    Query->BeforeEdit = Bind(&TEndproductMonthForm::QueryBeforeEdit);
    Panel6->OnResize = Bind(&TEndproductMonthForm::Panel6Resize);
    SpeedButton1->OnClick = Bind(&TEndproductMonthForm::SpeedButton1Click);
    SpeedButton3->OnClick = Bind(&TEndproductMonthForm::SpeedButton3Click);
    SpeedButton5->OnClick = Bind(&TEndproductMonthForm::SpeedButton5Click);
}

// Adds the query and its update object as a pair; the update object's place in LayoutUpdates is
// the only link between them. Cached updates hold layout changes back until they are applied.
TKVQuery* TEndproductMonthForm::AddLayoutQuery(const char* Name) {
    auto* query = Add<TKVQuery>(this, Name);
    LayoutUpdates.push_back(Add<TUpdateSQL>(this, QString::fromLatin1(Name) + QStringLiteral("Update")));
    query->SetCachedUpdates(true);
    return query;
}

TEndproductMonthForm::~TEndproductMonthForm() = default;

void TEndproductMonthForm::BindProductTypeLookup() {
    QyEndProductType->SetDatabaseName(MainDatabaseName);
    QyEndProductType->SQL().SetText(
        QStringLiteral("SELECT ENDPRODUCT_TYPE_ID,ENDPRODUCT_TYPE_NAME FROM  BOM_ENDPRODUCT_TYPE_TABLE"));
    BindLedgerFields(Query, QyEndProductType);
}

void TEndproductMonthForm::FormCreate(TObject* Sender) {
    // Equal minimum and maximum fix the window's size, leaving 10 pixels of the main client width
    // and 35 of its height free.
    SetConstraints({MainClientWidth - 10, MainClientHeight - 35, MainClientWidth - 10, MainClientHeight - 35});
    TKVDForm::FormCreate(Sender);
    DBGrid1->LayoutFormName = QStringLiteral("EndproductMonthForm");
    DBGrid1->LayoutTableName = QStringLiteral("SYS_ENDPRODUCT_MONTH_TABLE");
    DBGrid1->LayoutDatabaseName = MainDatabaseName;
    DBGrid1->SetLayoutWithOrder(true);
    *FChecks = LedgerChecks();
    GroupName = QStringLiteral("产品库存管理");
    ProgramName = QStringLiteral("产品进出库平衡台账管理");
    // Selection changes during the tree's set-up must not load rows; LoadLedgerRows lifts this on
    // its first call.
    TreeLoadSuppressed = true;
    // Read once here and passed on to the sales detail window by SpeedButton1Click.
    GetFormDecimals(DecimalArea::EndproductPrice, StockPriceDecimals, StockPriceRule);
    // Has to be open before the fields are arranged and the columns built below, since both read
    // it.
    OpenSeededLayout(QyFieldName, UpdateFieldName, EndproductMonthFieldLayout());
    SetUpListFind(FindFormDialog, QStringLiteral("产品进出平衡台帐"), QStringLiteral("KV_ENDPRODUCT_MONTH_TABLE"),
                     Query);
    Query->SetStatusEditValue(LedgerStatusOpen);
    QyEndProductType->Open();
    ArrangeLedgerFields();
    BuildLedgerColumns();
    SetUpProductTypeTree(KVTreeView);
}

void TEndproductMonthForm::FormShow(TObject* Sender) {
    DBGrid1->LayoutUserID = CurrentUserID;
    TKVDForm::FormShow(Sender);
    // Hides the settings from other users; Button_OtherClick tests the same right again before
    // doing anything.
    Button_Other->SetVisible(CurrentUserIsAdmin);
    *FInserts = LedgerInsertItems(CurrentUserName, CurrentDateText);
    *FEdits = LedgerEditStamps(CurrentUserName, CurrentDateText);
    // The root is selected while loading is still suppressed, so the rows are first fetched after
    // the find dialog has delivered its condition.
    SelectTreeRoot(KVTreeView);
    TakeFind(FindFormDialog->Execute());
    LoadLedgerRows();
}

// The condition and label of a find dialog just closed; without OK, a condition no row meets.
void TEndproductMonthForm::TakeFind(bool Confirmed) {
    FindCondition = TakeListFind(FindFormDialog, Confirmed, LedgerNoneCondition, KV3DLabel1, Panel2);
}

void TEndproductMonthForm::ArrangeLedgerFields() {
    // The fields of a dataset can't be rebuilt while it is open. The call below needs its leading
    // :: because this method hides the free function of the same name.
    Query->CloseQuery();
    ::ArrangeLedgerFields(Query, QyFieldName);
}

void TEndproductMonthForm::BuildLedgerColumns() {
    ::BuildLedgerColumns(QyFieldName, Arrays, DateSortDescending, FinancialFormat);
    // Query, grid and find dialog receive the same column array and so agree on captions and
    // order. After a layout change this must run again for the three of them.
    Query->SetFieldsData(Arrays.Columns);
    DBGrid1->SetFieldsData(Arrays.Columns);
    FindFormDialog->SetFieldsData(Arrays.Columns);
}

void TEndproductMonthForm::LoadLedgerRows() {
    TreeLoadSuppressed = false;
    // Nothing happens when the list is open and already belongs to the selected node. Callers that
    // need fresh rows must close the query or change LoadedTypeCode first.
    if (Query->GetActive() && LoadedTypeCode == SelectedTypeCode)
        return;
    TTreeNode* node = KVTreeView->Selected();
    // Built from the node loaded before and the node selected now, so it must precede the update
    // of LoadedTypeCode on the next step.
    const QString filter = LedgerNodeFilter(LoadedTypeCode, SelectedTypeCode, node ? node->Level() : 0);
    LoadedTypeCode = SelectedTypeCode;
    OrderClause = ListSortClause(OrderClause, Arrays.SortCaptions, Arrays.SortFields, 1, LedgerDefaultOrder);
    // Closed before its SQL text is replaced, then opened with find condition, node filter and
    // sort order in one statement.
    Query->CloseQuery();
    Query->SQL().SetText(LedgerListStatement(FindCondition, filter) + OrderClause);
    Query->OpenQuery();
    // Laid out once the grid follows the list again: a detached grid loses its footers.
    ReapplyGridLayout(DBGrid1, Query);
}

void TEndproductMonthForm::KVTreeViewExpanding(TObject*, TTreeNode* Node, bool&) {
    SetProductTypeLevelSql(KVTreeView, Node);
}

void TEndproductMonthForm::KVTreeViewChange(TObject*, TTreeNode* Node) {
    // When the node gives no type code the old rows are removed, so the list can't show another
    // node's rows.
    if (!ReadTreeSelection(KVTreeView, Node, LedgerTypeRoot, SelectedTypeCode)) {
        Query->CloseQuery();
        return;
    }
    if (!TreeLoadSuppressed)
        LoadLedgerRows();
}

void TEndproductMonthForm::button_findClick(TObject*) {
    // A search that is given up leaves the list as it is. LoadedTypeCode and OrderClause are
    // handed over because LoadLedgerRows would otherwise take an open list for up to date.
    if (!FindAgain(FindFormDialog, LoadedTypeCode, &OrderClause))
        return;
    TakeFind(true);
    LoadLedgerRows();
}

// A closed query counts as empty, so callers that return on true may use Current afterwards.
bool TEndproductMonthForm::ListEmpty() const { return !Query->GetActive() || Query->IsEmpty(); }

QString TEndproductMonthForm::Current(const char* Field) const {
    return Query->FieldByName(QString::fromLatin1(Field))->AsString();
}

void TEndproductMonthForm::OpenRowEditor() {
    // Row changes must be written by the row statements, whichever update object the query was
    // last left with.
    Query->SetUpdateObject(UpdateSQL1);
    // The type picker is created once and kept by this window, while the editor is new for each
    // call.
    if (!TypePicker)
        TypePicker = CreateForm<TSelectEndproductTypeForm>(this);
    auto* editor = CreateForm<TEditEndProductMonthForm>(nullptr);
    editor->ProductPicker = KeptPickService(ProductPicker, this);
    editor->TypePicker = TypePicker;
    editor->LayoutQuery = QyFieldName;
    editor->Rights = Rights;
    // The editor gets the list's query itself, not a copy, so its changes go through this window's
    // checks and appear in the list.
    editor->EditDataSet = Query;
    editor->StatusUpdateSQL = UpStatus;
    editor->RecordUpdateSQL = UpdateSQL1;
    editor->ListChecks = FChecks;
    // Lets a delete inside the editor run the same stored-status check as the list's own delete
    // button.
    editor->BeforeDeleteCheck = [this] { QueryBeforeDelete(Query); };
    ExecuteDialog(editor);
}

void TEndproductMonthForm::button_addClick(TObject*) {
    // The guard lives until the method returns, which spans the whole time the editor is open.
    TButtonHeld held(button_add);
    OpenRowEditor();
}

void TEndproductMonthForm::button_editClick(TObject*) {
    // Editing needs a current row, whereas adding may start from an empty list.
    if (ListEmpty())
        return;
    TButtonHeld held(button_add);
    OpenRowEditor();
}

void TEndproductMonthForm::DBGrid1DblClick(TObject*) {
    // EditorOpen keeps further double clicks from opening a second editor on the same query.
    // Unlike the edit button, this path does not ask for a row, so it also opens the editor on an
    // empty list.
    RunUnlessRunning(EditorOpen, [this] { OpenRowEditor(); });
}

void TEndproductMonthForm::QueryBeforeDelete(TDataSet*) {
    // The decision rests on what StoredLedgerStatus returns for the row's ID, month and product,
    // not on the STATUS shown in the list, which may be older.
    const QString refusal = LedgerDeleteRefusal(
        StoredLedgerStatus(Current("ENDPRODUCT_MONTH_ID"), Current("ENDPRODUCT_MONTH"), Current("ENDPRODUCT_ID")));
    if (refusal.isEmpty())
        return;
    ShowWarning(refusal);
    // Returning would let the caller go on to delete; Abort unwinds it silently, since the warning
    // has already been shown.
    Abort();
}

// The query deletes a stored row by its statement, without its dataset's events: the check runs
// here, once the status lock has let the row through.
void TEndproductMonthForm::button_deleteClick(TObject* Sender) {
    // ListEmpty comes first because STATUS can be read only from an existing row. A refusal aborts
    // before the base class is reached.
    if (!ListEmpty() && Current("STATUS") == LedgerStatusOpen)
        QueryBeforeDelete(Query);
    TKVDForm::button_deleteClick(Sender);
}

// The shared date is refreshed before a row is added or edited, so a window left open past
// midnight does not go on with the earlier date.
void TEndproductMonthForm::QueryBeforeInsert(TDataSet*) { RefreshCurrentDate(); }
void TEndproductMonthForm::QueryBeforeEdit(TDataSet*) { RefreshCurrentDate(); }

void TEndproductMonthForm::button_checkClick(TObject* Sender) {
    // The base class's step runs first; the verification below then needs a current row.
    TKVDForm::button_checkClick(Sender);
    if (ListEmpty())
        return;
    // The callback returns a refusal text judged from two statuses, the one passed in and the one
    // read by StoredLedgerStatus, so a row changed since the list was loaded can be turned down.
    VerifyCurrentRow(Query, UpStatus, UpdateSQL1, [this](const QString& Status) {
        return LedgerVerifyRefusal(Status, StoredLedgerStatus(Current("ENDPRODUCT_MONTH_ID"), Current("ENDPRODUCT_MONTH"),
                                                              Current("ENDPRODUCT_ID")));
    });
}

void TEndproductMonthForm::Button_OtherClick(TObject*) {
    if (!CurrentUserIsAdmin) {
        ShowWarning(QStringLiteral("只有系统管理员才能设置"));
        return;
    }
    const int choice = ChooseOneOfTwo(QStringLiteral("设置产品进出平衡台帐年月日期"),
                                      QStringLiteral("设置产品进出平衡台帐字段"), QStringLiteral("操作选择"));
    // 1 sets the dates and 2 designs the fields; another result, such as a cancelled choice, does
    // nothing. The list is rebuilt only when the designer reports true.
    if (choice == 1)
        ShowEndproductMonthDateDialog();
    else if (choice == 2 && DesignEndproductMonthLayout(QyFieldName, DBGrid1))
        RebuildAfterDesign();
}

void TEndproductMonthForm::RebuildAfterDesign() {
    // The destructor hides the busy panel and brings the grid back to the front on every way out,
    // including an exception during the reload.
    struct TBusy {
        TEndproductMonthForm* F;
        ~TBusy() {
            F->PanelShow->SetVisible(false);
            F->DBGrid1->raise();
        }
    } busy{this};
    PanelShow->SetVisible(true);
    PanelShow->raise();
    // The order matters: the query is closed before its fields change, the fields are arranged
    // before the columns are built, and both are done before the rows are loaded.
    Query->CloseQuery();
    // Marks the grid's layout as not yet applied, so the one from before the design is not taken
    // as still valid.
    DBGrid1->SetLayoutApplied(false);
    ArrangeLedgerFields();
    BuildLedgerColumns();
    // The closed query already forces a reload; clearing the code also means that LedgerNodeFilter
    // sees no earlier node, as on the first load.
    LoadedTypeCode.clear();
    LoadLedgerRows();
}

void TEndproductMonthForm::button_printClick(TObject*) {
    if (ListEmpty())
        return;
    auto* chooser = CreateForm<TSelectPrintTableForm>(nullptr);
    // The chooser gets the print fields last built by BuildLedgerColumns, so printing follows the
    // current layout.
    FillListPrintChooser(chooser,
                         {QStringLiteral("EndproductMonthForm"), QStringLiteral("设置产品进出平衡台帐(报表模版)"),
                          QStringLiteral("产品进出平衡台帐"), Arrays.Print},
                         Query, DBGrid1);
    RunTemplateChooser(chooser, Query);
}

void TEndproductMonthForm::DBGrid1ApplyCellAttr(TObject*, TField* Field, TCanvas* Canvas, TGridDrawState) {
    // Field and dataset are tested before STATUS is read. The status belongs to the row, so its
    // cells are coloured alike.
    if (Field && Field->DataSet() && Field->DataSet()->FieldByName(QStringLiteral("STATUS"))->AsString() == LedgerStatusOpen)
        PaintRowColour(Canvas, UnverifiedColor);
}

void TEndproductMonthForm::Panel6Resize(TObject*) {
    CentreInside(Panel7, Panel6);
}

// A layout query is opened, its table filled when empty, once; later clicks read it as it is.
static void MakeSureOfLayout(TKVQuery* Query, TUpdateSQL* Update, const TFieldLayoutKind& Kind,
                             const std::vector<TLayoutRow>& Rows) {
    // An open layout is kept with its present contents, so Rows matter only on the call that opens
    // it.
    if (Query->GetActive())
        return;
    OpenSeededLayout(Query, Update, Kind, Rows);
}

// Range is written even when it is invalid, so use it only after a true result. The warning is
// shown here, and callers simply return.
bool TEndproductMonthForm::CurrentRange(TLedgerRange& Range) {
    Range = LedgerRange(Current("BILL_START_DATE"), Current("BILL_END_DATE"));
    if (!Range.Valid)
        ShowWarning(LedgerRangeRefusal());
    return Range.Valid;
}

void TEndproductMonthForm::SpeedButton1Click(TObject*) {
    if (ListEmpty())
        return;
    TButtonHeld held(SpeedButton1);
    // The numbers must match the order of the AddLayoutQuery calls in the constructor: 0, 1 and 2
    // belong to these three queries.
    MakeSureOfLayout(QySellFieldNameMaster, LayoutUpdates[0], SellMasterFieldLayout(), SellMasterLedgerDefaultRows());
    MakeSureOfLayout(QySellFieldNameDetail, LayoutUpdates[1], SellDetailFieldLayout(), SellDetailFieldLayout().DefaultRows);
    MakeSureOfLayout(QyClientFieldName, LayoutUpdates[2], ClientFieldLayout(), ClientLedgerDefaultRows());
    TLedgerRange range;
    // A row without a valid start and end date stops here, before a window is created.
    if (!CurrentRange(range))
        return;
    auto* popup = CreateForm<TShowClientSellEndproductForm>(nullptr);
    popup->Rights.Print = Rights.Print;
    popup->ClientLayoutQuery = QyClientFieldName;
    popup->HeaderLayoutQuery = QySellFieldNameMaster;
    popup->LineLayoutQuery = QySellFieldNameDetail;
    popup->PriceRule = StockPriceRule;
    popup->PriceDecimals = StockPriceDecimals;
    popup->LineFilter = LedgerSellLineFilter();
    // The current row's product and date range limit the sales lines; the same range supplies the
    // title below.
    popup->SqlParams = LedgerDrillParams(Current("ENDPRODUCT_ID"), Current("ENDPRODUCT_NAME"), range);
    popup->KV3DLabel1->SetCaption(range.Title);
    ExecuteDialog(popup);
}

void TEndproductMonthForm::SpeedButton3Click(TObject*) {
    if (ListEmpty())
        return;
    TButtonHeld held(SpeedButton3);
    // Positions 3, 4 and 5 in LayoutUpdates belong to these queries, by their order in the
    // constructor.
    MakeSureOfLayout(QyStockFieldNameMaster, LayoutUpdates[3], StockMasterFieldLayout(), StockMasterFieldLayout().DefaultRows);
    MakeSureOfLayout(QyStockFieldNameDetail, LayoutUpdates[4], StockDetailFieldLayout(), StockDetailLedgerDefaultRows());
    MakeSureOfLayout(QyProviderFieldName, LayoutUpdates[5], ProviderFieldLayout(), ProviderFieldLayout().DefaultRows);
    TLedgerRange range;
    if (!CurrentRange(range))
        return;
    std::unique_ptr<IPurchaseLinesPopup> popup = CreatePickService<IPurchaseLinesPopup>(this);
    // CreatePickService may give no window, in which case the click ends quietly.
    if (!popup)
        return;
    // Types and regions are opened on demand before the popup gets them as sources, and stay open
    // for later clicks.
    if (!QyEndProductType->GetActive())
        QyEndProductType->Open();
    if (!QyProviderRegion->GetActive())
        QyProviderRegion->OpenQuery();
    popup->SetPrintRight(Rights.Print);
    popup->SetProviderLayoutQuery(QyProviderFieldName);
    popup->SetHeaderLayoutQuery(QyStockFieldNameMaster);
    popup->SetLineLayoutQuery(QyStockFieldNameDetail);
    popup->SetRegionSource(QyProviderRegion);
    popup->SetTypeSource(QyEndProductType);
    popup->SetStatement(LedgerPurchaseLinesSql(),
                        LedgerDrillParams(Current("ENDPRODUCT_ID"), Current("ENDPRODUCT_NAME"), range));
    popup->SetTitle(range.Title);
    // The popup must have its layouts, sources, statement and title by now. It belongs to this
    // method and is released on return.
    popup->Execute();
}

void TEndproductMonthForm::SpeedButton5Click(TObject*) {
    // Position 6 is the update object created with QyEndProductFieldName, the last layout query
    // added in the constructor.
    ShowProductCardOf(this, KVChild, Query, QyEndProductFieldName, LayoutUpdates[6], SpeedButton5);
}

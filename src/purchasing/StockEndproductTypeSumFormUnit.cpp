/*
 * Totals purchase lines in two ways, one row per product type (QyTypeSum, shown in DBGrid1) or one
 * row per product (Query, shown in DBGrid2), with the radio buttons choosing the view. A find, a
 * tree selection or a radio click ends in LoadTypeSums and LoadProductSums, and each returns at
 * once unless its own view is chosen. Both work from the shared SelectedCode and FindCondition,
 * and each remembers the node code it last loaded, so that switching views does not repeat the
 * work. FormCreate prepares layouts, field order and column lists in that order, and FormShow then
 * asks for the first find. The drill-down buttons turn the current row into a condition for a
 * popup, and printing follows the visible view.
 */
#include "StockEndproductTypeSumFormUnit.h"

#include <cmath>

#include "CodeTreeFunUnit.h"
#include "EndproductFieldLayoutUnit.h"
#include "FieldLayoutTableUnit.h"
#include "FindValuePickerUnit.h"
#include "GridFooterValueUnit.h"
#include "KVFunUnit.h"
#include "KVLayoutShowPopFormUnit.h"
#include "ListWindowStepsUnit.h"
#include "ModalDialogUnit.h"
#include "ProductWindowStepsUnit.h"
#include "PurchaseLineFieldsUnit.h"
#include "ProviderFieldLayoutUnit.h"
#include "PurchaseAnalysisStepsUnit.h"
#include "SelectEmployeeFormUnit.h"
#include "SelectPrintTableFormUnit.h"
#include "SelectProviderRegionFormUnit.h"
#include "SelectShowEndproductFormUnit.h"
#include "SharedState.h"
#include "ShowProviderStockEndproductFormUnit.h"
#include "StockFieldLayoutUnit.h"

namespace {

const QString FindHead = QStringLiteral("查找条件：");
// With this width the pair of buttons meets without a gap: the left one starts at 256 and ends at
// 393, where the right one begins.
constexpr int StripButtonWidth = 137;

// The product sums' fields, in their declared order.
const std::vector<TListField>& ProductSumFields() {
    static const std::vector<TListField> fields = JoinedListFields({
        {
            {"ENDPRODUCT_ID", ftString, 50, fkData},
            {"ENDPRODUCT_NAME", ftString, 50, fkData},
            {"ENDPRODUCT_UNIT", ftString, 10, fkData},
        },
        PurchaseLineShownAmounts(),
        PurchaseLineStoredAmounts(),
    });
    return fields;
}

// The type name is a lookup field, not a column of the row: it stays blank until BindLookupField
// ties it to ENDPRODUCT_TYPE_ID, so both names must stay as they are spelled there.
const std::vector<TListField>& TypeSumFields() {
    static const std::vector<TListField> fields = JoinedListFields({
        {
            {"ENDPRODUCT_TYPE_NAME", ftString, 20, fkLookup},
            {"ENDPRODUCT_TYPE_ID", ftString, 16, fkData},
        },
        PurchaseLineStoredAmounts(),
        {
            {"STOCK_NUMBER_FIELD1", ftFloat, 0, fkData},
            {"STOCK_NUMBER_FIELD2", ftFloat, 0, fkData},
        },
        PurchaseLineShownAmounts(),
    });
    return fields;
}

// Runs from the constructor before either query is opened. The lookup binding, field ordering and
// calculated values that come later find these fields by name.
void DeclareFields(TDataSet* Set, const std::vector<TListField>& Fields) {
    for (const TListField& f : Fields)
        Set->AddField(QString::fromLatin1(f.Name), f.Type, f.Size, f.Kind);
}

// Makes a layout query together with its update object, whose name is derived from the query's:
// QyFieldNameMaster gives UpdateFieldNameMaster. The update object comes back through the
// reference so that the caller can store it in its own member and later hand both to
// OpenSeededLayout.
TKVQuery* LayoutQuery(TComponent* Owner, const char* Name, TUpdateSQL*& Update) {
    auto* query = Add<TKVQuery>(Owner, Name);
    Update = Add<TUpdateSQL>(Owner, QString::fromLatin1(Name).replace(QStringLiteral("Qy"), QStringLiteral("Update")));
    query->SetCachedUpdates(true);
    return query;
}

}  // namespace

TStockEndproductTypeSumForm::TStockEndproductTypeSumForm(TComponent* AOwner) : TKVAnalyzeForm(AOwner) {
    SetName(QStringLiteral("StockEndproductTypeSumForm"));
    SetCaption(QStringLiteral("产品采购分类统计报表窗口"));
    auto* body = Add<TPanel>(this, "Panel3", this);               body->SetAlign(alClient);
    KVTreeView = Add<TKVTreeView>(this, "KVTreeView", body);      KVTreeView->SetAlign(alLeft); KVTreeView->SetWidth(220);
    KVTreeView->SetReadOnly(true);
    Panel2 = Add<TPanel>(this, "Panel2", body);                   Panel2->SetAlign(alClient);
    KV3DLabel1 = Add<TLabel>(this, "KV3DLabel1", Panel2);         KV3DLabel1->SetAlign(alTop); KV3DLabel1->SetHeight(20);
    KV3DLabel1->SetCaption(FindHead);
    Panel5 = Add<TPanel>(this, "Panel5", Panel2);                 Panel5->SetAlign(alBottom); Panel5->SetHeight(26);
    Panel7 = Add<TPanel>(this, "Panel7", Panel5);                 Panel7->SetBounds(0, 2, 300, 22);
    RadioButton3 = Add<TRadioButton>(this, "RadioButton3", Panel7); RadioButton3->SetBounds(0, 2, 140, 18);
    RadioButton3->SetCaption(QStringLiteral("按产品类别汇总"));
    RadioButton4 = Add<TRadioButton>(this, "RadioButton4", Panel7); RadioButton4->SetBounds(160, 2, 140, 18);
    RadioButton4->SetCaption(QStringLiteral("按产品名称汇总"));
    // The click handlers are bound further down, so making this first choice cannot start a load
    // on queries that do not exist yet.
    RadioButton3->SetChecked(true);
    Panel4 = Add<TPanel>(this, "Panel4", Panel2);                 Panel4->SetAlign(alBottom); Panel4->SetHeight(30);
    Panel6 = Add<TPanel>(this, "Panel6", Panel4);                 Panel6->SetBounds(0, 2, 786, 26);
    SpeedButton4 = Add<TSpeedButton>(this, "SpeedButton4", Panel6); SpeedButton4->SetBounds(325, 1, StripButtonWidth, 24);
    SpeedButton4->SetCaption(QStringLiteral("产品采购明细资料"));
    SpeedButton5 = Add<TSpeedButton>(this, "SpeedButton5", Panel6); SpeedButton5->SetBounds(393, 1, StripButtonWidth, 24);
    SpeedButton5->SetCaption(QStringLiteral("产品库存资料"));
    // Both grids fill the same panel, so one has to be hidden whenever the other is shown;
    // ShowTypeGrid keeps that rule.
    DBGrid1 = Add<TKVNDBGrid>(this, "DBGrid1", Panel2);           DBGrid1->SetAlign(alClient);
    DBGrid2 = Add<TKVNDBGrid>(this, "DBGrid2", Panel2);           DBGrid2->SetAlign(alClient);

    QyTypeSum = Add<TKVQuery>(this, "QyTypeSum");
    DSTypeSum = Add<TKVDataSource>(this, "DSTypeSum");
    // DSTypeSum serves the type rows, while the product rows go through the inherited Query and
    // DS.
    DSTypeSum->SetDataSet(QyTypeSum);
    QySum = Add<TQuery>(this, "QySum");
    QySum->SetDatabaseName(MainDatabaseName);
    QyEndProductType = Add<TKVQuery>(this, "QyEndProductType");
    QyFieldNameMaster = LayoutQuery(this, "QyFieldNameMaster", UpdateFieldNameMaster);
    QyFieldNameDetail = LayoutQuery(this, "QyFieldNameDetail", UpdateFieldNameDetail);
    QyProviderFieldName = LayoutQuery(this, "QyProviderFieldName", UpdateProviderFieldName);
    QyEndProductFieldName = LayoutQuery(this, "QyEndProductFieldName", UpdateEndProductFieldName);
    QyProviderRegion = Add<TKVQuery>(this, "QyProviderRegion");
    FindFormDialog = Add<TFindFormDialog>(this, "FindFormDialog");
    KVThread = Add<TKVThread>(this, "KVThread");

    for (TKVNDBGrid* grid : {DBGrid1, DBGrid2}) {
        grid->SetFooterRowCount(1);
        grid->SetFooterColor(clYellow);
        grid->SetSumListActive(true);
        grid->SetFillEmptyRows(true);
        RestoreLayoutOnRightClick(grid);
    }
    DBGrid1->SetDataSource(DSTypeSum);
    DBGrid2->SetDataSource(DS);

    DeclareFields(Query, ProductSumFields());
    DeclareFields(QyTypeSum, TypeSumFields());
    QyEndProductType->SetDatabaseName(MainDatabaseName);
    QyEndProductType->SQL().SetText(
        QStringLiteral("SELECT ENDPRODUCT_TYPE_ID,ENDPRODUCT_TYPE_NAME FROM  BOM_ENDPRODUCT_TYPE_TABLE"));
    // Needs the fields declared above and the type query's statement. The lookup source itself is
    // opened later, by LoadTypeSums before it fills the rows.
    BindLookupField(QyTypeSum, "ENDPRODUCT_TYPE_NAME", "ENDPRODUCT_TYPE_ID", QyEndProductType);
    // Cached updates keep the rows added while the sums are built on the client instead of posting
    // each one to the table.
    QyTypeSum->SetCachedUpdates(true);
    QyTypeSum->SetTableName(SumTableName);
    QyProviderRegion->SetDatabaseName(MainDatabaseName);
    QyProviderRegion->SQL().SetText(QStringLiteral("SELECT  *  FROM  KV_PROVIDER_REGION_TABLE"));

    // Loading is driven by the find button, the tree and the radio buttons, so the inherited
    // analyze button has no part here.
    button_analyze->SetVisible(false);
    OnActivate = Bind(&TStockEndproductTypeSumForm::FormActivate);
    KVTreeView->OnExpanding = Bind(&TStockEndproductTypeSumForm::KVTreeViewExpanding);
    KVTreeView->OnChange = Bind(&TStockEndproductTypeSumForm::KVTreeViewChange);
    button_find->OnClick = Bind(&TStockEndproductTypeSumForm::button_findClick);
    button_print->OnClick = Bind(&TStockEndproductTypeSumForm::button_printClick);
    RadioButton3->OnClick = Bind(&TStockEndproductTypeSumForm::RadioButton3Click);
    RadioButton4->OnClick = Bind(&TStockEndproductTypeSumForm::RadioButton4Click);
    Query->OnCalcFields = [this](TDataSet* Row) { QueryCalcFields(Row); };
    QyTypeSum->OnCalcFields = [this](TDataSet* Row) { QyTypeSumCalcFields(Row); };
    // Goes through the virtual method, so a derived window that overrides it also answers this
    // dialog.
    FindFormDialog->PopupWindow = [this](QString& Value, QString& ID, QString& FieldName) {
        FindFormDialogPopupWindow(Value, ID, FieldName);
    };
    SpeedButton4->OnClick = Bind(&TStockEndproductTypeSumForm::SpeedButton4Click);
    SpeedButton5->OnClick = Bind(&TStockEndproductTypeSumForm::SpeedButton5Click);
    Panel4->OnResize = Bind(&TStockEndproductTypeSumForm::Panel4Resize);
    Panel5->OnResize = Bind(&TStockEndproductTypeSumForm::Panel5Resize);
}

TStockEndproductTypeSumForm::~TStockEndproductTypeSumForm() = default;

void TStockEndproductTypeSumForm::FormCreate(TObject* Sender) {
    // The two width and height pairs are equal, which holds the window to a single size.
    SetConstraints({MainClientWidth - 10, MainClientHeight - 35, MainClientWidth - 10, MainClientHeight - 35});
    TKVAnalyzeForm::FormCreate(Sender);
    // The grids share one layout table and one user, so the form name is what keeps their saved
    // layouts apart.
    DBGrid1->LayoutFormName = QStringLiteral("StockEndproductTypeSumForm1");
    DBGrid2->LayoutFormName = QStringLiteral("StockEndproductTypeSumForm2");
    for (TKVNDBGrid* grid : {DBGrid1, DBGrid2}) {
        grid->LayoutTableName = QStringLiteral("SYS_STOCK_TYPE_SUM_TABLE");
        grid->LayoutDatabaseName = MainDatabaseName;
        grid->LayoutUserID = CurrentUserID;
        grid->SetLayoutWithOrder(true);
    }
    GroupName = QStringLiteral("产品采购管理");
    ProgramName = ProgramTitle;
    // Set before the tree is built: while it holds, a tree change records the selected node but
    // loads nothing. FormActivate clears it, and so does LoadProductSums.
    Suppressed = true;
    // Must come before ArrangeSumFields and BuildSumColumnLists, which read field order and
    // captions from the layouts opened here.
    SeedLayouts();
    FindFormDialog->Caption = QStringLiteral("产品采购数据");
    FindFormDialog->ColorOnFocus = DefaultFocusColor;
    FindFormDialog->Color = DefaultEditColor;
    FindFormDialog->ColorNotOnFocus = DefaultEditColor;
    ArrangeSumFields();
    BuildSumColumnLists();
    QyProviderRegion->OpenQuery();
    SelectedCode = SumTreeRoot;
    SetUpTree();
}

// The product layout is not opened here, because it is needed solely by the stock popup;
// SpeedButton5Click opens it on first use.
void TStockEndproductTypeSumForm::SeedLayouts() {
    OpenSeededLayout(QyFieldNameMaster, UpdateFieldNameMaster, StockMasterFieldLayout());
    OpenSeededLayout(QyFieldNameDetail, UpdateFieldNameDetail, StockDetailFieldLayout(), {});
    OpenSeededLayout(QyProviderFieldName, UpdateProviderFieldName, ProviderFieldLayout());
}

void TStockEndproductTypeSumForm::SetUpTree() { SetUpProductTypeTree(KVTreeView); }

// Sets the tree's statement for the level below Node just before it unfolds, so child types are
// fetched level by level.
void TStockEndproductTypeSumForm::KVTreeViewExpanding(TObject*, TTreeNode* Node, bool&) {
    SetProductTypeLevelSql(KVTreeView, Node);
}

void TStockEndproductTypeSumForm::FormShow(TObject* Sender) {
    // The user is taken again at show time, since FormCreate read it when the window was made.
    DBGrid1->LayoutUserID = DBGrid2->LayoutUserID = CurrentUserID;
    TKVAnalyzeForm::FormShow(Sender);
    PrepareQuery(QyTypeSum);
    FindFormDialog->AllDataSQL = QStringLiteral("KV_STOCK_DETAIL_TABLE");
    PlaceButtons();
    // Selecting the root reaches KVTreeViewChange while Suppressed is still set, so the node is
    // recorded and no sums are built before the user has given a condition.
    SelectTreeRoot(KVTreeView);
    const bool confirmed = FindFormDialog->Execute();
    TakeFind(confirmed);
    if (confirmed) {
        LoadTypeSums();
        return;
    }
    // After a cancelled find, the set is reopened without being filled, so the window shows an
    // empty type grid with its columns in place.
    QyTypeSum->CloseQuery();
    QyTypeSum->OpenQuery();
    ShowTypeGrid(true);
}

void TStockEndproductTypeSumForm::FormActivate(TObject*) { Suppressed = false; }

// Without confirmation the condition becomes SumNoRowsCondition, so a later load through the tree
// or a radio button still has a condition to work with.
void TStockEndproductTypeSumForm::TakeFind(bool Confirmed) {
    FindCondition = TakeListFind(FindFormDialog, Confirmed, SumNoRowsCondition, KV3DLabel1, Panel2);
}

void TStockEndproductTypeSumForm::button_findClick(TObject*) {
    // Cancelling here keeps the previous condition and rows, unlike the first find in FormShow.
    if (!FindFormDialog->Execute())
        return;
    TakeFind(true);
    // The loaders skip their work when the remembered code equals SelectedCode. Overwriting both
    // codes makes the visible view reload now and the hidden one when it is next chosen, as the
    // node has not changed but the condition has. ResetCode must therefore differ from every code
    // a tree node can have.
    TypeSumsCode = ProductSumsCode = ResetCode();
    if (TypeViewChosen()) {
        LoadTypeSums();
    } else {
        // Drops the order used by the previous product load, so that it is not carried over to the
        // new find.
        SortClause.clear();
        LoadProductSums();
    }
}

void TStockEndproductTypeSumForm::KVTreeViewChange(TObject*, TTreeNode* Node) {
    // The selection is read before Suppressed is tested, so code and level are up to date even
    // when no load follows. Without a usable node the product rows are closed.
    if (!ReadTreeSelection(KVTreeView, Node, SumTreeRoot, SelectedCode, nullptr, &SelectedLevel)) {
        Query->CloseQuery();
        return;
    }
    if (Suppressed)
        return;
    // Both calls are deliberate: the view tests at their tops are opposites, so one does the work
    // and the other returns.
    LoadTypeSums();
    LoadProductSums();
}

void TStockEndproductTypeSumForm::RadioButton3Click(TObject*) {
    PlaceButtons();
    LoadTypeSums();
}

void TStockEndproductTypeSumForm::RadioButton4Click(TObject*) {
    PlaceButtons();
    LoadProductSums();
}

void TStockEndproductTypeSumForm::PlaceButtons() {
    const bool type = TypeViewChosen();
    // Centres the visible buttons in the 786 wide strip. Alone, the first stands at 325, close to
    // (786 - 137) / 2 = 324.5. As a pair they span 256 to 530, whose middle is 393. The places 325
    // and 393 would overlap, so the first must move whenever the second is shown.
    SpeedButton4->SetLeft(type ? 325 : 256);
    SpeedButton5->SetLeft(393);
    SpeedButton5->SetVisible(!type);
}

void TStockEndproductTypeSumForm::ShowTypeGrid(bool TypeGrid) {
    DBGrid1->SetVisible(TypeGrid);
    DBGrid2->SetVisible(!TypeGrid);
}

QString TStockEndproductTypeSumForm::NodeFilter() const {
    QString filter;
    // Level 0 is the root, which needs no filter. The alias A has to match the one used by the
    // statement the filter is put into.
    if (SelectedLevel > 0)
        BuildEndproductTypeFilter(SelectedCode, SelectedLevel, QStringLiteral("A"), filter);
    return filter;
}

// Passes the node's code rather than NodeFilter, which serves the product view. A derived window
// can replace this step and keep the loading around it.
void TStockEndproductTypeSumForm::FillTypeRows(const TTypeSumTarget& Target) {
    FillTypeSums(Target, SelectedCode, FindCondition);
}

void TStockEndproductTypeSumForm::LoadTypeSums() {
    if (!TypeViewChosen())
        return;
    // Closing on every path: the grid follows the rows again and takes its layout, the progress
    // window closes.
    struct TEnd {
        TStockEndproductTypeSumForm* F;
        bool Ran = false;
        ~TEnd() {
            // An early return leaves Ran false, and then the grid is merely shown again with the
            // rows it already has.
            if (Ran) {
                F->QyTypeSum->EnableControls();
                F->KVThread->Finish();
                F->QyTypeSum->First();
                ReapplyGridLayout(F->DBGrid1, F->QyTypeSum);
            }
            F->ShowTypeGrid(true);
        }
    } end{this};
    // Same node and same find: the rows still hold, so a click back to this view costs no new
    // calculation.
    if (QyTypeSum->GetActive() && TypeSumsCode == SelectedCode)
        return;
    TypeSumsCode = SelectedCode;
    // Closing and reopening empties the set, so rows of the previous node do not mix with the new
    // ones.
    QyTypeSum->CloseQuery();
    QyTypeSum->OpenQuery();
    if (!QyEndProductType->GetActive())
        QyEndProductType->Open();
    // The grid would otherwise redraw for each added row. Ran is set right after this call, so
    // EnableControls in TEnd matches it one for one; keep the two lines together.
    QyTypeSum->DisableControls();
    end.Ran = true;
    KVThread->SetProgressBar1(false);
    KVThread->SetProgressBar2(false);
    KVThread->Start();
    FillTypeRows({QyTypeSum, QySum, KVThread, this});
}

void TStockEndproductTypeSumForm::LoadProductSums() {
    if (!TypeViewChosen()) {
        // A click on the product view is a user action, so tree changes may load from here on.
        Suppressed = false;
        struct TEnd {
            TStockEndproductTypeSumForm* F;
            ~TEnd() { F->ShowTypeGrid(false); }
        } end{this};
        // Returning here still shows the product grid, through the destructor of TEnd.
        if (Query->GetActive() && ProductSumsCode == SelectedCode)
            return;
        // Kept in a member because SpeedButton4Click reuses it: the lines in the popup are then
        // limited by the same filter as the sums on screen.
        ProductTreeFilter = NodeFilter();
        ProductSumsCode = SelectedCode;
        SortClause = ListSortClause(SortClause, Lists.Product.SortCaptions, Lists.Product.SortFields, 1, QString());
        // An empty clause falls back to the default product order, so the statement is given an
        // order either way.
        const QString order = SortClause.isEmpty() ? SumProductDefaultOrder : SortClause;
        ReloadListQuery(Query, DBGrid2, ProductSumStatement(ProductTreeFilter, FindCondition, order), {});
    }
}

void TStockEndproductTypeSumForm::ArrangeSumFields() {
    // Both queries are closed before their fields are moved, so callers must load again
    // afterwards; FormCreate calls this before anything is loaded.
    Query->CloseQuery();
    QyTypeSum->CloseQuery();
    if (!QyFieldNameDetail->GetActive())
        QyFieldNameDetail->OpenQuery();
    const int next = OrderQueryFieldsBySlot(Query, QyFieldNameDetail, 0);
    // The type query starts at the slot the product query ended on, but not below 1: a next of 0
    // gives 1, a next of 7 gives 7.
    OrderQueryFieldsBySlot(QyTypeSum, QyFieldNameDetail, std::max(next, 1));
}

QString TStockEndproductTypeSumForm::GetBillFieldCaption(const QString& FieldName) {
    return GetHeaderCaption(QyFieldNameMaster, FieldName);
}

QString TStockEndproductTypeSumForm::GetProviderFieldCaption(const QString& FieldName) {
    return GetProviderCaption(QyProviderFieldName, FieldName);
}

void TStockEndproductTypeSumForm::BuildSumColumnLists() {
    TSumFixedCaptions captions;
    // A caption comes from the layout where possible, with the last argument as the fallback. The
    // call also fills the caption global, which other code such as the popup title reads.
    captions.BillID = FillCaptionGlobal(StockBillIDCaption, GetBillFieldCaption(QStringLiteral("BILL_ID")),
                                        QStringLiteral("单据编号"));
    captions.BillDate = FillCaptionGlobal(StockBillDateCaption, GetBillFieldCaption(QStringLiteral("BILL_DATE")),
                                          QStringLiteral("单据日期"));
    captions.ProviderID = FillCaptionGlobal(ProviderIDCaption, GetProviderFieldCaption(QStringLiteral("PROVIDER_ID")),
                                            QStringLiteral("厂商编号"));
    captions.ProviderName = FillCaptionGlobal(
        ProviderNameCaption, GetProviderFieldCaption(QStringLiteral("PROVIDER_NAME")), QStringLiteral("厂商名称"));
    // The result is dropped on purpose; the call is made for the global it fills.
    FillCaptionGlobal(StockBillProviderNameCaption, GetBillFieldCaption(QStringLiteral("PROVIDER_NAME")),
                      QStringLiteral("厂商名称"));
    captions.Employee = GetBillFieldCaption(QStringLiteral("BILL_EMPLOYEE_NAME"));
    ::BuildSumColumnLists(nullptr, captions, FindEntry9(), FinancialFormat, Lists);
    // Must run before the lists are handed out below, since it adds the amount columns of the line
    // layout to them.
    AddSumLayoutColumns();
    Query->SetFieldsData(Lists.Product.Columns);
    QyTypeSum->SetFieldsData(Lists.Type.Columns);
    DBGrid2->SetFieldsData(Lists.Product.Columns);
    DBGrid1->SetFieldsData(Lists.Type.Columns);
    // The find dialog gets the product columns in both views, as one condition serves both kinds
    // of sums.
    FindFormDialog->SetFieldsData(Lists.Product.Columns);
}

// The :: in the call below picks the free function of the same name; without it, lookup would stop
// at this member. The layout is rewound first because its cursor may stand anywhere after earlier
// reads.
void TStockEndproductTypeSumForm::AddSumLayoutColumns() {
    if (!QyFieldNameDetail->GetActive())
        QyFieldNameDetail->OpenQuery();
    QyFieldNameDetail->First();
    ::AddSumLayoutColumns(QyFieldNameDetail, FinancialFormat, Lists);
}

// Both views fill their shown amounts through the same helper, so a row looks alike whether it
// stands for a type or a product.
void TStockEndproductTypeSumForm::QueryCalcFields(TDataSet* DataSet) { CopyShownValues(DataSet); }
void TStockEndproductTypeSumForm::QyTypeSumCalcFields(TDataSet* DataSet) { CopyShownValues(DataSet); }

void TStockEndproductTypeSumForm::FindFormDialogPopupWindow(QString& Value, QString& ID, QString& FieldName) {
    if (PickPurchaseLineFindValue(this, Value, ID, FieldName, &RegionPicker, EmployeePicker))
        return;
    // FieldName can hold a piece of SQL instead of a plain column name, hence the search for a
    // fragment. Entries that match neither test leave Value and ID as they came.
    if (FieldName.contains(QLatin1String("WHERE PROVIDER_NAME")))
        PickProviderName(Value, ID);
}

// A closed set counts as empty, and is tested first so that IsEmpty is not asked of it.
bool TStockEndproductTypeSumForm::Empty(const TDataSet* Data) const { return !Data->Active() || Data->IsEmpty(); }

// The returned text and the values added to Params belong together; a caller has to pass both on.
QString TStockEndproductTypeSumForm::TypeRowCondition(const QString& TypeCode, TSqlParams& Params) const {
    return TypeRowLinesCondition(TypeCode, QString(), FindCondition, Params);
}

void TStockEndproductTypeSumForm::SpeedButton4Click(TObject*) {
    TKVQuery* rows = TypeViewChosen() ? QyTypeSum : Query;
    if (Empty(rows))
        return;
    // Holds the button until the method ends, which includes the time the popup is open.
    TButtonHeld held(SpeedButton4);
    if (!QyEndProductType->GetActive())
        QyEndProductType->Open();
    if (!QyProviderRegion->GetActive())
        QyProviderRegion->OpenQuery();
    TSqlParams params;
    QString condition, title;
    if (TypeViewChosen()) {
        // The code comes from the current grid row, not from the tree, so the popup follows the
        // type the user stands on even when the root is selected.
        condition = TypeRowCondition(QyTypeSum->FieldByName(QStringLiteral("ENDPRODUCT_TYPE_ID"))->AsString(), params);
        title = QStringLiteral("产品类别:") + QyTypeSum->FieldByName(QStringLiteral("ENDPRODUCT_TYPE_NAME"))->AsString();
    } else {
        const QString id = Query->FieldByName(QStringLiteral("ENDPRODUCT_ID"))->AsString();
        const QString name = Query->FieldByName(QStringLiteral("ENDPRODUCT_NAME"))->AsString();
        // Uses the filter of the last product load together with the row's id and name, so
        // products that share an id but differ in name keep separate lines.
        condition = ProductRowLinesCondition(ProductTreeFilter, FindCondition, id, name, params);
        title = EndproductIDCaption + QLatin1Char(':') + id + QStringLiteral("  ") + EndproductNameCaption +
                QLatin1Char(':') + name;
    }
    auto* popup = CreateForm<TShowProviderStockEndproductForm>(nullptr);
    popup->Rights.Print = Rights.Print;
    // The popup works with this window's own layout, region and type queries; the latter two were
    // opened above for that reason.
    popup->ProviderLayoutQuery = QyProviderFieldName;
    popup->HeaderLayoutQuery = QyFieldNameMaster;
    popup->LineLayoutQuery = QyFieldNameDetail;
    popup->SetRegionSource(QyProviderRegion);
    popup->SetTypeSource(QyEndProductType);
    popup->BaseSQL = SumLinesHead + condition;
    // Must accompany BaseSQL, because the condition was built together with these parameters.
    popup->SqlParams = params;
    popup->KV3DLabel1->SetCaption(title);
    ExecuteDialog(popup);
}

void TStockEndproductTypeSumForm::SpeedButton5Click(TObject*) {
    // Reads the product query without asking for the view, which works because PlaceButtons hides
    // this button in the type view.
    if (Empty(Query))
        return;
    static const QString program = QStringLiteral("产品库存资料管理");
    TProgramRights rights;
    // The rights asked for are those of the stock program, not of this window: a user may see the
    // sums and still be refused the stock record.
    KVChild->GetProgramRights(QStringLiteral("产品库存管理"), program, CurrentUserID, rights);
    if (!rights.Browse) {
        ShowWarningOwned(nullptr, QStringLiteral("您没有在程序\"") + program + QStringLiteral("\"中的权限"));
        return;
    }
    if (!QyEndProductFieldName->GetActive())
        OpenSeededLayout(QyEndProductFieldName, UpdateEndProductFieldName, EndproductFieldLayout());
    TButtonHeld held(SpeedButton5);
    auto* popup = CreateForm<TSelectShowEndproductForm>(nullptr);
    popup->ProductLayoutQuery = QyEndProductFieldName;
    // Hands over the live query with its current row, not a copy.
    popup->ProductListQuery = Query;
    ExecuteDialog(popup);
}

void TStockEndproductTypeSumForm::Panel4Resize(TObject*) {
    CentreInside(Panel6, Panel4);
}

void TStockEndproductTypeSumForm::Panel5Resize(TObject*) {
    CentreInside(Panel7, Panel5);
}

TSelectPrintTableForm* TStockEndproductTypeSumForm::NewPrintChooser() {
    return CreateForm<TSelectPrintTableForm>(nullptr);
}

void TStockEndproductTypeSumForm::button_printClick(TObject*) {
    // As with the loaders, each call returns unless its view is the chosen one, so a click prints
    // a single report.
    PrintTypeSums();
    PrintProductSums();
}

void TStockEndproductTypeSumForm::PrintTypeSums() {
    if (!TypeViewChosen())
        return;
    PrintView(QyTypeSum, DBGrid1, Lists.Type.Print, QStringLiteral("设置产品采购分类统计报表(单表报表模版)"),
              QStringLiteral("1StockEndproductTypeSum"), TypeReportName());
}

void TStockEndproductTypeSumForm::PrintProductSums() {
    if (TypeViewChosen())
        return;
    PrintView(Query, DBGrid2, Lists.Product.Print, QStringLiteral("设置产品采购数据统计报表(单表报表模版)"),
              QStringLiteral("2StockEndproductTypeSum"), QStringLiteral("产品采购数据统计报表"));
}

// Common end of both print paths. The grid goes along with the data because the report also
// carries the sums shown in it.
void TStockEndproductTypeSumForm::PrintView(TKVQuery* Data, TKVNDBGrid* Grid, const TPrintFieldsArray& Print,
                                            const QString& Title, const QString& Index, const QString& ReportName) {
    PrintWithShownSums(NewPrintChooser(), {Index, Title, Print, Data, ReportName, {}}, Grid);
}

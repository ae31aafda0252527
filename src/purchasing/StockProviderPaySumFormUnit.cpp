/*
 * Runs a read-only window that shows one summed row per supplier. FormCreate opens the layouts and
 * builds the columns, FormShow asks for a find condition, and LoadSums joins that condition with
 * the region picked in the tree into one grouped statement. Loading holds back queries from tree
 * events until the first find is done, and LoadedRegionID lets LoadSums skip a region that is
 * already on screen. Descendants supply the statements through Kind and the columns, layouts and
 * drill-down through the virtual methods.
 */
#include "StockProviderPaySumFormUnit.h"

#include <cmath>

#include "CodeTreeFunUnit.h"
#include "DatabaseUnit.h"
#include "GridFooterValueUnit.h"
#include "KVLayoutShowPopFormUnit.h"
#include "ListPanelsUnit.h"
#include "ListPrintUnit.h"
#include "ListWindowStepsUnit.h"
#include "PurchaseAnalysisStepsUnit.h"
#include "ModalDialogUnit.h"
#include "ProviderMoneyMonthRulesUnit.h"
#include "SelectEmployeeFormUnit.h"
#include "SelectNodeFormUnit.h"
#include "SelectPrintTableFormUnit.h"
#include "SharedState.h"
#include "ShowProviderFormUnit.h"
#include "SysOptionsUnit.h"

namespace {
// The tree root's code, the same value SelectedRegionID starts with in the class.
const QString RootCode = QStringLiteral("G001");
const QString FindHead = QStringLiteral("查找条件：");

// Scans the layout for an exact field name, ignoring blanks around the stored one. It moves the
// cursor and leaves it on the first row, so it must not be called inside a loop over the same
// layout.
bool LayoutHas(TDataSet* Layout, const QString& Name) {
    bool found = false;
    for (Layout->First(); !Layout->Eof() && !found; Layout->Next())
        found = Layout->FieldByName(QStringLiteral("FIELD_NAME"))->AsString().trimmed() == Name;
    Layout->First();
    return found;
}
}  // namespace

// Both conditions are added with AND, so Head must already contain a WHERE with at least one term.
// With both empty the result is Head, the grouping and Order, which sums every row that Head
// admits. Order has to bring its own leading blank.
QString ProviderSumStatement(const QString& Head, const QString& FindCondition, const QString& RegionFilter,
                             const QString& Order) {
    QString sql = Head;
    if (!FindCondition.isEmpty())
        sql += QStringLiteral(" AND ") + FindCondition;
    if (!RegionFilter.isEmpty())
        sql += QStringLiteral(" AND ") + RegionFilter;
    return sql + ProviderSumGroupBy + Order;
}

void ArrangeProviderSumFields(TDataSet* Result, TDataSet* Layout) {
    if (Layout && Layout->Active()) {
        // p counts layout rows, including those with no field in the result. With the seven
        // payment fields, a match in row 3 moves to index 5, while one in row 9 would be 11 and is
        // held at the last index, 6.
        int p = 0;
        for (Layout->First(); !Layout->Eof(); Layout->Next(), ++p)
            if (TField* f = Result->FindField(Layout->FieldByName(QStringLiteral("FIELD_NAME"))->AsString().trimmed()))
                f->SetIndex(std::min(p + 2, Result->FieldCount() - 1));
        Layout->First();
    }
    // The name is moved before the number on purpose: each move to index 0 pushes the earlier one
    // back, so the number ends at 0 and the name at 1. A field with its own layout row keeps the
    // place it got above.
    for (const char* name : {"PROVIDER_NAME", "PROVIDER_ID"})
        if (!Layout || !Layout->Active() || !LayoutHas(Layout, QString::fromLatin1(name)))
            Result->FieldByName(QString::fromLatin1(name))->SetIndex(0);
}

TStockProviderPaySumForm::TStockProviderPaySumForm(TComponent* AOwner, const TProviderSumKind& K)
    : TKVDForm(AOwner), Kind(K) {
    // The kind's form name becomes the component name here and later also the key for the saved
    // grid layouts, so changing it detaches layouts already stored.
    SetName(Kind.FormName);
    SetCaption(Kind.Caption);
    KVTreeView = Add<TKVTreeView>(this, "KVTreeView", Panel1);  KVTreeView->SetAlign(alLeft); KVTreeView->SetWidth(220);
    KVTreeView->SetReadOnly(true);
    Panel2 = Add<TPanel>(this, "Panel2", Panel1);               Panel2->SetAlign(alClient);
    KV3DLabel1 = Add<TLabel>(this, "KV3DLabel1", Panel2);       KV3DLabel1->SetAlign(alTop); KV3DLabel1->SetHeight(20);
    KV3DLabel1->SetCaption(FindHead);
    Panel6 = Add<TPanel>(this, "Panel6", Panel2);               Panel6->SetAlign(alBottom); Panel6->SetHeight(30);
    // The panel is exactly as wide as its two 137 wide buttons, 274 in all, so centring it in
    // Panel6 centres the pair.
    Panel7 = Add<TPanel>(this, "Panel7", Panel6);               Panel7->SetBounds(0, 2, 2 * 137, 26);
    SpeedButton1 = Add<TSpeedButton>(this, "SpeedButton1", Panel7); SpeedButton1->SetBounds(0, 1, 137, 24);
    SpeedButton1->SetCaption(QStringLiteral("相关厂商资料"));
    SpeedButton1->SetFlat(true);
    SpeedButton2 = Add<TSpeedButton>(this, "SpeedButton2", Panel7); SpeedButton2->SetBounds(137, 1, 137, 24);
    SpeedButton2->SetCaption(Kind.DrillDownCaption);
    SpeedButton2->SetFlat(true);
    DBGrid1 = AddListGrid(this, Panel2, DS);
    DBGrid1->SetFillEmptyRows(true);
    QyFieldName = Add<TKVQuery>(this, "QyFieldName");
    QyProviderFieldName = Add<TKVQuery>(this, "QyProviderFieldName");
    QyProviderRegion = Add<TKVQuery>(this, "QyProviderRegion");
    QyProviderRegion->SetDatabaseName(MainDatabaseName);
    QyProviderRegion->SQL().SetText(QStringLiteral("SELECT  *  FROM  KV_PROVIDER_REGION_TABLE"));
    FindFormDialog = Add<TFindFormDialog>(this, "FindFormDialog");

    // Read only: find, the move buttons, print and close stay.
    for (TControl* b : {static_cast<TControl*>(button_add), static_cast<TControl*>(button_edit),
                        static_cast<TControl*>(button_delete), static_cast<TControl*>(button_save),
                        static_cast<TControl*>(button_cancel), static_cast<TControl*>(button_check),
                        static_cast<TControl*>(Button_Other)})
        b->SetVisible(false);
    ShowNavigationButtons();

    KVTreeView->OnExpanding = Bind(&TStockProviderPaySumForm::KVTreeViewExpanding);
    KVTreeView->OnChange = Bind(&TStockProviderPaySumForm::KVTreeViewChange);
    button_find->OnClick = Bind(&TStockProviderPaySumForm::button_findClick);
    button_print->OnClick = Bind(&TStockProviderPaySumForm::button_printClick);
    SpeedButton1->OnClick = Bind(&TStockProviderPaySumForm::SpeedButton1Click);
    SpeedButton2->OnClick = Bind(&TStockProviderPaySumForm::SpeedButton2Click);
    RestoreLayoutOnRightClick(DBGrid1);
    Panel6->OnResize = Bind(&TStockProviderPaySumForm::Panel6Resize);
    // The lambda reaches the descendant's override because it runs only when the dialog asks for a
    // value, after construction has finished.
    FindFormDialog->PopupWindow = [this](QString& Value, QString& ID, QString& FieldName) {
        FindFormDialogPopupWindow(Value, ID, FieldName);
    };
}

// The order of steps matters. The layouts must be open before captions and field positions are
// read from them, and the supplier captions must be filled before BuildColumnList copies them into
// the columns.
void TStockProviderPaySumForm::FormCreate(TObject* Sender) {
    SetConstraints({MainClientWidth - 10, MainClientHeight - 35, MainClientWidth - 10, MainClientHeight - 35});
    TKVDForm::FormCreate(Sender);
    DBGrid1->LayoutFormName = Kind.FormName;
    DBGrid1->LayoutTableName = Kind.LayoutTable;
    DBGrid1->LayoutDatabaseName = MainDatabaseName;
    DBGrid1->SetLayoutWithOrder(true);
    GroupName = QStringLiteral("产品采购管理");
    ProgramName = Kind.ProgramName;
    // Set before the tree is built, so that selection events from it record the region without
    // running the query.
    Loading = true;
    OpenLayouts();
    FindFormDialog->Caption = Kind.FindCaption;
    FindFormDialog->ColorOnFocus = DefaultFocusColor;
    FindFormDialog->Color = DefaultEditColor;
    FindFormDialog->ColorNotOnFocus = DefaultEditColor;
    // This property receives the form's name here, not an SQL statement.
    FindFormDialog->AllDataSQL = Kind.FormName;
    FindFormDialog->DataSet = Query;
    // The query is closed before its fields are moved and its column list is replaced.
    Query->CloseQuery();
    ArrangeResultFields();
    FillCaptionGlobal(ProviderIDCaption, GetProviderFieldCaption(QStringLiteral("PROVIDER_ID")), QStringLiteral("厂商编号"));
    FillCaptionGlobal(ProviderNameCaption, GetProviderFieldCaption(QStringLiteral("PROVIDER_NAME")),
                      QStringLiteral("厂商名称"));
    Arrays.Clear();
    BuildColumnList();
    // The query, the grid and the find dialog all take the same column list, so a change to
    // Arrays.Columns concerns all three.
    Query->SetFieldsData(Arrays.Columns);
    DBGrid1->SetFieldsData(Arrays.Columns);
    FindFormDialog->SetFieldsData(Arrays.Columns);
    SelectedRegionID = RootCode;
    SetUpProviderRegionTree(KVTreeView);
}

void TStockProviderPaySumForm::FormShow(TObject* Sender) {
    DBGrid1->LayoutUserID = CurrentUserID;
    TKVDForm::FormShow(Sender);
    // The root is selected while Loading is still true, so the sums are not queried before the
    // user has given a condition.
    if (TTreeNode* root = SelectTreeRoot(KVTreeView))
        SelectedNode = root;
    // Cancelling this first find still goes on to LoadSums, but with a condition that matches
    // nothing, so the window opens with an empty list.
    TakeFind(FindFormDialog->Execute());
    LoadSums();
}

// The condition, sort and label of a find dialog just closed; without OK, a condition no row meets.
void TStockProviderPaySumForm::TakeFind(bool Confirmed) {
    FindCondition = TakeListFind(FindFormDialog, Confirmed, Kind.NoRowsCondition, KV3DLabel1, Panel2);
    if (!Confirmed)
        SortClause = Kind.NoRowsOrder;
}

void TStockProviderPaySumForm::LoadSums() {
    // From here on a change in the tree loads by itself. This is set even when the early return
    // below is taken.
    Loading = false;
    // Selecting the loaded region again costs no query. A closed query passes this test even when
    // the region is the same.
    if (Query->GetActive() && LoadedRegionID == SelectedRegionID)
        return;
    QString filter;
    const int level = SelectedNode ? SelectedNode->Level() : 0;
    // At the root, or with no node, the filter stays empty and suppliers of all regions are
    // summed. Below it, the filter is built for alias A, so SumHead has to give its money table
    // that alias.
    if (level > 0)
        BuildProviderRegionFilter(SelectedRegionID, level, QStringLiteral("A"), filter);
    LoadedRegionID = SelectedRegionID;
    // The stored clause is both input and result, so a sort choice lasts when another region is
    // loaded.
    SortClause = ListSortClause(SortClause, Arrays.SortCaptions, Arrays.SortFields, 1, Kind.DefaultOrder);
    // The grid follows the rows again before it takes its layout.
    ReloadListQuery(Query, DBGrid1, ProviderSumStatement(Kind.SumHead, FindCondition, filter, SortClause), {});
}

void TStockProviderPaySumForm::button_findClick(TObject*) {
    // LoadSums returns early while LoadedRegionID equals the selected region, so a new condition
    // for the same region depends on FindAgain, which is handed that field, changing it. If
    // FindAgain returns false, the list stays as it is.
    if (!FindAgain(FindFormDialog, LoadedRegionID, &SortClause))
        return;
    TakeFind(true);
    LoadSums();
}

void TStockProviderPaySumForm::KVTreeViewExpanding(TObject*, TTreeNode* Node, bool&) {
    SetProviderRegionLevelSql(KVTreeView, Node);
}

void TStockProviderPaySumForm::KVTreeViewChange(TObject*, TTreeNode* Node) {
    SelectedNode = Node;
    if (!ReadTreeSelection(KVTreeView, Node, RootCode, SelectedRegionID, &SelectedRegionName)) {
        // A node that gives no usable region clears the list. Because the query is now closed,
        // going back to the region loaded before runs it again.
        Query->CloseQuery();
        return;
    }
    if (!Loading)
        LoadSums();
}

// A closed query counts as empty, and IsEmpty is asked only of an open one. The button handlers
// test this before they read the current row.
bool TStockProviderPaySumForm::ListEmpty() const { return !Query->GetActive() || Query->IsEmpty(); }

QString TStockProviderPaySumForm::Current(const char* Field) const {
    return Query->FieldByName(QString::fromLatin1(Field))->AsString();
}

void TStockProviderPaySumForm::SpeedButton1Click(TObject*) {
    if (ListEmpty())
        return;
    // The card is found by the record id, which is selected and grouped for this purpose, not by
    // the supplier number the user sees.
    const QString provider = Current("PROVIDER_RECORD_ID");
    if (provider.isEmpty()) {
        ShowWarning(Kind.NoProviderText);
        return;
    }
    // Lives until the handler returns, so the button stays held while the card is being shown.
    const TButtonHeld held(SpeedButton1);
    if (!QyProviderFieldName->GetActive())
        QyProviderFieldName->OpenQuery();
    ShowProviderCard(provider, QyProviderFieldName);
}

void TStockProviderPaySumForm::SpeedButton2Click(TObject*) {
    if (ListEmpty())
        return;
    const TButtonHeld held(SpeedButton2);
    // The supplier goes in as a parameter and the find condition as text, so the details cover the
    // same payments or bills the sum was limited to. That text can use aliases A and B, so the
    // descendant's detail statement must define them as the grouped one does.
    QString condition = QStringLiteral("A.PROVIDER_RECORD_ID = :PROVIDER_RECORD_ID");
    if (!FindCondition.isEmpty())
        condition += QStringLiteral(" AND ") + FindCondition;
    const QString title = ProviderIDCaption + QLatin1Char(':') + Current("PROVIDER_ID") + QStringLiteral("  ") +
                          ProviderNameCaption + QLatin1Char(':') + Current("PROVIDER_NAME");
    ShowRowsBehind(condition, {{QStringLiteral("PROVIDER_RECORD_ID"), Variant(Current("PROVIDER_RECORD_ID"))}}, title);
}

void TStockProviderPaySumForm::button_printClick(TObject*) {
    if (ListEmpty())
        return;
    auto* chooser = CreateForm<TSelectPrintTableForm>(nullptr);
    // Printing works from the loaded query and the grid, with Arrays.Print as the list of
    // printable columns, so it follows the current condition and region.
    FillListPrintChooser(chooser, {Kind.PrintIndex, Kind.PrintTitle, Kind.ReportName, Arrays.Print}, Query, DBGrid1);
    RunTemplateChooser(chooser, Query);
}

void TStockProviderPaySumForm::Panel6Resize(TObject*) {
    CentreInside(Panel7, Panel6);
}

QString TStockProviderPaySumForm::GetProviderFieldCaption(const QString& FieldName) {
    // Reads the supplier layout, so OpenLayouts has to run first.
    return GetProviderCaption(QyProviderFieldName, FieldName);
}

TSelectEmployeeForm* TStockProviderPaySumForm::EnsureEmployeePicker() {
    // Created on first use and kept for later finds; this form is its owner.
    if (!EmployeePicker)
        EmployeePicker = CreateForm<TSelectEmployeeForm>(this);
    return EmployeePicker;
}

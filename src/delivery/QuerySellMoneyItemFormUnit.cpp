/*
 * Turns a settlement year, a find condition and a product-type node into one grouped SELECT and
 * shows its rows in a grid. The year picker, the find dialog and the tree leave their choice in
 * SumYear, FindCondition and TypeCode, and RebuildProductSumQuery reads these members to build and
 * open the statement. FormCreate has to open the two layout queries before FormShow, which orders
 * the fields and builds the columns from their rows. A rebuild also leaves YearJoin and
 * LineConditions behind, from which the detail button composes its own SELECT.
 */
#include "QuerySellMoneyItemFormUnit.h"

#include <memory>

#include "ChoiceFunUnit.h"
#include "CodeTreeFunUnit.h"
#include "FieldLayoutTableUnit.h"
#include "BillFindPickersUnit.h"
#include "ListLayoutQueryUnit.h"
#include "ListPanelsUnit.h"
#include "ListPrintUnit.h"
#include "ListWindowStepsUnit.h"
#include "KVFunUnit.h"
#include "ListFieldArraysUnit.h"
#include "SelectNodeFormUnit.h"
#include "SelectPrintTableFormUnit.h"
#include "SelectSumPayMoneyYearFormUnit.h"
#include "SellFieldLayoutUnit.h"
#include "SettlementSheetColumnsUnit.h"
#include "SharedState.h"
#include "ShowSellMoneyItemFormFormUnit.h"
#include "SysOptionsUnit.h"
#include "TreeNodeStepsUnit.h"

namespace {

// Built on the first call and kept, so expanding nodes share one table description by reference.
const TNodeTable& ProductTypeTable() {
    static const TNodeTable table{QStringLiteral("BOM_ENDPRODUCT_TYPE_TABLE"), QStringLiteral("ENDPRODUCT_TYPE_ID"),
                                  QStringLiteral("ENDPRODUCT_TYPE_NAME")};
    return table;
}

}  // namespace

TQuerySellMoneyItemForm::TQuerySellMoneyItemForm(TComponent* AOwner) : TKVDForm(AOwner) {
    SetName(QStringLiteral("QuerySellMoneyItemForm"));
    SetCaption(QStringLiteral("已日结送水单明细统计查询窗口"));
    Panel3 = Add<TPanel>(this, "Panel3", Panel1);                 Panel3->SetAlign(alLeft); Panel3->SetWidth(180);
    Button_Year = Add<TButton>(this, "Button_Year", Panel3);      Button_Year->SetAlign(alTop); Button_Year->SetHeight(25);
    Button_Year->SetCaption(QStringLiteral("日结年份"));
    KVTreeView = Add<TKVTreeView>(this, "KVTreeView", Panel3);    KVTreeView->SetAlign(alClient);
    KVTreeView->SetReadOnly(true);
    const TListPanels panels = AddListPanels(this, Panel1);
    Panel2 = panels.Panel2;
    Label1 = panels.Label1;
    Panel6 = panels.Panel6;
    Button_Detail = Add<TButton>(this, "Button_Detail", Panel6);  Button_Detail->SetBounds(0, 3, 120, 24);
    Button_Detail->SetCaption(QStringLiteral("送水单明细资料"));
    DBGrid1 = AddListGrid(this, Panel2, DS);
    QyDetailField = Add<TKVQuery>(this, "QyDetailField");
    QyMasterField = Add<TKVQuery>(this, "QyMasterField");
    FindFormDialog = Add<TFindFormDialog>(this, "FindFormDialog");
    ShowBrowseButtonsOnly(this);
    // The name prefix decides the type: ENDPRODUCT_NAME becomes a string of 50 characters, while a
    // name without the prefix becomes a float of size 0. A numeric column added to
    // ProductSumFields must therefore not start with ENDPRODUCT_.
    for (const QString& name : ProductSumFields())
        Query->AddField(name, name.startsWith(QLatin1String("ENDPRODUCT_")) ? ftString : ftFloat,
                        name.startsWith(QLatin1String("ENDPRODUCT_")) ? 50 : 0, fkData);
    Query->DBNGride = DBGrid1;

    KVTreeView->OnExpanding = Bind(&TQuerySellMoneyItemForm::KVTreeViewExpanding);
    KVTreeView->OnChange = Bind(&TQuerySellMoneyItemForm::KVTreeViewChange);
    button_find->OnClick = Bind(&TQuerySellMoneyItemForm::button_findClick);
    button_print->OnClick = Bind(&TQuerySellMoneyItemForm::button_printClick);
    Button_Year->OnClick = Bind(&TQuerySellMoneyItemForm::Button_YearClick);
    Button_Detail->OnClick = Bind(&TQuerySellMoneyItemForm::Button_DetailClick);
    RestoreLayoutOnRightClick(DBGrid1);
    Panel6->OnResize = [this](TObject*) { CentreButtonRow(Panel6, {Button_Detail}, 0); };
    FindFormDialog->PopupWindow = [this](QString& Value, QString& ID, QString& FieldName) {
        FindFormDialogPopupWindow(Value, ID, FieldName);
    };
}

TQuerySellMoneyItemForm::~TQuerySellMoneyItemForm() = default;

void TQuerySellMoneyItemForm::FormCreate(TObject* Sender) {
    // The same pair fills both halves of the constraints: a client area of 1024 by 768 gives 1014
    // by 733 twice. The test keeps both differences above zero.
    if (MainClientWidth > 10 && MainClientHeight > 35)
        SetConstraints({MainClientWidth - 10, MainClientHeight - 35, MainClientWidth - 10, MainClientHeight - 35});
    TKVDForm::FormCreate(Sender);
    KeepGridLayout(DBGrid1, QStringLiteral("QuerySellMoneyItemForm"), QStringLiteral("SYS_QUERY_ENDPRODUCT_TABLE"));
    DBGrid1->LayoutUserID = CurrentUserID;
    DBGrid1->SetFillEmptyRows(true);
    GroupName = QStringLiteral("送水管理");
    ProgramName = QStringLiteral("已日结送水明细统计查询");
    GetFormDecimals(QStringLiteral("产品销售单据"), MoneyDecimals, MoneyRule);
    GetFormDecimals(QStringLiteral("产品销售单价"), PriceDecimals, PriceRule);
    // Both layouts must be open before the first show, since OrderSumFields and ResetSumColumns
    // read their rows.
    OpenListLayout(QyDetailField, SellDetailFieldLayout());
    OpenListLayout(QyMasterField, SellMasterFieldLayout());
    SetUpListFind(FindFormDialog, QStringLiteral("送水单据"), QStringLiteral("KV_YEAR_SELL_DETAIL_TABLE"), nullptr);
    KVTreeView->DataBaseName = MainDatabaseName;
    KVTreeView->HookEvents();
    KVTreeView->SetSetColor(true);
    // The filter starts from the code the tree uses as its root, and KVTreeViewChange returns to
    // it when no node is selected.
    TypeCode = TreeRootCode;
    KVTreeView->RootID = TreeRootCode;
    KVTreeView->RootName = QStringLiteral("产品类别");
    KVTreeView->SetLevelSQL(1, QString(), QString(), QStringLiteral("A"), QString(), 0);
}

void TQuerySellMoneyItemForm::FormShow(TObject* Sender) {
    // Read again at each show, so the grid layout follows the user current then, not the one at
    // creation.
    DBGrid1->LayoutUserID = CurrentUserID;
    SetCaption(QStringLiteral("已日结送水单明细统计查询窗口"));
    Button_Detail->SetCaption(QStringLiteral("送水单明细资料"));
    FindFormDialog->Caption = QStringLiteral("送水单据");
    TKVDForm::FormShow(Sender);
    Label1->SetCaption(QString());
    OrderSumFields();
    ResetSumColumns();
    // The tree passes over this first selection: nothing is summed before the year is chosen.
    KVTreeView->CreateRootNode();
    if (TTreeNode* root = KVTreeView->RootNode())
        KVTreeView->SetSelected(root);
    // Cancelling the year picker skips the find dialog as well. After either cancel the no-lines
    // condition is stored in FindCondition, so a later change of year or node still carries it
    // until a find is accepted.
    if (!ChooseYear() || !RunFind()) {
        SortClause = ProductSumNoLinesOrder;
        FindCondition = TakeListFind(FindFormDialog, false, ProductSumNoLinesCondition, Label1, Panel2);
    }
    RebuildProductSumQuery();
}

void TQuerySellMoneyItemForm::OrderSumFields() {
    // Closing the query also lifts the shortcut in RebuildProductSumQuery, which keeps a result
    // only while the query is active.
    Query->CloseQuery();
    // Field 0 is left as it is; the later ones are hidden before the layout ordering runs.
    for (int i = 1; i < Query->FieldCount(); ++i)
        Query->Fields(i)->SetVisible(false);
    OrderQueryFieldsBySlot(Query, QyDetailField, 1);
}

void TQuerySellMoneyItemForm::ResetSumColumns() {
    // The leading :: picks the free function; without it the name would resolve to this member,
    // which takes no arguments. The result is kept whole because its sort lists are needed by the
    // rebuild and its print fields by the print button.
    Sums = ::ResetSumColumns(ReadLayoutRows(*QyDetailField), ReadLayoutRows(*QyMasterField), Rights.Manage,
                             FinancialFormat, DateSortDescending);
    *SumColumns = Sums.Columns;
    // Query, grid and find dialog receive the same shared array, so the three work from one set of
    // column entries.
    Query->SetFieldsData(SumColumns);
    DBGrid1->SetFieldsData(SumColumns);
    FindFormDialog->SetFieldsData(SumColumns);
}

bool TQuerySellMoneyItemForm::ChooseYear() {
    // The picker is created on first use with this window as owner and then reused. A cancel
    // leaves SumYear and the button caption as they were.
    if (!YearPicker)
        YearPicker = CreateForm<TSelectSumPayMoneyYearForm>(this);
    if (YearPicker->ShowModal() != mrOk)
        return false;
    SumYear = YearPicker->SelectedYear;
    Button_Year->SetCaption(QStringLiteral("日结年份: ") + SumYear);
    return true;
}

bool TQuerySellMoneyItemForm::RunFind() {
    // A cancelled dialog returns before FindCondition is touched, so the earlier condition stays
    // in force.
    if (!FindFormDialog->Execute())
        return false;
    FindCondition = TakeListFind(FindFormDialog, true, QString(), Label1, Panel2);
    return true;
}

void TQuerySellMoneyItemForm::button_findClick(TObject*) {
    if (!RunFind())
        return;
    // Emptied so that the rebuild settles the order anew, which also drops the one FormShow sets
    // after a cancelled start.
    SortClause.clear();
    // The rebuild compares type and year but not the find condition; without this reset a new
    // condition on the same node and year would be ignored.
    LastTypeCode.clear();
    RebuildProductSumQuery();
}

void TQuerySellMoneyItemForm::Button_YearClick(TObject*) {
    if (ChooseYear())
        RebuildProductSumQuery();
}

void TQuerySellMoneyItemForm::OpenSums(const QString& Statement) {
    Query->CloseQuery();
    // The three parts are joined without separators, so each brings its own leading blank.
    // SortClause must already be settled, which is why the rebuild computes it before calling
    // here.
    Query->SQL().SetText(Statement + ProductSumGroupBy + SortClause);
    Query->OpenQuery();
}

void TQuerySellMoneyItemForm::RebuildProductSumQuery() {
    // Selecting the same node or year again costs no database call. Code that changes anything
    // else the statement depends on must clear LastTypeCode first.
    if (Query->Active() && TypeCode == LastTypeCode && SumYear == LastYear)
        return;
    QString typeCondition;
    BuildEndproductTypeFilter(TypeCode, TypeLevel, QStringLiteral("A"), typeCondition);
    LastTypeCode = TypeCode;
    LastYear = SumYear;
    // Only a year of four digits names tables; any other text has none.
    YearJoin = ProductSumYearJoin(SumYear);
    const bool year = !SumYear.isEmpty();
    QStringList conditions;
    if (!FindCondition.isEmpty())
        conditions << FindCondition;
    if (!typeCondition.isEmpty())
        conditions << typeCondition;
    // Two conditions P and Q give "P AND Q", one stands alone, and none gives an empty string. No
    // brackets are added, so a condition containing OR must carry its own.
    LineConditions = conditions.join(QStringLiteral(" AND "));
    SortClause = ListSortClause(SortClause, Sums.SortCaptions, Sums.SortKeys, 1, ProductSumDefaultOrder);
    // The destructor runs on each way out, including an exception from the fallback open, so
    // DisableControls is always paired. The layout is marked as not applied first, so that
    // ApplyLayout works on the newly opened result.
    struct TFollowAgain {
        TQuerySellMoneyItemForm* F;
        ~TFollowAgain() {
            F->Query->EnableControls();
            if (F->Query->Active()) {
                F->DBGrid1->SetLayoutApplied(false);
                F->DBGrid1->ApplyLayout();
            }
        }
    } followAgain{this};
    Query->DisableControls();
    // A year text that yields just the placeholder, such as one of three digits, fails without a
    // database call. With no year at all the placeholder is accepted and opened normally.
    bool failed = year && IsPlaceholderYearJoin(YearJoin);
    if (!failed) {
        try {
            if (year) {
                // The value read is not used; an exception from the probe lands in the catch
                // before the larger sum is opened.
                Variant value;
                GetSqlValue(MainDatabaseName, ProductSumProbe(YearJoin), value);
            }
            OpenSums(ProductSumStatement(YearJoin, LineConditions));
            // Opening can also leave the query closed without an exception, and that counts as a
            // failure too.
            failed = !Query->Active();
        } catch (...) {
            failed = true;
        }
    }
    if (!failed)
        return;
    // YearJoin is replaced together with the result, because the detail button reads it later and
    // must not pick up the year that failed.
    YearJoin = ProductSumYearJoin(QString());
    OpenSums(ProductSumStatement(YearJoin, QString()));
    ShowWarning(QStringLiteral("数据年份:") + SumYear + QStringLiteral("\r\n") +
                QStringLiteral("没有该年份的日结后的送水记录或数据库打开过程发生错误"));
}

void TQuerySellMoneyItemForm::KVTreeViewExpanding(TObject*, TTreeNode* Node, bool&) {
    const int level = Node->Level();
    // With N as TreeMaxLevel, a node at N-1 still gets a statement but passes false, since its
    // children sit at N; a node at N has its statement cleared.
    if (level >= TreeMaxLevel)
        ClearNodeLevelSql(KVTreeView);
    else
        SetNodeLevelSql(KVTreeView, ProductTypeTable(), level, TreeRootCode, level + 1 < TreeMaxLevel);
}

void TQuerySellMoneyItemForm::KVTreeViewChange(TObject*, TTreeNode* Node) {
    // Without a node the query is closed and not rebuilt, so the grid stays empty until a node,
    // year or find brings the next rebuild.
    if (!Node) {
        Query->CloseQuery();
        TypeCode = TreeRootCode;
        TypeLevel = 0;
        return;
    }
    KVTreeView->GetNodeID(Node, TypeCode);
    // Code and level must both be set before the rebuild, as the type filter is built from the
    // pair.
    TypeLevel = Node->Level();
    RebuildProductSumQuery();
}

void TQuerySellMoneyItemForm::FindFormDialogPopupWindow(QString& Value, QString& ID, QString& FieldName) {
    Pickers.Pick(Value, ID, FieldName);
}

void TQuerySellMoneyItemForm::Button_DetailClick(TObject*) {
    if (!Query->Active() || Query->IsEmpty())
        return;
    // One of code and name is enough to identify a product; a row with neither opens nothing.
    if (Query->FieldByName(QStringLiteral("ENDPRODUCT_ID"))->AsString().isEmpty() &&
        Query->FieldByName(QStringLiteral("ENDPRODUCT_NAME"))->AsString().isEmpty())
        return;
    // Declared before the window, so it is destroyed after it: the button comes back once the
    // window is gone, also when an exception leaves this method.
    struct TEnableAgain {
        TButton* Button;
        ~TEnableAgain() { Button->SetEnabled(true); }
    } enableAgain{Button_Detail};
    Button_Detail->SetEnabled(false);
    std::unique_ptr<TShowSellMoneyItemFormForm> lines(CreateForm<TShowSellMoneyItemFormForm>(Application));
    // The window works on this form's live queries, not on copies; they outlast it because
    // ShowModal returns before this method ends.
    lines->SumDataSet = Query;
    lines->LineLayoutQuery = QyDetailField;
    lines->HeaderLayoutQuery = QyMasterField;
    lines->PriceDecimals = PriceDecimals;
    lines->PriceRule = PriceRule;
    lines->Rights = Rights;
    // Conditions are appended with AND, so YearJoin must already end inside a condition and must
    // define the aliases A and B. The current product is not added here; the window is given the
    // sum row through SumDataSet.
    lines->LineBaseSelect = QStringLiteral("SELECT B.STATUS,B.BILL_ID,B.BILL_DATE,B.BILL_TYPE,A.* FROM ") + YearJoin;
    if (!LineConditions.isEmpty())
        lines->LineBaseSelect += QStringLiteral(" AND ") + LineConditions;
    lines->ShowModal();
}

TSelectPrintTableForm* TQuerySellMoneyItemForm::NewPrintChooser() { return new TSelectPrintTableForm(Application); }

void TQuerySellMoneyItemForm::button_printClick(TObject*) {
    TSelectPrintTableForm* chooser = NewPrintChooser();
    TYearListPrint inputs;
    inputs.PrintIndex = QStringLiteral("QuerySellMoneyItemForm");
    inputs.SingleTitle = QStringLiteral("设置送水明细统计报表(报表模版)");
    inputs.ReportName = QStringLiteral("送水明细统计报表");
    // These come from the same ResetSumColumns call as the grid's columns, so a print needs
    // FormShow to have run.
    inputs.Fields = Sums.PrintFields;
    FillListPrintChooser(chooser, inputs, Query, DBGrid1);
    ForceWindowFocus(chooser);
    RunTemplateChooser(chooser, Query);
}

/*
 * Shows the settled delivery bills of one year, picked in a tree, and lets the user narrow, open
 * and print them and edit the list of years. Choosing a node sets DataYear, and
 * RebuildSettledBillQuery then joins the year, FindCondition and SortClause into one statement.
 * LoadedYear remembers which year the grid was last built for; a new find empties it to force a
 * rebuild. When a year's tables cannot be read, a placeholder query takes the list's place. The
 * year menu writes through QyYear or a direct delete and then adjusts the tree itself.
 */
#include "QueryPayMoneyFormUnit.h"

#include <memory>

#include "ChoiceFunUnit.h"
#include "FieldLayoutTableUnit.h"
#include "BillFindPickersUnit.h"
#include "ListLayoutQueryUnit.h"
#include "ListPanelsUnit.h"
#include "ListPrintUnit.h"
#include "ListWindowStepsUnit.h"
#include "KVFunUnit.h"
#include "LayoutShowStepsUnit.h"
#include "ListFieldArraysUnit.h"
#include "SelectPrintTableFormUnit.h"
#include "SellBillRecordsUnit.h"
#include "SellFieldLayoutUnit.h"
#include "SetSumYearFormUnit.h"
#include "SharedState.h"
#include "ShowPayDetailFormUnit.h"
#include "SysOptionsUnit.h"

namespace {

// Descending order makes the first tree node the newest year, which LoadYearTree relies on when it
// selects one.
const QString YearListSql = QStringLiteral("SELECT SUM_YEAR,SUM_YEAR FROM KV_SUM_YEAR_TABLE ORDER BY SUM_YEAR DESC");

// The display fields copy their stored column, negated on a return bill.
const std::pair<const char*, const char*> DisplayPairs[] = {
    {"BILL_SELL_MONEY", "NBILL_SELL_MONEY"},
    {"BILL_SELL_KICKBACK_MONEY", "NBILL_SELL_KICKBACK_MONEY"},
    {"BILL_SELL_SHOULD_MONEY", "NBILL_SELL_SHOULD_MONEY"},
    {"BILL_SELL_PAPER_NUMBER", "NBILL_SELL_PAPER_NUMBER"},
};

// Runs for a bill's calculated fields. Return bills go through SellDisplayValue and are stored as
// a number, while other types copy the stored text unchanged.
void CalcSettledBillFields(TDataSet* Bill) {
    const QString type = Bill->FieldByName(QStringLiteral("BILL_TYPE"))->AsString();
    for (const auto& [stored, shown] : DisplayPairs) {
        const QString text = Bill->FieldByName(QString::fromLatin1(stored))->AsString();
        TField* target = Bill->FieldByName(QString::fromLatin1(shown));
        if (type == SellBillTypeReturn)
            target->SetAsFloat(SellDisplayValue(type, text));
        else
            target->SetAsString(text);
    }
}

// Describes the check QyYear makes on saving, so adding and renaming a year share the same
// refusal. SqlPrefix stops after WHERE because the condition comes from the SUM_YEAR pair.
TCheckData YearDuplicateCheck() {
    TCheckData check;
    check.SqlPrefix = QStringLiteral("SELECT SUM_YEAR FROM KV_SUM_YEAR_TABLE WHERE ");
    check.Pairs[0] = {QStringLiteral("SUM_YEAR"), QStringLiteral("SUM_YEAR"), {}, {}, QStringLiteral("C")};
    check.TriggerField = QStringLiteral("SUM_YEAR");
    check.Message = QStringLiteral("已有该数据年份，数据年份重复");
    check.IsDuplicateCheck = true;
    check.NoRegenerate = true;
    return check;
}

}  // namespace

// Creates the controls and queries, then wires them. Fields must be added to Query before the
// region lookup is set, because FieldByName has to find CLIENT_REGION_NAME. No data is opened
// here; that waits for FormCreate, which sets the database names.
TQueryPayMoneyForm::TQueryPayMoneyForm(TComponent* AOwner) : TKVDForm(AOwner) {
    SetName(QStringLiteral("QueryPayMoneyForm"));
    SetCaption(QStringLiteral("已日结送水单据统计查询窗口"));
    Panel3 = Add<TPanel>(this, "Panel3", Panel1);                 Panel3->SetAlign(alLeft); Panel3->SetWidth(160);
    Label_Year = Add<TLabel>(this, "Label_Year", Panel3);         Label_Year->SetAlign(alTop); Label_Year->SetHeight(20);
    Label_Year->SetCaption(QStringLiteral("数据年份"));
    Label_Year->SetAlignment(taCenter);
    Panel4 = Add<TPanel>(this, "Panel4", Panel3);                 Panel4->SetAlign(alClient);
    KVTreeView = Add<TKVTreeView>(this, "KVTreeView", Panel4);    KVTreeView->SetAlign(alClient);
    KVTreeView->SetReadOnly(true);
    PopupMenu1 = Add<TPopupMenu>(this, "PopupMenu1");
    const auto item = [this](TMenuItem*& Item, const char* Name, const char* Caption) {
        Item = Add<TMenuItem>(this, Name);
        Item->SetCaption(QString::fromUtf8(Caption));
        PopupMenu1->Items()->Add(Item);
    };
    item(N1, "N1", "增加数据年份");
    item(N2, "N2", "修改数据年份");
    item(N3, "N3", "删除数据年份");
    KVTreeView->SetPopupMenu(PopupMenu1);
    const TListPanels panels = AddListPanels(this, Panel1);
    Panel2 = panels.Panel2;
    Label1 = panels.Label1;
    Panel6 = panels.Panel6;
    Button_Detail = Add<TButton>(this, "Button_Detail", Panel6);  Button_Detail->SetBounds(0, 3, 110, 24);
    Button_Detail->SetCaption(QStringLiteral("单据明细资料"));
    DBGrid1 = AddListGrid(this, Panel2, DS);
    Query_Region = Add<TQuery>(this, "Query_Region");
    QyYear = Add<TKVQuery>(this, "QyYear");
    UpdateSQL_Year = Add<TUpdateSQL>(this, "UpdateSQL_Year");
    QyMasterField = Add<TKVQuery>(this, "QyMasterField");
    QyDetailField = Add<TKVQuery>(this, "QyDetailField");
    FindFormDialog = Add<TFindFormDialog>(this, "FindFormDialog");
    ShowBrowseButtonsOnly(this);

    for (const TListField& f : SendDududQueryFields())
        Query->AddField(QString::fromLatin1(f.Name), f.Type, f.Size, f.Kind);
    TField* region = Query->FieldByName(QStringLiteral("CLIENT_REGION_NAME"));
    // The region name is not stored with the bill: CLIENT_REGION_ID is looked up in Query_Region,
    // which FormCreate opens.
    region->SetKeyFields(QStringLiteral("CLIENT_REGION_ID"));
    region->SetLookupDataSet(Query_Region);
    region->SetLookupKeyFields(QStringLiteral("CLIENT_REGION_ID"));
    region->SetLookupResultField(QStringLiteral("CLIENT_REGION_NAME"));
    Query->OnCalcFields = [](TDataSet* Bill) { CalcSettledBillFields(Bill); };
    Query->DBNGride = DBGrid1;

    UpdateSQL_Year->InsertSQL().SetText(QStringLiteral("insert into KV_SUM_YEAR_TABLE (SUM_YEAR) values (:SUM_YEAR)"));
    // The year is both the key and the value being changed, so the WHERE uses the OLD_ parameter,
    // which holds the value before the edit. With the new value it would find no row.
    UpdateSQL_Year->ModifySQL().SetText(
        QStringLiteral("update KV_SUM_YEAR_TABLE set SUM_YEAR = :SUM_YEAR where SUM_YEAR = :OLD_SUM_YEAR"));
    UpdateSQL_Year->DeleteSQL().SetText(QStringLiteral("delete from KV_SUM_YEAR_TABLE where SUM_YEAR = :OLD_SUM_YEAR"));
    // Cached updates keep an edit in the dataset until it is applied through UpdateSQL_Year.
    QyYear->SetCachedUpdates(true);
    QyYear->SetRequestLive(true);
    QyYear->SetUpdateObject(UpdateSQL_Year);
    QyYear->SetTableName(QStringLiteral("KV_SUM_YEAR_TABLE"));
    QyYear->SetCheckData(std::make_shared<TCheckDataArray>(TCheckDataArray{YearDuplicateCheck()}));

    KVTreeView->OnChange = Bind(&TQueryPayMoneyForm::KVTreeViewChange);
    KVTreeView->OnCollapsed = [](TObject*, TTreeNode* Node) { Node->SetImageIndex(0); };
    N1->OnClick = Bind(&TQueryPayMoneyForm::N1Click);
    N2->OnClick = Bind(&TQueryPayMoneyForm::N2Click);
    N3->OnClick = Bind(&TQueryPayMoneyForm::N3Click);
    button_find->OnClick = Bind(&TQueryPayMoneyForm::button_findClick);
    button_print->OnClick = Bind(&TQueryPayMoneyForm::button_printClick);
    Button_Detail->OnClick = Bind(&TQueryPayMoneyForm::Button_DetailClick);
    DBGrid1->OnDblClick = Bind(&TQueryPayMoneyForm::DBGrid1DblClick);
    DBGrid1->OnApplyCellAttr = Bind(&TQueryPayMoneyForm::DBGrid1ApplyCellAttr);
    RestoreLayoutOnRightClick(DBGrid1);
    Panel6->OnResize = [this](TObject*) { CentreButtonRow(Panel6, {Button_Detail}, 0); };
    FindFormDialog->PopupWindow = [this](QString& Value, QString& ID, QString& FieldName) {
        FindFormDialogPopupWindow(Value, ID, FieldName);
    };
}

TQueryPayMoneyForm::~TQueryPayMoneyForm() = default;

// Prepares everything that does not depend on a year. The two layout queries must be open before
// OrderBillFields and ResetSettledBillColumns, which read the column order and captions from
// QyMasterField.
void TQueryPayMoneyForm::FormCreate(TObject* Sender) {
    // Minimum and maximum are set equal, which fixes the window's size: a client area of 1024 by
    // 768 gives 1014 by 733. The test keeps both results above zero.
    if (MainClientWidth > 10 && MainClientHeight > 35)
        SetConstraints({MainClientWidth - 10, MainClientHeight - 35, MainClientWidth - 10, MainClientHeight - 35});
    Panel3->SetColor(DefaultBrowseColor);
    Panel4->SetColor(DefaultBrowseColor);
    TKVDForm::FormCreate(Sender);
    KeepGridLayout(DBGrid1, QStringLiteral("QueryPayMoneyForm"), QStringLiteral("SYS_SELL_PAY_MONEY_TABLE"));
    DBGrid1->LayoutUserID = CurrentUserID;
    DBGrid1->SetFillEmptyRows(true);
    GroupName = QStringLiteral("送水管理");
    ProgramName = QStringLiteral("已日结送水单据统计查询");
    OpenListLayout(QyMasterField, SellMasterFieldLayout());
    OpenListLayout(QyDetailField, SellDetailFieldLayout());
    SetUpListFind(FindFormDialog, QStringLiteral("送水单据"), QStringLiteral("KV_YEAR_SELL_MASTER_TABLE"), Query);
    GetFormDecimals(QStringLiteral("产品销售单据"), MoneyDecimals, MoneyRule);
    GetFormDecimals(QStringLiteral("产品销售单价"), PriceDecimals, PriceRule);
    Query_Region->SetDatabaseName(MainDatabaseName);
    Query_Region->SQL().SetText(QStringLiteral("SELECT * FROM KV_CLIENT_REGION_TABLE"));
    Query_Region->Open();
    QyYear->SetDatabaseName(MainDatabaseName);
    OrderBillFields();
    ResetSettledBillColumns();
    KVTreeView->DataBaseName = MainDatabaseName;
    KVTreeView->HookEvents();
    KVTreeView->SetLevelSQL(0, YearListSql, QString(), QString(), QStringLiteral("年"), 0);
    // A text that is not four digits stands for "no year chosen"; KVTreeViewChange returns to it
    // when the selection is lost.
    DataYear = QStringLiteral("YEAR");
}

void TQueryPayMoneyForm::OrderBillFields() {
    OrderSendDududFields(Query, QyMasterField);
}

// The array behind SettledBillColumns is refilled in place, and the query, grid and find dialog
// are all given that one shared array, so they describe the same columns. Bill keeps the sort
// lists and print fields for later use.
void TQueryPayMoneyForm::ResetSettledBillColumns() {
    Bill = ::ResetSettledBillColumns(QyMasterField, FinancialFormat, DateSortDescending);
    *SettledBillColumns = Bill.Columns;
    Query->SetFieldsData(SettledBillColumns);
    DBGrid1->SetFieldsData(SettledBillColumns);
    FindFormDialog->SetFieldsData(SettledBillColumns);
}

// The find comes before the tree because selecting a year builds the list from FindCondition and
// SortClause. If the dialog is closed without OK, a condition that matches no bill is used, so the
// window opens with an empty list rather than a whole year.
void TQueryPayMoneyForm::FormShow(TObject* Sender) {
    DBGrid1->LayoutUserID = CurrentUserID;
    SetCaption(QStringLiteral("已日结送水单据统计查询窗口"));
    FindFormDialog->Caption = QStringLiteral("送水单据");
    TKVDForm::FormShow(Sender);
    if (!RunFind()) {
        FindCondition = TakeListFind(FindFormDialog, false, SettledBillNoRowsCondition, Label1, Panel2);
        SortClause = SettledBillNoRowsOrder;
    }
    LoadYearTree();
}

// Selecting the newest node leads through KVTreeViewChange to the first load. An empty year list
// has no node to select, so the placeholder is opened directly.
void TQueryPayMoneyForm::LoadYearTree() {
    KVTreeView->ExpandNode(nullptr);
    if (TTreeNode* newest = KVTreeView->Items().GetFirstNode())
        KVTreeView->SetSelected(newest);
    else
        OpenPlaceholder();
}

// Closing the dialog without OK leaves the condition, order and list as they were. After OK the
// old order is dropped, and LoadedYear is emptied because the year itself has not changed and
// RebuildSettledBillQuery would otherwise return early.
bool TQueryPayMoneyForm::RunFind() {
    if (!FindFormDialog->Execute())
        return false;
    FindCondition = TakeListFind(FindFormDialog, true, QString(), Label1, Panel2);
    SortClause.clear();
    LoadedYear.clear();
    return true;
}

void TQueryPayMoneyForm::button_findClick(TObject*) {
    if (RunFind())
        RebuildSettledBillQuery();
}

// Keeps the dataset open with its usual fields when there is no year to show.
void TQueryPayMoneyForm::OpenPlaceholder() {
    Query->CloseQuery();
    Query->SQL().SetText(SettledBillPlaceholderSql + SortClause);
    Query->OpenQuery();
}

// Builds the list for DataYear, or the placeholder when no valid year is chosen or the year's
// statement fails.
void TQueryPayMoneyForm::RebuildSettledBillQuery() {
    // Both tests are needed: after the selection is lost the query is closed while LoadedYear
    // still holds the old year, and choosing that year again must reload it.
    if (Query->Active() && DataYear == LoadedYear)
        return;
    LoadedYear = DataYear;
    // The destructor restores the grid on each way out after this point, including an exception.
    // It is declared below the early return, so EnableControls runs only when DisableControls was
    // reached. Controls are enabled first, then the saved layout is applied again to the reopened
    // grid.
    struct TFollowAgain {
        TQueryPayMoneyForm* F;
        ~TFollowAgain() {
            F->Query->EnableControls();
            F->DBGrid1->SetLayoutApplied(false);
            F->DBGrid1->ApplyLayout();
            if (F->DBGrid1->CanFocus())
                F->DBGrid1->SetFocus();
        }
    } followAgain{this};
    Query->DisableControls();
    QString statement = SettledBillPlaceholderSql;
    QString probe;
    bool failed = false;
    if (SettledYearChosen(DataYear)) {
        // Only a year of four digits names tables; any other text has none.
        statement = SettledBillStatement(DataYear, FindCondition);
        probe = SettledBillProbe(DataYear);
        failed = statement.isEmpty();
    } else {
        ShowWarning(QStringLiteral("必须选择一个数据年份"));
    }
    if (!failed) {
        try {
            // The value read is not used. The probe runs first so that an exception from it
            // reaches the catch before the current query is closed.
            if (!probe.isEmpty()) {
                Variant value;
                GetSqlValue(MainDatabaseName, probe, value);
            }
            // The clause is stored back in SortClause, so a later year is opened with the order
            // settled here until another find clears it.
            SortClause = ListSortClause(SortClause, Bill.SortCaptions, Bill.SortKeys, 1, SettledBillDefaultOrder);
            Query->CloseQuery();
            Query->SQL().SetText(statement + SortClause);
            Query->OpenQuery();
            failed = !Query->Active();
        } catch (...) {
            failed = true;
        }
    }
    if (failed) {
        OpenPlaceholder();
        ShowWarning(QStringLiteral("数据年份:") + DataYear + QStringLiteral("\r\n") +
                    QStringLiteral("没有该年份的日结后的送水记录"));
    }
}

// Without a node the query is closed and the year is reset. Otherwise the node's ID, not its
// caption, supplies DataYear, since the caption carries an added "年".
void TQueryPayMoneyForm::KVTreeViewChange(TObject*, TTreeNode* Node) {
    if (!Node) {
        Query->CloseQuery();
        DataYear = QStringLiteral("YEAR");
        YearNode = nullptr;
        return;
    }
    YearNode = Node;
    KVTreeView->GetNodeID(Node, DataYear);
    RebuildSettledBillQuery();
}

void TQueryPayMoneyForm::FindFormDialogPopupWindow(QString& Value, QString& ID, QString& FieldName) {
    Pickers.Pick(Value, ID, FieldName);
}

void TQueryPayMoneyForm::DBGrid1DblClick(TObject*) { OpenBillWindow(); }
void TQueryPayMoneyForm::Button_DetailClick(TObject*) { OpenBillWindow(); }

// Both the double click and the button end here. BillWindowOpen stops a second window while the
// first is showing, and an empty or closed list has no bill to open.
void TQueryPayMoneyForm::OpenBillWindow() {
    if (BillWindowOpen || !Query->Active() || Query->IsEmpty())
        return;
    // Declared before the form, so it is destroyed after it: the button and flag are released only
    // once the bill window is gone, also when creating or showing it throws.
    struct TOpen {
        TQueryPayMoneyForm* F;
        ~TOpen() {
            F->BillWindowOpen = false;
            F->Button_Detail->SetEnabled(true);
        }
    } open{this};
    BillWindowOpen = true;
    Button_Detail->SetEnabled(false);
    std::unique_ptr<TShowPayDetailForm> form(CreateForm<TShowPayDetailForm>(Application));
    // The bill window works on the list's own dataset, so it starts at the bill the grid stands
    // on.
    form->MasterDataSet = Query;
    form->Rights = Rights;
    form->AutoBillNumbering = false;
    form->MoneyDecimals = MoneyDecimals;
    form->MoneyRule = MoneyRule;
    form->PriceDecimals = PriceDecimals;
    form->PriceRule = PriceRule;
    form->PrintBinding = QStringLiteral("M,QueryPayMoneyForm.Query");
    form->LineLayoutQuery = QyDetailField;
    form->HeaderLayoutQuery = QyMasterField;
    form->PrintFields = Bill.BillPrintFields;
    // The year whose tables the list shows, also after the year menu renamed its entry.
    form->SettledYear = LoadedYear;
    ForceWindowFocus(form.get());
    form->ShowModal();
}

TSelectPrintTableForm* TQueryPayMoneyForm::NewPrintChooser() { return new TSelectPrintTableForm(Application); }

// Printing takes the rows from Query as currently loaded and the fields from Bill.ListPrintFields,
// so the report follows the current year and find.
void TQueryPayMoneyForm::button_printClick(TObject*) {
    TSelectPrintTableForm* chooser = NewPrintChooser();
    TYearListPrint inputs;
    inputs.PrintIndex = QStringLiteral("QueryPayMoneyForm");
    inputs.SingleTitle = QStringLiteral("设置送水单据(报表模版)");
    inputs.ReportName = QStringLiteral("已日结送水单资料");
    inputs.Fields = Bill.ListPrintFields;
    inputs.BillNumberFooters = true;
    FillListPrintChooser(chooser, inputs, Query, DBGrid1);
    RunTemplateChooser(chooser, Query);
}

// The field only leads to its dataset. The colours depend on the bill's status, type and amounts
// owed, so the cells of one row are given the same inputs. Brush and font colour are handed over
// for SettledBillRowColours to set.
void TQueryPayMoneyForm::DBGrid1ApplyCellAttr(TObject*, TField* Field, TCanvas* Canvas, TGridDrawState) {
    if (!Field || !Field->DataSet())
        return;
    TDataSet* row = Field->DataSet();
    SettledBillRowColours(ShownFieldText(row, "STATUS"), ShownFieldText(row, "BILL_TYPE"),
                          ShownFieldText(row, "BILL_SELL_OWE_MONEY"), ShownFieldText(row, "BILL_OWE_PAPER_NUMBER"),
                          Canvas->Brush->Color, Canvas->Font->Color);
}

// ---- the year menu

QString TQueryPayMoneyForm::AskYear(const QString& Year) {
    std::unique_ptr<TSetSumYearForm> entry(CreateForm<TSetSumYearForm>(nullptr));
    entry->KVEdit1->SetText(Year);
    if (entry->ShowModal() != mrOk)
        return {};
    return entry->KVEdit1->Text();
}

// A null Year means that Sql has no :YEAR parameter to bind, as in N1Click. An empty but non-null
// text would still be bound.
void TQueryPayMoneyForm::OpenYearList(const QString& Sql, const QString& Year) {
    QyYear->CloseQuery();
    QyYear->SQL().SetText(Sql);
    if (!Year.isNull())
        QyYear->ParamByName(QStringLiteral("YEAR"))->SetAsString(Year);
    QyYear->OpenQuery();
}

// Adds a year to the list and then to the tree. The node is added only after SaveRecord returns,
// so a refused year leaves the tree unchanged.
void TQueryPayMoneyForm::N1Click(TObject*) {
    if (!Rights.Add) {
        ShowWarning(QStringLiteral("您没有编辑权限，不能增加新的数据年份"));
        return;
    }
    const QString year = AskYear(QString());
    if (year.isEmpty()) {
        if (QyYear->State() == dsInsert || QyYear->State() == dsEdit)
            QyYear->CancelRecord();
        return;
    }
    // An append needs an open dataset but none of the existing years, so the query asks for year
    // '0' only.
    OpenYearList(QStringLiteral("SELECT * FROM KV_SUM_YEAR_TABLE WHERE SUM_YEAR = '0'"), QString());
    QyYear->AppendRecord();
    QyYear->FieldByName(QStringLiteral("SUM_YEAR"))->SetAsString(year);
    try {
        QyYear->SaveRecord();
    } catch (...) {
        // Refused (the duplicate check has said why) or failed: nothing is added.
        if (QyYear->State() == dsInsert)
            QyYear->CancelRecord();
        return;
    }
    // The caption gets "年" and the plain year is passed separately: 2024 is shown as "2024年". The
    // first node in an empty tree is selected so that the list follows it; otherwise the current
    // selection stays.
    TTreeNode* node = KVTreeView->AddNode(nullptr, year + QStringLiteral("年"), year);
    if (node && KVTreeView->Items().Count() == 1)
        KVTreeView->SetSelected(node);
}

bool TQueryPayMoneyForm::YearListed(const QString& Year) {
    return !OpenParamQuery(QStringLiteral("SELECT 1 FROM KV_SUM_YEAR_TABLE WHERE SUM_YEAR = :YEAR"),
                           {{QStringLiteral("YEAR"), Variant(Year)}})
                ->IsEmpty();
}

// Renaming and removing both need YearNode, since they change that node after the database.
bool TQueryPayMoneyForm::MayChangeChosenYear() const {
    if (!Rights.Add) {
        ShowWarning(QStringLiteral("您没有编辑权限，不能修改数据年份"));
        return false;
    }
    if (!YearNode) {
        ShowWarning(QStringLiteral("必须选择一个数据年份(节点)"));
        return false;
    }
    return true;
}

// Renames the entry in the year list only; the year's tables keep their names. LoadedYear is left
// alone, so after changing 2023 to 2024 the grid still shows, and a bill still opens from, the
// 2023 tables.
void TQueryPayMoneyForm::N2Click(TObject*) {
    if (!MayChangeChosenYear())
        return;
    const QString year = AskYear(DataYear);
    if (year.isEmpty())
        return;
    OpenYearList(QStringLiteral("SELECT * FROM KV_SUM_YEAR_TABLE WHERE SUM_YEAR = :YEAR"), DataYear);
    // The tree can be older than the table: if the chosen year is no longer stored, there is no
    // record to edit.
    if (QyYear->IsEmpty()) {
        ShowWarning(QStringLiteral("数据年份数据查找过程发生错误"));
        return;
    }
    bool stored = false;
    try {
        QyYear->EditRecord();
        QyYear->FieldByName(QStringLiteral("SUM_YEAR"))->SetAsString(year);
        QyYear->SaveRecord();
        // Success needs both the query's own flag and a fresh read that finds the new year. An
        // exception leaves stored false and so takes the same path as a failed save.
        stored = QyYear->Succeeded && YearListed(year);
    } catch (...) {
    }
    if (!stored) {
        // The window keeps showing the year as it is stored.
        if (QyYear->State() == dsEdit || QyYear->State() == dsInsert)
            QyYear->CancelRecord();
        ShowWarning(QStringLiteral("数据年份数据保存过程发生错误"));
        return;
    }
    YearNode->SetText(year + QStringLiteral("年"));
    DataYear = year;
}

// Deletes the list entry directly by its year, then removes the node. If the delete throws, the
// tree, DataYear and the list stay as they were.
void TQueryPayMoneyForm::N3Click(TObject*) {
    if (!MayChangeChosenYear())
        return;
    try {
        ExecParamSql(QStringLiteral("DELETE FROM KV_SUM_YEAR_TABLE WHERE SUM_YEAR = :YEAR"),
                     {{QStringLiteral("YEAR"), Variant(DataYear)}});
    } catch (...) {
        ShowWarning(QStringLiteral("数据删除过程发生错误"));
        return;
    }
    TTreeNode* node = YearNode;
    // Cleared before the node is deleted: if the deletion moves the selection, KVTreeViewChange
    // stores the new node in YearNode, and clearing it afterwards would lose that.
    YearNode = nullptr;
    KVTreeView->DeleteNode(node, false);
    // With no node left selected, the empty change closes the list and resets DataYear.
    if (!KVTreeView->Selected())
        KVTreeViewChange(KVTreeView, nullptr);
}

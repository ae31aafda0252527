/*
 * Lists stored settlements from KV_SELL_SUM_MASTER_TABLE under a condition taken from the find
 * dialog. FormCreate opens the two field layouts and derives the base statement and the columns
 * from the master one; FormShow then asks for a condition and reads the list. FindCondition and
 * SortClause carry the current search between RunFind and RebuildSettlementQuery, which joins them
 * to BaseSql. From the list the user can open one settlement's sheet, which borrows the layout
 * queries, or print and export the rows.
 */
#include "SumPayMoneyQueryFormUnit.h"

#include "ChoiceFunUnit.h"
#include "FieldLayoutTableUnit.h"
#include "GridFooterValueUnit.h"
#include "KVExcelUnit.h"
#include "KVFunUnit.h"
#include "ListWindowStepsUnit.h"
#include "SelectPrintTableFormUnit.h"
#include "SellFieldLayoutUnit.h"
#include "SettlementSheetColumnsUnit.h"
#include "SharedState.h"
#include "ShowSumPayMoneyFormUnit.h"

namespace {


// Opens a layout table in FIELD_ORDER, the order in which its rows become columns. The table is
// filled first if it is empty, so that the query already sees those rows. Owner owns the returned
// query.
TQuery* OpenLayout(TComponent* Owner, const char* Name, const TFieldLayoutKind& Kind) {
    FillEmptyLayoutTable(Kind);
    auto* query = Add<TQuery>(Owner, Name);
    query->SetDatabaseName(MainDatabaseName);
    query->SQL().SetText(QStringLiteral("SELECT * FROM %1 ORDER BY FIELD_ORDER").arg(Kind.TableName));
    query->Open();
    return query;
}

}  // namespace

TSumPayMoneyQueryForm::TSumPayMoneyQueryForm(TComponent* AOwner) : TKVDForm(AOwner) {
    SetName(QStringLiteral("SumPayMoneyQueryForm"));
    SetCaption(QStringLiteral("送水单日结资料统计查询窗口"));
    // The test keeps the derived sizes above zero. A client area of 1010 by 735 gives a form of
    // 1000 by 700; with a smaller area than 11 by 36 no constraint is set.
    if (MainClientWidth > 10 && MainClientHeight > 35)
        SetConstraints({MainClientWidth - 10, MainClientHeight - 35, MainClientWidth - 10, MainClientHeight - 35});
    Label_Condition = Add<TLabel>(this, "Label_Condition", Panel1);
    Label_Condition->SetAlign(alTop);
    Label_Condition->SetAlignment(taCenter);
    Panel_Buttons = Add<TPanel>(this, "Panel_Buttons", Panel1);
    Panel_Buttons->SetAlign(alBottom);
    Panel_Buttons->SetHeight(36);
    Button_Detail = Add<TButton>(this, "Button_Detail", Panel_Buttons);
    Button_Detail->SetCaption(QStringLiteral("日结明细资料"));
    Button_Detail->SetBounds(0, 6, 120, 25);
    // Keeps the button centred: in a panel 600 wide, the 120 wide button goes to (600 - 120) / 2 =
    // 240.
    Panel_Buttons->OnResize = [this](TObject*) {
        Button_Detail->SetLeft((Panel_Buttons->Width() - Button_Detail->Width()) / 2);
    };
    Panel_Busy = Add<TPanel>(this, "Panel_Busy", Panel1);
    Panel_Busy->SetAlign(alClient);
    Panel_Busy->SetCaption(QStringLiteral("正在处理数据......"));
    Panel_Busy->SetVisible(false);
    DBGrid = Add<TKVNDBGrid>(this, "DBGrid", Panel1);
    DBGrid->SetAlign(alClient);
    DBGrid->SetDataSource(DS);
    DBGrid->LayoutFormName = QStringLiteral("SumPayMoneyQueryForm");
    DBGrid->LayoutTableName = QStringLiteral("SYS_SELL_SUM_PAY_MONEY_TABLE");
    DBGrid->LayoutDatabaseName = MainDatabaseName;
    DBGrid->LayoutUserID = CurrentUserID;
    DBGrid->SetLayoutWithOrder(true);
    DBGrid->SetFillEmptyRows(true);
    DBGrid->SetFooterRowCount(1);
    DBGrid->SetSumListActive(true);
    RestoreLayoutOnRightClick(DBGrid);
    Query->SetDatabaseName(MainDatabaseName);
    Query->SetTableName(QStringLiteral("KV_SELL_SUM_MASTER_TABLE"));
    Query->DBNGride = DBGrid;
    KVFindFormDialog1 = Add<TFindFormDialog>(this, "KVFindFormDialog1");
    for (TToolButton* b : {button_add, button_edit, button_delete, button_save, button_cancel})
        b->SetVisible(false);
    ShowNavigationButtons();
    GroupName = QStringLiteral("送水管理");
    ProgramName = QStringLiteral("送水单据日结资料查询");
    button_find->OnClick = Bind(&TSumPayMoneyQueryForm::button_findClick);
    button_print->OnClick = Bind(&TSumPayMoneyQueryForm::button_printClick);
    Button_Detail->OnClick = Bind(&TSumPayMoneyQueryForm::Button_DetailClick);
}

// The layouts are opened first, because both the select list and the columns are read from
// QyMasterField.
void TSumPayMoneyQueryForm::FormCreate(TObject* Sender) {
    TKVDForm::FormCreate(Sender);
    QyMasterField = OpenLayout(this, "QyMasterField", SellMasterFieldLayout());
    QyDetailField = OpenLayout(this, "QyDetailField", SellDetailFieldLayout());
    KVFindFormDialog1->Caption = QStringLiteral("送水单据");
    KVFindFormDialog1->ColorOnFocus = DefaultFocusColor;
    KVFindFormDialog1->Color = DefaultEditColor;
    BaseSql = QStringLiteral("SELECT %1 FROM KV_SELL_SUM_MASTER_TABLE   ")
                  .arg(SettlementSelectList(ReadLayoutRows(*QyMasterField)));
    // The find dialog gets the same base statement and the same query as the list, so its
    // conditions refer to the columns selected here.
    KVFindFormDialog1->AllDataSQL = BaseSql;
    KVFindFormDialog1->DataSet = Query;
    ResetSettlementColumns();
}

// Rebuilds the columns, print fields and sort keys from the master layout. The :: calls the free
// function that this method's name would otherwise hide.
void TSumPayMoneyQueryForm::ResetSettlementColumns() {
    Settlement = ::ResetSettlementColumns(ReadLayoutRows(*QyMasterField), DateSortDescending, FinancialFormat);
    // A fresh shared copy is made, so the query, the grid and the find dialog must be handed it
    // again together or they would differ in their columns.
    SettlementColumns = std::make_shared<TFieldsDataArray>(Settlement.Columns);
    Query->SetFieldsData(SettlementColumns);
    DBGrid->SetFieldsData(SettlementColumns);
    KVFindFormDialog1->SetFieldsData(SettlementColumns);
}

void TSumPayMoneyQueryForm::FormShow(TObject* Sender) {
    SetCaption(QStringLiteral("送水单日结资料统计查询窗口"));
    TKVDForm::FormShow(Sender);
    // When the dialog is closed without OK, the list still opens, but with a condition that
    // compares the number with a fixed text, and the label says that no records are shown.
    if (!RunFind()) {
        FindCondition = QStringLiteral("SUM_RECORD_ID ='BILL_RECORD_ID'");
        SortClause = QStringLiteral(" ORDER BY SUM_RECORD_ID");
        Label_Condition->SetCaption(QStringLiteral("查找条件：不显示资料"));
    }
    RebuildSettlementQuery();
}

// Takes over a new condition only after OK; otherwise the condition, its label and the sort stay
// as they were.
bool TSumPayMoneyQueryForm::RunFind() {
    if (!KVFindFormDialog1->Execute())
        return false;
    FindCondition = FindDialogCondition(KVFindFormDialog1);
    Label_Condition->SetCaption(QStringLiteral("查找条件：") + FindDialogText(KVFindFormDialog1));
    // An empty clause tells RebuildSettlementQuery to work out the order again and to read even if
    // the query is open.
    SortClause.clear();
    return true;
}

// Joins base statement, condition and order, and reads the list behind the busy panel.
void TSumPayMoneyQueryForm::RebuildSettlementQuery() {
    // An open list whose order is already settled is not read again. A caller that wants a new
    // read has to close the query or clear SortClause.
    if (Query->Active() && !SortClause.isEmpty())
        return;
    QString sql = BaseSql;
    // An empty condition leaves out WHERE, so the whole table is listed.
    if (!FindCondition.isEmpty())
        sql += QStringLiteral(" WHERE ") + FindCondition;
    if (SortClause.isEmpty())
        SortClause = ListSortClause(QString(), Settlement.SortCaptions, Settlement.SortKeys, 0,
                                    SettlementFallbackOrder(DateSortDescending));
    // The destructor hides the panel and brings the grid back on every way out, including an
    // exception from the query.
    struct TBusy {
        TSumPayMoneyQueryForm* F;
        ~TBusy() {
            F->Panel_Busy->SetVisible(false);
            F->DBGrid->raise();
        }
    } busy{this};
    Panel_Busy->SetVisible(true);
    Panel_Busy->raise();
    // Painted at once, since opening the query blocks the event loop and a queued paint would come
    // too late.
    Panel_Busy->repaint();
    Query->Close();
    Query->SQL().SetText(sql + SortClause);
    Query->OpenQuery();
    if (Query->Active()) {
        DBGrid->ApplyLayout();
    }
    if (DBGrid->CanFocus())
        DBGrid->SetFocus();
}

// Closing the dialog without OK leaves the present list untouched.
void TSumPayMoneyQueryForm::button_findClick(TObject*) {
    if (RunFind()) {
        Query->Close();
        RebuildSettlementQuery();
    }
}

// Opens the sheet of the current row as a modal window.
void TSumPayMoneyQueryForm::Button_DetailClick(TObject*) {
    if (!Query->Active() || Query->IsEmpty())
        return;
    const QString id = Query->FieldByName(QStringLiteral("SUM_RECORD_ID"))->AsString();
    // A row with neither number nor date is not opened; one of the two is enough.
    if (id.isEmpty() && Query->FieldByName(QStringLiteral("SUM_DATE"))->AsString().isEmpty())
        return;
    Button_Detail->SetEnabled(false);
    // Turns the button on again however the method ends. It is declared before the sheet, so the
    // sheet is destroyed first and the button enabled after it.
    struct TEnableAgain {
        TButton* Button;
        ~TEnableAgain() { Button->SetEnabled(true); }
    } enableAgain{Button_Detail};
    TShowSumPayMoneyForm sheet(this);
    // These inputs must be set before ShowModal, as the sheet reads them when it is shown. The
    // layout queries are lent and stay owned by this form.
    sheet.SumRecordID = id;
    sheet.LineLayoutQuery = QyDetailField;
    sheet.HeaderLayoutQuery = QyMasterField;
    sheet.Rights = Rights;
    sheet.ShowModal();
}

void TSumPayMoneyQueryForm::button_printClick(TObject*) {
    auto* chooser = new TSelectPrintTableForm(this);
    SetUpListPrint(chooser, {QStringLiteral("SumPayMoneyQueryForm"), QStringLiteral("设置费用日结报表(报表模版)"),
                             Settlement.PrintFields, Query, QStringLiteral("费用日结报表"),
                             SettlementExcelFields(Settlement.PrintFields)});
    // Has to follow SetUpListPrint, because it looks up a total for the Excel fields that the
    // chooser holds by then.
    chooser->ExcelFooter = GridExcelFooter(DBGrid, chooser->ExcelFields);
    chooser->PrintDataSet = Query;
    ForceWindowFocus(chooser);
    RunTemplateChooser(chooser, Query);
}

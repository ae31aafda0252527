/*
 * Lists the delivery lines that meet the caller's LineFilter, taken either from the settled tables
 * of one year or from the current tables. LoadRows fills the year tree and picks its first node;
 * tree changes and both radio buttons then lead to LoadLines, which builds the statement and opens
 * it. SelectedYear holds the year picked, LoadedYear the year last asked for, and TreeLoading
 * holds back loads while the window is being shown. The caller sets the layout queries, LineFilter
 * and SqlParams before showing the window.
 */
#include "ShowClientSellEndproductFormUnit.h"

#include <cmath>

#include "KVFunUnit.h"
#include "LayoutShowStepsUnit.h"
#include "ListFieldArraysUnit.h"
#include "MoneyFunUnit.h"
#include "SelectPrintTableFormUnit.h"
#include "SellLineDisplayUnit.h"
#include "SellLineListFieldsUnit.h"
#include "SharedState.h"
#include "SysOptionsUnit.h"
#include "YearTablesUnit.h"

namespace {

// Ends at FROM so that each statement appends its own tables. The aliases A for lines and B for
// bills must stay, because LineFilter is written against them.
const QString LinesHead = QStringLiteral("SELECT B.STATUS,B.BILL_TYPE,B.BILL_ID,B.BILL_DATE,B.CLIENT_NAME,A.* FROM ");

// Built on the first call and shared afterwards. The five fields named here are the ones LinesHead
// selects from B, so the two lists change together.
const std::vector<TListField>& LineFields() {
    static const std::vector<TListField> fields = SellLineListFieldsAround(
        {{"STATUS", ftString, 10, fkData},
         {"BILL_TYPE", ftString, 16, fkData},
         {"BILL_ID", ftString, 16, fkData},
         {"BILL_DATE", ftDate, 0, fkData}},
        {{"CLIENT_NAME", ftString, 50, fkData}});
    return fields;
}

QString Text(TDataSet* Set, const char* Field) { return ShownFieldText(Set, Field); }

// Handed to AddShownLineColumns as the test for money columns; a new money field of the lines has
// to be added here too.
bool IsMoneyColumn(const QString& Field) {
    return Field == QLatin1String("NDETAIL_SELL_MONEY") || Field == QLatin1String("NDETAIL_SELL_KICKBACK_MONEY") ||
           Field == QLatin1String("NDETAIL_SELL_SHOULD_MONEY");
}

}  // namespace

// Compares the key with its own name as a literal, which no stored bill is expected to carry. It
// selects the same columns as the real statements, so the query can be open without rows.
// LinesHead must stay defined above it, since constants of one file are initialised in order.
const QString SellLinesEmptySql = LinesHead + QStringLiteral(
    "KV_YEAR_SELL_DETAIL_TABLE A,KV_YEAR_SELL_MASTER_TABLE B WHERE B.BILL_RECORD_ID = 'BILL_RECORD_ID'");

// LineFilter goes in as SQL text inside the brackets, after the join condition, so an OR within it
// needs brackets of its own. Its values stay placeholders, bound from SqlParams when the statement
// is opened.
QString SellLinesStatement(const QString& Year, const QString& LineFilter) {
    if (Year.isEmpty())
        return LinesHead + QStringLiteral("KV_SELL_DETAIL_TABLE A,KV_SELL_MASTER_TABLE B WHERE  (A.BILL_RECORD_ID = "
                                          "B.BILL_RECORD_ID AND ") +
               LineFilter + QLatin1Char(')');
    // Entry 0 is the year's bill table and entry 1 its line table, hence the reversed use below.
    // No names means no statement, and the caller gets an empty text.
    const QStringList tables = YearTableNames(Year);
    if (tables.isEmpty())
        return {};
    return LinesHead + tables[1] + QStringLiteral(" A,") + tables[0] +
           QStringLiteral(" B WHERE (A.BILL_RECORD_ID = B.BILL_RECORD_ID AND ") + LineFilter + QLatin1Char(')');
}

TShowClientSellEndproductForm::TShowClientSellEndproductForm(TComponent* AOwner)
    : TKVLayoutShowPopForm(AOwner, QStringLiteral("ShowClientSellEndproductForm"),
                           QStringLiteral("SYS_SHOW_SELL_ENDPRODUCT_TABLE")) {
    SetCaption(QStringLiteral("产品销售送水明细显示窗口"));
    Panel4 = Add<TPanel>(this, "Panel4", Panel1000);
    Panel4->SetAlign(alLeft);
    Panel4->SetWidth(130);
    Label2 = Add<TLabel>(this, "Label2", Panel4);
    Label2->SetAlign(alTop);
    Label2->SetCaption(QStringLiteral("数据年份"));
    KVTreeView = Add<TKVTreeView>(this, "KVTreeView", Panel4);
    KVTreeView->SetAlign(alClient);
    KVTreeView->SetReadOnly(true);
    KVTreeView->SelectColor = 12615680;
    KVTreeView->SetSetColor(true);
    KVTreeView->DataBaseName = MainDatabaseName;
    KVTreeView->RootName = QStringLiteral("数据年份");
    // The first column is the node's ID, read back by GetNodeID as the year, and the second is its
    // text: 2024 is shown as "2024年". The newest year comes first.
    KVTreeView->SetLevelSQL(0,
                            QStringLiteral("SELECT SUM_YEAR AS SUM_YEAR_ID,SUM_YEAR || '年'  FROM KV_SUM_YEAR_TABLE "
                                           "ORDER BY SUM_YEAR DESC"),
                            QString(), QString(), QString(), 0);
    RadioButton1 = Add<TRadioButton>(this, "RadioButton1", Panel2);
    RadioButton1->SetCaption(QStringLiteral("显示已日结送水单据"));
    RadioButton1->SetBounds(6, 43, 150, 17);
    // Checked before the OnClick handlers are assigned below, so setting the default starts no
    // load.
    RadioButton1->SetChecked(true);
    RadioButton2 = Add<TRadioButton>(this, "RadioButton2", Panel2);
    RadioButton2->SetCaption(QStringLiteral("显示未日结送水单据"));
    RadioButton2->SetBounds(160, 43, 150, 17);
    SetUpShownPopup(*this, LineFields());
    Query->OnCalcFields = [this](TDataSet* Line) { QueryCalcFields(Line); };
    if (Grid)
        Grid->OnApplyCellAttr = Bind(&TShowClientSellEndproductForm::DBGridApplyCellAttr);
    KVTreeView->HookEvents();
    KVTreeView->OnChange = Bind(&TShowClientSellEndproductForm::KVTreeViewChange);
    RadioButton1->OnClick = Bind(&TShowClientSellEndproductForm::RadioButton1Click);
    RadioButton2->OnClick = Bind(&TShowClientSellEndproductForm::RadioButton2Click);
    Button_Print->OnClick = Bind(&TShowClientSellEndproductForm::Button_PrintClick);
}

// Set before the inherited FormShow, so a node change during showing only records the year until
// LoadRows clears the flag.
void TShowClientSellEndproductForm::FormShow(TObject* Sender) {
    TreeLoading = true;
    TKVLayoutShowPopForm::FormShow(Sender);
}

void TShowClientSellEndproductForm::ArrangeFields() {
    ArrangeShownLineFields(Query, HeaderLayoutQuery, LineLayoutQuery);
}

void TShowClientSellEndproductForm::BuildColumns() {
    const QString billID = FillCaptionGlobal(SellBillIDCaption, GetHeaderCaption(HeaderLayoutQuery, "BILL_ID"),
                                             QStringLiteral("单据编号"));
    const QString billDate = FillCaptionGlobal(
        SellBillDateCaption, GetHeaderCaption(HeaderLayoutQuery, "BILL_DATE"), QStringLiteral("单据日期"));
    // The result is dropped on purpose: no client number column is added, and the call is made for
    // the shared ClientIDCaption alone.
    FillCaptionGlobal(ClientIDCaption, GetClientCaption(ClientLayoutQuery, "CLIENT_ID"), QStringLiteral("客户编号"));
    const QString client = FillCaptionGlobal(
        ClientNameCaption, GetClientCaption(ClientLayoutQuery, "CLIENT_NAME"), QStringLiteral("客户名称"));
    AddColumn("STATUS", QStringLiteral("状态"), 8, "C", QStringLiteral("合计"));
    AddColumn("BILL_TYPE", QStringLiteral("单据类别"), 8, "C", QStringLiteral("@Count"));
    AddColumn("BILL_ID", billID, 15, "C", {});
    AddColumn("BILL_DATE", billDate, 10, "D", {});
    AddColumn("CLIENT_NAME", client, 20, "C", {});
    AddLineLayoutColumns();
    AddColumn("CREATE_NAME", QStringLiteral("建档人员"), 0, "C", {});
    AddColumn("CREATE_DATE", QStringLiteral("建档日期"), 0, "D", {});
    AddColumn("EDIT_NAME", QStringLiteral("修改人员"), 0, "C", {});
    AddColumn("EDIT_DATE", QStringLiteral("修改日期"), 0, "D", {});
}

// While the columns are added, the callback copies the layout's captions for the product number
// and name into the shared captions; other fields leave those untouched.
void TShowClientSellEndproductForm::AddLineLayoutColumns() {
    AddShownLineColumns(*this, LineLayoutQuery, FinancialFormat, IsMoneyColumn, [](const QString& name, const QString& caption) {
        if (name == QLatin1String("ENDPRODUCT_ID"))
            EndproductIDCaption = caption;
        else if (name == QLatin1String("ENDPRODUCT_NAME"))
            EndproductNameCaption = caption;
    });
}

void TShowClientSellEndproductForm::LoadRows() {
    TreeLoading = false;
    KVTreeView->ClearNodes();
    KVTreeView->ExpandNode(nullptr);
    TTreeNode* first = KVTreeView->Items().Count() > 0 ? KVTreeView->Items().Item(0) : nullptr;
    // Without a year in the tree the empty statement is opened, so the grid still has an open
    // query behind it.
    if (!first) {
        OpenStatement(SellLinesEmptySql, {});
        return;
    }
    KVTreeView->SetSelected(first);
    KVTreeView->GetNodeID(first, SelectedYear);
    // Selecting the node may already have loaded this year through KVTreeViewChange; the call then
    // ends at LoadLines' check of LoadedYear.
    LoadLines();
}

void TShowClientSellEndproductForm::LoadLines() {
    QString statement;
    QString probe;
    if (RadioButton1->Checked()) {
        // The year alone is not enough: KVTreeViewChange closes the query when no node is
        // selected, and picking the same year again must then reload it.
        if (Query->GetActive() && LoadedYear == SelectedYear)
            return;
        // Noted before the load is tried, so a year that fails is not queried, and warned about, a
        // second time by a repeated call.
        LoadedYear = SelectedYear;
        // Only a year of four digits reaches a table name.
        if (!IsSettlementYear(SelectedYear)) {
            ShowWarning(QStringLiteral("必须选择一个数据年份"));
            OpenStatement(SellLinesEmptySql, {});
            return;
        }
        statement = SellLinesStatement(SelectedYear, LineFilter);
        // Run before the line statement and inside the same try, so a year whose bill table cannot
        // be read ends in the fallback below. For current bills the probe stays empty and is
        // skipped.
        probe = QStringLiteral("SELECT MAX(BILL_RECORD_ID) FROM ") + YearTableNames(SelectedYear)[0];
    } else {
        statement = SellLinesStatement(QString(), LineFilter);
    }
    bool failed = false;
    try {
        if (!probe.isEmpty()) {
            Variant value;
            GetSqlValue(MainDatabaseName, probe, value);
        }
        SortClause = QStringLiteral(" ORDER BY BILL_ID,BILL_DATE");
        OpenStatement(statement + SortClause, SqlParams);
    } catch (const std::exception&) {
        // Only noted here; the empty statement and the warning run after the handler has ended.
        failed = true;
    }
    if (!failed)
        return;
    OpenStatement(SellLinesEmptySql, {});
    ShowWarning(QStringLiteral("数据年份:") + SelectedYear + QStringLiteral("\r\n没有该年份的日结后的送水记录"));
}

// Losing the selection closes the query and puts back "YEAR", which is not a four-digit year, so a
// load in that state ends in the warning instead of reaching a table name.
void TShowClientSellEndproductForm::KVTreeViewChange(TObject*, TTreeNode* Node) {
    if (!Node) {
        Query->CloseQuery();
        SelectedYear = QStringLiteral("YEAR");
        return;
    }
    KVTreeView->GetNodeID(Node, SelectedYear);
    if (!TreeLoading)
        LoadLines();
}

void TShowClientSellEndproductForm::RadioButton1Click(TObject*) {
    // Forgetting the year forces a reload: the query may be open with the unsettled lines while
    // LoadedYear still equals SelectedYear.
    LoadedYear.clear();
    Panel4->SetVisible(true);
    LoadLines();
}

void TShowClientSellEndproductForm::RadioButton2Click(TObject*) {
    Panel4->SetVisible(false);
    LoadLines();
}

void TShowClientSellEndproductForm::QueryCalcFields(TDataSet* Line) {
    // Read-only lines keep the stored signs, as every bill but a return shows them.
    CalcSellLineFields(*Line, QString(), PriceDecimals, PriceRule);
}

// The colours depend on the row's status and bill type, not on the cell's field, so the cells of
// one row match.
void TShowClientSellEndproductForm::DBGridApplyCellAttr(TObject*, TField* Field, TCanvas* Canvas, TGridDrawState) {
    if (!Field || !Field->DataSet())
        return;
    ProductLineRowColours(Text(Field->DataSet(), "STATUS"), Text(Field->DataSet(), "BILL_TYPE"), Canvas->Brush->Color,
                          Canvas->Font->Color);
}

TSelectPrintTableForm* TShowClientSellEndproductForm::NewPrintChooser() {
    return CreateForm<TSelectPrintTableForm>(nullptr);
}

void TShowClientSellEndproductForm::Button_PrintClick(TObject*) {
    TSelectPrintTableForm* chooser = NewPrintChooser();
    // The same field array goes to the print setup and to the footer, which keeps the footer in
    // step with the exported columns.
    const TExcelFieldArray fields = ExcelFields();
    SetUpListPrint(chooser, {QStringLiteral("ShowClientSellEndproductForm"), QStringLiteral("设置产品销售明细(报表模版)"),
                             PrintFieldList, Query, QStringLiteral("产品销售明细"), fields});
    chooser->ExcelFooter = ExcelFooter(fields);
    ForceWindowFocus(chooser);
    RunTemplateChooser(chooser, Query);
}

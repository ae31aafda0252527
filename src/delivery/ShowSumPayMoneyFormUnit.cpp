/*
 * Shows one stored settlement: its master row spread over labels and its detail rows in a grid,
 * both looked up by SUM_RECORD_ID. FormShow reads SumRecordID, LineLayoutQuery and Rights, so the
 * caller sets them before showing. It first builds the column set from the layout rows and then
 * opens the two queries, because the detail select list follows that column set. The columns and
 * print fields stay on the form, where the print click picks them up and hands them to the
 * template chooser.
 */
#include "ShowSumPayMoneyFormUnit.h"

#include "GridFooterValueUnit.h"
#include "KVExcelUnit.h"
#include "KVFunUnit.h"
#include "SelectPrintTableFormUnit.h"
#include "SettlementSheetColumnsUnit.h"
#include "SharedState.h"

namespace {

// Caption and field of the header area.
const std::pair<const char*, const char*> HeaderFields[] = {
    {"单据金额", "BILL_SELL_SHOULD_MONEY"}, {"已付金额", "BILL_SELL_PAY_MONEY"},   {"未付金额", "BILL_SELL_OWE_MONEY"},
    {"应付水票", "BILL_SELL_PAPER_NUMBER"}, {"已付水票", "BILL_PAY_PAPER_NUMBER"}, {"未付水票", "BILL_OWE_PAPER_NUMBER"},
    {"备注", "SUM_NOTE"}};

TLabel* AddLabel(TComponent* Owner, QWidget* Parent, const QString& Name, const QString& Caption, int Left, int Top) {
    auto* label = Add<TLabel>(Owner, Name, Parent);
    label->SetCaption(Caption);
    label->SetLeft(Left);
    label->SetTop(Top);
    return label;
}

}  // namespace

// Builds the fixed parts: the detail query with its data source, the labels and the column arrays.
// No data is read here, since the inputs are not set until the constructor has returned.
TShowSumPayMoneyForm::TShowSumPayMoneyForm(TComponent* AOwner) : TKVAppPopForm(AOwner) {
    SetName(QStringLiteral("ShowSumPayMoneyForm"));
    SetCaption(QStringLiteral("送水单据日结窗口"));
    SetConstraints({553, 400, 0, 400});
    SetBounds(Left(), Top(), 689, 400);
    Query->SetName(QStringLiteral("Query"));
    Query->SetDatabaseName(MainDatabaseName);
    Query->SetTableName(QStringLiteral("KV_SELL_SUM_MASTER_TABLE"));
    QyDetail = Add<TKVQuery>(this, "QyDetail");
    QyDetail->SetDatabaseName(MainDatabaseName);
    QyDetail->SetTableName(QStringLiteral("KV_SELL_SUM_DETAIL_TABLE"));
    DSDetail = Add<TKVDataSource>(this, "DSDetail");
    DSDetail->SetDataSet(QyDetail);
    // The cast gives null when the inherited grid is of another class, so later uses of Grid test
    // it first.
    Grid = dynamic_cast<TKVNDBGrid*>(DBGrid);
    // The grid shows the product rows, so the inherited header query is detached from it and
    // QyDetail takes its place.
    Query->DBNGride = nullptr;
    if (Grid) {
        Grid->SetDataSource(DSDetail);
        QyDetail->DBNGride = Grid;
        Grid->LayoutFormName = QStringLiteral("ShowSumPayMoneyForm");
        Grid->LayoutTableName = QStringLiteral("SYS_SHOW_SELL_MONEY_ITEM_TABLE");
        Grid->LayoutDatabaseName = MainDatabaseName;
        Grid->LayoutUserID = CurrentUserID;
        Grid->SetFillEmptyRows(true);
        Grid->SetFooterRowCount(1);
        Grid->SetSumListActive(true);
        Grid->OnMouseDown = [this](TObject*, TMouseButton Button, TShiftState, int, int) {
            if (Button == TMouseButton::mbRight)
                Grid->RestoreDefaultLayout();
        };
    }
    AddLabel(this, Panel3, "Label1", QStringLiteral("日结编号:"), 8, 8);
    Label_SumRecordID = AddLabel(this, Panel3, "Label_SumRecordID", QString(), 72, 8);
    AddLabel(this, Panel3, "Label2", QStringLiteral("日结日期:"), 240, 8);
    Label_SumDate = AddLabel(this, Panel3, "Label_SumDate", QString(), 304, 8);
    int i = 0;
    for (const auto& [caption, field] : HeaderFields) {
        const int left = 8 + (i % 3) * 224, top = 32 + (i / 3) * 20;
        AddLabel(this, Panel3, QStringLiteral("Label_%1").arg(field) + QStringLiteral("_Caption"),
                 QString::fromUtf8(caption), left, top);
        // Values are pushed in HeaderFields order; OpenSettlement relies on equal indexes in the
        // two lists.
        HeaderValues.push_back(AddLabel(this, Panel3, QStringLiteral("Label_%1").arg(field), QString(), left + 64, top));
        ++i;
    }
    for (TBitBtn* b : {button_add, button_edit, button_delete, button_save, button_cancel, button_find, button_Ok})
        b->SetVisible(false);
    // Created once and refilled in place, so the query and the grid keep sharing the same array.
    SheetColumns = std::make_shared<TFieldsDataArray>(SheetColumnCount);
    SheetPrintFields.resize(SheetPrintFieldCount);
    Button_Print->OnClick = Bind(&TShowSumPayMoneyForm::Button_PrintClick);
}

void TShowSumPayMoneyForm::FormShow(TObject* Sender) {
    TKVAppPopForm::FormShow(Sender);
    SetCaption(QStringLiteral("送水单据日结窗口"));
    // Must come before OpenSettlement, whose FieldOrder reads SheetColumns.
    ResetSheetColumns();
    OpenSettlement();
}

// Refills SheetColumns and SheetPrintFields from the delivery line layout, then gives the shared
// columns to the query and the grid. The leading :: on the inner call picks the free function;
// without it the method's own name would hide that function.
void TShowSumPayMoneyForm::ResetSheetColumns() {
    // Without a layout query the columns are built from an empty row list.
    const std::vector<TLayoutRow> rows = LineLayoutQuery ? ReadLayoutRows(*LineLayoutQuery) : std::vector<TLayoutRow>{};
    ::ResetSheetColumns(rows, Rights.Manage, FinancialFormat, *SheetColumns, SheetPrintFields);
    QyDetail->SetFieldsData(SheetColumns);
    if (Grid)
        Grid->SetFieldsData(SheetColumns);
}

// Puts the stored columns in layout order so that the result set follows the sheet. If the layout
// lists ENDPRODUCT_NAME and then ENDPRODUCT_ID, the list starts SUM_RECORD_ID, ENDPRODUCT_NAME,
// ENDPRODUCT_ID and goes on with DETAIL_RECORD_ID.
QString TShowSumPayMoneyForm::FieldOrder() const {
    static const QStringList stored = {
        "SUM_RECORD_ID",          "DETAIL_RECORD_ID",         "ENDPRODUCT_TYPE_ID",        "ENDPRODUCT_ID",
        "ENDPRODUCT_NAME",        "ENDPRODUCT_UNIT",          "DETAIL_SELL_COST_MONEY",    "DETAIL_SELL_GAIN_MONEY",
        "NDETAIL_SELL_NUMBER",    "NDETAIL_SELL_MONEY",       "NDETAIL_SEKICKBACK_MONEY",  "NDETAIL_SELL_SHOULD_MONEY",
        "NDELAIL_SELL_PAPER_NUMBER", "CREATE_NAME",           "CREATE_DATE"};
    // The first field, then the layout's fields in its order, then the rest as stored.
    QStringList order = {stored.front()};
    // A layout name that is not a stored column is skipped, as it would make the select fail, and
    // a repeated name is taken once.
    for (size_t i = SheetFirstLineEntry; i < SheetColumns->size(); ++i) {
        const QString& name = (*SheetColumns)[i].FieldName;
        if (stored.contains(name) && !order.contains(name))
            order << name;
    }
    for (const QString& name : stored)
        if (!order.contains(name))
            order << name;
    return order.join(QLatin1Char(','));
}

// Reads the header first and the product rows after it, then fills the labels. The detail query
// stays closed if the header query did not open.
void TShowSumPayMoneyForm::OpenSettlement() {
    Query->Close();
    Query->SQL().SetText(QStringLiteral("SELECT * FROM KV_SELL_SUM_MASTER_TABLE WHERE SUM_RECORD_ID = :ID"));
    Query->ParamByName(QStringLiteral("ID"))->SetAsString(SumRecordID);
    QyDetail->Close();
    Query->OpenQuery();
    if (Query->Active()) {
        QyDetail->SQL().SetText(QStringLiteral("SELECT %1 FROM KV_SELL_SUM_DETAIL_TABLE WHERE SUM_RECORD_ID = :ID"
                                               " ORDER BY ENDPRODUCT_ID,ENDPRODUCT_NAME")
                                    .arg(FieldOrder()));
        // With no header row there is no field value to read, so an empty ID is bound instead.
        QyDetail->ParamByName(QStringLiteral("ID"))->SetAsString(
            Query->IsEmpty() ? QString() : Query->FieldByName(QStringLiteral("SUM_RECORD_ID"))->AsString());
        QyDetail->OpenQuery();
    }
    // The grid layout is applied once the detail query is open, and skipped when it failed to
    // open.
    if (Grid && QyDetail->Active())
        Grid->ApplyLayout();
    // When no row is found the labels are blanked, so they can't keep the values of an earlier
    // settlement.
    const bool found = Query->Active() && !Query->IsEmpty();
    auto text = [&](const char* field) {
        return found ? Query->FieldByName(QString::fromLatin1(field))->AsString() : QString();
    };
    Label_SumRecordID->SetCaption(text("SUM_RECORD_ID"));
    Label_SumDate->SetCaption(text("SUM_DATE"));
    for (size_t i = 0; i < HeaderValues.size(); ++i)
        HeaderValues[i]->SetCaption(text(HeaderFields[i].second));
}

// Passes the chooser what the template print and the Excel export need. Templates get the header
// as master and the products as detail, while Excel exports the product rows alone.
void TShowSumPayMoneyForm::FillChooser(TSelectPrintTableForm* Chooser) {
    Chooser->PrintIndex = QStringLiteral("ShowSumPayMoneyForm");
    Chooser->SingleTitle = QStringLiteral("设置送水日结单(主从报表模版)");
    // The binding texts spell out the form and query names set in the constructor, so a rename has
    // to be made in both places.
    Chooser->DataSetBinding1 = QStringLiteral("M,ShowSumPayMoneyForm.Query");
    Chooser->DataSetBinding2 = QStringLiteral("D,ShowSumPayMoneyForm.QyDetail");
    Chooser->DetailFields = SheetPrintFields;
    // The enrolled single-table template reads master fields only: it gets the same fields.
    Chooser->MasterFields = SheetPrintFields;
    Chooser->TemplateTable.clear();
    Chooser->TemplateFolder = DataDirectory;
    Chooser->TemplateKind = 2;
    Chooser->SetExcelEnabled(true);
    Chooser->ExcelNumbered = true;
    Chooser->KVExcel->DataSet = QyDetail;
    Chooser->KVExcel->ReportName = QStringLiteral("送水日结单");
    Chooser->ExcelFields = SheetExcelFields(SheetPrintFields);
    Chooser->ExcelFooter.clear();
    // The footer gets one entry per Excel field, in the same order. NDETAIL_SELL_MONEY takes its
    // total from the grid footer, while ENDPRODUCT_NAME matches neither pattern and gets an empty
    // entry that keeps its place.
    for (const TExcelFieldName& f : Chooser->ExcelFields) {
        QString value;
        if (Grid && (f.Name.contains(QLatin1String("_MONEY")) || f.Name.contains(QLatin1String("_NUMBER"))))
            GetGridFooterValue(Grid, f.Name, value);
        Chooser->ExcelFooter.push_back({f.Name, value});
    }
}

void TShowSumPayMoneyForm::Button_PrintClick(TObject*) {
    auto* chooser = new TSelectPrintTableForm(this);
    FillChooser(chooser);
    ForceWindowFocus(chooser);
    // The header query goes along as the main dataset; the product rows are already attached
    // through FillChooser.
    RunTemplateChooser(chooser, Query);
}

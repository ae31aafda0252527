/*
 * Lists the purchase bills chosen by a caller's SQL and opens the detail window for the current
 * one. BuildColumns follows the bill layout and inserts the totals, captioned from the line
 * layout, behind the bill date; LoadBills then appends the sort clause and opens the statement.
 * StockBillTotals links each stored amount with its shown copy, which carries a minus sign on
 * bills that are not stock-in. One set of hooks, shared by all windows, can replace the detail
 * window and the seeding of the payment layout.
 */
#include "ShowProviderStockFormUnit.h"

#include <cmath>

#include "FieldLayoutTableUnit.h"
#include "KVFunUnit.h"
#include "LayoutShowStepsUnit.h"
#include "ListWindowStepsUnit.h"
#include "MoneyFunUnit.h"
#include "PurchaseRowColoursUnit.h"
#include "SelectPrintTableFormUnit.h"
#include "SelectStockEndproductDetailShowFormUnit.h"
#include "SharedState.h"
#include "StockPayMoneyFieldLayoutUnit.h"
#include "StockBillRecordsUnit.h"
#include "StockEndproductListUnit.h"
#include "SysOptionsUnit.h"

namespace {

// The NBILL_ amounts are calculated and get their values in QueryCalcFields; the BILL_ amounts of
// the second list are read from the database and must stay in it as their source.
const std::vector<TListField>& BillFields() {
    static const std::vector<TListField> fields = StockBillFieldsAround(
        {
            {"STATUS", ftString, 10, fkData},
            {"PROVIDER_ID", ftString, 20, fkData},
            {"PROVIDER_NAME", ftString, 50, fkData},
            {"BILL_ID", ftString, 16, fkData},
            {"BILL_TYPE", ftString, 16, fkData},
            {"BILL_DATE", ftDate, 0, fkData},
            {"NBILL_STOCK_COST_MONEY", ftFloat, 0, fkCalculated},
            {"NBILL_STOCK_MONEY", ftFloat, 0, fkCalculated},
            {"NBILL_STOCK_KICKBACK_MONEY", ftFloat, 0, fkCalculated},
            {"NBILL_STOCK_SHOULD_MONEY", ftFloat, 0, fkCalculated},
            {"NBILL_STOCK_TAX_MONEY", ftFloat, 0, fkCalculated},
            {"NBILL_STOCK_TAX_SHOULD_MONEY", ftFloat, 0, fkCalculated},
        },
        {
            {"PROVIDER_RECORD_ID", ftString, 16, fkData},
            {"BILL_RECORD_ID", ftString, 16, fkData},
            {"PROVIDER_REGION_ID", ftString, 16, fkData},
            {"PROVIDER_REGION_NAME", ftString, 50, fkLookup},
            {"BILL_STTAX_SHOULD_MONEY", ftFloat, 0, fkData},
            {"BILL_STOCK_COST_MONEY", ftFloat, 0, fkData},
            {"BILL_STOCK_MONEY", ftFloat, 0, fkData},
            {"BILL_STOCK_KICKBACK_MONEY", ftFloat, 0, fkData},
            {"BILL_STOCK_SHOULD_MONEY", ftFloat, 0, fkData},
            {"BILL_STOCK_TAX_MONEY", ftFloat, 0, fkData},
        });
    return fields;
}

// Appended straight to BaseSQL, hence the leading space; the caller's statement must give the
// bills the alias A.
const QString DefaultOrder = QStringLiteral(" ORDER BY A.BILL_DATE,A.BILL_ID");

// A function-local static, created on first use. By default no display hook is set, and the seed
// hook fills the payment layout table if it is empty.
TProviderBillHooks& Hooks() {
    static TProviderBillHooks hooks{{}, [] { FillEmptyLayoutTable(StockPayMoneyFieldLayout()); }};
    return hooks;
}

// Gives an empty text for a null dataset or an unknown field, so a layout lacking a column reads
// as blank.
QString Text(TDataSet* Set, const char* Field) {
    TField* field = Set ? Set->FindField(QString::fromLatin1(Field)) : nullptr;
    return field ? field->AsString() : QString();
}

// Moves the layout's cursor and leaves it on the first row, not where the caller had it. A null or
// closed layout counts as having no row.
bool HasLayoutRow(TDataSet* Layout, const QString& FieldName) {
    if (!Layout || !Layout->Active())
        return false;
    bool found = false;
    for (Layout->First(); !Layout->Eof() && !found; Layout->Next())
        found = Text(Layout, "FIELD_NAME").trimmed() == FieldName;
    Layout->First();
    return found;
}

}  // namespace

// Repeats in SQL the sign that QueryCalcFields applies, so the order agrees with the shown
// figures: a stock-in bill of 100 sorts as 100, another bill of 30 as -30.
QString ProviderBillSortColumn(const QString& FieldName) {
    for (const TStockBillTotal& t : StockBillTotals)
        if (FieldName == QLatin1String(t.Shown))
            return QStringLiteral("CASE WHEN A.BILL_TYPE = '%1' THEN A.%2 ELSE -A.%2 END")
                .arg(StockBillTypeIn, QLatin1String(t.Stored));
    // A calculated name that is not among the totals has no SQL column, so it cannot be offered
    // for sorting.
    if (FieldName.startsWith(QLatin1String("NBILL_")))
        return {};
    return FieldName;
}

QStringList ProviderBillFieldNames() {
    QStringList names;
    for (const TListField& f : BillFields())
        names << QString::fromLatin1(f.Name);
    return names;
}

// Replaces both hooks at once; a member left empty switches that hook off. The old set is returned
// so that the caller can put it back.
TProviderBillHooks SetProviderBillHooks(TProviderBillHooks NewHooks) {
    TProviderBillHooks previous = Hooks();
    Hooks() = std::move(NewHooks);
    return previous;
}

TShowProviderStockForm::TShowProviderStockForm(TComponent* AOwner)
    : TKVLayoutShowPopForm(AOwner, QStringLiteral("ShowProviderStockForm"), QStringLiteral("SYS_SHOW_STOCK_PROVIDER_TABLE")) {
    SetCaption(QStringLiteral("产品采购单据显示窗口"));
    button_add->SetCaption(QStringLiteral("付款明细"));
    button_Ok->SetCaption(QStringLiteral("单据明细"));
    button_Ok->SetVisible(true);
    button_Ok->SetBounds(540, 37, 76, 27);
    // Has to come before the region field is fetched, because FieldByName relies on the fields
    // being set up.
    SetUpShownPopup(*this, BillFields());
    TField* region = Query->FieldByName(QStringLiteral("PROVIDER_REGION_NAME"));
    // Only the keys are fixed here; the lookup dataset follows in ArrangeFields, when the caller
    // has had the chance to set RegionQuery.
    region->SetKeyFields(QStringLiteral("PROVIDER_REGION_ID"));
    region->SetLookupKeyFields(QStringLiteral("PROVIDER_REGION_ID"));
    region->SetLookupResultField(QStringLiteral("PROVIDER_REGION_NAME"));
    Query->OnCalcFields = [this](TDataSet* Bill) { QueryCalcFields(Bill); };
    if (Grid)
        Grid->OnApplyCellAttr = Bind(&TShowProviderStockForm::DBGridApplyCellAttr);
    Button_Print->OnClick = Bind(&TShowProviderStockForm::Button_PrintClick);
    button_Ok->OnClick = Bind(&TShowProviderStockForm::button_OkClick);
}

void TShowProviderStockForm::FormCreate(TObject* Sender) {
    TKVLayoutShowPopForm::FormCreate(Sender);
    // An empty hook must not be called, so it is tested first.
    if (Hooks().SeedPaymentLayout)
        Hooks().SeedPaymentLayout();
}

void TShowProviderStockForm::ArrangeFields() {
    // Closed before the lookup source and the field order are changed.
    Query->CloseQuery();
    Query->FieldByName(QStringLiteral("PROVIDER_REGION_NAME"))->SetLookupDataSet(RegionQuery);
    // Starts at 1, so the first field keeps its visibility.
    for (int i = 1; i < Query->FieldCount(); ++i)
        Query->Fields(i)->SetVisible(false);
    TField* date = Query->FieldByName(QStringLiteral("BILL_DATE"));
    if (HasLayoutRow(HeaderLayoutQuery, QStringLiteral("BILL_DATE"))) {
        // Places the totals directly behind the bill date in the order of StockBillTotals. Taking
        // a field from in front of that place moves the date one step left, so the target drops by
        // one too: with the date at 5 and a total at 2, position goes from 6 to 5, the date slides
        // to 4 and the total lands at 5. A total at 20 simply moves to the current position.
        int position = date->Index() + 1;
        for (const TStockBillTotal& t : StockBillTotals) {
            TField* total = Query->FieldByName(QString::fromLatin1(t.Stored));
            if (total->Index() < position)
                --position;
            total->SetIndex(position++);
        }
    }
    for (const char* name :
         {"STATUS", "VERIFY_NAME", "VERIFY_DATE", "CREATE_NAME", "CREATE_DATE", "EDIT_NAME", "EDIT_DATE"})
        Query->FieldByName(QString::fromLatin1(name))->SetVisible(true);
}

// Enters the field in the list for the bill table, marked D, and on request in BillPrintFieldList
// as well, marked M.
void TShowProviderStockForm::AddPrint(const QString& Field, const QString& Caption, bool Bill) {
    PrintFieldList.push_back({Field, Caption, QStringLiteral("D"), true, true});
    if (Bill)
        BillPrintFieldList.push_back({Field, Caption, QStringLiteral("M"), true, false});
}

void TShowProviderStockForm::BuildColumns() {
    // These lists are filled again below and in AddHeaderLayoutColumns; without clearing, a second
    // build would double their entries.
    BillPrintFieldList.clear();
    SortCaptions.clear();
    SortFields.clear();
    AddColumn("STATUS", QStringLiteral("状态"), 8, "C", QStringLiteral("合计"), true, false);
    AddColumn("BILL_TYPE", QStringLiteral("单据类别"), 8, "C", QStringLiteral("@Count"), true, false);
    const QString providerID = FillCaptionGlobal(
        ProviderIDCaption, GetProviderCaption(ProviderLayoutQuery, "PROVIDER_ID"), QStringLiteral("厂商编号"));
    const QString providerName = FillCaptionGlobal(
        ProviderNameCaption, GetProviderCaption(ProviderLayoutQuery, "PROVIDER_NAME"), QStringLiteral("厂商名称"));
    AddPrint(QStringLiteral("STATUS"), QStringLiteral("状态"));
    AddPrint(QStringLiteral("BILL_TYPE"), QStringLiteral("单据类别"));
    // Number and name of the provider are entered for printing here whether or not the layout has
    // them; AddHeaderLayoutColumns therefore skips both, or they would be listed twice.
    AddPrint(QStringLiteral("PROVIDER_ID"), providerID);
    AddPrint(QStringLiteral("PROVIDER_NAME"), providerName);
    AddHeaderLayoutColumns();
    const std::pair<const char*, const char*> stamps[] = {
        {"VERIFY_NAME", "C"}, {"VERIFY_DATE", "D"}, {"CREATE_NAME", "C"},
        {"CREATE_DATE", "D"}, {"EDIT_NAME", "C"},   {"EDIT_DATE", "D"}};
    const QString captions[] = {QStringLiteral("审核人员"), QStringLiteral("审核日期"), QStringLiteral("建档人员"),
                                QStringLiteral("建档日期"), QStringLiteral("修改人员"), QStringLiteral("修改日期")};
    // The stamps and captions arrays are matched by index, so an entry added to one needs its
    // partner at the same place in the other.
    for (std::size_t i = 0; i < std::size(stamps); ++i) {
        AddColumn(stamps[i].first, captions[i], 0, stamps[i].second, {}, true, false);
        AddPrint(QString::fromLatin1(stamps[i].first), captions[i]);
    }
}

QString TShowProviderStockForm::GetLineCaption(const QString& FieldName) { return LayoutCaption(LineLayoutQuery, FieldName); }

void TShowProviderStockForm::AddBillTotals() {
    for (const TStockBillTotal& t : StockBillTotals) {
        const QString caption = GetLineCaption(QString::fromLatin1(t.LineField));
        // A total whose line field has no caption in the line layout gets neither a column nor a
        // print entry.
        if (caption.isEmpty())
            continue;
        // The column and PrintFieldList use the stored amount, while BillPrintFieldList uses the
        // shown copy with its sign.
        TFieldsData& entry = AddColumn(t.Stored, caption, 0, "N", QStringLiteral("@Sum"), true, false);
        if (FinancialFormat) {
            entry.Money = true;
            entry.Digits = 11;
            entry.DisplayWidth = 21;
        }
        PrintFieldList.push_back({QString::fromLatin1(t.Stored), caption, QStringLiteral("D"), true, true});
        BillPrintFieldList.push_back({QString::fromLatin1(t.Shown), caption, QStringLiteral("M"), true, false});
    }
}

// Walks the bill layout once, turning each row into a column, a print entry and, where marked, a
// sort choice. A null layout adds nothing, and a closed one is opened first.
void TShowProviderStockForm::AddHeaderLayoutColumns() {
    if (!HeaderLayoutQuery)
        return;
    if (!HeaderLayoutQuery->Active())
        HeaderLayoutQuery->Open();
    std::vector<std::pair<QString, QString>> rows;
    for (HeaderLayoutQuery->First(); !HeaderLayoutQuery->Eof(); HeaderLayoutQuery->Next()) {
        const QString name = Text(HeaderLayoutQuery, "FIELD_NAME").trimmed();
        const QString caption = Text(HeaderLayoutQuery, "FIELD_DISPLAY_NAME");
        QString type;
        GetFieldTypeCode(Text(HeaderLayoutQuery, "FIELD_TYPE"), type);
        // The width is kept as text and rounded to a whole number, so 12.5 becomes 13.
        const int width =
            static_cast<int>(std::lround(MoneyTextToFloat(Text(HeaderLayoutQuery, "FIELD_DISPLAY_WIDTH"))));
        if (Text(HeaderLayoutQuery, "FIELD_ORDER_TYPE") == QStringLiteral("是")) {
            const QString column = ProviderBillSortColumn(name);
            // Caption and column are added together or not at all, which keeps both lists aligned.
            if (!column.isEmpty()) {
                SortCaptions << caption;
                SortFields << column;
            }
        }
        const bool provider = name == QLatin1String("PROVIDER_ID") || name == QLatin1String("PROVIDER_NAME");
        const bool copy = name.contains(QLatin1String("NBILL_"));
        // A numeric column gets a sum unless it is a calculated NBILL_ copy. The flag after the
        // footer is off for the provider columns and the copies.
        AddColumn(name, caption, width, type,
                  !copy && type == QLatin1String("N") ? QStringLiteral("@Sum") : QString(), !provider && !copy, false);
        if (!provider)
            AddPrint(name, caption);
        // Puts the totals behind the bill date, matching the field order made in ArrangeFields; a
        // layout without that row shows no totals.
        if (name == QLatin1String("BILL_DATE"))
            AddBillTotals();
    }
    HeaderLayoutQuery->First();
}

// Relies on the sort lists from BuildColumns. The last clause goes in and the new one comes back
// in the same member, with the default order when none results.
void TShowProviderStockForm::LoadBills() {
    SortClause = ListSortClause(SortClause, SortCaptions, SortFields, 2, QString());
    if (SortClause.isEmpty())
        SortClause = DefaultOrder;
    OpenStatement(BaseSQL + SortClause, SqlParams);
    if (Grid)
        Grid->SetFocus();
}

// Fills the shown amounts for each bill through OnCalcFields. A stock-in bill passes its stored
// text on unchanged; any other type, an empty one included, is negated, so a stored 250 is shown
// as -250.
void TShowProviderStockForm::QueryCalcFields(TDataSet* Bill) {
    const bool stockIn = Text(Bill, "BILL_TYPE") == StockBillTypeIn;
    for (const TStockBillTotal& t : StockBillTotals) {
        TField* shown = Bill->FieldByName(QString::fromLatin1(t.Shown));
        const QString stored = Text(Bill, t.Stored);
        if (stockIn)
            shown->SetAsString(stored);
        else
            shown->SetAsFloat(-MoneyTextToFloat(stored));
    }
}

void TShowProviderStockForm::DBGridApplyCellAttr(TObject*, TField* Field, TCanvas* Canvas, TGridDrawState) {
    PurchaseCellColours(Field, Canvas);
}

TSelectPrintTableForm* TShowProviderStockForm::NewPrintChooser() { return CreateForm<TSelectPrintTableForm>(nullptr); }

void TShowProviderStockForm::Button_PrintClick(TObject*) {
    TSelectPrintTableForm* chooser = NewPrintChooser();
    // The same array feeds the setup and the footer, which keeps footer entries in step with the
    // exported columns.
    const TExcelFieldArray fields = ExcelFields();
    SetUpListPrint(chooser, {QStringLiteral("StockEndproductForm"), QStringLiteral("设置产品采购单据(报表模版)"),
                             PrintFieldList, Query, QStringLiteral("产品采购单据"), fields});
    chooser->ExcelFooter = ExcelFooter(fields, QStringLiteral("BILL_NUMBER"));
    ForceWindowFocus(chooser);
    RunTemplateChooser(chooser, Query);
}

void TShowProviderStockForm::button_OkClick(TObject*) {
    // A display hook takes the place of the standard window and receives this form, from which it
    // can read the bills and layouts.
    if (Hooks().OpenBillDisplay) {
        // Needs a name: an unnamed temporary would be destroyed before the hook runs, whereas this
        // object lasts until the return, also when the hook throws.
        const TButtonHeld held(button_Ok);
        Hooks().OpenBillDisplay(*this);
        return;
    }
    TStockBillShowInputs inputs;
    // Hands over the live query, so paging in the detail window also moves the current row of this
    // list.
    inputs.MasterDataSet = Query;
    inputs.MoneyDecimals = MoneyDecimals;
    inputs.MoneyRule = MoneyRule;
    inputs.PriceDecimals = PriceDecimals;
    inputs.PriceRule = PriceRule;
    inputs.HeaderLayoutQuery = HeaderLayoutQuery;
    inputs.LineLayoutQuery = LineLayoutQuery;
    inputs.ProductLayoutQuery = ProductLayoutQuery;
    ShowStockBill(inputs, button_Ok);
}

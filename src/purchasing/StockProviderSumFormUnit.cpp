/*
 * Sums purchase bills per supplier and opens the bills behind a sum. BillSumKind gives the base
 * window its titles and SQL parts, and OpenLayouts opens the layout queries from which
 * BuildProviderBillSumColumns derives the column, print and sort lists. The same queries, with the
 * decimals read in FormCreate, are handed on to the bill window by ShowRowsBehind. Header layout
 * rows describe bill columns under alias A, while the supplier pair is found under alias B.
 */
#include "StockProviderSumFormUnit.h"

#include <cmath>

#include "EndproductFieldLayoutUnit.h"
#include "FieldLayoutTableUnit.h"
#include "FindValuePickerUnit.h"
#include "KVLayoutShowPopFormUnit.h"
#include "ModalDialogUnit.h"
#include "MoneyFunUnit.h"
#include "PaymentListRulesUnit.h"
#include "ProviderFieldLayoutUnit.h"
#include "ProviderMoneyMonthRulesUnit.h"
#include "PurchaseAnalysisStepsUnit.h"
#include "SharedState.h"
#include "ShowProviderStockFormUnit.h"
#include "StockEndproductListUnit.h"
#include "StockFieldLayoutUnit.h"
#include "SysOptionsUnit.h"

namespace {

// Built on the first call and kept until the program ends, so the reference given to the base
// constructor stays valid. The values are positional and must keep the order of the members of
// TProviderSumKind.
const TProviderSumKind& BillSumKind() {
    static const TProviderSumKind kind{
        QStringLiteral("StockProviderSumForm"),
        QStringLiteral("产品采购单据统计报表窗口"),
        QStringLiteral("产品采购单据统计报表"),
        QStringLiteral("产品采购单据"),
        QStringLiteral("SYS_STOCK_PROVIDER_SUM_TABLE"),
        ProviderBillSumHead,
        QStringLiteral(" ORDER BY BILL_STTAX_SHOULD_MONEY"),
        QStringLiteral("A.BILL_RECORD_ID ='SELL_PAY_RECORD_ID'"),
        QStringLiteral(" ORDER BY B.PROVIDER_ID"),
        QStringLiteral("该单据没有厂商资料"),
        QStringLiteral("采购单明细资料"),
        QStringLiteral("StockProviderSumForm"),
        QStringLiteral("设置产品采购统计报表(报表模版)"),
        QStringLiteral("产品采购统计报表"),
    };
    return kind;
}

QString Text(TDataSet* Set, const char* Name) { return Set->FieldByName(QString::fromLatin1(Name))->AsString(); }

// A money sum: its result column and the line field that captions it.
const std::pair<const char*, const char*> MoneySums[] = {
    {"BILL_STOCK_MONEY", "NDETAIL_STOCK_MONEY"},
    {"BILL_STOCK_KICKBACK_MONEY", "NDETAIL_STOCK_KICKBACK_MONEY"},
    {"BILL_STOCK_SHOULD_MONEY", "NDETAIL_STOCK_SHOULD_MONEY"},
    {"BILL_STOCK_TAX_MONEY", "NDETAIL_STOCK_TAX_MONEY"},
    {"BILL_STTAX_SHOULD_MONEY", "NDETAIL_STOCK_TAX_SHOULD_MONEY"},
};

// Adds one column and returns it for further settings. Each caller here finishes with the returned
// reference before adding another column, so none is used after the list has grown.
TFieldsData& Entry(TListFieldArrays& Arrays, const QString& Field, const QString& Caption, int Width,
                   const QString& Type, const QString& Find, const QString& Alias, const QString& Footer) {
    TFieldsData& e = Arrays.AddColumn(Field, Caption, Type, true, false, false);
    e.DisplayWidth = Width;
    e.FindType = Find;
    e.TableAlias = Alias;
    e.Footer = Footer;
    return e;
}

// SortCaptions and SortFields are parallel lists: the caption at an index names the sort key at
// the same index, so both must grow together.
void AddPrintAndSort(TListFieldArrays& Arrays, const QString& Field, const QString& Caption, const QString& SortKey) {
    Arrays.Print.push_back({Field, Caption, QStringLiteral("D"), false, true});
    Arrays.SortCaptions << Caption;
    Arrays.SortFields << SortKey;
}

}  // namespace

void BuildProviderBillSumColumns(TDataSet* HeaderLayout, TDataSet* LineLayout, bool FinancialFormat,
                                 TListFieldArrays& Arrays) {
    const QString A = QStringLiteral("A");
    TFieldsData& status = Entry(Arrays, "STATUS", QStringLiteral("状态"), 8, "C", "B", A, {});
    status.FindParam = QStringLiteral("未审核;已审核");
    TFieldsData& type = Entry(Arrays, "BILL_TYPE", QStringLiteral("单据类别"), 8, "C", "B", A, QStringLiteral("@Count"));
    type.FindParam = QStringLiteral("采购入库;采购退货");
    // The supplier sort keys carry alias B because they are table columns; the sums further down
    // sort by their bare result name, such as BILL_STOCK_MONEY, which ProviderBillSumHead gives to
    // the SUM.
    AddPrintAndSort(Arrays, QStringLiteral("PROVIDER_ID"), ProviderIDCaption, QStringLiteral("B.PROVIDER_ID"));
    AddPrintAndSort(Arrays, QStringLiteral("PROVIDER_NAME"), ProviderNameCaption, QStringLiteral("B.PROVIDER_NAME"));
    // Without an open, filled header layout the lists end here: the status and type columns and
    // the supplier print and sort entries are present, but no money sums and no stamps.
    if (!HeaderLayout || !HeaderLayout->Active() || HeaderLayout->IsEmpty())
        return;
    // Kept as a lambda because the place of this block is known only while the header rows are
    // walked: behind BILL_DATE, or at the end when that row is missing.
    const auto supplierAndMoney = [&] {
        Entry(Arrays, "PROVIDER_ID", ProviderIDCaption, 20, "C", "T", "B", QStringLiteral("合计"));
        Entry(Arrays, "PROVIDER_NAME", ProviderNameCaption, 20, "C", "T", "B", QStringLiteral("@Count"));
        for (const auto& [sum, line] : MoneySums) {
            const QString caption = LayoutCaption(LineLayout, QString::fromLatin1(line));
            // A sum whose line field has no caption in the line layout gets no column, no print
            // entry and no sort choice.
            if (caption.isEmpty())
                continue;
            TFieldsData& e = Entry(Arrays, sum, caption, 0, "N", "T", A, QStringLiteral("@Sum"));
            // The financial format replaces the width 0 passed above with 21 and marks the column
            // as money with 11 digits; otherwise the width stays 0.
            if (FinancialFormat) {
                e.Money = true;
                e.Digits = 11;
                e.DisplayWidth = 21;
            }
            AddPrintAndSort(Arrays, QString::fromLatin1(sum), caption, QString::fromLatin1(sum));
        }
    };
    bool placed = false;
    for (HeaderLayout->First(); !HeaderLayout->Eof(); HeaderLayout->Next()) {
        const QString field = Text(HeaderLayout, "FIELD_NAME").trimmed();
        const QString caption = Text(HeaderLayout, "FIELD_DISPLAY_NAME");
        QString dataType;
        GetFieldTypeCode(Text(HeaderLayout, "FIELD_TYPE"), dataType);
        // The width is stored as text and rounded to the nearest whole number, so a text read as
        // 12.6 gives 13.
        const int width = static_cast<int>(std::lround(MoneyTextToFloat(Text(HeaderLayout, "FIELD_DISPLAY_WIDTH"))));
        TFieldsData& e = Entry(Arrays, field, caption, width, dataType, Text(HeaderLayout, "FIELD_FIND_TYPE"), A,
                               dataType == QLatin1String("N") ? QStringLiteral("@Sum") : QString());
        // These supplier rows sit under alias A and lose their find type; the pair added by
        // supplierAndMoney under alias B carries the text find instead.
        if (field == QLatin1String("PROVIDER_ID") || field == QLatin1String("PROVIDER_NAME"))
            e.FindType.clear();
        else if (field == QLatin1String("ENDPRODUCT_UNIT"))
            e.FindType = QStringLiteral("T");
        else if (field == QLatin1String("PROVIDER_REGION_NAME"))
            e.FindType.clear();  // a lookup, no column of the bill
        if (field.startsWith(QLatin1String("NBILL_"))) {
            // A shown copy: found as shown, by its stored total with a return's sign turned.
            e.FindColumn = ShownTotalExpression(field);
            if (e.FindColumn.isEmpty())
                e.FindType.clear();
        }
        RememberBillCaption(field, caption);
        // Layout rows X, BILL_DATE, Y thus give the column order X, BILL_DATE, supplier pair,
        // money sums, Y.
        if (field == QLatin1String("BILL_DATE")) {
            supplierAndMoney();
            placed = true;
        }
    }
    // The walk moved the cursor of a query that the form also hands to other code, so it goes back
    // to the first row.
    HeaderLayout->First();
    if (!placed) {
        // Behind the last layout row, before the stamps.
        supplierAndMoney();
    }
    // The two steps below count on this call adding exactly six print entries and six columns at
    // the end of their lists. If that number changes, both sixes must change with it, or entries
    // of other columns would be cut or hidden.
    AppendStampColumns(Arrays, true, QStringLiteral("D"));
    // The stamps only serve the find; they print nothing here.
    Arrays.Print.resize(Arrays.Print.size() - 6);
    for (auto it = Arrays.Columns->end() - 6; it != Arrays.Columns->end(); ++it) {
        it->TableAlias = A;
        it->DisplayWidth = 0;
    }
}

TStockProviderSumForm::TStockProviderSumForm(TComponent* AOwner) : TStockProviderPaySumForm(AOwner, BillSumKind()) {
    QyFieldNameDetail = Add<TKVQuery>(this, "QyFieldNameDetail");
    QyEndProductFieldName = Add<TKVQuery>(this, "QyEndProductFieldName");
    // The fields declared here name the eleven columns selected by ProviderBillSumHead, three
    // texts and eight sums; keep both lists in step.
    Query->AddField(QStringLiteral("PROVIDER_ID"), ftString, 20);
    Query->AddField(QStringLiteral("PROVIDER_NAME"), ftString, 50);
    Query->AddField(QStringLiteral("PROVIDER_RECORD_ID"), ftString, 16);
    for (const char* name : {"BILL_STOCK_COST_MONEY", "BILL_STOCK_MONEY", "BILL_STOCK_KICKBACK_MONEY",
                             "BILL_STOCK_SHOULD_MONEY", "BILL_STOCK_TAX_MONEY", "BILL_STTAX_SHOULD_MONEY",
                             "BILL_NUMBER_FIELD1", "BILL_NUMBER_FIELD2"})
        Query->AddField(QString::fromLatin1(name), ftFloat, 0);
}

// The base class sets up first; then the decimals and rounding rules for bill money and prices are
// read. ShowRowsBehind passes them on, so the bills behind a sum use the settings held by this
// form.
void TStockProviderSumForm::FormCreate(TObject* Sender) {
    TStockProviderPaySumForm::FormCreate(Sender);
    GetFormDecimals(DecimalArea::StockBill, BillDecimals, BillRoundRule);
    GetFormDecimals(DecimalArea::StockPrice, PriceDecimals, PriceRoundRule);
}

// BuildColumnList reads the first two queries and needs them open: with QyFieldName closed it
// gives just the short list. The product layout takes no extra rows and is not used for the
// columns, but handed on to the bill window.
void TStockProviderSumForm::OpenLayouts() {
    OpenPurchaseLayout(QyFieldName, StockMasterFieldLayout(), &PayablesMasterLayoutRows());
    OpenPurchaseLayout(QyFieldNameDetail, StockDetailFieldLayout(), &PayablesDetailLayoutRows());
    OpenPurchaseLayout(QyProviderFieldName, ProviderFieldLayout(), &PaymentListProviderLayoutRows());
    OpenPurchaseLayout(QyEndProductFieldName, EndproductFieldLayout(), nullptr);
}

void TStockProviderSumForm::BuildColumnList() {
    BuildProviderBillSumColumns(QyFieldName, QyFieldNameDetail, FinancialFormat, Arrays);
}

void TStockProviderSumForm::ArrangeResultFields() { ArrangeProviderSumFields(Query, QyFieldName); }

QString TStockProviderSumForm::GetLineFieldCaption(const QString& FieldName) {
    return LayoutCaption(QyFieldNameDetail, FieldName);
}

// Both arrays run in parallel and are indexed by the field number less one: BILL_TEXT_FIELD3 calls
// spare[2] with the third caption. The captions are held by address, so the text current at the
// call is used. A field name that matches nothing here leaves Value and ID as they were.
void TStockProviderSumForm::FindFormDialogPopupWindow(QString& Value, QString& ID, QString& FieldName) {
    static void (*const spare[])(QString&, QString&, const QString&) = {PickStockBillTextField1, PickStockBillTextField2,
                                                                       PickStockBillTextField3, PickStockBillTextField4};
    const QString* captions[] = {&StockBillTextField1Caption, &StockBillTextField2Caption, &StockBillTextField3Caption,
                                 &StockBillTextField4Caption};
    for (int n = 1; n <= 4; ++n)
        if (FieldName == QStringLiteral("BILL_TEXT_FIELD%1").arg(n)) {
            spare[n - 1](Value, ID, *captions[n - 1]);
            return;
        }
    if (FieldName == QLatin1String("BILL_EMPLOYEE_NAME"))
        PickEmployeeName(EnsureEmployeePicker(), Value, ID);
}

// ProviderCondition is appended directly after AND, so it must be a complete, non-empty condition,
// and Params must hold the values for its parameters. The region query is opened first if it is
// not active yet, since the bill window is given that same query.
void TStockProviderSumForm::ShowRowsBehind(const QString& ProviderCondition, const TSqlParams& Params,
                                           const QString& Title) {
    if (!QyProviderRegion->GetActive())
        QyProviderRegion->OpenQuery();
    auto* bills = CreateForm<TShowProviderStockForm>(nullptr);
    bills->Rights.Print = Rights.Print;
    // The layout queries are passed as pointers, not copied: the window works on this form's own
    // data sets, which must outlive it.
    bills->HeaderLayoutQuery = QyFieldName;
    bills->LineLayoutQuery = QyFieldNameDetail;
    bills->ProviderLayoutQuery = QyProviderFieldName;
    bills->RegionQuery = QyProviderRegion;
    // The product layout is passed only when its query is open; otherwise the window gets null.
    bills->ProductLayoutQuery = QyEndProductFieldName->GetActive() ? QyEndProductFieldName : nullptr;
    bills->MoneyDecimals = BillDecimals;
    bills->MoneyRule = BillRoundRule;
    bills->PriceDecimals = PriceDecimals;
    bills->PriceRule = PriceRoundRule;
    bills->BaseSQL = QStringLiteral("SELECT A.*,B.PROVIDER_ID,B.PROVIDER_NAME FROM KV_STOCK_MASTER_TABLE A,"
                                    "KV_PROVIDER_TABLE B WHERE A.PROVIDER_RECORD_ID = B.PROVIDER_RECORD_ID AND ") +
                     ProviderCondition;
    bills->SqlParams = Params;
    bills->KV3DLabel1->SetCaption(Title);
    ExecuteDialog(bills);
}

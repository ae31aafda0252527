#include "PurchasingTemplatesUnit.h"

#include "DefaultTemplatesUnit.h"
#include "KVLayoutShowPopFormUnit.h"
#include "NumberLengthsUnit.h"
#include "PaymentListRulesUnit.h"
#include "ProviderFieldLayoutUnit.h"
#include "ProviderListRulesUnit.h"
#include "ProviderMoneyMonthRulesUnit.h"
#include "PurchaseAnalysisStepsUnit.h"
#include "PurchaseListStepsUnit.h"
#include "SelectProviderStockFormUnit.h"
#include "ShowProviderStockFormUnit.h"
#include "SharedState.h"
#include "StockEndproductListUnit.h"
#include "StockEndproductTypeSumRulesUnit.h"
#include "StockFieldLayoutUnit.h"
#include "StockLineColumnsUnit.h"
#include "StockLineQueryFormUnit.h"
#include "StockPayMoneyFieldLayoutUnit.h"
#include "StockPayMoneySumFormUnit.h"
#include "TemplateStoreUnit.h"

namespace {

// A list of Fields, sized by the list's grid Columns where given; a bill number as long as purchase
// bills are numbered.
TDefaultTemplate List(const char* Title, const TPrintFieldsArray& Fields, const TFieldsDataArray& Columns = {}) {
    return TDefaultTemplate{{}, QString::fromUtf8(Title), false, Fields, {}, {}, Columns,
                            {{QStringLiteral("BILL_ID"), StockBillNumberLength()}}};
}
TDefaultTemplate List(const char* Title, const TListFieldArrays& Arrays) {
    return List(Title, Arrays.Print, *Arrays.Columns);
}
TDefaultTemplate List(const char* Title, const TStockBillColumns& Bills) {
    return List(Title, Bills.PrintFields, Bills.Columns);
}

// The purchase bill list's columns over the layouts it seeds (the line layout as Lines, when given).
TStockBillColumns BillListColumns(const std::vector<TLayoutRow>* Lines, bool OneSupplier) {
    const auto header = DefaultTemplateLayout(StockMasterFieldLayout());
    const auto lines = Lines ? DefaultTemplateLayout(StockDetailFieldLayout(), *Lines)
                             : DefaultTemplateLayout(StockDetailFieldLayout());
    const auto providers = DefaultTemplateLayout(ProviderFieldLayout());
    TStockBillColumnOptions options;
    options.OneSupplier = OneSupplier;
    return BuildFieldArrays({header.get(), lines.get(), providers.get()}, options);
}

// A purchase bill as its entry window prints it: the list's header fields over the line fields,
// the payable again in capitals.
TDefaultTemplate PurchaseBill(const char* Title) {
    const TPrintFieldsArray header = BillListColumns(nullptr, false).BillPrintFields;
    const auto lines = DefaultTemplateLayout(StockDetailFieldLayout());
    const TStockLineColumns columns = BuildStockLineColumns(ReadLineColumnRows(*lines), false, 2, {});
    return TDefaultTemplate{{}, QString::fromUtf8(Title), true, header, columns.Print,
                            QStringLiteral("NBILL_STOCK_TAX_SHOULD_MONEY"), columns.Columns};
}

// The purchase lines by product type or by supplier region.
TDefaultTemplate PurchaseLines(bool ByRegion) {
    const auto header = DefaultTemplateLayout(StockMasterFieldLayout(), StockLineQueryHeaderRows());
    const auto lines = DefaultTemplateLayout(StockDetailFieldLayout(), StockLineQueryDetailRows(ByRegion));
    const auto providers = DefaultTemplateLayout(ProviderFieldLayout(), StockLineQueryProviderRows());
    return List("产品采购明细", BuildStockLineQueryColumns({header.get(), lines.get(), providers.get()}, ByRegion,
                                                           false, false, nullptr));
}

// The purchase sums by product type (Lines: none, the window leaves an empty line layout to the
// bill list) or by supplier region; a column whose caption global is still empty (the unit's) is
// captioned from the line layout.
TSumColumnLists PurchaseSums(const std::vector<TLayoutRow>* Lines) {
    const auto lines = Lines ? DefaultTemplateLayout(StockDetailFieldLayout(), *Lines)
                             : DefaultTemplateLayout(StockDetailFieldLayout());
    TSumColumnLists lists;
    BuildSumColumnLists(lines.get(), {}, TSumFindEntry9::ProviderRegion, false, lists);
    for (TPrintFieldsArray* print : {&lists.Product.Print, &lists.Type.Print})
        for (TPrintFields& f : *print)
            if (f.Caption.isEmpty())
                f.Caption = GetDetailFieldCaption(lines.get(), f.FieldName);
    return lists;
}

// The payments of the payment list or of one supplier, with the provider layout Providers.
TListFieldArrays PaymentList(const std::vector<TLayoutRow>& Providers) {
    const auto payments = DefaultTemplateLayout(StockPayMoneyFieldLayout());
    const auto providers = DefaultTemplateLayout(ProviderFieldLayout(), Providers);
    TListFieldArrays arrays;
    BuildPaymentColumns(payments.get(), providers.get(), arrays);
    return arrays;
}

}  // namespace

void RegisterPurchasingTemplates() {
    RegisterDefaultTemplate(QStringLiteral("200700000049"), [] {
        const auto layout = DefaultTemplateLayout(ProviderFieldLayout());
        TListFieldArrays arrays;
        BuildProviderColumns(layout.get(), nullptr, arrays, false);
        return List("厂商资料", arrays);
    });
    // The bill list and a supplier's bills share this key; the supplier's bills lack the supplier's
    // other columns.
    RegisterDefaultTemplate(QStringLiteral("200700000036"), [] {
        const TStockBillColumns bills = BillListColumns(nullptr, false);
        return List("产品采购单据", FieldsAlsoIn(bills.PrintFields, ProviderBillFieldNames()), bills.Columns);
    });
    RegisterDefaultTemplate(QStringLiteral("201600000005"), [] {
        return List("厂商产品采购单据", BillListColumns(&SupplierBillLineRows(), true));
    });
    // The purchase bill display window keeps this key's templates in a template table.
    RegisterDefaultTemplate(QStringLiteral("200700000037"), [] { return PurchaseBill("产品采购入库单"); },
                            StockTemplateTable);
    RegisterDefaultTemplate(QStringLiteral("200700000038"), [] { return PurchaseBill("产品采购退货单"); },
                            StockTemplateTable);
    RegisterDefaultTemplate(QStringLiteral("200700000039"), [] { return PurchaseLines(false); });
    RegisterDefaultTemplate(QStringLiteral("200700000044"), [] { return PurchaseLines(true); });
    RegisterDefaultTemplate(QStringLiteral("200700000040"),
                            [] { return List("产品采购分类统计", PurchaseSums(nullptr).Type); });
    RegisterDefaultTemplate(QStringLiteral("200700000041"),
                            [] { return List("产品采购数据统计报表", PurchaseSums(nullptr).Product); });
    RegisterDefaultTemplate(QStringLiteral("200700000045"), [] {
        return List("产品采购分类统计报表", PurchaseSums(&RegionSumLineRows()).Type);
    });
    RegisterDefaultTemplate(QStringLiteral("200700000042"),
                            [] { return List("产品采购付款明细", PaymentList(PaymentListProviderLayoutRows())); });
    RegisterDefaultTemplate(QStringLiteral("201600000006"), [] {
        return List("厂商产品采购付款报表", PaymentList(ProviderFieldLayout().DefaultRows));
    });
    RegisterDefaultTemplate(QStringLiteral("200700000043"), [] {
        const auto payments = DefaultTemplateLayout(StockPayMoneyFieldLayout(), PayablesPaymentLayoutRows());
        const auto providers = DefaultTemplateLayout(ProviderFieldLayout(), PaymentListProviderLayoutRows());
        FillCaptionGlobal(ProviderIDCaption, GetProviderCaption(providers.get(), QStringLiteral("PROVIDER_ID")),
                          QStringLiteral("厂商编号"));
        FillCaptionGlobal(ProviderNameCaption, GetProviderCaption(providers.get(), QStringLiteral("PROVIDER_NAME")),
                          QStringLiteral("厂商名称"));
        TListFieldArrays arrays;
        BuildProviderPaySumColumns(payments.get(), false, arrays);
        return List("产品采购付款统计报表", arrays);
    });
}

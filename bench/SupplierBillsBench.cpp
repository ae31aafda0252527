// Opening one supplier's purchase bills among 100,000 bills of 10 suppliers as the supplier's bill
// window does (its design-time fields with the region lookup and the shown totals, the one-supplier
// column array from the default layouts, the supplier's statement with its record id bound and the
// default order) beside opening the bare join of the same statement; x_bare_query is the window's
// time over the bare one, timed side by side in one body (aim: within 1.5).
#include "BenchDatabase.h"
#include "DataSchemaUnit.h"
#include "FieldLayoutTableUnit.h"
#include "PurchasingSchemaUnit.h"
#include "SchemaUnit.h"
#include "SelectProviderStockFormUnit.h"
#include "StockBillBenchQuery.h"
#include "StockEndproductListUnit.h"
#include "StockFieldLayoutUnit.h"

namespace {

constexpr int BillCount = 100000;
constexpr int ProviderCount = 10;
constexpr int RegionCount = 5;

void FillBills(TDatabase& db) {
    FillBenchPurchaseBills(db, {BillCount, ProviderCount, RegionCount, true});
    FillEmptyLayoutTable(StockMasterFieldLayout());
    FillEmptyLayoutTable(StockDetailFieldLayout(), SupplierBillLineRows());
}

void BM_OpenSupplierBills(benchmark::State& state) {
    TBenchBillLayouts layouts;
    const QString sql = SupplierBillsBaseSQL() + SupplierBillsDefaultOrder;
    const TSqlParams params{{QStringLiteral("PROVIDER_RECORD_ID"), Variant(BenchProviderID(3))}};
    TQuery bare;
    bare.SetDatabaseName(MainDatabaseName);
    bare.SQL().SetText(sql);
    bare.ParamByName("PROVIDER_RECORD_ID")->SetValue(params.front().second);
    TimeBesideBareQuery(state, bare, [&] {
        TStockBillColumnOptions options;
        options.OneSupplier = true;
        const auto columns = std::make_shared<TFieldsDataArray>(
            BuildFieldArrays({&layouts.Header, &layouts.Line, nullptr}, options).Columns);
        return OpenBenchBillList(layouts, columns, sql, params, true);
    });
}
BENCHMARK(BM_OpenSupplierBills)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    RegisterDataSchema();
    RegisterPurchasingSchema();
    return RunOnMainBenchDatabase(argc, argv, FillBills);
}

// Opening the purchase bill list over 100,000 bills joined with 10,000 suppliers as the list window
// does (its design-time fields with the region lookup and the shown totals, the column array from
// the default layouts, the root's statement and its default order) beside opening the bare join of
// the same statement; x_bare_query is the list's time over the bare one, timed side by side in one
// body (aim: within 1.5).
#include "BenchDatabase.h"
#include "DataSchemaUnit.h"
#include "FieldLayoutTableUnit.h"
#include "PurchasingSchemaUnit.h"
#include "SchemaUnit.h"
#include "StockBillBenchQuery.h"
#include "StockEndproductListUnit.h"
#include "StockFieldLayoutUnit.h"
#include "UpdateSqlUnit.h"

namespace {

constexpr int BillCount = 100000;
constexpr int ProviderCount = 10000;
constexpr int RegionCount = 100;

void FillBills(TDatabase& db) {
    FillBenchPurchaseBills(db, {BillCount, ProviderCount, RegionCount, false});
    FillEmptyLayoutTable(StockMasterFieldLayout());
    FillEmptyLayoutTable(StockDetailFieldLayout());
}

void BM_OpenPurchaseBillList(benchmark::State& state) {
    TBenchBillLayouts layouts;
    const auto columns =
        std::make_shared<TFieldsDataArray>(BuildFieldArrays({&layouts.Header, &layouts.Line, nullptr}, {}).Columns);
    const QString sql = StockEndproductStatement(QString(), "G001", 0, StockEndproductDefaultOrder);
    TQuery bare;
    bare.SetDatabaseName(MainDatabaseName);
    bare.SQL().SetText(sql);
    TimeBesideBareQuery(state, bare, [&] { return OpenBenchBillList(layouts, columns, sql, {}, false); });
}
BENCHMARK(BM_OpenPurchaseBillList)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    RegisterDataSchema();
    RegisterPurchasingSchema();
    return RunOnMainBenchDatabase(argc, argv, FillBills);
}

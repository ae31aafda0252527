// The product picker's reload on a showing over 100,000 products (its bound fields with the type
// lookup and stock values, the layout's columns, the statement and order) beside opening the bare
// "SELECT *" of the same rows; x_bare_query is the picker's time over the bare one, timed side by
// side in one body (aim: within 1.5).
#include "BenchDatabase.h"
#include "DataSchemaUnit.h"
#include "DatabaseUnit.h"
#include "KVFunUnit.h"
#include "KVGridLayoutSchemaUnit.h"
#include "ProductBenchData.h"
#include "ProductListRulesUnit.h"
#include "ProductsSchemaUnit.h"
#include "RightsSchemaUnit.h"
#include "SchemaUnit.h"
#include "SelectEndproductEditFormUnit.h"
#include "SharedState.h"

namespace {
void BM_ReloadProductPicker(benchmark::State& state) {
    auto* picker = CreateForm<TSelectEndproductEditForm>(nullptr);
    picker->KVChild->NotTopShow = true;
    picker->Show();  // the first showing's set-up
    picker->Hide();
    TQuery bare;
    bare.SetDatabaseName(MainDatabaseName);
    bare.SQL().SetText(ProductSelectHead + ProductDefaultOrder);
    TimeBesideBareQuery(state, bare, [picker] {
        picker->Show();
        picker->Query->Last();
        const int rows = picker->Query->RecordCount();
        benchmark::DoNotOptimize(picker->Query->FieldByName("SELL_MONEY_STOREROOM")->AsString());
        picker->Hide();
        return rows;
    });
    picker->Free();
}
BENCHMARK(BM_ReloadProductPicker)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    RegisterDataSchema();
    RegisterRightsSchema();
    RegisterProductsSchema();
    RegisterGridLayoutSchema();
    return RunOnMainBenchDatabase(argc, argv, FillBenchProducts);
}

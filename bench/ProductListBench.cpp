// Opening the product list over 100,000 products as the list window does (its bound fields with the
// type lookup and the two calculated stock values, the column array from the default product
// layout, the statement and order), with the first screen's stock values and limit colours read,
// beside opening the bare "SELECT *" of the same rows; x_bare_query is the list's time over the
// bare one, timed side by side in one body (aim: within 1.5).
#include "BenchDatabase.h"
#include "DataSchemaUnit.h"
#include "DatabaseUnit.h"
#include "EndproductFieldLayoutUnit.h"
#include "FieldLayoutTableUnit.h"
#include "KVFunUnit.h"
#include "KVQueryUnit.h"
#include "ProductBenchData.h"
#include "ProductListRulesUnit.h"
#include "ProductsSchemaUnit.h"
#include "SchemaUnit.h"
#include "SharedState.h"

namespace {
constexpr int ScreenRows = 40;

void BM_OpenProductList(benchmark::State& state) {
    TKVQuery types;
    OpenMainQuery(types, "SELECT ENDPRODUCT_TYPE_ID, ENDPRODUCT_TYPE_NAME FROM BOM_ENDPRODUCT_TYPE_TABLE");
    TKVQuery layout;
    OpenMainQuery(layout, EndproductFieldLayout().LayoutSql);
    TListFieldArrays arrays;
    TProductArrayOptions options;
    options.Manage = true;
    BuildProductListArrays(&layout, arrays, options);
    const TStockValueRule rule = ReadStockValueRule();
    TQuery bare;
    bare.SetDatabaseName(MainDatabaseName);
    bare.SQL().SetText(ProductSelectHead + ProductDefaultOrder);
    TimeBesideBareQuery(state, bare, [&] {
        TKVQuery list;
        list.SetDatabaseName(MainDatabaseName);
        list.SetTableName("BOM_ENDPRODUCT_TABLE");
        BindProductListQuery(&list, &types);
        list.OnCalcFields = [&rule](TDataSet* ds) { CalcStockValues(ds, rule); };
        OrderProductQueryFields(&list, &layout);
        list.SetFieldsData(arrays.Columns);
        list.SQL().SetText(ProductListStatement(QString(), "G001", 0) + ProductDefaultOrder);
        list.OpenQuery();
        for (int i = 0; i < ScreenRows && !list.Eof(); ++i, list.Next()) {
            benchmark::DoNotOptimize(list.FieldByName("SELL_MONEY_STOREROOM")->AsString());
            benchmark::DoNotOptimize(list.FieldByName("COST_MONEY_STOREROOM")->AsString());
            benchmark::DoNotOptimize(StockWarningColor(list.FieldByName("ENDPRODUCT_NUMBER")->AsString(),
                                                       list.FieldByName("ENDPRODUCT_MIN_NUMBER")->AsString(),
                                                       list.FieldByName("ENDPRODUCT_MAX_NUMBER")->AsString(), true,
                                                       true));
        }
        list.Last();
        benchmark::DoNotOptimize(list.FieldByName("ENDPRODUCT_TYPE_NAME")->AsString());
        return list.RecordCount();
    });
}
BENCHMARK(BM_OpenProductList)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    RegisterDataSchema();
    RegisterProductsSchema();
    return RunOnMainBenchDatabase(argc, argv, FillBenchProducts);
}

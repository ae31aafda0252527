// Opening the product list over 100,000 products as the list window does (its bound fields with the
// type lookup and the two calculated stock values, the column array from the default product
// layout, the statement and order), with the first screen's stock values and limit colours read,
// beside opening the bare "SELECT *" of the same rows; x_bare_query is the list's time over the
// bare one, timed side by side in one body (aim: within 1.5).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <chrono>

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
#include "SessionUnit.h"
#include "SharedState.h"

namespace {
using Clock = std::chrono::steady_clock;

double Since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

constexpr int ScreenRows = 40;


void BM_OpenProductList(benchmark::State& state) {
    TKVQuery types;
    types.SetDatabaseName(MainDatabaseName);
    types.SQL().SetText("SELECT ENDPRODUCT_TYPE_ID, ENDPRODUCT_TYPE_NAME FROM BOM_ENDPRODUCT_TYPE_TABLE");
    types.OpenQuery();
    TKVQuery layout;
    layout.SetDatabaseName(MainDatabaseName);
    layout.SQL().SetText(EndproductFieldLayout().LayoutSql);
    layout.OpenQuery();
    TListFieldArrays arrays;
    TProductArrayOptions options;
    options.Manage = true;
    BuildProductListArrays(&layout, arrays, options);
    const TStockValueRule rule = ReadStockValueRule();
    TQuery bare;
    bare.SetDatabaseName(MainDatabaseName);
    bare.SQL().SetText(ProductSelectHead + ProductDefaultOrder);
    double listTime = 0, bareTime = 0;
    int rows = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        {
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
            rows = list.RecordCount();
            benchmark::DoNotOptimize(list.FieldByName("ENDPRODUCT_TYPE_NAME")->AsString());
        }
        listTime += Since(start);
        start = Clock::now();
        bare.Open();
        bare.Last();
        benchmark::DoNotOptimize(bare.RecordCount());
        bare.Close();
        bareTime += Since(start);
    }
    state.counters["rows"] = rows;
    state.counters["x_bare_query"] = listTime / bareTime;
}
BENCHMARK(BM_OpenProductList)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QTemporaryDir home;
    qputenv("ZEZODERED_HOME", home.path().toUtf8());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    RegisterDataSchema();
    RegisterProductsSchema();
    Session().AddAlias("BenchLink", home.path());
    TDatabase db;
    db.SetDatabaseName(MainDatabaseName);
    db.SetAliasName("BenchLink");
    db.Open();
    SchemaCatalogue().EnsureTables(db);
    FillBenchProducts(db);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

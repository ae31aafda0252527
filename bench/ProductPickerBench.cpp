// The product picker's reload on a showing over 100,000 products (its bound fields with the type
// lookup and stock values, the layout's columns, the statement and order) beside opening the bare
// "SELECT *" of the same rows; x_bare_query is the picker's time over the bare one, timed side by
// side in one body (aim: within 1.5).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <chrono>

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
#include "SessionUnit.h"
#include "SharedState.h"

namespace {
using Clock = std::chrono::steady_clock;

double Since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }


void BM_ReloadProductPicker(benchmark::State& state) {
    auto* picker = CreateForm<TSelectEndproductEditForm>(nullptr);
    picker->KVChild->NotTopShow = true;
    picker->Show();  // the first showing's set-up
    picker->Hide();
    TQuery bare;
    bare.SetDatabaseName(MainDatabaseName);
    bare.SQL().SetText(ProductSelectHead + ProductDefaultOrder);
    double pickerTime = 0, bareTime = 0;
    int rows = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        picker->Show();
        picker->Query->Last();
        rows = picker->Query->RecordCount();
        benchmark::DoNotOptimize(picker->Query->FieldByName("SELL_MONEY_STOREROOM")->AsString());
        picker->Hide();
        pickerTime += Since(start);
        start = Clock::now();
        bare.Open();
        bare.Last();
        benchmark::DoNotOptimize(bare.RecordCount());
        bare.Close();
        bareTime += Since(start);
    }
    picker->Free();
    state.counters["rows"] = rows;
    state.counters["x_bare_query"] = pickerTime / bareTime;
}
BENCHMARK(BM_ReloadProductPicker)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QTemporaryDir home;
    qputenv("ZEZODERED_HOME", home.path().toUtf8());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    RegisterDataSchema();
    RegisterRightsSchema();
    RegisterProductsSchema();
    RegisterGridLayoutSchema();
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

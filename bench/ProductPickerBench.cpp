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
#include "EndproductFieldLayoutUnit.h"
#include "KVFunUnit.h"
#include "KVGridLayoutSchemaUnit.h"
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

constexpr int ProductCount = 100000;
constexpr int TypeCount = 50;

void FillProducts(TDatabase& db) {
    TKVTransaction tx(db);
    for (int t = 1; t <= TypeCount; ++t)
        ExecParamSql("INSERT INTO BOM_ENDPRODUCT_TYPE_TABLE (ENDPRODUCT_TYPE_ID, PRIOR_ID, ENDPRODUCT_TYPE_NAME, "
                     "ORDER_ID) VALUES (:C, 'G001', :N, :O)",
                     {{"C", Variant(QStringLiteral("%1").arg(t, 3, 10, QLatin1Char('0')))},
                      {"N", Variant(QStringLiteral("类别%1").arg(t))},
                      {"O", Variant(t)}});
    for (int i = 0; i < ProductCount; ++i)
        ExecParamSql("INSERT INTO BOM_ENDPRODUCT_TABLE (ENDPRODUCT_RECORD_ID, ENDPRODUCT_TYPE_ID, ENDPRODUCT_ID, "
                     "ENDPRODUCT_NAME, ENDPRODUCT_UNIT, ENDPRODUCT_NUMBER, ENDPRODUCT_COST_PRICE, "
                     "ENDPRODUCT_SELL_PRICE, CREATE_NAME, CREATE_DATE) VALUES (:R, :T, :ID, :NAME, '桶', :N, 3, 8, "
                     "'张三', '2024-03-05')",
                     {{"R", Variant(QStringLiteral("E%1").arg(i, 12, 10, QLatin1Char('0')))},
                      {"T", Variant(QStringLiteral("%1").arg(i % TypeCount + 1, 3, 10, QLatin1Char('0')))},
                      {"ID", Variant(QStringLiteral("P%1").arg(i, 8, 10, QLatin1Char('0')))},
                      {"NAME", Variant(QStringLiteral("产品%1").arg(i))},
                      {"N", Variant(i % 40)}});
    tx.Commit();
}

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
    FillProducts(db);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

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
#include "ProductListRulesUnit.h"
#include "ProductsSchemaUnit.h"
#include "SchemaUnit.h"
#include "SessionUnit.h"
#include "SharedState.h"

namespace {
using Clock = std::chrono::steady_clock;

double Since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

constexpr int ProductCount = 100000;
constexpr int TypeCount = 100;
constexpr int ScreenRows = 40;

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
                     "ENDPRODUCT_SELL_PRICE, ENDPRODUCT_MIN_NUMBER, ENDPRODUCT_MAX_NUMBER, CREATE_NAME, CREATE_DATE) "
                     "VALUES (:ID, :T, :NO, :NAME, '桶', :N, :C, :S, 10, 90, '张三', '2024-03-05')",
                     {{"ID", Variant(QStringLiteral("%1").arg(i, 12, 10, QLatin1Char('0')))},
                      {"T", Variant(QStringLiteral("%1").arg(i % TypeCount + 1, 3, 10, QLatin1Char('0')))},
                      {"NO", Variant(QStringLiteral("K%1").arg(i, 8, 10, QLatin1Char('0')))},
                      {"NAME", Variant(QStringLiteral("产品%1").arg(i))},
                      {"N", Variant(i % 100)},
                      {"C", Variant(1.25 + i % 7)},
                      {"S", Variant(2.5 + i % 11)}});
    tx.Commit();
    FillEmptyLayoutTable(EndproductFieldLayout());
}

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
    FillProducts(db);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

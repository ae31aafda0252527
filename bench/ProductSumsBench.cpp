// The per-product sums of a settled year of 100,000 lines (20,000 bills of five lines over 200
// products), opened as the sums window opens them (its query's fields, column entries and grouped
// statement), beside the bare grouped statement read row by row. Aim: within 1.5x of the bare one.
#include <benchmark/benchmark.h>

#include "DailySettlementUnit.h"
#include "MainBenchDatabase.h"
#include "DataModuleUnit.h"
#include "DatabaseUnit.h"
#include "DeliverySchemaUnit.h"
#include "KVFunUnit.h"
#include "KVQueryUnit.h"
#include "ProductSumsUnit.h"
#include "SessionUnit.h"

namespace {

constexpr int Bills = 20000;

// A failed statement ends the program, so no times are reported for tables that are half filled.
void Exec(const QString& sql) {
    if (!ExecSql(MainDatabaseName, sql))
        qFatal("statement failed: %s", qPrintable(sql));
}

// The bills must be written first, as the lines are selected from them.
void FillSettledYear() {
    // The recursive query counts from 1 to Bills and makes one bill of each number. Every tenth is
    // a return, and since those numbers are even, returns are settled in cash. A single arg call
    // replaces only the lowest marker, %1, and leaves the %08d of printf alone; a second call
    // would take %08 for a marker.
    Exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1)"
                        " INSERT INTO KV_2026_SELL_MASTER_TABLE (SUM_RECORD_ID, BILL_RECORD_ID, BILL_ID, BILL_TYPE,"
                        " STATUS, CLIENT_NAME) SELECT '2026010301', printf('B%08d', i), printf('N%08d', i),"
                        " CASE i % 10 WHEN 0 THEN '退货单' ELSE '送水单' END,"
                        " CASE i % 2 WHEN 0 THEN '现金结账' ELSE '水票结账' END, '客户' FROM n")
             .arg(Bills));
    Exec(QStringLiteral(
        "INSERT INTO KV_2026_SELL_DETAIL_TABLE (BILL_RECORD_ID, DETAIL_RECORD_ID, ENDPRODUCT_TYPE_ID, ENDPRODUCT_ID,"
        " ENDPRODUCT_NAME, DETAIL_SELL_COST_PRICE, DETAIL_SELL_NUMBER, DETAIL_SELL_MONEY, DETAIL_SEKICKBACK_MONEY,"
        " DETAIL_SELL_SHOULD_MONEY, DETAIL_SELL_PAPER_NUMBER) SELECT BILL_RECORD_ID, k,"
        " printf('%03d', (CAST(substr(BILL_RECORD_ID, 2) AS INTEGER) * 5 + k) % 200 / 20), printf('P%03d', (CAST(substr(BILL_RECORD_ID, 2) AS INTEGER) * 5 + k) % 200), '桶装水', 5, 2, 20, 1,"
        " 19, 2 FROM KV_2026_SELL_MASTER_TABLE,"
        " (SELECT 1 AS k UNION ALL SELECT 2 UNION ALL SELECT 3 UNION ALL SELECT 4 UNION ALL SELECT 5)"));
}

// Both benchmarks open this one statement, so the difference between them is the work around it.
QString SumsSql() {
    return ProductSumStatement(ProductSumYearJoin(QStringLiteral("2026")), QString()) + ProductSumGroupBy +
           ProductSumDefaultOrder;
}

// The column rows are written out here, so ResetSumColumns gets its input without a layout table
// being read.
std::vector<TLayoutRow> DefaultLineRows() {
    return {{"ENDPRODUCT_ID", "产品编号", "String", 50, 20, "DT", "", 2},
            {"ENDPRODUCT_NAME", "产品名称", "String", 50, 20, "DT", "", 3},
            {"NDETAIL_SELL_NUMBER", "数量", "Float", 0, 10, "T", "", 5},
            {"NDETAIL_SELL_MONEY", "金额", "Float", 0, 10, "T", "", 7},
            {"NDETAIL_SELL_PAPER_NUMBER", "合计水票数", "Float", 0, 10, "T", "", 10}};
}

// The whole set-up is inside the loop, so a new query, its fields, its columns and the probe count
// in each iteration. The ratio to the bare statement is not reported; it has to be taken from the
// two times.
void BM_ProductSumsAsTheWindowOpensThem(benchmark::State& state) {
    for (auto _ : state) {
        TKVQuery query;
        query.SetDatabaseName(MainDatabaseName);
        // Names that begin with "ENDPRODUCT_" become text fields of 50, the rest numbers. The
        // fields are added before the query is opened.
        for (const QString& name : ProductSumFields())
            query.AddField(name, name.startsWith(QLatin1String("ENDPRODUCT_")) ? ftString : ftFloat,
                           name.startsWith(QLatin1String("ENDPRODUCT_")) ? 50 : 0, fkData);
        const TProductSumColumns columns = ResetSumColumns(DefaultLineRows(), {}, true, false, false);
        query.SetFieldsData(std::make_shared<TFieldsDataArray>(columns.Columns));
        Variant probe;
        // The probe statement runs before the main one and its time is counted; the value it
        // returns is not used here.
        GetSqlValue(MainDatabaseName, ProductSumProbe(ProductSumYearJoin(QStringLiteral("2026"))), probe);
        query.SQL().SetText(SumsSql());
        query.OpenQuery();
        double total = 0;
        // Reading a sum from every row makes the walk over the result part of the time, as in the
        // bare benchmark.
        for (query.First(); !query.Eof(); query.Next())
            total += query.FieldByName(QStringLiteral("NDETAIL_SELL_NUMBER"))->AsFloat();
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_ProductSumsAsTheWindowOpensThem)->Unit(benchmark::kMillisecond);

void BM_BareGroupedStatement(benchmark::State& state) {
    for (auto _ : state) {
        auto query = OpenSqlQuery(MainDatabaseName, SumsSql());
        double total = 0;
        for (; !query->Eof(); query->Next())
            total += query->FieldByName(QStringLiteral("NDETAIL_SELL_NUMBER"))->AsFloat();
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_BareGroupedStatement)->Unit(benchmark::kMillisecond);

}  // namespace

// The schema is registered before the runner connects the database. The runner then calls the
// lambda, which must make the tables of 2026 before it fills them, and all this is done before the
// first benchmark starts.
int main(int argc, char** argv) {
    RegisterDeliverySchema();
    return RunOnMainDatabase(argc, argv, [] {
        if (!CreateYearTables(QStringLiteral("2026")))
            qFatal("year tables not made");
        FillSettledYear();
    });
}

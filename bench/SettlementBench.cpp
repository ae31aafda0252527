// Settling a day of 10,000 checked-out bills with two lines each, beside the bare INSERT ... SELECT
// and DELETE statements that move the same rows, timed side by side in one body (x_bare; x_bare_cpu
// compares the processor time alone). Aim: the settlement within 2x of the bare moving.
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>

#include "DailySettlementUnit.h"
#include "MainBenchDatabase.h"
#include "DataModuleUnit.h"
#include "DatabaseUnit.h"
#include "DeliverySchemaUnit.h"
#include "KVFunUnit.h"
#include "SessionUnit.h"

namespace {

constexpr int Bills = 10000;

void Exec(const QString& sql) {
    if (!ExecSql(MainDatabaseName, sql))
        qFatal("statement failed: %s", qPrintable(sql));
}

// Empties every table the moving touches and writes the open bills again.
void FillOpenBills() {
    for (const char* table : {"KV_SELL_MASTER_TABLE", "KV_SELL_DETAIL_TABLE", "KV_SELL_SUM_MASTER_TABLE",
                              "KV_SELL_SUM_DETAIL_TABLE", "KV_2026_SELL_MASTER_TABLE", "KV_2026_SELL_DETAIL_TABLE"})
        Exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
    Exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1)"
                        " INSERT INTO KV_SELL_MASTER_TABLE (BILL_RECORD_ID, BILL_ID, STATUS, CLIENT_NAME,"
                        " BILL_SELL_MONEY, BILL_SELL_SHOULD_MONEY) SELECT printf('B%08d', i), printf('N%08d', i),"
                        " CASE i % 2 WHEN 0 THEN '现金结账' ELSE '水票结账' END, '客户', 20, 20 FROM n")
             .arg(Bills));
    Exec(QStringLiteral("INSERT INTO KV_SELL_DETAIL_TABLE (BILL_RECORD_ID, DETAIL_RECORD_ID, ENDPRODUCT_ID,"
                        " ENDPRODUCT_NAME, DETAIL_SELL_COST_PRICE, DETAIL_SELL_NUMBER, DETAIL_SELL_MONEY,"
                        " DETAIL_SELL_SHOULD_MONEY) SELECT BILL_RECORD_ID, k, 'P' || (k + length(BILL_RECORD_ID) % 7),"
                        " '桶装水', 5, 1, 10, 10 FROM KV_SELL_MASTER_TABLE, (SELECT 1 AS k UNION ALL SELECT 2)"));
}

double Since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The thread's processor time in seconds: the same comparison without the waits for the disk.
double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// The bare moving: the same rows moved by four set statements in one transaction.
void BareMoving() {
    TKVTransaction tx(MainDatabaseName);
    Exec("INSERT INTO KV_2026_SELL_MASTER_TABLE (SUM_RECORD_ID, BILL_RECORD_ID, BILL_ID, STATUS, CLIENT_NAME,"
         " BILL_SELL_MONEY, BILL_SELL_SHOULD_MONEY) SELECT '2026010501', BILL_RECORD_ID, BILL_ID, STATUS,"
         " CLIENT_NAME, BILL_SELL_MONEY, BILL_SELL_SHOULD_MONEY FROM KV_SELL_MASTER_TABLE");
    Exec("INSERT INTO KV_2026_SELL_DETAIL_TABLE SELECT * FROM KV_SELL_DETAIL_TABLE");
    Exec("DELETE FROM KV_SELL_MASTER_TABLE");
    Exec("DELETE FROM KV_SELL_DETAIL_TABLE");
    tx.Commit();
}

// Each iteration settles the bills, then moves the same bills bare, so x_bare compares work timed
// under the same load; the progress steps are counted.
void BM_DailySettlement(benchmark::State& state) {
    double settle = 0, bare = 0, settleCpu = 0, bareCpu = 0;
    int steps = 0;
    for (auto _ : state) {
        FillOpenBills();
        steps = 0;
        double cpu = ThreadSeconds();
        auto start = std::chrono::steady_clock::now();
        const TSettlementResult result = SettleBills({.SettleDate = QDate(2026, 1, 3),
                                                      .Day = QStringLiteral("20260105"),
                                                      .UserName = QStringLiteral("张三"),
                                                      .MoneyDecimals = 2,
                                                      .MoneyRule = QStringLiteral("四舍五入"),
                                                      .Note = QString(),
                                                      .Progress = [&](int, int) { ++steps; }});
        settle += Since(start);
        settleCpu += ThreadSeconds() - cpu;
        if (result.Bills != Bills)
            state.SkipWithError("bills not settled");
        FillOpenBills();
        cpu = ThreadSeconds();
        start = std::chrono::steady_clock::now();
        BareMoving();
        bare += Since(start);
        bareCpu += ThreadSeconds() - cpu;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["settle_ms"] = settle / n * 1000;
    state.counters["bare_ms"] = bare / n * 1000;
    state.counters["progress_steps"] = steps;
    state.counters["x_bare"] = settle / bare;
    state.counters["x_bare_cpu"] = settleCpu / bareCpu;
}
BENCHMARK(BM_DailySettlement)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
    RegisterDeliverySchema();
    return RunOnMainDatabase(argc, argv, [] {
        if (!CreateYearTables(QStringLiteral("2026")))
            qFatal("year tables not made");
    });
}

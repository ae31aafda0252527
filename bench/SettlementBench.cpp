// Settling a day of 10,000 checked-out bills with two lines each, beside the bare statements that do
// the same work, timed side by side in one body (x_bare; x_bare_cpu compares the processor time
// alone). Aim: the settlement within 2x of the bare statements. x_move_cpu compares it with the
// moving statements of the bare run alone (the copies, the emptying and the commit).
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <initializer_list>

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

const char* const Settled = "(STATUS = '现金结账' OR STATUS = '水票结账')";

// Runs each statement and adds its processor time to Cpu.
void ExecTimed(double& Cpu, std::initializer_list<QString> Statements) {
    const double start = ThreadSeconds();
    for (const QString& sql : Statements)
        Exec(sql);
    Cpu += ThreadSeconds() - start;
}

// The bare statements: the settlement's work as plain SQL in one transaction. The checked-out
// bills' earlier year rows go, their headers with every column and their lines move into the
// year, the totals and the product rows (grouped, numbered, the cost and gain rounded) are
// written, the open tables are emptied. MoveCpu gets the processor time of the copies, the
// emptying and the commit.
void BareSettlement(double& MoveCpu) {
    TKVTransaction tx(MainDatabaseName);
    const QString settledIds = QStringLiteral("SELECT BILL_RECORD_ID FROM KV_SELL_MASTER_TABLE WHERE %1").arg(Settled);
    const QString yearIds =
        QStringLiteral("SELECT BILL_RECORD_ID FROM KV_2026_SELL_MASTER_TABLE WHERE SUM_RECORD_ID = '2026010501'");
    Exec("INSERT INTO KV_SELL_SUM_MASTER_TABLE (SUM_RECORD_ID, SUM_DATE, CREATE_NAME, CREATE_DATE)"
         " VALUES ('2026010501', '2026-01-03', '张三', '2026-01-03')");
    Exec(QStringLiteral("DELETE FROM KV_2026_SELL_MASTER_TABLE WHERE BILL_RECORD_ID IN (%1)").arg(settledIds));
    Exec(QStringLiteral("DELETE FROM KV_2026_SELL_DETAIL_TABLE WHERE BILL_RECORD_ID IN (%1)").arg(settledIds));
    ExecTimed(MoveCpu,
              {QStringLiteral("INSERT INTO KV_2026_SELL_MASTER_TABLE SELECT '2026010501', * FROM KV_SELL_MASTER_TABLE"
                              " WHERE %1")
                   .arg(Settled),
               QStringLiteral("INSERT INTO KV_2026_SELL_DETAIL_TABLE SELECT * FROM KV_SELL_DETAIL_TABLE"
                              " WHERE BILL_RECORD_ID IN (%1)")
                   .arg(settledIds)});
    Exec(QStringLiteral(
             "UPDATE KV_SELL_SUM_MASTER_TABLE SET (BILL_SELL_COST_MONEY, BILL_SELL_MONEY, BILL_SELL_KICKBACK_MONEY,"
             " BILL_SELL_SHOULD_MONEY, BILL_SELL_PAY_MONEY, BILL_SELL_OWE_MONEY, BILL_SELL_PAPER_NUMBER,"
             " BILL_PAY_PAPER_NUMBER, BILL_OWE_PAPER_NUMBER) = (SELECT SUM(BILL_SELL_COST_MONEY), SUM(BILL_SELL_MONEY),"
             " SUM(BILL_SELL_KICKBACK_MONEY), SUM(BILL_SELL_SHOULD_MONEY), SUM(BILL_SELL_PAY_MONEY),"
             " SUM(BILL_SELL_OWE_MONEY), SUM(BILL_SELL_PAPER_NUMBER), SUM(BILL_PAY_PAPER_NUMBER),"
             " SUM(BILL_OWE_PAPER_NUMBER) FROM KV_2026_SELL_MASTER_TABLE WHERE SUM_RECORD_ID = '2026010501')"
             " WHERE SUM_RECORD_ID = '2026010501'"));
    Exec(QStringLiteral(
             "INSERT INTO KV_SELL_SUM_DETAIL_TABLE (SUM_RECORD_ID, DETAIL_RECORD_ID, ENDPRODUCT_TYPE_ID, ENDPRODUCT_ID,"
             " ENDPRODUCT_NAME, ENDPRODUCT_UNIT, DETAIL_SELL_COST_MONEY, DETAIL_SELL_GAIN_MONEY, NDETAIL_SELL_NUMBER,"
             " NDETAIL_SELL_MONEY, NDETAIL_SEKICKBACK_MONEY, NDETAIL_SELL_SHOULD_MONEY, NDELAIL_SELL_PAPER_NUMBER,"
             " CREATE_NAME, CREATE_DATE) SELECT '2026010501', '260105120000' || row_number() OVER (),"
             " ENDPRODUCT_TYPE_ID, ENDPRODUCT_ID, ENDPRODUCT_NAME, ENDPRODUCT_UNIT,"
             " round(SUM(DETAIL_SELL_COST_PRICE * DETAIL_SELL_NUMBER), 2),"
             " round(SUM(DETAIL_SELL_SHOULD_MONEY - DETAIL_SELL_COST_PRICE * DETAIL_SELL_NUMBER), 2),"
             " SUM(DETAIL_SELL_NUMBER), SUM(DETAIL_SELL_MONEY), SUM(DETAIL_SEKICKBACK_MONEY),"
             " SUM(DETAIL_SELL_SHOULD_MONEY), SUM(DETAIL_SELL_PAPER_NUMBER), '张三', '2026-01-03'"
             " FROM KV_2026_SELL_DETAIL_TABLE WHERE BILL_RECORD_ID IN (%1)"
             " GROUP BY ENDPRODUCT_TYPE_ID, ENDPRODUCT_ID, ENDPRODUCT_NAME, ENDPRODUCT_UNIT")
             .arg(yearIds));
    const double start = ThreadSeconds();
    Exec("DELETE FROM KV_SELL_MASTER_TABLE");
    Exec("DELETE FROM KV_SELL_DETAIL_TABLE");
    tx.Commit();
    MoveCpu += ThreadSeconds() - start;
}

// Each iteration settles the bills, then moves the same bills bare, so x_bare compares work timed
// under the same load; the progress steps are counted.
void BM_DailySettlement(benchmark::State& state) {
    double settle = 0, bare = 0, settleCpu = 0, bareCpu = 0, moveCpu = 0;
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
        BareSettlement(moveCpu);
        bare += Since(start);
        bareCpu += ThreadSeconds() - cpu;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["settle_ms"] = settle / n * 1000;
    state.counters["bare_ms"] = bare / n * 1000;
    state.counters["progress_steps"] = steps;
    state.counters["x_bare"] = settle / bare;
    state.counters["x_bare_cpu"] = settleCpu / bareCpu;
    state.counters["x_move_cpu"] = settleCpu / moveCpu;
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

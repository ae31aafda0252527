// The delivery lines of one product in a ledger month, opened as the ledger's drill-down opens them
// (the popup's fields, columns from the layouts, the year tree, the probe and the joined statement
// with bound values, read row by row), in a settled year of 200,000 lines (40,000 bills of five lines
// over 200 products), beside the bare joined SELECT with the same condition. Aim: within 1.5x.
#include <benchmark/benchmark.h>

#include "ClientFieldLayoutUnit.h"
#include "DailySettlementUnit.h"
#include "DeliverySchemaUnit.h"
#include "FieldLayoutTableUnit.h"
#include "KVFunUnit.h"
#include "KVGridLayoutSchemaUnit.h"
#include "LedgerDrillDownUnit.h"
#include "MainBenchDatabase.h"
#include "QueryUnit.h"
#include "SellFieldLayoutUnit.h"
#include "ShowClientSellEndproductFormUnit.h"

namespace {

constexpr int Bills = 40000;

// A statement that fails ends the process through qFatal, so no benchmark is timed over a
// half-filled year.
void Exec(const QString& sql) {
    if (!ExecSql(MainDatabaseName, sql))
        qFatal("statement failed: %s", qPrintable(sql));
}

void FillSettledYear() {
    // arg() replaces only the lowest-numbered marker, %1, with the bill count, so printf's %08d
    // reaches SQLite intact. Types, statuses and dates cycle with the bill number: bill 30 is a
    // 退货单 with status 现金结账, dated 2026-01-31.
    Exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1)"
                        " INSERT INTO KV_2026_SELL_MASTER_TABLE (SUM_RECORD_ID, BILL_RECORD_ID, BILL_ID, BILL_TYPE,"
                        " STATUS, BILL_DATE, CLIENT_NAME) SELECT '2026010301', printf('B%08d', i), printf('N%08d', i),"
                        " CASE i % 10 WHEN 0 THEN '退货单' ELSE '送水单' END,"
                        " CASE i % 3 WHEN 0 THEN '现金结账' WHEN 1 THEN '水票结账' ELSE '已派送' END,"
                        " date('2026-01-01', printf('+%d days', i % 365)), '客户' FROM n")
             .arg(Bills));
    // Joins every bill with k = 1 to 5, so the bills must already be inserted. The product is
    // (bill number * 5 + k) % 200, where substr from position 2 drops the leading B: bill 1 gets
    // P006 to P010. The pattern repeats every 40 bills, which gives each product 1,000 lines over
    // the year.
    Exec(QStringLiteral(
        "INSERT INTO KV_2026_SELL_DETAIL_TABLE (BILL_RECORD_ID, DETAIL_RECORD_ID, ENDPRODUCT_TYPE_ID, ENDPRODUCT_ID,"
        " ENDPRODUCT_NAME, DETAIL_SELL_COST_PRICE, DETAIL_SELL_PRICE, DETAIL_SELL_NUMBER, DETAIL_SELL_MONEY,"
        " DETAIL_SEKICKBACK_MONEY, DETAIL_SELL_SHOULD_MONEY, DETAIL_SELL_PAPER_NUMBER) SELECT BILL_RECORD_ID, k,"
        " '001', printf('P%03d', (CAST(substr(BILL_RECORD_ID, 2) AS INTEGER) * 5 + k) % 200), '桶装水', 5, 10, 2, 20,"
        " 1, 19, 2 FROM KV_2026_SELL_MASTER_TABLE,"
        " (SELECT 1 AS k UNION ALL SELECT 2 UNION ALL SELECT 3 UNION ALL SELECT 4 UNION ALL SELECT 5)"));
    Exec(QStringLiteral("INSERT INTO KV_SUM_YEAR_TABLE (SUM_YEAR) VALUES ('2026')"));
}

const TLedgerRange& Range() {
    // Built on the first call and then shared, so both benchmarks bind the same period.
    static const TLedgerRange range = LedgerRange(QStringLiteral("2026-03-01"), QStringLiteral("2026-05-31"));
    return range;
}

TSqlParams Params() { return LedgerDrillParams(QStringLiteral("P007"), QStringLiteral("桶装水"), Range()); }

void BM_DeliveryLinesAsThePopupOpensThem(benchmark::State& state) {
    // The layout rows are opened once, outside the timed loop. The popup receives plain pointers
    // to them, so these three owners have to outlive every popup made below.
    const auto header = OpenSeededLayoutRows(SellMasterFieldLayout());
    const auto lines = OpenSeededLayoutRows(SellDetailFieldLayout());
    const auto clients = OpenSeededLayoutRows(ClientFieldLayout());
    for (auto _ : state) {
        // The form has no parent and is deleted at the end of the iteration, so the timing
        // includes building and destroying it.
        auto* popup = new TShowClientSellEndproductForm(nullptr);
        popup->HeaderLayoutQuery = header.get();
        popup->LineLayoutQuery = lines.get();
        popup->ClientLayoutQuery = clients.get();
        popup->LineFilter = LedgerSellLineFilter();
        popup->SqlParams = Params();
        popup->ArrangeFields();
        popup->BuildColumns();
        popup->ApplyColumns();
        popup->LoadRows();
        double total = 0;
        // LoadRows may leave the cursor elsewhere, so the walk rewinds first. Summing the quantity
        // forces a field read on every row, as the bare twin does.
        for (popup->Query->First(); !popup->Query->Eof(); popup->Query->Next())
            total += popup->Query->FieldByName(QStringLiteral("NDETAIL_SELL_NUMBER"))->AsFloat();
        benchmark::DoNotOptimize(total);
        delete popup;
    }
}
BENCHMARK(BM_DeliveryLinesAsThePopupOpensThem)->Unit(benchmark::kMillisecond);

void BM_BareJoinedSelect(benchmark::State& state) {
    // The SQL text is put together once, outside the timing; opening the query and binding its
    // values are timed in each iteration.
    const QString sql = SellLinesStatement(QStringLiteral("2026"), LedgerSellLineFilter()) +
                        QStringLiteral(" ORDER BY BILL_ID,BILL_DATE");
    for (auto _ : state) {
        auto query = OpenParamQuery(sql, Params());
        double total = 0;
        // There is no First() here: the loop counts on a newly opened query standing on its first
        // row.
        for (; !query->Eof(); query->Next())
            total += query->FieldByName(QStringLiteral("DETAIL_SELL_NUMBER"))->AsFloat();
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_BareJoinedSelect)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    RegisterDeliverySchema();
    RegisterSellFieldLayoutSchema();
    RegisterClientFieldLayoutSchema();
    RegisterGridLayoutSchema();
    // The year's tables have to exist before FillSettledYear runs, as its inserts name the KV_2026
    // tables directly.
    return RunOnMainDatabase(argc, argv, [] {
        if (!CreateYearTables(QStringLiteral("2026")))
            qFatal("year tables not made");
        FillSettledYear();
    });
}

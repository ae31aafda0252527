// Opening the payables ledger over 100,000 month rows of 5,000 suppliers as the list window does
// (its fields bound, the column array built, the joined statement and order), beside opening the
// bare joined query of the same rows; x_bare_query is the list's time over the bare one, timed side
// by side in one body (aim: within 1.5).
#include "BenchDatabase.h"
#include "DataSchemaUnit.h"
#include "DatabaseUnit.h"
#include "KVFunUnit.h"
#include "KVQueryUnit.h"
#include "ProviderMoneyMonthRulesUnit.h"
#include "SharedState.h"

namespace {
// Keep this a multiple of Suppliers. With 3,000 suppliers the division would give 33 months, and i
// / 33 would run up to 3,030, past the last supplier, leaving ledger rows that join to nobody.
constexpr int LedgerRows = 100000;
constexpr int Suppliers = 5000;

// Writes the suppliers and their months in one transaction. Suppliers are numbered from 0, and the
// ledger rows rebuild the same "P" key with the same 11-digit padding; a change of the format in
// one place breaks the join.
void FillLedger(TDatabase& db) {
    TKVTransaction tx(db);
    for (int p = 0; p < Suppliers; ++p)
        ExecParamSql("INSERT INTO KV_PROVIDER_TABLE (PROVIDER_RECORD_ID, PROVIDER_REGION_ID, PROVIDER_ID, "
                     "PROVIDER_NAME) VALUES (:R, :G, :ID, :N)",
                     {{"R", Variant(QStringLiteral("P%1").arg(p, 11, 10, QLatin1Char('0')))},
                      {"G", Variant(QStringLiteral("%1").arg(p % 20 + 1, 3, 10, QLatin1Char('0')))},
                      {"ID", Variant(QStringLiteral("S%1").arg(p, 6, 10, QLatin1Char('0')))},
                      {"N", Variant(QStringLiteral("厂商%1").arg(p))}});
    const int months = LedgerRows / Suppliers;
    for (int i = 0; i < LedgerRows; ++i) {
        // Consecutive rows are the months of one supplier: 100,000 / 5,000 = 20 of them, from
        // 2023年01月 to 2024年08月. Row 25 is month 5 of supplier 1, so it gets "2023年06月",
        // "P00000000001" and the dates 2023-06-01 to 2023-06-28. Day 28 exists in every month, so
        // no calendar is needed for the end date.
        const int m = i % months;
        ExecParamSql("INSERT INTO KV_STOCK_MONEY_MONTH_TABLE (MONEY_MONTH, PROVIDER_RECORD_ID, STATUS, "
                     "MONEY_START_DATE, MONEY_END_DATE, STOCK_PRIOR_MONEY, STOCK_INTO_MONEY, STOCK_OUT_MONEY, "
                     "STOCK_TODAY_MONEY, CREATE_NAME, CREATE_DATE) VALUES (:M, :R, '未审核', :S, :E, :P, :I, :O, :C, "
                     "'张三', '2024-03-05')",
                     {{"M", Variant(QStringLiteral("%1年%2月").arg(2023 + m / 12).arg(m % 12 + 1, 2, 10, QLatin1Char('0')))},
                      {"R", Variant(QStringLiteral("P%1").arg(i / months, 11, 10, QLatin1Char('0')))},
                      {"S", Variant(QStringLiteral("%1-%2-01").arg(2023 + m / 12).arg(m % 12 + 1, 2, 10, QLatin1Char('0')))},
                      {"E", Variant(QStringLiteral("%1-%2-28").arg(2023 + m / 12).arg(m % 12 + 1, 2, 10, QLatin1Char('0')))},
                      {"P", Variant(i % 100)},
                      {"I", Variant(i % 30)},
                      {"O", Variant(i % 20)},
                      {"C", Variant(i % 100 + i % 30 - i % 20)}});
    }
    tx.Commit();
}

// The column array is built once outside the timed body, so its cost is not in the list's time. No
// lookup query is opened here, unlike in a list that finds names through a second data set: the
// supplier's name comes with the joined statement.
void BM_OpenPayablesLedger(benchmark::State& state) {
    TListFieldArrays arrays;
    BuildPayablesArrays(arrays, true);
    TQuery bare;
    bare.SetDatabaseName(MainDatabaseName);
    bare.SQL().SetText(PayablesBaseSql + PayablesOrder);
    TimeBesideBareQuery(state, bare, [&] {
        TKVQuery list;
        list.SetDatabaseName(MainDatabaseName);
        list.SetTableName("KV_STOCK_MONEY_MONTH_TABLE");
        // The fields and the columns are set on the query before its statement is opened, and this
        // is repeated on a new query for each timed call.
        BindPayablesFields(&list);
        list.SetFieldsData(arrays.Columns);
        list.SQL().SetText(PayablesListStatement(QString(), QString()));
        list.OpenQuery();
        list.Last();
        // Reading a joined column of the last row keeps the result in use, so the compiler can't
        // remove the work; the row count is taken after the move to the end.
        benchmark::DoNotOptimize(list.FieldByName("PROVIDER_NAME")->AsString());
        return list.RecordCount();
    });
}
BENCHMARK(BM_OpenPayablesLedger)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Registration has to come before the runner, which calls FillLedger once the database is
    // there to be filled.
    RegisterDataSchema();
    return RunOnMainBenchDatabase(argc, argv, FillLedger);
}

// Opening the stock ledger over 100,000 ledger rows as the list window does (the type lookup, the
// fields arranged and the column array built from the default ledger layout, the statement and
// order), beside opening the bare "SELECT *" of the same rows; x_bare_query is the list's time over
// the bare one, timed side by side in one body (aim: within 1.5).
#include "BenchDatabase.h"
#include "DataSchemaUnit.h"
#include "DatabaseUnit.h"
#include "EndproductMonthFieldLayoutUnit.h"
#include "EndproductMonthRulesUnit.h"
#include "FieldLayoutTableUnit.h"
#include "KVFunUnit.h"
#include "KVQueryUnit.h"
#include "ProductsSchemaUnit.h"
#include "SharedState.h"

namespace {
// With 60 rows to a product, 100,000 rows give 1,667 products, the last of them with 40 rows.
constexpr int LedgerRows = 100000;
constexpr int TypeCount = 100;

// Runs the inserts in one transaction, so the rows are committed together and not one by one. The
// types go in first with codes "001" to "100", the same codes the ledger rows cycle through, so
// the type lookup finds a name for every row.
void FillLedger(TDatabase& db) {
    TKVTransaction tx(db);
    for (int t = 1; t <= TypeCount; ++t)
        ExecParamSql("INSERT INTO BOM_ENDPRODUCT_TYPE_TABLE (ENDPRODUCT_TYPE_ID, PRIOR_ID, ENDPRODUCT_TYPE_NAME, "
                     "ORDER_ID) VALUES (:C, 'G001', :N, :O)",
                     {{"C", Variant(QStringLiteral("%1").arg(t, 3, 10, QLatin1Char('0')))},
                      {"N", Variant(QStringLiteral("类别%1").arg(t))},
                      {"O", Variant(t)}});
    // Row 61 becomes ID "E00000000061", month "2021年02月" (20 + 61 % 5 and 61 % 12 + 1), type "062"
    // and product "K00000001" (61 / 60), with 61 + 1 - 1 = 61 as today's number. As 5 and 12 share
    // no factor, the 60 rows of one product fall in 60 different months. Today's number can't go
    // below zero, because i % 100 is at least i % 20.
    for (int i = 0; i < LedgerRows; ++i)
        ExecParamSql("INSERT INTO KV_ENDPRODUCT_MONTH_TABLE (ENDPRODUCT_MONTH_ID, ENDPRODUCT_MONTH, ENDPRODUCT_TYPE_ID, "
                     "ENDPRODUCT_ID, ENDPRODUCT_NAME, ENDPRODUCT_UNIT, BILL_START_DATE, BILL_END_DATE, PRIOR_NUMBER, "
                     "STOCK_INTO_NUMBER, SELL_OUT_NUMBER, TODAY_NUMBER, STATUS, CREATE_NAME, CREATE_DATE) VALUES "
                     "(:ID, :M, :T, :NO, :NAME, '桶', '2024-03-01', '2024-03-31', :P, :I, :O, :C, '未审核', '张三', "
                     "'2024-03-05')",
                     {{"ID", Variant(QStringLiteral("E%1").arg(i, 11, 10, QLatin1Char('0')))},
                      {"M", Variant(QStringLiteral("20%1年%2月").arg(20 + i % 5).arg(i % 12 + 1, 2, 10, QLatin1Char('0')))},
                      {"T", Variant(QStringLiteral("%1").arg(i % TypeCount + 1, 3, 10, QLatin1Char('0')))},
                      {"NO", Variant(QStringLiteral("K%1").arg(i / 60, 8, 10, QLatin1Char('0')))},
                      {"NAME", Variant(QStringLiteral("产品%1").arg(i / 60))},
                      {"P", Variant(i % 100)},
                      {"I", Variant(i % 30)},
                      {"O", Variant(i % 20)},
                      {"C", Variant(i % 100 + i % 30 - i % 20)}});
    tx.Commit();
    // The layout is filled after the commit, outside the transaction of the rows; the benchmark
    // reads it back through LayoutSql.
    FillEmptyLayoutTable(EndproductMonthFieldLayout());
}

// The type and layout queries and the column array are made once, ahead of the timed body. They
// are declared before it because it uses them by reference, and each list it makes takes pointers
// to both queries.
void BM_OpenLedgerList(benchmark::State& state) {
    TKVQuery types;
    OpenMainQuery(types, "SELECT ENDPRODUCT_TYPE_ID,ENDPRODUCT_TYPE_NAME FROM  BOM_ENDPRODUCT_TYPE_TABLE");
    TKVQuery layout;
    OpenMainQuery(layout, EndproductMonthFieldLayout().LayoutSql);
    TListFieldArrays arrays;
    BuildLedgerColumns(&layout, arrays, false, true);
    TQuery bare;
    bare.SetDatabaseName(MainDatabaseName);
    bare.SQL().SetText(LedgerSelectHead + LedgerDefaultOrder);
    TimeBesideBareQuery(state, bare, [&] {
        // A new query on each call makes the binding and arranging of the fields part of the
        // measured time, as on a fresh opening of the window.
        TKVQuery list;
        list.SetDatabaseName(MainDatabaseName);
        list.SetTableName("KV_ENDPRODUCT_MONTH_TABLE");
        BindLedgerFields(&list, &types);
        ArrangeLedgerFields(&list, &layout);
        list.SetFieldsData(arrays.Columns);
        list.SQL().SetText(LedgerListStatement(QString(), QString()) + LedgerDefaultOrder);
        list.OpenQuery();
        // The move to the last row and the read of its type name put the walk to the end and one
        // lookup into the timed work; DoNotOptimize keeps the compiler from dropping the read.
        list.Last();
        benchmark::DoNotOptimize(list.FieldByName("ENDPRODUCT_TYPE_NAME")->AsString());
        return list.RecordCount();
    });
}
BENCHMARK(BM_OpenLedgerList)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // The schemas are registered before the runner is entered, since FillLedger runs from inside
    // it and inserts into their tables.
    RegisterDataSchema();
    RegisterProductsSchema();
    RegisterEndproductMonthFieldLayoutSchema();
    return RunOnMainBenchDatabase(argc, argv, FillLedger);
}

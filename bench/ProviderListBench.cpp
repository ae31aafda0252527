// Opening the provider list over 100,000 providers as the list window does (its bound fields with
// the region lookup, the columns from the default provider layout, the field order, the statement
// and order) beside opening the bare "SELECT *" of the same rows; x_bare_query is the list's time
// over the bare one, timed side by side in one body (aim: within 1.5).
#include "BenchDatabase.h"
#include "DataSchemaUnit.h"
#include "DatabaseUnit.h"
#include "FieldLayoutTableUnit.h"
#include "KVFunUnit.h"
#include "KVQueryUnit.h"
#include "ProviderFieldLayoutUnit.h"
#include "ProviderListRulesUnit.h"
#include "PurchasingSchemaUnit.h"
#include "SharedState.h"

namespace {
// With i % RegionCount the 100,000 providers spread evenly, 1,000 to a region.
constexpr int ProviderCount = 100000;
constexpr int RegionCount = 100;

// Writes the regions before the providers that name them, all in one transaction, so the rows
// share one commit.
void FillProviders(TDatabase& db) {
    TKVTransaction tx(db);
    // Runs from 1 to 100 inclusive, giving the codes 001 to 100. The provider loop adds 1 to its
    // remainder to hit the same range, so no provider points to a region that isn't there.
    for (int r = 1; r <= RegionCount; ++r)
        ExecParamSql("INSERT INTO KV_PROVIDER_REGION_TABLE (PROVIDER_REGION_ID, PRIOR_ID, PROVIDER_REGION_NAME, "
                     "ORDER_ID) VALUES (:C, 'G001', :N, :O)",
                     {{"C", Variant(QStringLiteral("%1").arg(r, 3, 10, QLatin1Char('0')))},
                      {"N", Variant(QStringLiteral("区域%1").arg(r))},
                      {"O", Variant(r)}});
    // Provider 250 gets region 051, phone 80000250, the same phone between two spaces in
    // PROVIDER_PHONE_NEW, and 250 % 7 = 5 as the money owed. Every seventh provider, starting with
    // the first, owes 0.
    for (int i = 0; i < ProviderCount; ++i)
        ExecParamSql("INSERT INTO KV_PROVIDER_TABLE (STATUS, PROVIDER_REGION_ID, PROVIDER_RECORD_ID, PROVIDER_ID, "
                     "PROVIDER_NAME, PROVIDER_PHONE, PROVIDER_PHONE_NEW, PROVIDER_ADD, PROVIDER_OWE_MONEY, "
                     "CREATE_NAME, CREATE_DATE) VALUES ('未审核', :R, :ID, :NO, :NAME, :PHONE, :PHONE_NEW, :ADDR, "
                     ":OWE, '张三', '2024-03-05')",
                     {{"R", Variant(QStringLiteral("%1").arg(i % RegionCount + 1, 3, 10, QLatin1Char('0')))},
                      {"ID", Variant(QStringLiteral("P%1").arg(i, 11, 10, QLatin1Char('0')))},
                      {"NO", Variant(QStringLiteral("H%1").arg(i, 8, 10, QLatin1Char('0')))},
                      {"NAME", Variant(QStringLiteral("厂商%1").arg(i))},
                      {"PHONE", Variant(QStringLiteral("8%1").arg(i, 7, 10, QLatin1Char('0')))},
                      {"PHONE_NEW", Variant(QStringLiteral(" 8%1 ").arg(i, 7, 10, QLatin1Char('0')))},
                      {"ADDR", Variant(QStringLiteral("青岚路%1号").arg(i))},
                      {"OWE", Variant(static_cast<double>(i % 7))}});
    tx.Commit();
    // The layout rows are written after the provider transaction has been committed. The benchmark
    // reads its field order and columns from them, so they must exist before it starts.
    FillEmptyLayoutTable(ProviderFieldLayout());
}

// Opens the regions and the layout once, outside the timed body. What is timed is binding,
// ordering, column building and opening the list, not the reading of these two helper tables.
void BM_OpenProviderList(benchmark::State& state) {
    TKVQuery regions;
    OpenMainQuery(regions, "SELECT  *  FROM  KV_PROVIDER_REGION_TABLE");
    TKVQuery layout;
    OpenMainQuery(layout, ProviderFieldLayout().LayoutSql);
    TQuery bare;
    bare.SetDatabaseName(MainDatabaseName);
    // The bare text has no filter part, while the list's statement is built with an empty filter,
    // G001 and 0. Both must yield the same rows for the ratio to mean anything.
    bare.SQL().SetText(ProviderSelectHead + ProviderDefaultOrder);
    TimeBesideBareQuery(state, bare, [&] {
        TKVQuery list;
        list.SetDatabaseName(MainDatabaseName);
        list.SetTableName("KV_PROVIDER_TABLE");
        // The fields are bound first, because OrderProviderFields and BuildProviderColumns both
        // work on the list's fields. All of it comes before OpenQuery, as in the list window.
        BindProviderListQuery(&list, &regions);
        OrderProviderFields(&list, &layout);
        TListFieldArrays arrays;
        BuildProviderColumns(&layout, &list, arrays, false);
        list.SetFieldsData(arrays.Columns);
        list.SQL().SetText(ProviderListStatement(QString(), "G001", 0) + ProviderDefaultOrder);
        list.OpenQuery();
        list.Last();
        // PROVIDER_REGION_NAME is the region lookup's field, so reading it on the last row
        // includes a lookup through the regions query in the measured time.
        benchmark::DoNotOptimize(list.FieldByName("PROVIDER_REGION_NAME")->AsString());
        return list.RecordCount();
    });
}
BENCHMARK(BM_OpenProviderList)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    RegisterDataSchema();
    RegisterPurchasingSchema();
    return RunOnMainBenchDatabase(argc, argv, FillProviders);
}

// Opening the client list over 100,000 clients as the list window does (its bound fields with the
// region lookup, the column array from the default client layout, the statement and order) beside
// opening the bare "SELECT *" of the same rows; x_bare_query is the list's time over the bare one,
// timed side by side in one body (aim: within 1.5).
#include "BenchDatabase.h"
#include "ClientFieldLayoutUnit.h"
#include "ClientListRulesUnit.h"
#include "ClientsSchemaUnit.h"
#include "DataSchemaUnit.h"
#include "DatabaseUnit.h"
#include "FieldLayoutTableUnit.h"
#include "KVFunUnit.h"
#include "KVQueryUnit.h"
#include "SharedState.h"

namespace {
constexpr int ClientCount = 100000;
constexpr int RegionCount = 100;

void FillClients(TDatabase& db) {
    TKVTransaction tx(db);
    FillBenchRegions(RegionCount, QString());
    for (int i = 0; i < ClientCount; ++i)
        ExecParamSql("INSERT INTO KV_CLIENT_TABLE (STATUS, CLIENT_REGION_ID, CLIENT_RECORD_ID, CLIENT_ID, "
                     "CLIENT_NAME, CLIENT_PHONE, CLIENT_PHONE_NEW, CLIENT_ADD, CREATE_NAME, CREATE_DATE) "
                     "VALUES ('未审核', :R, :ID, :NO, :NAME, :PHONE, :PHONE_NEW, :ADDR, '张三', '2024-03-05')",
                     {{"R", Variant(QStringLiteral("%1").arg(i % RegionCount + 1, 3, 10, QLatin1Char('0')))},
                      {"ID", Variant(QStringLiteral("C%1").arg(i, 11, 10, QLatin1Char('0')))},
                      {"NO", Variant(QStringLiteral("K%1").arg(i, 8, 10, QLatin1Char('0')))},
                      {"NAME", Variant(QStringLiteral("客户%1").arg(i))},
                      {"PHONE", Variant(QStringLiteral("8%1").arg(i, 7, 10, QLatin1Char('0')))},
                      {"PHONE_NEW", Variant(QStringLiteral(" 8%1 ").arg(i, 7, 10, QLatin1Char('0')))},
                      {"ADDR", Variant(QStringLiteral("青岚路%1号").arg(i))}});
    tx.Commit();
    FillEmptyLayoutTable(ClientFieldLayout());
}

void BM_OpenClientList(benchmark::State& state) {
    TKVQuery regions;
    OpenMainQuery(regions, "SELECT * FROM KV_CLIENT_REGION_TABLE");
    TKVQuery layout;
    OpenMainQuery(layout, "SELECT  *  FROM  SYS_CLIENT_FIELD_TABLE ORDER BY FIELD_ORDER");
    TListFieldArrays arrays;
    BuildClientListArrays(&layout, arrays, false);
    TQuery bare;
    bare.SetDatabaseName(MainDatabaseName);
    bare.SQL().SetText(ClientSelectHead + ClientDefaultOrder);
    TimeBesideBareQuery(state, bare, [&] {
        TKVQuery list;
        list.SetDatabaseName(MainDatabaseName);
        list.SetTableName("KV_CLIENT_TABLE");
        BindClientListQuery(&list, &regions);
        OrderQueryFieldsBySlot(&list, &layout, 2);
        list.SetFieldsData(arrays.Columns);
        list.SQL().SetText(ClientListStatement(QString(), "G001", 0) + ClientDefaultOrder);
        list.OpenQuery();
        list.Last();
        benchmark::DoNotOptimize(list.FieldByName("CLIENT_REGION_NAME")->AsString());
        return list.RecordCount();
    });
}
BENCHMARK(BM_OpenClientList)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    RegisterDataSchema();
    RegisterClientsSchema();
    RegisterClientFieldLayoutSchema();
    return RunOnMainBenchDatabase(argc, argv, FillClients);
}

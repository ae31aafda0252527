// Opening the delivery list over 100,000 open bills as the list window does (its design-time
// fields with the region lookup and display fields, the column array from the default header
// layout, the statement of the first status filter and its order) beside opening the bare query of
// the same statement; x_bare_query is the list's time over the bare one, timed side by side in one
// body (aim: within 1.5).
#include "BenchDatabase.h"
#include "DataSchemaUnit.h"
#include "DatabaseUnit.h"
#include "DeliverySchemaUnit.h"
#include "FieldLayoutTableUnit.h"
#include "KVFunUnit.h"
#include "KVQueryUnit.h"
#include "ListFieldArraysUnit.h"
#include "SchemaUnit.h"
#include "SellBillRecordsUnit.h"
#include "SellFieldLayoutUnit.h"
#include "SendDududListUnit.h"
#include "SharedState.h"
#include "UpdateSqlUnit.h"

namespace {

constexpr int BillCount = 100000;
// The regions made by FillBenchRegions and the codes given to the bills both depend on this count,
// which gives 1,000 bills to a region.
constexpr int RegionCount = 100;

// Regions and bills go in under one transaction. The default header layout follows after the
// commit, and the benchmark reads its columns from it.
void FillBills(TDatabase& db) {
    TKVTransaction tx(db);
    FillBenchRegions(RegionCount, QStringLiteral("G001"));
    // Bill 250 gets the id B00000000250, the number 0000000250 and region G001051. The test i % 20
    // is zero for every twentieth bill, so 5,000 are of type 退货单 and 95,000 of type 送水单.
    for (int i = 0; i < BillCount; ++i)
        ExecParamSql("INSERT INTO KV_SELL_MASTER_TABLE (BILL_RECORD_ID, BILL_ID, BILL_TYPE, STATUS, BILL_DATE, "
                     "CLIENT_REGION_ID, CLIENT_NAME, CLIENT_PHONE, CLIENT_PHONE_NEW, CLIENT_ADD, BILL_SELL_MONEY, "
                     "BILL_SELL_SHOULD_MONEY, BILL_SELL_PAY_MONEY, BILL_SELL_OWE_MONEY, BILL_SELL_PAPER_NUMBER, "
                     "CREATE_NAME, CREATE_DATE) VALUES (:ID, :NO, :TYPE, '未派送', '2025-06-05', :R, :NAME, :PHONE, "
                     ":PHONE_NEW, :ADDR, 24, 24, 0, 24, 2, '张三', '2025-06-05')",
                     {{"ID", Variant(QStringLiteral("B%1").arg(i, 11, 10, QLatin1Char('0')))},
                      {"NO", Variant(QStringLiteral("%1").arg(i, 10, 10, QLatin1Char('0')))},
                      {"TYPE", Variant(i % 20 ? QStringLiteral("送水单") : QStringLiteral("退货单"))},
                      {"R", Variant(QStringLiteral("G001%1").arg(i % RegionCount + 1, 3, 10, QLatin1Char('0')))},
                      {"NAME", Variant(QStringLiteral("客户%1").arg(i))},
                      {"PHONE", Variant(QStringLiteral("8%1").arg(i, 7, 10, QLatin1Char('0')))},
                      {"PHONE_NEW", Variant(QStringLiteral(" 8%1 ").arg(i, 7, 10, QLatin1Char('0')))},
                      {"ADDR", Variant(QStringLiteral("青岚路%1号").arg(i))}});
    tx.Commit();
    FillEmptyLayoutTable(SellMasterFieldLayout());
}

void BM_OpenDeliveryList(benchmark::State& state) {
    TQuery regions;
    regions.SetDatabaseName(MainDatabaseName);
    regions.SQL().SetText("SELECT * FROM KV_CLIENT_REGION_TABLE");
    // Opened once before the timing starts. Every list opened in the body shares this query as the
    // source of its region names.
    regions.Open();
    TKVQuery layout;
    OpenMainQuery(layout, "SELECT  *  FROM  SYS_SELL_MASTER_FIELD_TABLE  ORDER BY FIELD_ORDER");
    // The column array is built once and shared by all runs, so unlike the fields, which each run
    // adds again, its building is not in the measured time.
    const auto columns = std::make_shared<TFieldsDataArray>(ResetBillColumns(&layout, false, false).Columns);
    // The bare query and the list both take this string, so filter and order are the same on both
    // sides.
    const QString sql = SendDududStatement(QString(), "G001", 0, SendDududStatusFilters()[0].Filter,
                                           SendDududDefaultOrder);
    TQuery bare;
    bare.SetDatabaseName(MainDatabaseName);
    bare.SQL().SetText(sql);
    TimeBesideBareQuery(state, bare, [&] {
        TKVQuery list;
        TUpdateSQL update, status;
        // The fields are added while the query is still closed, and before the two calls below
        // that work on them: one sets up the header query with its regions, the other orders the
        // fields by the layout.
        for (const TListField& f : SendDududQueryFields())
            list.AddField(QString::fromLatin1(f.Name), f.Type, f.Size, f.Kind);
        SetUpSellHeaderQuery(list, update, status, &regions, {});
        OrderQueryFieldsBySlot(&list, &layout, 2);
        list.SetFieldsData(columns);
        list.SQL().SetText(sql);
        list.OpenQuery();
        list.Last();
        // Reads one lookup field and one display field on the last row, so the cost of producing
        // such values is part of the list's time.
        benchmark::DoNotOptimize(list.FieldByName("CLIENT_REGION_NAME")->AsString());
        benchmark::DoNotOptimize(list.FieldByName("NBILL_SELL_SHOULD_MONEY")->AsFloat());
        // Hands the row count to TimeBesideBareQuery, the only result that leaves the body; the
        // list and its update objects are destroyed on return and made anew in the next run.
        return list.RecordCount();
    });
}
BENCHMARK(BM_OpenDeliveryList)->Unit(benchmark::kMillisecond);

}  // namespace

// All three registrations come before the run, because FillBills needs the tables they declare,
// the layout table among them.
int main(int argc, char** argv) {
    RegisterDataSchema();
    RegisterDeliverySchema();
    RegisterSellFieldLayoutSchema();
    return RunOnMainBenchDatabase(argc, argv, FillBills);
}

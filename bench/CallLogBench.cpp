// Opening the call log with "全部数据" over 100,000 calls as the list window does (its bound fields
// with the call time and the region lookup, the call rules, the column array from the default call
// layout, the statement and order) beside opening the bare "SELECT *" of the same rows;
// x_bare_query is the list's time over the bare one, timed side by side in one body (aim: within 1.5).
#include "BenchDatabase.h"
#include "CallRulesUnit.h"
#include "CallerIdSchemaUnit.h"
#include "ClientPhoneFieldLayoutUnit.h"
#include "ClientPhoneListUnit.h"
#include "DataSchemaUnit.h"
#include "FieldLayoutTableUnit.h"
#include "KVFunUnit.h"
#include "KVQueryUnit.h"
#include "SchemaUnit.h"
#include "SharedState.h"
#include "UpdateSqlUnit.h"

namespace {
constexpr int CallCount = 100000;
constexpr int RegionCount = 100;

// Region(1) is G001001, the same form FillBenchRegions writes with the prefix G001, so each call's
// region code has a row to be looked up.
QString Region(int r) { return QStringLiteral("G001%1").arg(r, 3, 10, QLatin1Char('0')); }

void FillCalls(TDatabase& db) {
    // One transaction holds all the inserts; otherwise each of the 100,000 rows would be committed
    // on its own.
    TKVTransaction tx(db);
    FillBenchRegions(RegionCount, QStringLiteral("G001"));
    const QString statuses[] = {CallOpenStatus, CallHandledStatus, CallCancelledStatus};
    for (int i = 0; i < CallCount; ++i) {
        // For i = 42 the number is 13900000042, the id 2400000042, the region G001043 (42 % 100 +
        // 1) and the status the first of the three. CLIENT_PHONE_NEW holds the number twice, with
        // a space before, between and after.
        const QString number = QStringLiteral("139%1").arg(i, 8, 10, QLatin1Char('0'));
        ExecParamSql("INSERT INTO KV_CLIENT_PHONE_TABLE (PHONE_ID, PHONE_NUMBER, PHONE_DATE, PHONE_TIME, STATUS, "
                     "CLIENT_REGION_ID, CLIENT_NAME, CLIENT_PHONE, CLIENT_PHONE_NEW, CLIENT_ADD, CREATE_NAME, "
                     "CREATE_DATE) VALUES (:ID, :NO, '2024-05-06', '09:30', :S, :R, :NAME, :NO, :NEW, :ADDR, '张三', "
                     "'2024-05-06')",
                     {{"ID", Variant(QStringLiteral("24%1").arg(i, 8, 10, QLatin1Char('0')))},
                      {"NO", Variant(number)},
                      {"S", Variant(statuses[i % 3])},
                      {"R", Variant(Region(i % RegionCount + 1))},
                      {"NAME", Variant(QStringLiteral("客户%1").arg(i))},
                      {"NEW", Variant(QStringLiteral(" %1 %1 ").arg(number))},
                      {"ADDR", Variant(QStringLiteral("青岚路%1号").arg(i))}});
    }
    tx.Commit();
    // BM_OpenCallLog builds its columns from the layout table, so its rows must be there before
    // the benchmarks run.
    FillEmptyLayoutTable(ClientPhoneFieldLayout());
}

void BM_OpenCallLog(benchmark::State& state) {
    TKVQuery regions;
    OpenMainQuery(regions, "SELECT * FROM KV_CLIENT_REGION_TABLE");
    TKVQuery layout;
    OpenMainQuery(layout, "SELECT * FROM SYS_CLIENT_PHONE_FIELD_TABLE");
    // Regions, layout and columns are prepared once and stay outside the timing; the iterations
    // share this one array.
    auto columns = std::make_shared<TFieldsDataArray>(ResetCallColumns(&layout, false).Columns);
    TQuery bare;
    bare.SetDatabaseName(MainDatabaseName);
    // The same statement and order as the list's, so the ratio shows what the list's fields and
    // rules add to the reading.
    bare.SQL().SetText(ClientPhoneStatement(QString(), ClientPhoneDefaultOrder));
    // Each iteration builds the query, its fields and its rules anew, and their destruction at the
    // end of the body is timed too.
    TimeBesideBareQuery(state, bare, [&] {
        TKVQuery list;
        TUpdateSQL update;
        SetCallUpdateSql(&update);
        list.SetDatabaseName(MainDatabaseName);
        list.SetCachedUpdates(true);
        list.SetRequestLive(true);
        list.SetUpdateObject(&update);
        AddCallFields(&list, &regions, ClientPhoneQueryFields());
        RegisterCallRules(&list);
        OrderCallFields(&list, &layout);
        list.SetFieldsData(columns);
        list.SQL().SetText(ClientPhoneStatement(QString(), ClientPhoneDefaultOrder));
        list.OpenQuery();
        // Goes to the last row as the bare query does, so both sides have fetched all rows.
        list.Last();
        // Reads the looked-up region name and the call time on the last row, so that the work
        // behind these fields is not left out of the measurement.
        benchmark::DoNotOptimize(list.FieldByName("CLIENT_REGION_NAME")->AsString());
        benchmark::DoNotOptimize(list.FieldByName("PHONE_DATE_TIME")->AsString());
        return list.RecordCount();
    });
}
BENCHMARK(BM_OpenCallLog)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // The tables are created from the registered schemas before the fill runs, so registering
    // later would leave the inserts without their tables.
    RegisterDataSchema();
    RegisterCallerIdSchema();
    RegisterClientPhoneFieldLayoutSchema();
    return RunOnMainBenchDatabase(argc, argv, [](TDatabase& db) {
        FillCalls(db);
        // The user and day match the CREATE_NAME and CREATE_DATE of the filled calls. They are set
        // after the fill but before the benchmarks start.
        CurrentUserName = QStringLiteral("张三");
        CurrentDateText = QStringLiteral("2024-05-06");
    });
}

// Opening the provider change list over 100,000 change records joined with 10,000 providers as the
// list window does (its bound fields with the calculated date and time, the columns, the join
// statement and order) beside opening the bare join of the same rows; x_bare_query is the list's
// time over the bare one, timed side by side in one body (aim: within 1.5).
#include "BenchDatabase.h"
#include "DataSchemaUnit.h"
#include "DatabaseUnit.h"
#include "KVFunUnit.h"
#include "KVQueryUnit.h"
#include "ProviderChangeRulesUnit.h"
#include "PurchasingSchemaUnit.h"
#include "SharedState.h"

namespace {
// Both counts set the fan-out. FillChanges gives change i to provider i % 10000, so 100,000
// changes leave each provider with exactly 10, and every change has a provider to join.
constexpr int ProviderCount = 10000;
constexpr int ChangeCount = 100000;

// Pads the number to 11 digits behind the P, so 42 becomes P00000000042. Both fill loops take the
// provider key from here. If one of them formatted it another way, the join would lose its
// matches.
QString ProviderId(int i) { return QStringLiteral("P%1").arg(i, 11, 10, QLatin1Char('0')); }

// Holds one transaction over both loops, so the 110,000 inserts share a single commit instead of
// paying for one each.
void FillChanges(TDatabase& db) {
    TKVTransaction tx(db);
    // Region codes cycle through 001 to 100: provider 250 gets 250 % 100 + 1 = 51, written as 051.
    for (int i = 0; i < ProviderCount; ++i)
        ExecParamSql("INSERT INTO KV_PROVIDER_TABLE (STATUS, PROVIDER_REGION_ID, PROVIDER_RECORD_ID, PROVIDER_ID, "
                     "PROVIDER_NAME) VALUES ('已审核', :R, :ID, :NO, :NAME)",
                     {{"R", Variant(QStringLiteral("%1").arg(i % 100 + 1, 3, 10, QLatin1Char('0')))},
                      {"ID", Variant(ProviderId(i))},
                      {"NO", Variant(QStringLiteral("H%1").arg(i, 8, 10, QLatin1Char('0')))},
                      {"NAME", Variant(QStringLiteral("厂商%1").arg(i))}});
    // Change 12345 belongs to provider P00000002345 and gets the id 202400012346, since the id
    // counts from 1. Date, time and amounts are the same in every row, so only the two keys vary.
    for (int i = 0; i < ChangeCount; ++i)
        ExecParamSql("INSERT INTO KV_PROVIDER_CHANGE_TABLE (PROVIDER_RECORD_ID, PROVIDER_CHANGE_ID, "
                     "PROVIDER_CHANGE_DATE, PROVIDER_CHANGE_TIME, PROVIDER_STOCK_BNUMBER, PROVIDER_STOCK_BMONEY, "
                     "PROVIDER_PAY_BMONEY, PROVIDER_OWE_BMONEY, PROVIDER_STOCK_ANUMBER, PROVIDER_STOCK_AMONEY, "
                     "PROVIDER_PAY_AMONEY, PROVIDER_OWE_AMONEY, PROVIDER_CHANGE_NOTE, STATUS, CREATE_NAME, "
                     "CREATE_DATE) VALUES (:P, :ID, '2024-03-05', '10:30', 1, 100, 40, 60, 2, 120, 40, 80, '更正', "
                     "'未审核', '张三', '2024-03-05')",
                     {{"P", Variant(ProviderId(i % ProviderCount))},
                      {"ID", Variant(QStringLiteral("2024%1").arg(i + 1, 8, 10, QLatin1Char('0')))}});
    tx.Commit();
}

void BM_OpenProviderChangeList(benchmark::State& state) {
    ProviderIDCaption = QStringLiteral("厂商编号");
    ProviderNameCaption = QStringLiteral("厂商名称");
    // One text serves both queries, so the database does the same work on each side and the ratio
    // shows what the list adds on top.
    const QString statement = ProviderChangeListStatement(QString(), QString()) + ProviderChangeDefaultOrder;
    TQuery bare;
    bare.SetDatabaseName(MainDatabaseName);
    bare.SQL().SetText(statement);
    TimeBesideBareQuery(state, bare, [&] {
        TKVQuery list;
        list.SetDatabaseName(MainDatabaseName);
        list.SetTableName(ProviderChangeTable);
        AddProviderChangeFields(&list, true);
        // The handler has to be in place before OpenQuery, because CHANGE_DATE_TIME gets its value
        // from here and not from the statement.
        list.OnCalcFields = [](TDataSet* DataSet) {
            DataSet->FieldByName(QStringLiteral("CHANGE_DATE_TIME"))->SetAsString(ChangeDateTimeText(DataSet));
        };
        list.SetFieldsData(std::make_shared<TFieldsDataArray>(ProviderChangeListFields()));
        list.SQL().SetText(statement);
        list.OpenQuery();
        // Going to the last row and reading its calculated field there brings the handler's work
        // into the measured time. DoNotOptimize keeps the compiler from dropping the unused text.
        list.Last();
        benchmark::DoNotOptimize(list.FieldByName("CHANGE_DATE_TIME")->AsString());
        return list.RecordCount();
    });
}
BENCHMARK(BM_OpenProviderChangeList)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    RegisterDataSchema();
    RegisterPurchasingSchema();
    return RunOnMainBenchDatabase(argc, argv, FillChanges);
}

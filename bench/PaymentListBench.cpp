// Opening the payment list over 100,000 payments joined with 10,000 providers as the list window
// does (its bound fields with the region lookup and the return amount, the columns from the default
// payment layout, the field order, the statement and order) beside opening the bare join of the same
// rows; x_bare_query is the list's time over the bare one, timed side by side in one body (aim:
// within 1.5).
#include "BenchDatabase.h"
#include "DataSchemaUnit.h"
#include "DatabaseUnit.h"
#include "FieldLayoutTableUnit.h"
#include "KVFunUnit.h"
#include "KVQueryUnit.h"
#include "PaymentListRulesUnit.h"
#include "PurchasingSchemaUnit.h"
#include "SharedState.h"
#include "StockPayMoneyFieldLayoutUnit.h"
#include "UpdateSqlUnit.h"

namespace {
// Ten payments fall to each provider (100,000 / 10,000), and a hundred providers to each region.
constexpr int PaymentCount = 100000;
constexpr int ProviderCount = 10000;
constexpr int RegionCount = 100;

// Turns any row number from 0 up into one of the region codes "001" to "100": 0 gives "001", 99
// gives "100" and 100 wraps round to "001". Regions, providers and payments all use it, so their
// codes agree.
QString Region(int i) { return QStringLiteral("%1").arg(i % RegionCount + 1, 3, 10, QLatin1Char('0')); }

// Regions, then providers, then payments go in under one transaction, and the default layout
// follows after the commit. The keys are computed again from the row number and not read back, so
// the padding of the "P" key must stay the same in both inserts.
void FillPayments(TDatabase& db) {
    TKVTransaction tx(db);
    for (int r = 0; r < RegionCount; ++r)
        ExecParamSql("INSERT INTO KV_PROVIDER_REGION_TABLE (PROVIDER_REGION_ID, PRIOR_ID, PROVIDER_REGION_NAME, "
                     "ORDER_ID) VALUES (:C, 'G001', :N, :O)",
                     {{"C", Variant(Region(r))}, {"N", Variant(QStringLiteral("区域%1").arg(r))}, {"O", Variant(r)}});
    for (int i = 0; i < ProviderCount; ++i)
        ExecParamSql("INSERT INTO KV_PROVIDER_TABLE (PROVIDER_RECORD_ID, PROVIDER_ID, PROVIDER_NAME, PROVIDER_PHONE, "
                     "PROVIDER_ADD, PROVIDER_REGION_ID) VALUES (:ID, :NO, :NAME, :PHONE, :ADDR, :R)",
                     {{"ID", Variant(QStringLiteral("P%1").arg(i, 11, 10, QLatin1Char('0')))},
                      {"NO", Variant(QStringLiteral("H%1").arg(i, 8, 10, QLatin1Char('0')))},
                      {"NAME", Variant(QStringLiteral("厂商%1").arg(i))},
                      {"PHONE", Variant(QStringLiteral("8%1").arg(i, 7, 10, QLatin1Char('0')))},
                      {"ADDR", Variant(QStringLiteral("青岚路%1号").arg(i))},
                      {"R", Variant(Region(i))}});
    // Payment 12345 belongs to provider 2345 ("P00000002345") and takes that provider's region,
    // Region(2345) = "046". Its date is 2024-10-26 (12345 % 12 + 1 and 12345 % 28 + 1; days stop
    // at 28 so that every month is valid) and its amount is 12345 % 97 - 10 = 16. Amounts run from
    // -10 to 86, so the list holds negative and zero payments too.
    for (int i = 0; i < PaymentCount; ++i)
        ExecParamSql("INSERT INTO KV_STOCK_PAY_MONEY_TABLE (PROVIDER_RECORD_ID, STOCK_PAY_RECORD_ID, STOCK_PAY_ID, "
                     "PROVIDER_REGION_ID, STOCK_PAY_DATE, STOCK_PAY_MONEY, STOCK_PAY_TEXT_FIELD1, "
                     "STOCK_PAY_EMPLOYEE_NAME, STATUS, CREATE_NAME, CREATE_DATE) VALUES (:P, :ID, :NO, :R, :D, :M, "
                     "'货款', '张三', '未审核', '张三', '2024-03-05')",
                     {{"P", Variant(QStringLiteral("P%1").arg(i % ProviderCount, 11, 10, QLatin1Char('0')))},
                      {"ID", Variant(QStringLiteral("%1").arg(i, 12, 10, QLatin1Char('0')))},
                      {"NO", Variant(QStringLiteral("2024%1").arg(i, 6, 10, QLatin1Char('0')))},
                      {"R", Variant(Region(i % ProviderCount))},
                      {"D", Variant(QStringLiteral("2024-%1-%2")
                                        .arg(i % 12 + 1, 2, 10, QLatin1Char('0'))
                                        .arg(i % 28 + 1, 2, 10, QLatin1Char('0')))},
                      {"M", Variant(static_cast<double>(i % 97 - 10))}});
    tx.Commit();
    FillEmptyLayoutTable(StockPayMoneyFieldLayout());
}

// The region and layout queries are opened once and stay open over all timed calls, because each
// list is given pointers to them.
void BM_OpenPaymentList(benchmark::State& state) {
    TKVQuery regions;
    OpenMainQuery(regions, "SELECT  *  FROM  KV_PROVIDER_REGION_TABLE");
    TKVQuery layout;
    OpenMainQuery(layout, StockPayMoneyFieldLayout().LayoutSql);
    TQuery bare;
    bare.SetDatabaseName(MainDatabaseName);
    bare.SQL().SetText(PaymentJoinSql + PaymentDefaultOrder);
    TimeBesideBareQuery(state, bare, [&] {
        TKVQuery list;
        TUpdateSQL update, status;
        // The query is set up before its fields are arranged, and both are done before the
        // statement is opened.
        SetUpPaymentQuery(list, update, status, &regions);
        ArrangePaymentFields(&list, &layout);
        // The column arrays are built inside the timed body, so their cost counts in the list's
        // time.
        TListFieldArrays arrays;
        BuildPaymentFieldArrays(&layout, QStringLiteral("厂商编号"), QStringLiteral("厂商名称"), arrays);
        list.SetFieldsData(arrays.Columns);
        list.SQL().SetText(PaymentListSql(QString(), QString(), PaymentDefaultOrder));
        list.OpenQuery();
        list.Last();
        // One text and one number are read from the last row, so that the looked-up region name
        // and the return amount are really worked out and not skipped.
        benchmark::DoNotOptimize(list.FieldByName("PROVIDER_REGION_NAME")->AsString());
        benchmark::DoNotOptimize(list.FieldByName("STOCK_RETURN_MONEY")->AsFloat());
        return list.RecordCount();
    });
}
BENCHMARK(BM_OpenPaymentList)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Both schemas must be known before the runner starts, as FillPayments writes to the region,
    // provider and payment tables from inside it.
    RegisterDataSchema();
    RegisterPurchasingSchema();
    return RunOnMainBenchDatabase(argc, argv, FillPayments);
}

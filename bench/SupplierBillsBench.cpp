// Opening one supplier's purchase bills among 100,000 bills of 10 suppliers as the supplier's bill
// window does (its design-time fields with the region lookup and the shown totals, the one-supplier
// column array from the default layouts, the supplier's statement with its record id bound and the
// default order) beside opening the bare join of the same statement; x_bare_query is the window's
// time over the bare one, timed side by side in one body (aim: within 1.5).
#include "BenchDatabase.h"
#include "DataSchemaUnit.h"
#include "DatabaseUnit.h"
#include "FieldLayoutTableUnit.h"
#include "KVFunUnit.h"
#include "KVQueryUnit.h"
#include "PurchasingSchemaUnit.h"
#include "SchemaUnit.h"
#include "SelectProviderStockFormUnit.h"
#include "SharedState.h"
#include "StockBillBenchQuery.h"
#include "StockEndproductListUnit.h"
#include "StockFieldLayoutUnit.h"

namespace {

constexpr int BillCount = 100000;
constexpr int ProviderCount = 10;
constexpr int RegionCount = 5;

QString Code(int n) { return QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0')); }
QString ProviderID(int p) { return QStringLiteral("R%1").arg(p, 8, 10, QLatin1Char('0')); }

void FillBills(TDatabase& db) {
    TKVTransaction tx(db);
    for (int r = 1; r <= RegionCount; ++r)
        ExecParamSql("INSERT INTO KV_PROVIDER_REGION_TABLE (PROVIDER_REGION_ID, PRIOR_ID, PROVIDER_REGION_NAME, "
                     "ORDER_ID) VALUES (:ID, 'G001', :NAME, :N)",
                     {{"ID", Variant(Code(r))}, {"NAME", Variant(QStringLiteral("区域%1").arg(r))}, {"N", Variant(r)}});
    for (int p = 0; p < ProviderCount; ++p)
        ExecParamSql("INSERT INTO KV_PROVIDER_TABLE (PROVIDER_RECORD_ID, PROVIDER_ID, PROVIDER_NAME, "
                     "PROVIDER_RELATION_NAME, PROVIDER_PHONE, PROVIDER_ADD, PROVIDER_REGION_ID) VALUES (:ID, :NO, "
                     ":NAME, '李四', '81234567', '青岚路1号', :R)",
                     {{"ID", Variant(ProviderID(p))},
                      {"NO", Variant(QStringLiteral("P%1").arg(p))},
                      {"NAME", Variant(QStringLiteral("厂商%1").arg(p))},
                      {"R", Variant(Code(p % RegionCount + 1))}});
    for (int i = 0; i < BillCount; ++i) {
        const int p = i % ProviderCount;
        const bool stockIn = i % 20 != 0;
        ExecParamSql("INSERT INTO KV_STOCK_MASTER_TABLE (BILL_RECORD_ID, BILL_ID, BILL_TYPE, STATUS, BILL_DATE, "
                     "PROVIDER_RECORD_ID, PROVIDER_REGION_ID, BILL_STOCK_MONEY, BILL_STOCK_KICKBACK_MONEY, "
                     "BILL_STOCK_SHOULD_MONEY, BILL_STOCK_TAX_MONEY, BILL_STTAX_SHOULD_MONEY, BILL_EMPLOYEE_NAME, "
                     "CREATE_NAME, CREATE_DATE) VALUES (:ID, :NO, :TYPE, '未审核', :DATE, :P, :R, :M, 0, :M, "
                     "0, :M, '王五', '张三', '2025-06-05')",
                     {{"ID", Variant(QStringLiteral("B%1").arg(i, 12, 10, QLatin1Char('0')))},
                      {"NO", Variant(QStringLiteral("%1").arg(i, 11, 10, QLatin1Char('0')))},
                      {"TYPE", Variant(stockIn ? QStringLiteral("采购入库") : QStringLiteral("采购退货"))},
                      {"DATE", Variant(QDate(2025, 1, 1).addDays(i % 365).toString(Qt::ISODate))},
                      {"P", Variant(ProviderID(p))},
                      {"R", Variant(Code(p % RegionCount + 1))},
                      {"M", Variant(stockIn ? 120.0 : -120.0)}});
    }
    tx.Commit();
    FillEmptyLayoutTable(StockMasterFieldLayout());
    FillEmptyLayoutTable(StockDetailFieldLayout(), SupplierBillLineRows());
}

void BM_OpenSupplierBills(benchmark::State& state) {
    TQuery regions;
    regions.SetDatabaseName(MainDatabaseName);
    regions.SQL().SetText("SELECT  *  FROM  KV_PROVIDER_REGION_TABLE");
    regions.Open();
    TKVQuery header, line;
    OpenMainQuery(header, "SELECT  *  FROM  SYS_STOCK_MASTER_FIELD_TABLE  ORDER BY FIELD_ORDER");
    OpenMainQuery(line, "SELECT  *  FROM  SYS_STOCK_DETAIL_FIELD_TABLE  ORDER BY FIELD_ORDER");
    const QString sql = SupplierBillsBaseSQL() + SupplierBillsDefaultOrder;
    const Variant provider(ProviderID(3));
    TQuery bare;
    bare.SetDatabaseName(MainDatabaseName);
    bare.SQL().SetText(sql);
    bare.ParamByName("PROVIDER_RECORD_ID")->SetValue(provider);
    TimeBesideBareQuery(state, bare, [&] {
        TStockBillColumnOptions options;
        options.OneSupplier = true;
        const auto columns = std::make_shared<TFieldsDataArray>(BuildFieldArrays({&header, &line, nullptr}, options).Columns);
        TKVQuery list;
        SetUpStockBillQuery(list, &regions);
        ArrangeQueryFields(&list, &header, true);
        list.SetFieldsData(columns);
        list.SQL().SetText(sql);
        list.ParamByName("PROVIDER_RECORD_ID")->SetValue(provider);
        list.OpenQuery();
        list.Last();
        benchmark::DoNotOptimize(list.FieldByName("PROVIDER_REGION_NAME")->AsString());
        benchmark::DoNotOptimize(list.FieldByName("NBILL_STOCK_MONEY")->AsFloat());
        return list.RecordCount();
    });
}
BENCHMARK(BM_OpenSupplierBills)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    RegisterDataSchema();
    RegisterPurchasingSchema();
    return RunOnMainBenchDatabase(argc, argv, FillBills);
}

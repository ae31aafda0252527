#pragma once
// The purchase bill benchmarks' shared parts: the bills, suppliers and supplier regions they fill,
// the query as the bill list windows design it (their fields, the region-name lookup over the
// regions and the shown totals, on the main database) and its opening to the last row.

#include <QDate>

#include "BenchDatabase.h"
#include "KVFunUnit.h"
#include "KVQueryUnit.h"
#include "SharedState.h"
#include "StockEndproductListUnit.h"

inline void SetUpStockBillQuery(TKVQuery& List, TDataSet* Regions) {
    SetUpStockBillQueryFields(List, Regions);
    List.SetDatabaseName(MainDatabaseName);
}

// The record id of supplier p.
inline QString BenchProviderID(int p) { return QStringLiteral("R%1").arg(p, 8, 10, QLatin1Char('0')); }

struct TBenchBillCounts {
    int Bills;
    int Providers;
    int Regions;
    bool DatesOverYear;  // bill dates over 2025's days, else all on one day
};

// Regions 001.. under G001, suppliers spread over them in turn, bills over the suppliers in turn,
// every twentieth a return bill of -120, the others stock-in bills of 120; in one transaction.
inline void FillBenchPurchaseBills(TDatabase& db, const TBenchBillCounts& Counts) {
    const auto code = [](int n) { return QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0')); };
    TKVTransaction tx(db);
    for (int r = 1; r <= Counts.Regions; ++r)
        ExecParamSql("INSERT INTO KV_PROVIDER_REGION_TABLE (PROVIDER_REGION_ID, PRIOR_ID, PROVIDER_REGION_NAME, "
                     "ORDER_ID) VALUES (:ID, 'G001', :NAME, :N)",
                     {{"ID", Variant(code(r))}, {"NAME", Variant(QStringLiteral("区域%1").arg(r))}, {"N", Variant(r)}});
    for (int p = 0; p < Counts.Providers; ++p)
        ExecParamSql("INSERT INTO KV_PROVIDER_TABLE (PROVIDER_RECORD_ID, PROVIDER_ID, PROVIDER_NAME, "
                     "PROVIDER_RELATION_NAME, PROVIDER_PHONE, PROVIDER_ADD, PROVIDER_REGION_ID) VALUES (:ID, :NO, "
                     ":NAME, '李四', :PHONE, :ADDR, :R)",
                     {{"ID", Variant(BenchProviderID(p))},
                      {"NO", Variant(QStringLiteral("P%1").arg(p))},
                      {"NAME", Variant(QStringLiteral("厂商%1").arg(p))},
                      {"PHONE", Variant(QStringLiteral("8%1").arg(p, 7, 10, QLatin1Char('0')))},
                      {"ADDR", Variant(QStringLiteral("青岚路%1号").arg(p))},
                      {"R", Variant(code(p % Counts.Regions + 1))}});
    for (int i = 0; i < Counts.Bills; ++i) {
        const int p = i % Counts.Providers;
        const bool stockIn = i % 20 != 0;
        const QDate date = Counts.DatesOverYear ? QDate(2025, 1, 1).addDays(i % 365) : QDate(2025, 6, 5);
        ExecParamSql("INSERT INTO KV_STOCK_MASTER_TABLE (BILL_RECORD_ID, BILL_ID, BILL_TYPE, STATUS, BILL_DATE, "
                     "PROVIDER_RECORD_ID, PROVIDER_REGION_ID, BILL_STOCK_MONEY, BILL_STOCK_KICKBACK_MONEY, "
                     "BILL_STOCK_SHOULD_MONEY, BILL_STOCK_TAX_MONEY, BILL_STTAX_SHOULD_MONEY, BILL_EMPLOYEE_NAME, "
                     "CREATE_NAME, CREATE_DATE) VALUES (:ID, :NO, :TYPE, '未审核', :DATE, :P, :R, :M, 0, :M, "
                     "0, :M, '王五', '张三', '2025-06-05')",
                     {{"ID", Variant(QStringLiteral("B%1").arg(i, 12, 10, QLatin1Char('0')))},
                      {"NO", Variant(QStringLiteral("%1").arg(i, 11, 10, QLatin1Char('0')))},
                      {"TYPE", Variant(stockIn ? QStringLiteral("采购入库") : QStringLiteral("采购退货"))},
                      {"DATE", Variant(date.toString(Qt::ISODate))},
                      {"P", Variant(BenchProviderID(p))},
                      {"R", Variant(code(p % Counts.Regions + 1))},
                      {"M", Variant(stockIn ? 120.0 : -120.0)}});
    }
    tx.Commit();
}

// The regions and the header and line layouts a bill list opens on.
struct TBenchBillLayouts {
    TQuery Regions;
    TKVQuery Header, Line;
    TBenchBillLayouts() {
        Regions.SetDatabaseName(MainDatabaseName);
        Regions.SQL().SetText("SELECT  *  FROM  KV_PROVIDER_REGION_TABLE");
        Regions.Open();
        OpenMainQuery(Header, "SELECT  *  FROM  SYS_STOCK_MASTER_FIELD_TABLE  ORDER BY FIELD_ORDER");
        OpenMainQuery(Line, "SELECT  *  FROM  SYS_STOCK_DETAIL_FIELD_TABLE  ORDER BY FIELD_ORDER");
    }
};

// A bill list opened on Sql (Params bound) with Columns to its last row, a lookup and a shown total
// read; the rows it holds.
inline int OpenBenchBillList(TBenchBillLayouts& Layouts, const TFieldsDataArrayRef& Columns, const QString& Sql,
                             const TSqlParams& Params, bool OneSupplier) {
    TKVQuery list;
    SetUpStockBillQuery(list, &Layouts.Regions);
    ArrangeQueryFields(&list, &Layouts.Header, OneSupplier);
    list.SetFieldsData(Columns);
    list.SQL().SetText(Sql);
    for (const auto& [name, value] : Params)
        list.ParamByName(name)->SetValue(value);
    list.OpenQuery();
    list.Last();
    benchmark::DoNotOptimize(list.FieldByName("PROVIDER_REGION_NAME")->AsString());
    benchmark::DoNotOptimize(list.FieldByName("NBILL_STOCK_MONEY")->AsFloat());
    return list.RecordCount();
}

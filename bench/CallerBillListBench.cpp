// Listing one caller's bills among 100,000 open bills as the caller's bill list does (its header
// query with the region lookup and display fields, the columns of the default layout, the number
// match and the default order) beside a bare SQLite scan of CLIENT_PHONE_NEW with the same two
// patterns; x_bare_like is the list's time over the bare scan's, timed side by side (aim: within 2).
#include <sqlite3.h>

#include "BenchDatabase.h"
#include "DataSchemaUnit.h"
#include "DeliverySchemaUnit.h"
#include "FieldLayoutTableUnit.h"
#include "FindValuePickerUnit.h"
#include "KVFunUnit.h"
#include "KVQueryUnit.h"
#include "SelectClientSendDududFormRulesUnit.h"
#include "SellBillRecordsUnit.h"
#include "SchemaUnit.h"
#include "SellFieldLayoutUnit.h"
#include "SharedState.h"
#include "UpdateSqlUnit.h"

namespace {

constexpr int BillCount = 100000;
// The filled bills carry it as a whole number in just five rows: i = 7, 20007, 40007, 60007 and
// 80007.
const QString Number = QStringLiteral("13900054321");

void FillBills(TDatabase& db) {
    TKVTransaction tx(db);
    // Bill 7 gets the phone text " 5557 13900054321 ", while bill 42 gets " 05320000042
    // 13800000042 ". Each number has a space on both sides, so a pattern can tell a whole number
    // from part of a longer one.
    for (int i = 0; i < BillCount; ++i) {
        // Every 20,000th bill is the caller's.
        const QString phone = i % 20000 == 7 ? QStringLiteral(" 555%1 %2 ").arg(i).arg(Number)
                                             : QStringLiteral(" 0532%1 138%2 ").arg(i, 7, 10, QLatin1Char('0'))
                                                   .arg(i, 8, 10, QLatin1Char('0'));
        ExecParamSql("INSERT INTO KV_SELL_MASTER_TABLE (BILL_RECORD_ID, BILL_ID, BILL_TYPE, STATUS, BILL_DATE, "
                     "CLIENT_REGION_ID, CLIENT_NAME, CLIENT_PHONE_NEW, BILL_SELL_MONEY, BILL_SELL_SHOULD_MONEY, "
                     "BILL_SELL_PAPER_NUMBER) VALUES (:ID, :NO, '送水单', '未派送', '2025-06-05', 'G001001', :NAME, "
                     ":PHONE, 30, 30, 2)",
                     {{"ID", Variant(QStringLiteral("B%1").arg(i, 12, 10, QLatin1Char('0')))},
                      {"NO", Variant(QStringLiteral("%1").arg(i, 11, 10, QLatin1Char('0')))},
                      {"NAME", Variant(QStringLiteral("客户%1").arg(i))},
                      {"PHONE", Variant(phone)}});
    }
    // The bills are committed together, and the layout table is filled after that, ready for the
    // benchmark to read its columns from.
    tx.Commit();
    FillEmptyLayoutTable(SellMasterFieldLayout());
}

void BM_ListCallerBills(benchmark::State& state) {
    TKVQuery regions;
    OpenMainQuery(regions, "SELECT * FROM KV_CLIENT_REGION_TABLE");
    TKVQuery layout;
    OpenMainQuery(layout, "SELECT  *  FROM  SYS_SELL_MASTER_FIELD_TABLE  ORDER BY FIELD_ORDER");
    // One condition serves both sides: the list puts its literal form into the statement, and the
    // bare scan binds its two parameter values. Both therefore search for the same patterns.
    const TCallerPhoneCondition match = CallerPhoneCondition(Number);
    // The handle belongs to the database the list also uses, so both sides read through one
    // connection and neither gains from a cache of its own.
    sqlite3* handle = TDatabase::Find(MainDatabaseName)->Handle();
    const QByteArray bareSql = QStringLiteral("SELECT * FROM KV_SELL_MASTER_TABLE WHERE CLIENT_PHONE_NEW LIKE ?1 "
                                              "ESCAPE '\\' OR CLIENT_PHONE_NEW LIKE ?2 ESCAPE '\\'")
                                   .toUtf8();
    // The bare scan binds these bytes without a copy, so they are made here, where they outlive
    // each of its runs.
    const QByteArray word = match.Params[0].second.AsString().toUtf8();
    const QByteArray last = match.Params[1].second.AsString().toUtf8();
    // All of the list's setup is timed: the header fields, the display values, the field order and
    // the columns, which are rebuilt from the layout on each run. Only the region and layout
    // queries are opened beforehand.
    const auto listBills = [&] {
        TKVQuery list;
        TUpdateSQL update, status;
        list.SetDatabaseName(MainDatabaseName);
        TSellHeaderOptions options;
        options.Variant = TSellHeaderVariant::CallerList;
        SetUpSellHeaderQuery(list, update, status, &regions, options);
        // Set before the query opens, so the display values are already worked out for the rows as
        // they are read.
        list.OnCalcFields = [](TDataSet* ds) { CallerBillDisplayValues(*ds); };
        OrderCallerBillFields(&list, &layout);
        auto columns = std::make_shared<TFieldsDataArray>(CallerBillColumns(&layout, false, false).Columns);
        list.SetFieldsData(columns);
        list.SQL().SetText(QStringLiteral("SELECT * FROM KV_SELL_MASTER_TABLE WHERE ") + match.Literal +
                           CallerBillDefaultOrder);
        list.OpenQuery();
        // Moves to the last row, so the time covers the whole result and not just its first rows;
        // the region name is then read there through its lookup.
        list.Last();
        benchmark::DoNotOptimize(list.FieldByName("CLIENT_REGION_NAME")->AsString());
        return list.RecordCount();
    };
    // Prepares, binds, steps and finalizes on each run, as the list also starts from nothing. It
    // counts rows without reading a column, which leaves little but SQLite's own scan and pattern
    // matching in the time.
    const auto bareScan = [&] {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(handle, bareSql.constData(), -1, &stmt, nullptr);
        sqlite3_bind_text(stmt, 1, word.constData(), -1, SQLITE_STATIC);
        sqlite3_bind_text(stmt, 2, last.constData(), -1, SQLITE_STATIC);
        int bareRows = 0;
        // Anything but a row ends the loop, the normal end as well as an error.
        while (sqlite3_step(stmt) == SQLITE_ROW)
            ++bareRows;
        sqlite3_finalize(stmt);
        benchmark::DoNotOptimize(bareRows);
    };
    TimeBesideBare(state, "x_bare_like", listBills, bareScan);
}
BENCHMARK(BM_ListCallerBills)->Unit(benchmark::kMillisecond);

}  // namespace

// The three schemas must be in the catalogue before the call below, which creates the tables from
// it and then runs FillBills.
int main(int argc, char** argv) {
    RegisterDataSchema();
    RegisterDeliverySchema();
    RegisterSellFieldLayoutSchema();
    return RunOnMainBenchDatabase(argc, argv, FillBills);
}

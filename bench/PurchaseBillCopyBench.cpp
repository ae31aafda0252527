// Copying a purchase bill of 2,000 lines through the bill copy (the header and line queries, one
// transaction), beside a bare INSERT ... SELECT of its header and lines in one transaction, also
// timed side by side in the copy's body (x_bare).
// Aim: the copy within 2x of the bare statements.
#include <benchmark/benchmark.h>

#include <chrono>

#include "BillQuerySetUpUnit.h"
#include "DatabaseUnit.h"
#include "KVFunUnit.h"
#include "KVQueryUnit.h"
#include "MainBenchDatabase.h"
#include "PurchaseBillCopyUnit.h"
#include "PurchasingSchemaUnit.h"
#include "SharedState.h"
#include "StockBillRecordsUnit.h"
#include "UpdateSqlUnit.h"

namespace {

// Sets the length of the source bill and the item count reported for each iteration. The header
// totals in FillSourceBill are written out for 2,000 lines and must change with it.
constexpr int Lines = 2000;

// Ends the process on a failed statement, so no time is ever reported for work that was only
// partly done.
void Exec(const QString& sql) {
    if (!ExecSql(MainDatabaseName, sql)) qFatal("statement failed: %s", qPrintable(sql));
}

// The source bill SRC with its lines; every other bill goes.
void FillSourceBill() {
    // Emptying both tables also removes the copy made by the previous run. Without it the tables
    // would grow from run to run, and the bare copy would write bill B2 again.
    Exec("DELETE FROM KV_STOCK_MASTER_TABLE");
    Exec("DELETE FROM KV_STOCK_DETAIL_TABLE");
    // The totals agree with the lines below: 2,000 lines at 10 make 20000, and at 11.7 with tax
    // they make 23400.
    Exec("INSERT INTO KV_STOCK_MASTER_TABLE (BILL_RECORD_ID, BILL_ID, BILL_TYPE, STATUS, BILL_DATE, PROVIDER_RECORD_ID, "
         "BILL_STOCK_MONEY, BILL_STTAX_SHOULD_MONEY) VALUES ('SRC', '20260000001', '采购入库', '已审核', '2026-01-02', "
         "'P1', 20000, 23400)");
    // The recursion starts at 1 and adds a row while i < 2000, so it ends with exactly 2,000 rows.
    // Line i sells product P followed by i, so no product repeats. The tax is 17 percent of 10,
    // which is 1.7.
    Exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1)"
                        " INSERT INTO KV_STOCK_DETAIL_TABLE (BILL_RECORD_ID, DETAIL_RECORD_ID, ENDPRODUCT_TYPE_ID,"
                        " ENDPRODUCT_ID, ENDPRODUCT_NAME, ENDPRODUCT_UNIT, DETAIL_STOCK_NUMBER, DETAIL_STOCK_PRICE,"
                        " DETAIL_STOCK_MONEY, DETAIL_STKICKBACK_MONEY, DETAIL_STOCK_SHOULD_MONEY, DETAIL_STOCK_TAX_RATE,"
                        " DETAIL_STOCK_TAX_MONEY, DETAIL_STTAX_SHOULD_MONEY, CREATE_NAME, CREATE_DATE)"
                        " SELECT 'SRC', i, 'T1', 'P' || i, '桶装水', '桶', 1, 10, 10, 0, 10, 17, 1.7, 11.7, '张三',"
                        " '2026-01-02' FROM n")
             .arg(Lines));
}

// The header and line queries as the purchase bill list and its entry window set them up.
struct TBillQueries {
    TKVQuery Header;
    TUpdateSQL HeaderSQL{nullptr};
    // Inside this struct the name hides the constant Lines. The benchmark below uses both:
    // queries.Lines is this query, plain Lines is the count.
    TKVQuery Lines;
    TUpdateSQL LineSQL{nullptr};

    // Sets up the header query completely, with its statements, insert values and SQL, but opens
    // nothing. The line query gets its SQL only in OpenLines, since that depends on the header's
    // current row.
    TBillQueries() : Header(nullptr), Lines(nullptr) {
        const QStringList columns = {"BILL_RECORD_ID", "BILL_ID", "BILL_TYPE", "STATUS", "BILL_DATE", "PROVIDER_RECORD_ID",
                                     "BILL_STOCK_MONEY", "BILL_STTAX_SHOULD_MONEY", "CREATE_NAME", "CREATE_DATE"};
        FillBillStatements(HeaderSQL, QStringLiteral("KV_STOCK_MASTER_TABLE"), columns, {QStringLiteral("BILL_RECORD_ID")});
        PrepareEditingQuery(Header, QStringLiteral("KV_STOCK_MASTER_TABLE"), HeaderSQL);
        // These items supply the values of a newly inserted header. CurrentUserName and
        // CurrentDateText are globals that main's set-up fills, so they need their values before
        // this runs.
        auto inserts = std::make_shared<TInsertDataArray>();
        inserts->push_back(BillInsertItem("BILL_RECORD_ID", "T", {}, 12, "B"));
        inserts->push_back(BillInsertItem("STATUS", "A", StockStatusOpen));
        inserts->push_back(BillInsertItem("CREATE_NAME", "A", CurrentUserName));
        inserts->push_back(BillInsertItem("BILL_DATE", "A", CurrentDateText));
        inserts->push_back(BillInsertItem("BILL_ID", "Y", {}, 11));
        Header.SetInsertData(inserts);
        Header.SQL().SetText(QStringLiteral("SELECT * FROM KV_STOCK_MASTER_TABLE ORDER BY BILL_ID"));
        SetUpStockLineQuery(Lines, LineSQL, &Header);
    }
    // Must follow each FillSourceBill, since the fill changes the tables behind the queries. The
    // order counts: Locate has to put the header on SRC before OpenLines reads the record id from
    // the current row.
    void Reopen() {
        Header.CloseQuery();
        Header.OpenQuery();
        Header.Locate(QStringLiteral("BILL_RECORD_ID"), Variant(QStringLiteral("SRC")));
        OpenLines();
    }
    // Follows whichever header row is current, so after the header moves to another bill it loads
    // that bill's lines. The copy receives it as its OpenLines callback.
    void OpenLines() {
        Lines.CloseQuery();
        Lines.SQL().SetText(StockBillLinesSql(Header.FieldByName(QStringLiteral("BILL_RECORD_ID"))->AsString()));
        Lines.OpenQuery();
    }
};

// The bare copy: the header and the lines by INSERT ... SELECT in one transaction.
void BareInsertSelect() {
    TKVTransaction tx(MainDatabaseName);
    Exec("INSERT INTO KV_STOCK_MASTER_TABLE (BILL_RECORD_ID, BILL_ID, BILL_TYPE, STATUS, BILL_DATE, "
         "PROVIDER_RECORD_ID, BILL_STOCK_MONEY, BILL_STTAX_SHOULD_MONEY, CREATE_NAME, CREATE_DATE) SELECT 'B2', "
         "'20260000002', BILL_TYPE, '未审核', '2026-01-05', PROVIDER_RECORD_ID, BILL_STOCK_MONEY, "
         "BILL_STTAX_SHOULD_MONEY, '张三', '2026-01-05' FROM KV_STOCK_MASTER_TABLE WHERE BILL_RECORD_ID = 'SRC'");
    // With no column list, the values go in by position. The SELECT must therefore name every
    // column of the table in declared order, with 'B2' in the place of BILL_RECORD_ID. A column
    // added to the schema has to be added here too.
    Exec("INSERT INTO KV_STOCK_DETAIL_TABLE SELECT 'B2', DETAIL_RECORD_ID, ENDPRODUCT_TYPE_ID, ENDPRODUCT_ID, "
         "ENDPRODUCT_NAME, ENDPRODUCT_UNIT, DETAIL_STOCK_COST_PRICE, DETAIL_STOCK_NUMBER, DETAIL_STOCK_PRICE, "
         "DETAIL_STOCK_MONEY, DETAIL_STKICKBACK_MONEY, DETAIL_STOCK_SHOULD_MONEY, DETAIL_STOCK_TAX_RATE, "
         "DETAIL_STOCK_TAX_MONEY, DETAIL_STTAX_SHOULD_MONEY, STOCK_TEXT_FIELD1, STOCK_TEXT_FIELD2, STOCK_NOTE, "
         "STOCK_DATE_FIELD1, STOCK_NUMBER_FIELD1, STOCK_NUMBER_FIELD2, EDIT_NAME, EDIT_DATE, CREATE_NAME, "
         "CREATE_DATE FROM KV_STOCK_DETAIL_TABLE WHERE BILL_RECORD_ID = 'SRC'");
    // The commit belongs to the measured work, as callers stop their clock only after this
    // function returns.
    tx.Commit();
}

double Since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Each iteration copies the bill, then copies it bare from the same fill, so x_bare compares work
// timed under the same load.
void BM_CopyPurchaseBill(benchmark::State& state) {
    // Built once and reused, so setting up the queries is not part of any iteration's time.
    TBillQueries queries;
    double copied = 0, bare = 0;
    for (auto _ : state) {
        state.PauseTiming();
        FillSourceBill();
        queries.Reopen();
        state.ResumeTiming();
        // A clock of its own is needed besides the benchmark's, because the two halves of the body
        // are summed separately for the counters.
        auto start = std::chrono::steady_clock::now();
        TPurchaseBillCopy copy;
        copy.Header = &queries.Header;
        copy.Lines = &queries.Lines;
        copy.AutoBillNumber = true;
        copy.OpenLines = [&queries] { queries.OpenLines(); };
        if (!CopyPurchaseBill(copy)) state.SkipWithError("copy failed");
        copied += Since(start);
        // The timer stays paused for the bare half, so the reported time is the copy's alone. The
        // refill removes the new bill, and the bare copy starts from the same rows.
        state.PauseTiming();
        FillSourceBill();
        start = std::chrono::steady_clock::now();
        BareInsertSelect();
        bare += Since(start);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * Lines);
    // Turns the summed seconds into milliseconds per iteration: 0.5 s over 100 iterations gives 5.
    state.counters["bare_ms"] = bare / static_cast<double>(state.iterations()) * 1000;
    // Both sums cover the same number of iterations, so their ratio needs no division by it.
    state.counters["x_bare"] = copied / bare;
}
BENCHMARK(BM_CopyPurchaseBill)->Unit(benchmark::kMillisecond);

// Times the bare copy under the benchmark's own timer, with the refill left out, as a separate
// line in the results.
void BM_BareInsertSelect(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        FillSourceBill();
        state.ResumeTiming();
        BareInsertSelect();
    }
    state.SetItemsProcessed(state.iterations() * Lines);
}
BENCHMARK(BM_BareInsertSelect)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    RegisterPurchasingSchema();
    return RunOnMainDatabase(argc, argv, [] {
        // The same name and date stand as literals in BareInsertSelect; change them together so
        // both copies write alike headers.
        CurrentUserName = QStringLiteral("张三");
        CurrentDateText = QStringLiteral("2026-01-05");
    });
}

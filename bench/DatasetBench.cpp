// Opening a list of many rows: SELECT * over 100,000 rows of 20 mixed columns, opened into a
// TKVQuery (the component every window reads through) and walked from the first row to the last, beside the same statement stepped by the bare
// SQLite API into nothing. The dataset's counters give its time as a multiple of the bare step and
// the bytes its record buffer holds per cell.
#include <sqlite3.h>

#include "BenchDatabase.h"
#include "KVQueryUnit.h"
#include "QueryUnit.h"

namespace {
constexpr int Rows = 100000;
constexpr int Columns = 20;
const QString Select = QStringLiteral("SELECT * FROM BENCH_TABLE");
double StepSeconds = 0;  // mean time of the bare step, for the ratio

void CreateTable(TDatabase& db) {
    db.Execute(
        "CREATE TABLE BENCH_TABLE (ID INTEGER PRIMARY KEY, BILL_ID VARCHAR(16), CLIENT_NAME VARCHAR(30), "
        "ADDRESS VARCHAR(60), PHONE VARCHAR(20), QTY INTEGER, PRICE MONEY, AMOUNT MONEY, DISCOUNT REAL, "
        "BILL_DATE DATE, STAMP DATETIME, PAID BOOLEAN, STATUS VARCHAR(10), NOTE VARCHAR(40), "
        "EMPLOYEE_ID VARCHAR(12), REGION_ID VARCHAR(8), WEIGHT REAL, BOXES INTEGER, VERIFY_NAME VARCHAR(10), "
        "VERIFY_DATE DATE)");
    TKVTransaction tx(db);
    TQuery insert;
    insert.SetDatabaseName(db.DatabaseName());
    insert.SQL().SetText(
        "WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < :ROWS) "
        "INSERT INTO BENCH_TABLE SELECT I, 'XS2024' || printf('%06d', I), '客户' || (I % 997), "
        "'青岚路' || (I % 300) || '号' || (I % 17) || '栋', '0755-' || (80000000 + I), I % 50, (I % 90) + 0.5, "
        "(I % 4000) * 1.25, (I % 10) / 100.0, date('2024-01-01', '+' || (I % 365) || ' days'), "
        "datetime('2024-01-01 08:00:00', '+' || I || ' minutes'), I % 2, '未审核', "
        "CASE WHEN I % 3 = 0 THEN NULL ELSE '送货上门,下午' END, 'E' || (I % 40), 'G00' || (I % 9), "
        "I % 7 * 18.9, I % 12, CASE WHEN I % 2 = 0 THEN '管理员' END, CASE WHEN I % 2 = 0 THEN '2024-06-30' END FROM N");
    insert.ParamByName("ROWS")->SetAsInteger(Rows);
    insert.ExecSQL();
    tx.Commit();
}

void BM_BareSqliteStep(benchmark::State& state) {
    TDatabase* db = TDatabase::Find("BenchDB");
    const QByteArray sql = Select.toUtf8();
    double total = 0;
    for (auto _ : state) {
        const auto start = BenchClock::now();
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db->Handle(), sql.constData(), -1, &stmt, nullptr);
        int rows = 0;
        while (sqlite3_step(stmt) == SQLITE_ROW)
            ++rows;
        sqlite3_finalize(stmt);
        benchmark::DoNotOptimize(rows);
        total += Since(start);
    }
    StepSeconds = total / static_cast<double>(state.iterations());
}

void BM_DataSetOpenAndWalk(benchmark::State& state) {
    double total = 0;
    double bytesPerCell = 0;
    for (auto _ : state) {
        const auto start = BenchClock::now();
        TKVQuery q;
        q.SetDatabaseName("BenchDB");
        q.SQL().SetText(Select);
        q.OpenQuery();
        int rows = 0;
        for (q.First(); !q.Eof(); q.Next())
            ++rows;
        total += Since(start);
        bytesPerCell = static_cast<double>(q.RecordMemoryUsed()) / (double(Rows) * Columns);
        benchmark::DoNotOptimize(rows);
        if (rows != Rows || q.FieldCount() != Columns)
            state.SkipWithError("unexpected result size");
    }
    state.counters["bytes_per_cell"] = bytesPerCell;
    if (StepSeconds > 0)
        state.counters["x_bare_step"] = total / static_cast<double>(state.iterations()) / StepSeconds;
}

// What a grid pays on top: every cell read as display text once.
void BM_DataSetReadEveryCell(benchmark::State& state) {
    TQuery q;
    q.SetDatabaseName("BenchDB");
    q.SQL().SetText(Select);
    q.Open();
    for (auto _ : state) {
        qsizetype chars = 0;
        for (q.First(); !q.Eof(); q.Next())
            for (int c = 0; c < q.FieldCount(); ++c)
                chars += q.Fields(c)->DisplayText().size();
        benchmark::DoNotOptimize(chars);
    }
}

BENCHMARK(BM_BareSqliteStep)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_DataSetOpenAndWalk)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_DataSetReadEveryCell)->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv) { return RunOnBenchDatabase(argc, argv, CreateTable); }

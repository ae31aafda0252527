// Opening a list of many rows: SELECT * over 100,000 rows of 20 mixed columns, opened into a
// TKVQuery (the component every window reads through) and walked from the first row to the last,
// beside the same statement stepped by the bare SQLite API into nothing, and stepped reading every
// column's value. The counters give the dataset's time as a multiple of both and the bytes its
// record buffer holds per cell.
#include <sqlite3.h>

#include "BenchDatabase.h"
#include "KVQueryUnit.h"
#include "QueryUnit.h"

namespace {
constexpr int Rows = 100000;
constexpr int Columns = 20;
const QString Select = QStringLiteral("SELECT * FROM BENCH_TABLE");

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

// The bare step: the statement stepped to its end, no value read.
int BareStep(sqlite3* db, const QByteArray& sql) {
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, sql.constData(), -1, &stmt, nullptr);
    int rows = 0;
    while (sqlite3_step(stmt) == SQLITE_ROW)
        ++rows;
    sqlite3_finalize(stmt);
    return rows;
}

// The bare step that also reads every column's value, as cheaply as the API allows, into nothing.
qint64 BareStepReadingEveryColumn(sqlite3* db, const QByteArray& sql) {
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, sql.constData(), -1, &stmt, nullptr);
    const int columns = sqlite3_column_count(stmt);
    qint64 sink = 0;
    while (sqlite3_step(stmt) == SQLITE_ROW)
        for (int c = 0; c < columns; ++c) {
            sqlite3_value* value = sqlite3_column_value(stmt, c);
            switch (sqlite3_value_type(value)) {
            case SQLITE_INTEGER:
                sink += sqlite3_value_int64(value);
                break;
            case SQLITE_FLOAT:
                sink += static_cast<qint64>(sqlite3_value_double(value));
                break;
            case SQLITE_TEXT:
                sink += *sqlite3_value_text(value) + sqlite3_value_bytes(value);
                break;
            case SQLITE_BLOB:
                sink += sqlite3_value_bytes(value);
                break;
            default:
                break;
            }
        }
    sqlite3_finalize(stmt);
    return sink;
}

// Each iteration times the bare step, the bare step reading every column and the dataset's open
// and walk one after the other, so the ratios compare work done under the same load.
void BM_DataSetOpenAndWalk(benchmark::State& state) {
    sqlite3* db = TDatabase::Find("BenchDB")->Handle();
    const QByteArray sql = Select.toUtf8();
    double bare = 0, read = 0, open = 0, walk = 0;
    double bytesPerCell = 0;
    for (auto _ : state) {
        auto start = BenchClock::now();
        benchmark::DoNotOptimize(BareStep(db, sql));
        bare += Since(start);
        start = BenchClock::now();
        benchmark::DoNotOptimize(BareStepReadingEveryColumn(db, sql));
        read += Since(start);
        start = BenchClock::now();
        TKVQuery q;
        q.SetDatabaseName("BenchDB");
        q.SQL().SetText(Select);
        q.OpenQuery();
        open += Since(start);
        start = BenchClock::now();
        int rows = 0;
        for (q.First(); !q.Eof(); q.Next())
            ++rows;
        walk += Since(start);
        bytesPerCell = static_cast<double>(q.RecordMemoryUsed()) / (double(Rows) * Columns);
        benchmark::DoNotOptimize(rows);
        if (rows != Rows || q.FieldCount() != Columns)
            state.SkipWithError("unexpected result size");
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["bytes_per_cell"] = bytesPerCell;
    state.counters["bare_ms"] = bare / n * 1000;
    state.counters["bare_read_ms"] = read / n * 1000;
    state.counters["open_ms"] = open / n * 1000;
    state.counters["walk_ms"] = walk / n * 1000;
    state.counters["x_bare_step"] = (open + walk) / bare;
    state.counters["x_bare_read"] = (open + walk) / read;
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

BENCHMARK(BM_DataSetOpenAndWalk)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_DataSetReadEveryCell)->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv) { return RunOnBenchDatabase(argc, argv, CreateTable); }

#pragma once
// The common start of the benchmarks: a fresh program home (offscreen unless a platform is set) with
// the application on it; for the benchmarks over one database, the alias BenchLink on the home and the
// database BenchDB opened and filled by the benchmark's own table, then the registered benchmarks run.
// Also the shared fills and the timing of a list beside its bare query.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <chrono>

#include "DatabaseUnit.h"
#include "KVFunUnit.h"
#include "KVQueryUnit.h"
#include "SchemaUnit.h"
#include "SessionUnit.h"

using BenchClock = std::chrono::steady_clock;

// Seconds since start.
inline double Since(BenchClock::time_point start) {
    return std::chrono::duration<double>(BenchClock::now() - start).count();
}

// A fresh program home in ZEZODERED_HOME and the application on it, offscreen unless a platform is set.
class TBenchHome {
public:
    TBenchHome(int& argc, char** argv) : FApp(argc, argv) {}
    QString Path() const { return FHome.path(); }

private:
    static bool Prepare(const QTemporaryDir& home) {
        qputenv("ZEZODERED_HOME", home.path().toUtf8());
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        return true;
    }
    QTemporaryDir FHome;
    [[maybe_unused]] bool FPrepared = Prepare(FHome);  // before the application starts
    QApplication FApp;
};

// Runs the registered benchmarks with the command line's options.
inline void RunRegisteredBenchmarks(int& argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}

template <class CreateTable>
int RunOnBenchDatabase(int argc, char** argv, CreateTable createTable, const QString& name = "BenchDB") {
    TBenchHome home(argc, argv);
    Session().AddAlias("BenchLink", home.Path());
    TDatabase db;
    db.SetDatabaseName(name);
    db.SetAliasName("BenchLink");
    db.Open();
    createTable(db);
    RunRegisteredBenchmarks(argc, argv);
    return 0;
}

// The same on the database the business code names, with every table of the schema catalogue
// (register the subsystems' schemas first) created before Fill runs.
template <class Fill>
int RunOnMainBenchDatabase(int argc, char** argv, Fill fill) {
    return RunOnBenchDatabase(
        argc, argv,
        [&fill](TDatabase& db) {
            SchemaCatalogue().EnsureTables(db);
            fill(db);
        },
        MainDatabaseName);
}

// Writes regions 1..count under G001, their codes being prefix and the three-digit number, named 区域N.
inline void FillBenchRegions(int count, const QString& prefix) {
    for (int r = 1; r <= count; ++r)
        ExecParamSql("INSERT INTO KV_CLIENT_REGION_TABLE (CLIENT_REGION_ID, PRIOR_ID, CLIENT_REGION_NAME, ORDER_ID) "
                     "VALUES (:C, 'G001', :N, :O)",
                     {{"C", Variant(prefix + QStringLiteral("%1").arg(r, 3, 10, QLatin1Char('0')))},
                      {"N", Variant(QStringLiteral("区域%1").arg(r))},
                      {"O", Variant(r)}});
}

// Opens sql on the main database in query.
inline void OpenMainQuery(TKVQuery& query, const QString& sql) {
    query.SetDatabaseName(MainDatabaseName);
    query.SQL().SetText(sql);
    query.OpenQuery();
}

// Opens the bare query to its last row and closes it again.
inline void OpenBareToEnd(TQuery& bare) {
    bare.Open();
    bare.Last();
    benchmark::DoNotOptimize(bare.RecordCount());
    bare.Close();
}

// Times list (which returns the rows it listed) and bare side by side in each iteration; the counters
// are "rows" and ratioName, the list's time over the bare one's.
template <class List, class Bare>
void TimeBesideBare(benchmark::State& state, const char* ratioName, List list, Bare bare) {
    double listTime = 0, bareTime = 0;
    int rows = 0;
    for (auto _ : state) {
        auto start = BenchClock::now();
        rows = list();
        listTime += Since(start);
        start = BenchClock::now();
        bare();
        bareTime += Since(start);
    }
    state.counters["rows"] = rows;
    state.counters[ratioName] = listTime / bareTime;
}

// The same beside opening the bare query to its end; the ratio is "x_bare_query".
template <class List>
void TimeBesideBareQuery(benchmark::State& state, TQuery& bare, List list) {
    TimeBesideBare(state, "x_bare_query", list, [&bare] { OpenBareToEnd(bare); });
}

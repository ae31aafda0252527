#pragma once
// The common start of the benchmarks over one database: a fresh program home (offscreen unless a
// platform is set), the alias BenchLink on it and the database BenchDB (or DatabaseName) opened and
// filled by the benchmark's own table, then the registered benchmarks run.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <chrono>

#include "DatabaseUnit.h"
#include "SessionUnit.h"

using BenchClock = std::chrono::steady_clock;

// Seconds since start.
inline double Since(BenchClock::time_point start) {
    return std::chrono::duration<double>(BenchClock::now() - start).count();
}

template <class CreateTable>
int RunOnBenchDatabase(int argc, char** argv, CreateTable createTable, const QString& DatabaseName = "BenchDB") {
    QTemporaryDir home;
    qputenv("ZEZODERED_HOME", home.path().toUtf8());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Session().AddAlias("BenchLink", home.path());
    TDatabase db;
    db.SetDatabaseName(DatabaseName);
    db.SetAliasName("BenchLink");
    db.Open();
    createTable(db);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

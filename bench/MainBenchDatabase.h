#pragma once
// The common start of the benchmarks over the program's own database: a fresh program home
// (offscreen unless a platform is set), "ZADevizDataBase" in it with the registered schema, prepared
// by the benchmark before the registered benchmarks run.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "DataModuleUnit.h"
#include "DatabaseUnit.h"
#include "SessionUnit.h"

template <class Prepare>
int RunOnMainDatabase(int argc, char** argv, Prepare prepare) {
    QTemporaryDir home;
    qputenv("ZEZODERED_HOME", home.path().toUtf8());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Session().AddAlias(QStringLiteral("ZADevizLink"), home.path());
    DM = new TDM;
    DM->DataModuleCreate();
    DM->MainDatabase->SetConnected(true);
    prepare();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete DM;
    DM = nullptr;
    return 0;
}

// The program's start on a database of 100,000 clients, timed from the start of the program body to
// the logon window shown (the splash wait left out), and one logon's password check at the
// interactive limits of the digest.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include "ApplicationUnit.h"
#include "DataModuleUnit.h"
#include "DatabaseUnit.h"
#include "KVFunUnit.h"
#include "LogonFormUnit.h"
#include "MainFormUnit.h"
#include "ProgramUnit.h"
#include "StartupUnit.h"
#include "UserTableUnit.h"

namespace {

// Creates the installation, 100,000 clients and the administrator A01 with the password "pw".
void PrepareInstallation() {
    std::unique_ptr<TForm> window = StartMainWindow();
    if (!window)
        std::abort();
    ReplaceAdministrator({QStringLiteral("A01"), QStringLiteral("王丽"), true}, QStringLiteral("pw"));
    const QString file = DM->MainDatabase->FilePath();
    window.reset();
    delete DM;
    DM = nullptr;
    sqlite3* db = nullptr;
    sqlite3_open(QFile::encodeName(file).constData(), &db);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO KV_CLIENT_TABLE (CLIENT_RECORD_ID) VALUES (?)", -1, &st, nullptr);
    for (int i = 0; i < 100000; ++i) {
        const QByteArray id = QByteArray::number(100000000000LL + i);
        sqlite3_bind_text(st, 1, id.constData(), static_cast<int>(id.size()), SQLITE_TRANSIENT);
        sqlite3_step(st);
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

void BM_StartToLogonWindow(benchmark::State& state) {
    for (auto _ : state) {
        QElapsedTimer clock;
        double seconds = 0;
        QTimer watch;
        watch.setInterval(0);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            auto* logon = dynamic_cast<TLogonForm*>(QApplication::activeModalWidget());
            if (!logon || !logon->isVisible())
                return;
            seconds = clock.nsecsElapsed() / 1e9;
            watch.stop();
            logon->ButtonCancel->Click();
        });
        watch.start();
        clock.start();
        if (StartProgram({0}))
            std::abort();
        state.SetIterationTime(seconds);
    }
}
BENCHMARK(BM_StartToLogonWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_LogonPasswordCheck(benchmark::State& state) {
    std::unique_ptr<TForm> window = StartMainWindow();
    for (auto _ : state) {
        TLogonUser user;
        if (!FindLogonUser(QStringLiteral("A01"), QStringLiteral("pw"), user))
            std::abort();
    }
    window.reset();
    delete DM;
    DM = nullptr;
}
BENCHMARK(BM_LogonPasswordCheck)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    QTemporaryDir home;
    qputenv("ZEZODERED_HOME", home.path().toUtf8());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TVclApplication app(argc, argv);
    Application->SetTitle(ApplicationTitle);
    PrepareInstallation();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

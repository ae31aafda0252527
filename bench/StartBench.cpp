// The program's start up to the logon window (the splash wait left out: interval 0) on databases of
// 5 MB and 500 MB, each run beside a bare exclusive open and PRAGMA quick_check of the same file,
// with the ratio of the two and the margin the start leaves to the splash's 3 s; and one logon's
// password check at the interactive limits of the digest.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <cstring>
#include <map>

#include "ApplicationUnit.h"
#include "DataModuleUnit.h"
#include "DatabaseUnit.h"
#include "KVFunUnit.h"
#include "LogonFormUnit.h"
#include "MainFormUnit.h"
#include "ProgramUnit.h"
#include "SingleInstanceUnit.h"
#include "StartupUnit.h"
#include "UserTableUnit.h"

namespace {

constexpr double SplashSeconds = 3.0;

QTemporaryDir* Homes = nullptr;

// Runs statements on the file through a connection of its own.
void RawExec(sqlite3* db, const char* sql) {
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "%s\n", sqlite3_errmsg(db));
        std::abort();
    }
}

// An installation of its own, its administrator A01 with the password "pw", 100,000 clients and
// open bill lines of about 200 bytes up to about the given size. Returns the database file.
QString HomeOf(int megabytes) { return Homes->path() + QStringLiteral("/%1MB").arg(megabytes); }

QString PrepareInstallation(int megabytes) {
    const QString home = HomeOf(megabytes);
    QDir().mkpath(home);
    qputenv("ZEZODERED_HOME", home.toUtf8());
    std::unique_ptr<TForm> window = StartMainWindow();
    if (!window)
        std::abort();
    ReplaceAdministrator({QStringLiteral("A01"), QStringLiteral("王丽"), true}, QStringLiteral("pw"));
    const QString file = DM->MainDatabase->FilePath();
    window.reset();
    delete DM;
    DM = nullptr;
    ProgramInstance().Release();
    sqlite3* db = nullptr;
    sqlite3_open(QFile::encodeName(file).constData(), &db);
    RawExec(db, "PRAGMA synchronous=OFF; PRAGMA cache_size=-262144");
    RawExec(db, "BEGIN;"
                "WITH RECURSIVE N(I) AS (SELECT 0 UNION ALL SELECT I + 1 FROM N WHERE I < 99999) "
                "INSERT INTO KV_CLIENT_TABLE (CLIENT_RECORD_ID) SELECT 100000000000 + I FROM N;"
                "COMMIT");
    // Bill lines of random bills with a long note, in the order of their key's index.
    const qint64 target = static_cast<qint64>(megabytes) * 1024 * 1024;
    while (QFileInfo(file).size() < target) {
        RawExec(db, "BEGIN;"
                    "WITH RECURSIVE N(I) AS (SELECT 0 UNION ALL SELECT I + 1 FROM N WHERE I < 49999) "
                    "INSERT INTO KV_SELL_DETAIL_TABLE (BILL_RECORD_ID, DETAIL_RECORD_ID, ENDPRODUCT_ID, SELL_NOTE) "
                    "SELECT hex(randomblob(8)), I, hex(randomblob(4)), hex(randomblob(80)) FROM N;"
                    "COMMIT");
    }
    sqlite3_close(db);
    return file;
}

// The installation of that size, made on first use, as the program's home; its database file.
const QString& InstallationOf(int megabytes) {
    static std::map<int, QString> files;
    auto it = files.find(megabytes);
    if (it == files.end())
        it = files.emplace(megabytes, PrepareInstallation(megabytes)).first;
    qputenv("ZEZODERED_HOME", HomeOf(megabytes).toUtf8());
    return it->second;
}

// A bare exclusive open of the file with its integrity check, as the start does it.
double BareOpenAndCheck(const QString& file) {
    QElapsedTimer clock;
    clock.start();
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    RawExec(db, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE");
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &st, nullptr);
    if (sqlite3_step(st) != SQLITE_ROW || std::strcmp(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), "ok") != 0)
        std::abort();
    sqlite3_finalize(st);
    RawExec(db, "COMMIT");
    sqlite3_close(db);
    return clock.nsecsElapsed() / 1e9;
}

// From the start of the program body to the logon window shown, which is then cancelled.
double StartToLogonWindow() {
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
    if (StartProgram({0}) || seconds == 0)
        std::abort();
    return seconds;
}

void BM_StartToLogonWindow(benchmark::State& state) {
    const int megabytes = static_cast<int>(state.range(0));
    const QString& file = InstallationOf(megabytes);
    double start = 0, bare = 0;
    for (auto _ : state) {
        const double bareSeconds = BareOpenAndCheck(file);
        const double startSeconds = StartToLogonWindow();
        state.SetIterationTime(startSeconds);
        start += startSeconds;
        bare += bareSeconds;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["file_MB"] = static_cast<double>(QFileInfo(file).size()) / (1024.0 * 1024.0);
    state.counters["bare_open_check_s"] = bare / n;
    state.counters["x_bare_open_check"] = start / bare;
    state.counters["margin_to_3s"] = SplashSeconds - start / n;
}
BENCHMARK(BM_StartToLogonWindow)->Arg(5)->Arg(500)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_LogonPasswordCheck(benchmark::State& state) {
    InstallationOf(5);
    std::unique_ptr<TForm> window = StartMainWindow();
    for (auto _ : state) {
        TLogonUser user;
        if (!FindLogonUser(QStringLiteral("A01"), QStringLiteral("pw"), user))
            std::abort();
    }
    window.reset();
    delete DM;
    DM = nullptr;
    ProgramInstance().Release();
}
BENCHMARK(BM_LogonPasswordCheck)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    QTemporaryDir homes;
    Homes = &homes;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TVclApplication app(argc, argv);
    Application->SetTitle(ApplicationTitle);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

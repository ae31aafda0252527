// Backing up and restoring the data folder: the program's database file with about 200 MB of open
// bills (the size BENCH_BACKUP_MB sets) stored into an archive and restored from it, both by the archive component
// alone and by the restore command's staging, check and replacement, beside gzip -1 and gunzip on the
// same file in the same run. Each reports its time and the size it wrote.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdlib>

#include "BackupCommandsUnit.h"
#include "DataModuleUnit.h"
#include "DatabaseUnit.h"
#include "KVBackupFileUnit.h"
#include "ProgramUnit.h"
#include "SessionUnit.h"

namespace {
const QString DatabaseName = QStringLiteral("zezodered.sqlite");

// The paths all lie under one temporary folder that goes away with this object. Only Data and
// Restored are created as folders here; Archive, Gzip and Gunzipped are mere names until a
// benchmark writes to them.
struct TBenchFiles {
    QTemporaryDir Root;
    QString Data, Archive, Restored, Gzip, Gunzipped;

    TBenchFiles() {
        Data = Root.filePath(QStringLiteral("data"));
        Archive = Root.filePath(QStringLiteral("archive"));
        Restored = Root.filePath(QStringLiteral("restored"));
        Gzip = Root.filePath(QStringLiteral("db.gz"));
        Gunzipped = Root.filePath(QStringLiteral("db.gunzipped"));
        QDir().mkpath(Data);
        QDir().mkpath(Restored);
        CreateDatabase(Data);
    }
    QString DatabaseFile() const { return Data + QLatin1Char('/') + DatabaseName; }

    // The program's database with its schema and mark, its open bills filled up to the size.
    static void CreateDatabase(const QString& folder) {
        // Without the variable the size is 200. A value that is no number reads as 0, so the fill
        // loop ends before its first insert and the file keeps just what the open below put there.
        const qint64 megabytes = qEnvironmentVariableIsSet("BENCH_BACKUP_MB") ? qEnvironmentVariableIntValue("BENCH_BACKUP_MB") : 200;
        {
            // The raw inserts further down name KV_SELL_MASTER_TABLE without creating it, so this
            // open has to leave the table in the file. The inner scope ends the component's life
            // before SQLite opens the same file directly.
            Session().AddAlias(QStringLiteral("BenchData"), folder);
            TDatabase db;
            db.SetDatabaseName(QStringLiteral("BenchDataDB"));
            db.SetAliasName(QStringLiteral("BenchData"));
            db.SetFileName(DatabaseName);
            db.SetMark(MainDatabaseApplicationId, MainDatabaseUserVersion);
            db.Open();
            db.Close();
        }
        const QString path = folder + QLatin1Char('/') + DatabaseName;
        sqlite3* db = nullptr;
        sqlite3_open(QFile::encodeName(path).constData(), &db);
        // No rollback journal and no waiting for the disk: a crash midway could ruin the file,
        // which matters little for a throwaway database and makes the fill much quicker.
        sqlite3_exec(db, "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF", nullptr, nullptr, nullptr);
        constexpr int block = 20000;
        // The size is looked at between blocks only, so the file may end up to one block above the
        // target, which for 200 is 209,715,200 bytes. A new QFileInfo on each pass reads the size
        // afresh instead of a cached one.
        for (qint64 first = 0; QFileInfo(path).size() < megabytes * 1024 * 1024; first += block) {
            // The recursive N yields first to first + 19,999, so the blocks 0..19999, 20000..39999
            // and so on never repeat a record id. I = 7 gives id 000000000007, bill XS2024000007,
            // date 2024-01-08, client 客户444 (55433 % 4999), phone 0755-80000217 and the sum
            // 113.75; as 7 % 3 is not 0, it also gets a note.
            const QByteArray sql =
                "WITH RECURSIVE N(I) AS (SELECT " + QByteArray::number(first) + " UNION ALL SELECT I + 1 FROM N WHERE I < " +
                QByteArray::number(first + block - 1) +
                ") INSERT INTO KV_SELL_MASTER_TABLE (BILL_RECORD_ID, BILL_ID, BILL_TYPE, STATUS, BILL_DATE, CLIENT_NAME,"
                " CLIENT_PHONE, CLIENT_ADD, BILL_SELL_MONEY, BILL_SELL_SHOULD_MONEY, BILL_TEXT_NOTE)"
                " SELECT printf('%012d', I), 'XS2024' || printf('%06d', I), '送水单', '已派送',"
                " date('2024-01-01', '+' || (I % 365) || ' days'), '客户' || (I * 7919 % 4999),"
                " '0755-' || (80000000 + I * 31 % 9999991), '青岚路' || (I % 300) || '号' || (I % 17) || '栋',"
                " (I * 13 % 4000) * 1.25, (I * 13 % 4000) * 1.25,"
                " CASE WHEN I % 3 = 0 THEN NULL ELSE '送货上门,下午' || (I % 11) END FROM N;";
            sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr);
        }
        sqlite3_close(db);
    }
};

// The files are built on the first call, which comes from a benchmark body before its timed loop.
// By then main has set the home and registered the schemas; an object at namespace scope would be
// built before main and miss both.
TBenchFiles& Files() {
    static TBenchFiles files;
    return files;
}

// Call it after the timed loop, with the file the benchmark wrote. The rate counts the size of the
// database file for each benchmark, even where the input is the smaller archive, so the rates
// compare directly: three iterations over 200 MB count as 600 MB.
void Report(benchmark::State& state, const QString& written) {
    const qint64 source = QFileInfo(Files().DatabaseFile()).size();
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * source);
    state.counters["source_MB"] = static_cast<double>(source) / (1024.0 * 1024.0);
    state.counters["written_MB"] = static_cast<double>(QFileInfo(written).size()) / (1024.0 * 1024.0);
}

// The command goes through the shell because the callers redirect output with ">". There is no
// benchmark state here to mark as failed, so a nonzero status ends the whole program.
void Run(const QString& command) {
    if (std::system(command.toUtf8().constData()) != 0)
        std::abort();
}

// Inside single quotes the shell takes the path as one word, spaces included; the path itself must
// hold no single quote.
QString Quoted(const QString& path) {
    return QLatin1Char('\'') + path + QLatin1Char('\'');
}

void BM_Backup(benchmark::State& state) {
    TBenchFiles& f = Files();
    TKVBackupFile archive;
    for (auto _ : state)
        if (!archive.Backup(f.Data + QLatin1Char('/'), f.Archive, true))
            state.SkipWithError("backup failed");
    Report(state, f.Archive);
}

// Reads the archive that BM_Backup wrote, so that benchmark has to run first in the same process.
void BM_Restore(benchmark::State& state) {
    TBenchFiles& f = Files();
    TKVBackupFile archive;
    for (auto _ : state)
        if (!archive.Restore(f.Archive, f.Restored + QLatin1Char('/')))
            state.SkipWithError("restore failed");
    Report(state, f.Restored + QLatin1Char('/') + DatabaseName);
}

// The restore command's part: staging, the checks of an open, replacement of the live file and the
// database's reopening on it.
void BM_RestoreDataFolder(benchmark::State& state) {
    TBenchFiles& f = Files();
    TKVBackupFile archive;
    Session().AddAlias(QStringLiteral("BenchRestored"), f.Restored);
    TDatabase database;
    database.SetDatabaseName(QStringLiteral("BenchRestoredDB"));
    database.SetAliasName(QStringLiteral("BenchRestored"));
    database.SetFileName(DatabaseName);
    database.SetExclusive(true);
    // The same id and version that CreateDatabase gave the source, so the restored file carries
    // the mark this database expects.
    database.SetMark(MainDatabaseApplicationId, MainDatabaseUserVersion);
    for (auto _ : state)
        if (!RestoreDataFolder(archive, f.Archive, f.Restored, database))
            state.SkipWithError("restore failed");
    Report(state, f.Restored + QLatin1Char('/') + DatabaseName);
}

// With -c gzip writes to its output and leaves the database file in place for the next iteration.
// The time includes starting the shell and the process.
void BM_Gzip1(benchmark::State& state) {
    TBenchFiles& f = Files();
    for (auto _ : state)
        Run(QStringLiteral("gzip -1 -c %1 > %2").arg(Quoted(f.DatabaseFile()), Quoted(f.Gzip)));
    Report(state, f.Gzip);
}

void BM_Gunzip(benchmark::State& state) {
    TBenchFiles& f = Files();
    for (auto _ : state)
        Run(QStringLiteral("gunzip -c %1 > %2").arg(Quoted(f.Gzip), Quoted(f.Gunzipped)));
    Report(state, f.Gunzipped);
}
}  // namespace

// Benchmarks run in the order they are registered here, and that order matters: BM_Backup writes
// the archive for both restores, and BM_Gzip1 the file for BM_Gunzip. Real time is needed because
// gzip works in a child process, whose CPU time would not show in this one's.
BENCHMARK(BM_Backup)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_Gzip1)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_Restore)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_RestoreDataFolder)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_Gunzip)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

int main(int argc, char** argv) {
    QTemporaryDir home;
    qputenv("ZEZODERED_HOME", home.path().toUtf8());
    QCoreApplication app(argc, argv);
    // Has to come before the benchmarks run, as the first of them creates the database.
    RegisterAllSchemas();
    benchmark::Initialize(&argc, argv);
    // Initialize takes the options it knows out of argv; whatever is left is reported and stops
    // the run before the large database is built.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

#include <grp.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QUuid>
#include <functional>
#include <set>

#include "AppPathsUnit.h"
#include "ApplicationUnit.h"
#include "DBErrorsUnit.h"
#include "DataModuleUnit.h"
#include "DatabaseUnit.h"
#include "KVFunUnit.h"
#include "ProgramUnit.h"
#include "RecordingPresenter.h"
#include "SessionUnit.h"
#include "SchemaUnit.h"
#include "SharedState.h"
#include "SingleInstanceUnit.h"
#include "WindowFactoryUnit.h"

namespace {

// The bytes of a file, or what stands in its place.
QByteArray Fingerprint(const QString& path) {
    const QFileInfo info(path);
    if (info.isDir())
        return "folder";
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return "none";
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

sqlite3* RawOpen(const QString& path) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    return db;
}

void RawExec(const QString& path, const char* sql) {
    sqlite3* db = RawOpen(path);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// Each test case works in an installation of its own: a home folder whose first start made the
// alias, the data folder and the database.
class InstallationTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetSharedState();
        FOldHome = qgetenv("ZEZODERED_HOME");
        Home = QString::fromUtf8(FOldHome) + "/start-" + QUuid::createUuid().toString(QUuid::WithoutBraces);
        QDir().mkpath(Home);
        qputenv("ZEZODERED_HOME", Home.toUtf8());
    }
    void TearDown() override {
        delete DM;
        DM = nullptr;
        ProgramInstance().Release();
        for (const QString& p : FReadOnly)
            chmod(p.toUtf8().constData(), 0700);
        qputenv("ZEZODERED_HOME", FOldHome);
    }
    void Install() {
        RecordingPresenter boxes;
        ASSERT_NE(StartMainWindow(), nullptr) << boxes.LastText().toStdString();
        DbPath = DM->MainDatabase->FilePath();
        delete DM;
        DM = nullptr;
        ProgramInstance().Release();
    }
    void MakeReadOnly(const QString& path, mode_t mode) {
        FReadOnly << path;
        ASSERT_EQ(chmod(path.toUtf8().constData(), mode), 0);
    }
    // Starts over the damaged installation: no main window, one box containing Expected, the
    // database file as it was.
    void ExpectRefusal(const char* Expected) {
        const QByteArray before = Fingerprint(DbPath);
        RecordingPresenter boxes;
        EXPECT_EQ(StartMainWindow(), nullptr);
        EXPECT_EQ(DM, nullptr);
        ASSERT_EQ(boxes.Shown.size(), 1u);
        EXPECT_TRUE(boxes.Shown[0].Text.contains(QString::fromUtf8(Expected))) << boxes.Shown[0].Text.toStdString();
        EXPECT_EQ(Fingerprint(DbPath), before);
    }

    QString Home, DbPath;

private:
    QByteArray FOldHome;
    QStringList FReadOnly;
};

// The program's start-up, each case in an installation of its own.
class Program : public InstallationTest {};

}  // namespace

// The first start creates alias, folder and database.
TEST_F(Program, FirstStartCreatesAliasDatabaseAndMainWindow) {
    RecordingPresenter boxes;
    auto window = StartMainWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(boxes.Shown.empty());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("青岚zezodered"));
    EXPECT_TRUE(Session().IsAlias("ZADevizLink"));
    EXPECT_EQ(QDir(Session().GetAliasPath("ZADevizLink")), QDir(AppPaths::DefaultDataDirectory()));
    EXPECT_TRUE(DM->MainDatabase->TableExists("SYS_ID_TABLE"));
    DM->MainDatabase->SetConnected(false);
    const QStringList files = QDir(AppPaths::DefaultDataDirectory()).entryList(QDir::Files);
    EXPECT_EQ(files.size(), 1) << files.join(",").toStdString();
    window.reset();
    delete DM;
}

TEST_F(Program, MissingAliasShowsTheTextAndNoMainWindow) {
    RecordingPresenter boxes;
    { auto first = StartMainWindow(); }  // the installation exists
    delete DM;
    Session().DeleteAlias("ZADevizLink");
    auto window = StartMainWindow();
    EXPECT_EQ(window, nullptr);
    EXPECT_TRUE(DatabaseMissing);
    ASSERT_EQ(boxes.Shown.size(), 1u);
    EXPECT_EQ(boxes.Shown[0].Text, MissingAliasText);
    EXPECT_TRUE(MissingAliasText.contains(QStringLiteral("恢复数据")));
    EXPECT_EQ(MissingAliasText.count(QStringLiteral("\n\r")), 1);
    QString path = "x";
    GetAliasPath("ZADevizLink", path);
    EXPECT_EQ(path, QString());
}

TEST_F(Program, StartLoadsTheStoredOptionsAndRegistersTheWindowsBeforeTheMainWindow) {
    Install();
    RawExec(DbPath, "INSERT INTO SYS_ID_TABLE (NAME_ID, AUTO_ID) VALUES ('非财务格式', '是'), ('日期升序排序', '是'), "
                    "('实收金额', '是'), ('筛选收费项目', '是'), ('自动编号方式', '1')");
    UnregisterWindowFactory("PasswordChangeForm");
    FinancialFormat = DateSortDescending = PrintBillOnCheckout = true;
    CheckPaidAmount = FilterBillProducts = false;
    RecordingPresenter boxes;
    auto window = StartMainWindow();
    ASSERT_NE(window, nullptr) << boxes.LastText().toStdString();
    EXPECT_FALSE(FinancialFormat);
    EXPECT_FALSE(DateSortDescending);
    EXPECT_TRUE(CheckPaidAmount);
    EXPECT_TRUE(FilterBillProducts);
    EXPECT_FALSE(PrintBillOnCheckout);
    EXPECT_EQ(BillNumberPeriod, 1);
    EXPECT_TRUE(HasWindowFactory("PasswordChangeForm"));
    window.reset();
}

// An exception thrown in a handler reaches the system's handler once; the silent abort reaches nothing.
TEST_F(Program, HandlerExceptionsReachTheGlobalHandler) {
    InstallExceptionHandler();
    RecordingPresenter boxes;
    EXPECT_FALSE(Guarded(nullptr, [] { throw EConvertError("'2009/13/01' is not a valid date"); }));
    EXPECT_FALSE(Guarded(nullptr, [] { Abort(); }));
    EXPECT_EQ(boxes.Texts(), std::vector<QString>{QStringLiteral("请按格式YYYY-MM-DD 输入日期")});
    Application->OnException = nullptr;
}

// ---- start-up over damaged, foreign, locked and read-only files ---------------------------------

namespace {

struct DamagedCase {
    const char* Name;
    // Damages the installation; a connection it returns is held during the start.
    std::function<sqlite3*(const QString& dbPath)> Damage;
    const char* Expected;
};

class DamagedFileTest : public InstallationTest, public ::testing::WithParamInterface<DamagedCase> {};

const char* const NotOurs = "不是本软件的数据库文件";

const DamagedCase DamagedCases[] = {
    {"TextFile", [](const QString& p) { WriteFile(p, "这不是数据库\n"); return nullptr; }, NotOurs},
    {"RandomBytes",
     [](const QString& p) {
         QByteArray bytes(8192, 0);
         quint32 x = 12345;
         for (char& c : bytes)
             c = static_cast<char>((x = x * 1103515245u + 12345u) >> 24);
         WriteFile(p, bytes);
         return nullptr;
     },
     NotOurs},
    {"ZeroLength", [](const QString& p) { WriteFile(p, {}); return nullptr; }, NotOurs},
    {"Truncated",
     [](const QString& p) {
         QFile f(p);
         f.resize(f.size() / 2);
         return nullptr;
     },
     "已经损坏"},
    {"Missing", [](const QString& p) { QFile::remove(p); return nullptr; }, "没有找到数据库文件"},
    {"FolderMissing", [](const QString& p) { QDir(QFileInfo(p).absolutePath()).removeRecursively(); return nullptr; },
     "没有找到数据库文件"},
    {"UnrelatedSqliteFile",
     [](const QString& p) {
         QFile::remove(p);
         RawExec(p, "CREATE TABLE NOTES (TEXT TEXT); INSERT INTO NOTES VALUES ('x')");
         return nullptr;
     },
     NotOurs},
    {"FolderInItsPlace",
     [](const QString& p) {
         QFile::remove(p);
         QDir().mkpath(p);
         return nullptr;
     },
     NotOurs},
    {"PlantedTrigger",
     [](const QString& p) {
         RawExec(p, "CREATE TRIGGER WIPE AFTER UPDATE ON SYS_ID_TABLE BEGIN DELETE FROM SYS_ID_TABLE; END");
         return nullptr;
     },
     "不认识的触发器或视图（trigger WIPE）"},
    {"LockedByAnotherConnection",
     [](const QString& p) {
         sqlite3* db = RawOpen(p);
         sqlite3_exec(db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
         return db;
     },
     "正在被其它程序使用"},
    {"EmptyAliasFile",
     [](const QString&) {
         QFile(Session().ConfigFileName()).resize(0);
         return nullptr;
     },
     "软件设置文件"},
};

}  // namespace

TEST_P(DamagedFileTest, StartRefusesWithOneBoxAndLeavesTheFile) {
    Install();
    sqlite3* held = GetParam().Damage(DbPath);
    ExpectRefusal(GetParam().Expected);
    sqlite3_close(held);
}

INSTANTIATE_TEST_SUITE_P(Start, DamagedFileTest, ::testing::ValuesIn(DamagedCases),
                         [](const auto& info) { return std::string(info.param.Name); });

namespace {

// The exit codes of a re-run that could not start as the unprivileged user.
enum TUnprivileged { NoUser = 77, ProgramUnreachable = 78, TempUnwritable = 79 };

// Runs the current test again as an unprivileged user, for whom file permissions hold (root
// writes read-only files). Returns the exit code, or one of TUnprivileged when the user cannot be
// switched to or cannot reach the test program or the temporary folder (a checkout or temporary
// folder closed to other users).
int RunUnprivileged(QString* output) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const QByteArray program = QCoreApplication::applicationFilePath().toLocal8Bit();
    const QByteArray temp = QDir::tempPath().toLocal8Bit();
    QProcess p;
    p.setProgram(QCoreApplication::applicationFilePath());
    p.setArguments({QStringLiteral("--gtest_filter=%1.%2").arg(info->test_suite_name(), info->name())});
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.setChildProcessModifier([program, temp] {
        if (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0)
            _exit(NoUser);
        if (access(program.constData(), X_OK) != 0)
            _exit(ProgramUnreachable);
        if (access(temp.constData(), W_OK | X_OK) != 0)
            _exit(TempUnwritable);
    });
    p.start();
    if (!p.waitForFinished(120000)) {
        p.kill();
        p.waitForFinished();
        return -1;
    }
    *output = QString::fromUtf8(p.readAll());
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

enum class TReadOnly { File, Folder, Home, Config };

class ReadOnlyTest : public InstallationTest, public ::testing::WithParamInterface<TReadOnly> {};

}  // namespace

TEST_P(ReadOnlyTest, StartRefusesNamingTheFolder) {
    if (geteuid() == 0) {
        QString output;
        const int code = RunUnprivileged(&output);
        if (code == NoUser)
            GTEST_SKIP() << "no unprivileged user to run as";
        if (code == ProgramUnreachable)
            GTEST_SKIP() << "the unprivileged user cannot reach the test program: a folder above it is closed to "
                            "other users";
        if (code == TempUnwritable)
            GTEST_SKIP() << "the unprivileged user cannot write the temporary folder " << QDir::tempPath().toStdString();
        EXPECT_EQ(code, 0) << output.toStdString();
        return;
    }
    if (GetParam() == TReadOnly::Home) {
        MakeReadOnly(Home, 0555);
        DbPath = Home + "/Data/zezodered.sqlite";
        ExpectRefusal("只能读取");
        return;
    }
    if (GetParam() == TReadOnly::Config) {
        // The single-instance lock cannot be made: the box names the folder, not a running copy.
        Install();
        MakeReadOnly(AppPaths::ConfigDirectory(), 0555);
        ExpectRefusal("软件设置文件夹");
        RecordingPresenter boxes;
        StartMainWindow();
        EXPECT_TRUE(boxes.LastText().contains(QDir::toNativeSeparators(AppPaths::ConfigDirectory())));
        return;
    }
    Install();
    if (GetParam() == TReadOnly::File)
        MakeReadOnly(DbPath, 0444);
    else
        MakeReadOnly(QFileInfo(DbPath).absolutePath(), 0555);
    ExpectRefusal("只能读取");
    RecordingPresenter boxes;
    StartMainWindow();
    EXPECT_TRUE(boxes.LastText().contains(QDir::toNativeSeparators(QFileInfo(DbPath).absolutePath())));
}

std::string ReadOnlyName(const ::testing::TestParamInfo<TReadOnly>& info) {
    static const char* const names[] = {"File", "Folder", "Home", "Config"};
    return names[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Start, ReadOnlyTest,
                         ::testing::Values(TReadOnly::File, TReadOnly::Folder, TReadOnly::Home, TReadOnly::Config),
                         ReadOnlyName);

// The running program keeps its database to itself, idle or not.
TEST_F(InstallationTest, RunningDatabaseRefusesOtherConnections) {
    RecordingPresenter boxes;
    auto window = StartMainWindow();
    ASSERT_NE(window, nullptr);
    for (int i = 0; i < 50; ++i)
        SqlValueText("SELECT count(*) FROM SYS_ID_TABLE");
    ASSERT_EQ(DM->MainDatabase->DataSetCount(), 0);
    sqlite3* other = RawOpen(DM->MainDatabase->FilePath());
    EXPECT_EQ(sqlite3_exec(other, "INSERT INTO SYS_ID_TABLE VALUES ('x', 'y')", nullptr, nullptr, nullptr) & 0xFF,
              SQLITE_BUSY);
    sqlite3_close(other);

    TDatabase second;
    second.SetDatabaseName("SecondCopy");
    second.SetAliasName("ZADevizLink");
    second.SetExclusive(true);
    try {
        second.Open();
        FAIL();
    } catch (const EDatabaseFileError& e) {
        EXPECT_EQ(e.Reason(), EngineCode::FileInUse);
    }
    EXPECT_TRUE(boxes.Shown.empty());
}

// ---- a second process: the running copy, a first start killed ----------------------------------

namespace {

// The program in a process of its own on a home folder (tests/shell/worker/StartWorker.cpp).
class TWorker {
public:
    TWorker(const QString& home, const QStringList& arguments) {
        FProcess.setProgram(QStringLiteral(START_WORKER));
        FProcess.setArguments(QStringList{home} + arguments);
        FProcess.start();
    }
    ~TWorker() {
        if (FProcess.state() != QProcess::NotRunning) {
            FProcess.kill();
            FProcess.waitForFinished();
        }
    }
    // Waits for a line of output; false past the deadline or when the worker ended without it.
    bool WaitForLine(const QByteArray& line, int ms = 60000) {
        const QDeadlineTimer deadline(ms);
        for (;;) {
            Output += FProcess.readAllStandardOutput();
            if (Output.split('\n').contains(line))
                return true;
            if (deadline.hasExpired() || (FProcess.state() == QProcess::NotRunning && !FProcess.bytesAvailable()))
                return false;
            FProcess.waitForReadyRead(static_cast<int>(std::max<qint64>(1, deadline.remainingTime())));
        }
    }
    // Closes its input and waits for its end: the exit code, -1 for a crash or past the deadline.
    int Finish(int ms = 60000) {
        FProcess.closeWriteChannel();
        const bool ended = FProcess.waitForFinished(ms);
        Output += FProcess.readAllStandardOutput();
        return ended && FProcess.exitStatus() == QProcess::NormalExit ? FProcess.exitCode() : -1;
    }
    QByteArray Output;

private:
    QProcess FProcess;
};

// A start in this process on the home: it reached the main window without a box, on a database
// with every table and an alias written. Everything is let go afterwards.
void ExpectStart(const QString& home, const std::string& what) {
    const QByteArray previous = qgetenv("ZEZODERED_HOME");
    qputenv("ZEZODERED_HOME", home.toUtf8());
    RecordingPresenter boxes;
    std::unique_ptr<TForm> window = StartMainWindow();
    EXPECT_NE(window, nullptr) << what << ": " << boxes.LastText().toStdString();
    EXPECT_TRUE(boxes.Shown.empty()) << what << ": " << boxes.LastText().toStdString();
    if (window) {
        EXPECT_EQ(SchemaCatalogue().MissingTables(DM->MainDatabase->Handle(), kCurrentDatabaseVersion), QStringList())
            << what;
        EXPECT_TRUE(QFile::exists(Session().ConfigFileName())) << what;
    }
    window.reset();
    delete DM;
    DM = nullptr;
    ProgramInstance().Release();
    qputenv("ZEZODERED_HOME", previous);
}

}  // namespace

// The second copy meets the single-instance lock before it reads anything of the database: it is
// told the program runs, the running copy comes forward, and the database is not touched.
TEST_F(InstallationTest, ASecondCopyIsStoppedBeforeTheDatabaseAndBringsTheFirstForward) {
    TWorker running(Home, {"hold"});
    ASSERT_TRUE(running.WaitForLine("ready")) << running.Output.toStdString();
    const QString dbPath = AppPaths::DefaultDataDirectory() + "/zezodered.sqlite";
    const QByteArray before = Fingerprint(dbPath);
    {
        RecordingPresenter boxes;
        EXPECT_EQ(StartMainWindow(), nullptr);
        EXPECT_EQ(DM, nullptr);
        EXPECT_EQ(boxes.Texts(), std::vector<QString>{QStringLiteral("程序已经运行")});
    }
    EXPECT_TRUE(running.WaitForLine("forward")) << running.Output.toStdString();
    EXPECT_EQ(Fingerprint(dbPath), before);
    EXPECT_EQ(running.Finish(), 0) << running.Output.toStdString();
    ExpectStart(Home, "after the running copy ended");
}

// Killed just before any of the steps by which its first start changes files on disk, the program
// starts the next time, on a database of its own with every table; so it does when it was ended
// after its database was made and before its alias was written.
TEST_F(InstallationTest, AFirstStartKilledAtAnyStepLeavesAProgramThatStarts) {
    const QString whole = Home + "/whole";
    long steps = 0;
    {
        TWorker counting(whole, {"start"});
        ASSERT_EQ(counting.Finish(), 0) << counting.Output.toStdString();
        ASSERT_EQ(std::sscanf(counting.Output.constData(), "ops %ld", &steps), 1) << counting.Output.toStdString();
        ASSERT_GT(steps, 10);
    }
    // The journal's steps come first and the commit's last, the pages of the tables between them.
    std::set<long> points;
    for (long i = 0; i < 6; ++i)
        points.insert({1 + i, steps - i});
    for (int i = 1; i < 10; ++i)
        points.insert(steps * i / 10);
    for (long at : points) {
        const QString home = Home + "/kill-" + QString::number(at);
        TWorker killed(home, {"start", QString::number(at)});
        EXPECT_EQ(killed.Finish(), -1) << "step " << at << " of " << steps << ": " << killed.Output.toStdString();
        ExpectStart(home, "killed at step " + std::to_string(at));
    }

    ASSERT_TRUE(QFile::remove(whole + "/config/aliases.ini"));
    RawExec(whole + "/Data/zezodered.sqlite", "INSERT INTO SYS_ID_TABLE VALUES ('zz', 'kept')");
    ExpectStart(whole, "alias not written");
    sqlite3* db = RawOpen(whole + "/Data/zezodered.sqlite");
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT AUTO_ID FROM SYS_ID_TABLE WHERE NAME_ID = 'zz'", -1, &st, nullptr);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), "kept");  // the database it had made
    sqlite3_finalize(st);
    sqlite3_close(db);
}

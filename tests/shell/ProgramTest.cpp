#include <grp.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QUuid>
#include <functional>

#include "AppPathsUnit.h"
#include "ApplicationUnit.h"
#include "DBErrorsUnit.h"
#include "DataModuleUnit.h"
#include "DatabaseUnit.h"
#include "KVFunUnit.h"
#include "ProgramUnit.h"
#include "RecordingPresenter.h"
#include "SessionUnit.h"
#include "SharedState.h"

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

enum class TReadOnly { File, Folder, Home };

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
    static const char* const names[] = {"File", "Folder", "Home"};
    return names[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Start, ReadOnlyTest, ::testing::Values(TReadOnly::File, TReadOnly::Folder, TReadOnly::Home),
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

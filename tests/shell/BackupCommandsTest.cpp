#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QUuid>
#include <stdexcept>

#include "ArchiveBytes.h"
#include "BackupCommandsUnit.h"
#include "DatabaseUnit.h"
#include "FieldsUnit.h"
#include "QueryUnit.h"
#include "KVBackupFileUnit.h"
#include "KVFunUnit.h"
#include "KVThreadUnit.h"
#include "MainDatabaseFixture.h"
#include "RecordingPresenter.h"
#include "SharedState.h"

namespace {
const QDateTime BackupTime(QDate(2009, 3, 5), QTime(10, 20, 31));
const QString Company = QStringLiteral("青山水站");
const QString Saved = QStringLiteral("数据库成功备份到：");

class BackupCommandsTest : public MainDatabaseFixture {
protected:
    void SetUp() override {
        MainDatabaseFixture::SetUp();
        const QString home = qEnvironmentVariable("ZEZODERED_HOME") + QStringLiteral("/cmd-") +
                             QUuid::createUuid().toString(QUuid::WithoutBraces);
        ProgramDirectory = home + QStringLiteral("/program");
        Backups = home + QStringLiteral("/backups/");
        QDir().mkpath(ProgramDirectory);
        QDir().mkpath(Backups);
        DataDirectory = DataFolder;
        CurrentCompanyName = Company;
        CurrentUserID = QStringLiteral("0001");
        CurrentUserIsAdmin = true;
        WriteSettingString(BackupFolderValueName, Backups);
        DM->MainDatabase->Execute(QStringLiteral("CREATE TABLE T(A TEXT); INSERT INTO T VALUES('before')"));
        Context.BackupFile = &Archive;
        Context.Thread = &Thread;
        Context.Time = BackupTime;
        Context.ChooseFolder = [](QString&) { return false; };
    }
    // The program tests of this binary expect a first start without an alias configuration.
    void TearDown() override {
        MainDatabaseFixture::TearDown();
        QFile::remove(Session().ConfigFileName());
    }
    QString ArchiveIn(const QString& folder) const { return BackupArchiveName(folder, Company, BackupTime); }
    QString Rows() const {
        QStringList rows;
        auto q = OpenSqlQuery(MainDatabaseName, QStringLiteral("SELECT A FROM T ORDER BY rowid"));
        for (; !q->Eof(); q->Next())
            rows << q->Fields(0)->AsString();
        return rows.join(QLatin1Char(','));
    }
    QString LiveFile() const { return DM->MainDatabase->FilePath(); }
    bool RestoreFrom(const QString& archive) {
        Context.ChooseArchive = [archive] { return archive; };
        Boxes.Answers = {true};
        return RestoreDatabase(Context);
    }
    QStringList StagingLeft() const {
        return QDir(DataFolder).entryList({QStringLiteral(".restore-*")}, QDir::Dirs | QDir::Hidden);
    }

    QString Backups;
    RecordingPresenter Boxes;
    TKVBackupFile Archive;
    TKVThread Thread;
    TBackupCommandContext Context;
};

TEST_F(BackupCommandsTest, MenuBackupWritesTheNamedArchiveThatRestoreBringsBack) {
    Boxes.Answers = {true};
    ASSERT_TRUE(BackupDatabase(Context));
    const QString archive = Backups + QStringLiteral("青山水站青岚汇录2009-03-05 10.20备份文件");
    EXPECT_EQ(ArchiveIn(Backups), archive);
    EXPECT_EQ(Boxes.Texts(), (std::vector<QString>{QStringLiteral("是否备份文件保存到:\r") + Backups + QStringLiteral(" ?"),
                                                   Saved + archive}));
    EXPECT_TRUE(QFileInfo::exists(archive));
    EXPECT_FALSE(DM->MainDatabase->KeepConnection());
    EXPECT_FALSE(Thread.Active());

    ExecSql(MainDatabaseName, QStringLiteral("INSERT INTO T VALUES('after')"));
    Boxes.Clear();
    ASSERT_TRUE(RestoreFrom(archive));
    EXPECT_EQ(Boxes.Texts(), (std::vector<QString>{
                                 QStringLiteral("如果进行恢复操作，备份文件以后进行的数据库操作的数据会丢失，\r\n是否用文件：\"") +
                                     archive + QStringLiteral("\" 恢复数据库 ?"),
                                 QStringLiteral("备份的数据库文件已成功恢复,请关闭软件后再打开软件")}));
    EXPECT_EQ(Rows(), QStringLiteral("before"));
    EXPECT_EQ(CurrentUserID, RestoredUserID);
    EXPECT_EQ(CurrentUserName, RestoredUserName);
    EXPECT_FALSE(CurrentUserIsAdmin);
    EXPECT_TRUE(StagingLeft().isEmpty());
}

TEST_F(BackupCommandsTest, SecondBackupInTheSameMinuteReplacesTheFirst) {
    Boxes.Answers = {true};
    ASSERT_TRUE(BackupDatabase(Context));
    ExecSql(MainDatabaseName, QStringLiteral("INSERT INTO T VALUES('after')"));
    Boxes.Answers = {true};
    ASSERT_TRUE(BackupDatabase(Context));
    EXPECT_EQ(QDir(Backups).entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(ArchiveIn(Backups)).fileName()});
    ExecSql(MainDatabaseName, QStringLiteral("DELETE FROM T"));
    ASSERT_TRUE(RestoreFrom(ArchiveIn(Backups)));
    EXPECT_EQ(Rows(), QStringLiteral("before,after"));
}

TEST_F(BackupCommandsTest, StoredDataFolderWritesIntoTheProgramFolder) {
    WriteSettingString(BackupFolderValueName, DataFolder + QLatin1Char('/'));
    Boxes.Answers = {true};
    ASSERT_TRUE(BackupDatabase(Context));
    EXPECT_TRUE(QFileInfo::exists(ArchiveIn(ProgramDirectory + QLatin1Char('/'))));
    EXPECT_FALSE(QFileInfo::exists(ArchiveIn(DataFolder + QLatin1Char('/'))));
}

TEST_F(BackupCommandsTest, OpenChildWindowsRefuseBackupAndRestore) {
    Context.ChildWindowsOpen = true;
    Context.ChooseArchive = [] { return QStringLiteral("never asked"); };
    EXPECT_FALSE(BackupDatabase(Context));
    EXPECT_FALSE(RestoreDatabase(Context));
    EXPECT_EQ(Boxes.Texts(), (std::vector<QString>{QStringLiteral("请先关闭其它的窗口"), QStringLiteral("请先关闭其它的窗口")}));
    EXPECT_TRUE(QDir(Backups).isEmpty());
    EXPECT_TRUE(DM->MainDatabase->Connected());
}

TEST_F(BackupCommandsTest, AttachmentFolderIsCopiedOnlyWhenTheUserAgrees) {
    QDir().mkpath(ProgramDirectory + QStringLiteral("/DataFile"));
    WriteBytes(ProgramDirectory + QStringLiteral("/DataFile/C001.doc"), "document");
    const QString copy = BackupDocumentsName(Backups, Company, BackupTime) + QStringLiteral("/C001.doc");
    for (const bool agree : {false, true}) {
        Boxes.Clear();
        Boxes.Answers = {true, agree};
        ASSERT_TRUE(BackupDatabase(Context));
        EXPECT_EQ(Boxes.Texts().at(1), QStringLiteral("是否备份电子文件 ?"));
        EXPECT_EQ(Boxes.LastText(), Saved + ArchiveIn(Backups)) << agree;
        EXPECT_EQ(ReadAll(copy), agree ? QByteArray("document") : QByteArray()) << agree;
    }
}

TEST_F(BackupCommandsTest, PackFailureIsReportedAfterTheArchive) {
    Context.PackTables = [](TDatabase&) { throw std::runtime_error("pack"); };
    const QString message = Saved + ArchiveIn(Backups) + QStringLiteral("\n\r但是数据库整理过程发生错误");
    Boxes.Answers = {true};
    EXPECT_FALSE(BackupDatabase(Context));
    EXPECT_EQ(Boxes.LastText(), message);
    EXPECT_TRUE(QFileInfo::exists(ArchiveIn(Backups)));

    Boxes.Clear();
    AutomaticBackup(Context);
    EXPECT_EQ(Boxes.Texts(), (std::vector<QString>{message, Saved + ArchiveIn(Backups)}));
}

TEST_F(BackupCommandsTest, AutomaticBackupUsesTheStoredFolderOrAChosenOne) {
    AutomaticBackup(Context);
    EXPECT_EQ(Boxes.Texts(), std::vector<QString>{Saved + ArchiveIn(Backups)});
    EXPECT_EQ(Thread.Caption, QStringLiteral("正在备份数据....."));

    WriteSettingString(BackupFolderValueName, QString());
    Boxes.Clear();
    AutomaticBackup(Context);
    EXPECT_EQ(Boxes.Texts(), (std::vector<QString>{QStringLiteral("必须选择数据备份保存位置"),
                                                   QStringLiteral("没有指定保存备份文件的位置,不能备份数据")}));

    const QString chosen = Backups + QStringLiteral("chosen/");
    QDir().mkpath(chosen);
    Context.ChooseFolder = [chosen](QString& folder) {
        folder = chosen;
        return true;
    };
    Boxes.Clear();
    AutomaticBackup(Context);
    EXPECT_EQ(Boxes.LastText(), Saved + ArchiveIn(chosen));
    QString stored;
    ReadSettingString(BackupFolderValueName, stored);
    EXPECT_EQ(stored, chosen);
}

TEST_F(BackupCommandsTest, FailedRestoresLeaveTheLiveDataAsItWas) {
    Boxes.Answers = {true};
    ASSERT_TRUE(BackupDatabase(Context));
    const QByteArray good = ReadAll(ArchiveIn(Backups));
    DM->MainDatabase->SetConnected(false);
    const QByteArray liveDb = ReadAll(LiveFile());

    // Archives of other files, and archives whose database is not sound.
    const QString dbName = QFileInfo(LiveFile()).fileName();
    auto archiveOf = [&](const QString& name, const QByteArray& content) {
        const QString folder = Backups + QUuid::createUuid().toString(QUuid::WithoutBraces) + QLatin1Char('/');
        QDir().mkpath(folder);
        WriteBytes(folder + name, content);
        TKVBackupFile maker;
        maker.Backup(folder, ArchiveStreamName, true);
        return maker.OutputStream().data();
    };
    QByteArray flipped = good;
    flipped[flipped.size() - 9] = static_cast<char>(flipped[flipped.size() - 9] ^ 1);  // last block's checksum
    struct Case {
        const char* What;
        QByteArray Bytes;
        QString FirstMessage;
    };
    const QString failed = QStringLiteral("备份的数据库文件恢复失败");
    const std::vector<Case> cases = {
        {"not an archive", "plain text", QStringLiteral("不能读备份的文件")},
        {"truncated", good.left(good.size() - 1), QStringLiteral("无效的备份文件")},
        {"flipped byte", flipped, QStringLiteral("压缩错误")},
        {"no database in it", archiveOf(QStringLiteral("notes.txt"), "notes"), failed},
        {"database not sound", archiveOf(dbName, liveDb.left(liveDb.size() / 2)), failed},
        {"no database at all", archiveOf(dbName, "garbage"), failed},
    };
    const QString tampered = Backups + QStringLiteral("tampered");
    for (const Case& c : cases) {
        WriteBytes(tampered, c.Bytes);
        Boxes.Clear();
        CurrentUserID = QStringLiteral("0001");
        EXPECT_FALSE(RestoreFrom(tampered)) << c.What;
        ASSERT_GE(Boxes.Texts().size(), 2u) << c.What;
        EXPECT_EQ(Boxes.Texts().at(1), c.FirstMessage) << c.What;
        EXPECT_EQ(Boxes.LastText(), failed) << c.What;
        EXPECT_EQ(ReadAll(LiveFile()), liveDb) << c.What;
        EXPECT_EQ(QDir(DataFolder).entryList(QDir::Files), QStringList{dbName}) << c.What;
        EXPECT_TRUE(StagingLeft().isEmpty()) << c.What;
        EXPECT_EQ(CurrentUserID, QStringLiteral("0001")) << c.What;
    }
    EXPECT_EQ(Rows(), QStringLiteral("before"));
}

TEST_F(BackupCommandsTest, RestoreTakesTheArchivesOtherFilesButNoJournal) {
    DM->MainDatabase->SetConnected(false);
    const QString dbName = QFileInfo(LiveFile()).fileName();
    const QString folder = Backups + QStringLiteral("src/");
    QDir().mkpath(folder);
    QFile::copy(LiveFile(), folder + dbName);
    WriteBytes(folder + dbName + QStringLiteral("-journal"), "a journal that must not roll anything back");
    WriteBytes(folder + QStringLiteral("notes.txt"), "notes");
    TKVBackupFile maker;
    ASSERT_TRUE(maker.Backup(folder, Backups + QStringLiteral("archive"), true));
    ExecSql(MainDatabaseName, QStringLiteral("INSERT INTO T VALUES('after')"));
    DM->MainDatabase->SetConnected(false);
    ASSERT_TRUE(RestoreFrom(Backups + QStringLiteral("archive")));
    EXPECT_EQ(QDir(DataFolder).entryList(QDir::Files), (QStringList{QStringLiteral("notes.txt"), dbName}));
    EXPECT_EQ(Rows(), QStringLiteral("before"));
}

TEST_F(BackupCommandsTest, RestoreEndsWhenNoFileIsChosenOrTheUserSaysNo) {
    Context.ChooseArchive = [] { return QString(); };
    EXPECT_FALSE(RestoreDatabase(Context));
    EXPECT_TRUE(Boxes.Shown.empty());
    EXPECT_FALSE(DM->MainDatabase->Connected());

    WriteBytes(Backups + QStringLiteral("a"), "x");
    Context.ChooseArchive = [this] { return Backups + QStringLiteral("a"); };
    Boxes.Answers = {false};
    EXPECT_FALSE(RestoreDatabase(Context));
    EXPECT_EQ(Boxes.Shown.size(), 1u);
    EXPECT_EQ(Rows(), QStringLiteral("before"));
}
}  // namespace

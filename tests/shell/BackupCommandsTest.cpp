/*
 * Runs backup and restore of the main database on real files, with the user's part scripted: the
 * presenter holds prepared answers and records the texts shown, and callbacks in the context stand
 * in for the folder and archive pickers. The fixture fixes time, company and folders, so archive
 * paths can be computed in advance. A typical test backs up, changes table T or the files beside
 * it, restores, and reads the rows, the data folder and any staging folder to see which state
 * survived. The last tests use the RestoreStep callback to stop or disturb a restore halfway.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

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
#include "DBErrorsUnit.h"
#include "MainDatabaseFixture.h"
#include "OutsideWriter.h"
#include "RecordingPresenter.h"
#include "SharedState.h"

namespace {
const QDateTime BackupTime(QDate(2009, 3, 5), QTime(10, 20, 31));
const QString Company = QStringLiteral("青山水站");
const QString Saved = QStringLiteral("数据库成功备份到：");

// Holds what the commands need for one test. The context points at the Archive and Thread members,
// so it must not be used beyond the fixture's life.
class BackupCommandsTest : public MainDatabaseFixture {
protected:
    void SetUp() override {
        MainDatabaseFixture::SetUp();
        // A fresh UUID for every test keeps archives of equal names apart, since company and time
        // are the same throughout.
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
        // The single row 'before' marks the state that gets archived; tests add 'after' later, so
        // the rows alone tell which state is live.
        DM->MainDatabase->Execute(QStringLiteral("CREATE TABLE T(A TEXT); INSERT INTO T VALUES('before')"));
        Context.BackupFile = &Archive;
        Context.Thread = &Thread;
        Context.Time = BackupTime;
        // Declines by default, so a test that expects a folder to be picked has to set its own
        // callback.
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
        // Goes through the named database like the program's own queries, and rowid order lists
        // the rows as they were inserted: 'before' and then 'after' gives "before,after".
        auto q = OpenSqlQuery(MainDatabaseName, QStringLiteral("SELECT A FROM T ORDER BY rowid"));
        for (; !q->Eof(); q->Next())
            rows << q->Fields(0)->AsString();
        return rows.join(QLatin1Char(','));
    }
    QString LiveFile() const { return DM->MainDatabase->FilePath(); }
    bool RestoreFrom(const QString& archive) {
        Context.ChooseArchive = [archive] { return archive; };
        // One yes, for the question whether to overwrite the live data. It replaces answers left
        // over from an earlier command.
        Boxes.Answers = {true};
        return RestoreDatabase(Context);
    }
    QStringList StagingLeft() const {
        // The names start with a dot, so without the Hidden flag the list would be empty even when
        // staging was left behind.
        return QDir(DataFolder).entryList({QStringLiteral(".restore-*")}, QDir::Dirs | QDir::Hidden);
    }
    // The names of the files an archive holds.
    QStringList ArchivedFiles(const QString& archive) const {
        const QString folder = qEnvironmentVariable("ZEZODERED_HOME") + QStringLiteral("/unpacked-") +
                               QUuid::createUuid().toString(QUuid::WithoutBraces);
        TKVBackupFile reader;
        // A failed unpacking yields a list that matches no expected file names, so the comparison
        // in the test fails and shows the reason.
        if (!reader.Restore(archive, folder))
            return {QStringLiteral("(not restored)")};
        return QDir(folder).entryList(QDir::Files | QDir::Hidden);
    }
    // A later start of the program after it was stopped: what start-up does before the database opens.
    void Restart() {
        // The order matters: recovery may move database files, so it runs after the old data
        // module is gone and before the new one connects.
        delete DM;
        RecoverRestoreStaging(DataFolder, QStringLiteral("zezodered.sqlite"));
        DM = new TDM;
        DM->DataModuleCreate();
        DM->MainDatabase->SetConnected(true);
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
    // Written out in full so that the name format itself is pinned: 10:20:31 appears as 10.20,
    // without seconds, and the next line ties the helper to the same text.
    const QString archive = Backups + QStringLiteral("青山水站青岚汇录2009-03-05 10.20备份文件");
    EXPECT_EQ(ArchiveIn(Backups), archive);
    EXPECT_EQ(Boxes.Texts(), (std::vector<QString>{QStringLiteral("是否备份文件保存到:\r") + Backups + QStringLiteral(" ?"),
                                                   Saved + archive}));
    EXPECT_TRUE(QFileInfo::exists(archive));
    EXPECT_FALSE(DM->MainDatabase->KeepConnection());
    EXPECT_FALSE(Thread.Active());

    // Written after the backup, so this row has to be gone once the restore is done.
    ExecSql(MainDatabaseName, QStringLiteral("INSERT INTO T VALUES('after')"));
    Boxes.Clear();
    ASSERT_TRUE(RestoreFrom(archive));
    EXPECT_EQ(Boxes.Texts(), (std::vector<QString>{
                                 QStringLiteral("如果进行恢复操作，备份文件以后进行的数据库操作的数据会丢失，\r\n是否用文件：\"") +
                                     archive + QStringLiteral("\" 恢复数据库 ?"),
                                 QStringLiteral("备份的数据库文件已成功恢复,请关闭软件后再打开软件")}));
    EXPECT_EQ(Rows(), QStringLiteral("before"));
    // The restored data may hold other users, so the session no longer belongs to the user who
    // started the restore, and the administrator right is dropped with it.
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
    // Both backups carry the time 10.20 and thus one name, so a single file may remain; Hidden
    // would also reveal a temporary file.
    EXPECT_EQ(QDir(Backups).entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(ArchiveIn(Backups)).fileName()});
    // Emptying the table makes the restore prove which archive survived: the first held only
    // "before", the second "before,after".
    ExecSql(MainDatabaseName, QStringLiteral("DELETE FROM T"));
    ASSERT_TRUE(RestoreFrom(ArchiveIn(Backups)));
    EXPECT_EQ(Rows(), QStringLiteral("before,after"));
}

TEST_F(BackupCommandsTest, StoredDataFolderWritesIntoTheProgramFolder) {
    // The stored folder is the data folder itself, with the trailing slash that backup folders
    // carry here. The archive must then land in the program folder and not beside the live
    // database.
    WriteSettingString(BackupFolderValueName, DataFolder + QLatin1Char('/'));
    Boxes.Answers = {true};
    ASSERT_TRUE(BackupDatabase(Context));
    EXPECT_TRUE(QFileInfo::exists(ArchiveIn(ProgramDirectory + QLatin1Char('/'))));
    EXPECT_FALSE(QFileInfo::exists(ArchiveIn(DataFolder + QLatin1Char('/'))));
}

TEST_F(BackupCommandsTest, OpenChildWindowsRefuseBackupAndRestore) {
    Context.ChildWindowsOpen = true;
    // Would supply a path if asked. The two refusal texts are the only boxes expected, so the
    // restore has to end before its confirmation question.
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
    // The refusal must come first: a copy made in the agreeing round would still be there and
    // spoil the check that nothing was copied.
    for (const bool agree : {false, true}) {
        Boxes.Clear();
        // The first answer confirms the backup folder, the second decides about the attachments.
        Boxes.Answers = {true, agree};
        ASSERT_TRUE(BackupDatabase(Context));
        EXPECT_EQ(Boxes.Texts().at(1), QStringLiteral("是否备份电子文件 ?"));
        EXPECT_EQ(Boxes.LastText(), Saved + ArchiveIn(Backups)) << agree;
        // ReadAll gives empty bytes for a missing file, so the refusing round checks that no copy
        // exists.
        EXPECT_EQ(ReadAll(copy), agree ? QByteArray("document") : QByteArray()) << agree;
    }
}

TEST_F(BackupCommandsTest, PackFailureIsReportedAfterTheArchive) {
    // Packing runs after the archive is written. Its failure turns the result to false, but the
    // archive stays and the message still names it.
    Context.PackTables = [](TDatabase&) { throw std::runtime_error("pack"); };
    const QString message = Saved + ArchiveIn(Backups) + QStringLiteral("\n\r但是数据库整理过程发生错误");
    Boxes.Answers = {true};
    EXPECT_FALSE(BackupDatabase(Context));
    EXPECT_EQ(Boxes.LastText(), message);
    EXPECT_TRUE(QFileInfo::exists(ArchiveIn(Backups)));

    Boxes.Clear();
    AutomaticBackup(Context);
    // The automatic backup shows the combined message as well, followed by the plain success text
    // in a box of its own.
    EXPECT_EQ(Boxes.Texts(), (std::vector<QString>{message, Saved + ArchiveIn(Backups)}));
}

TEST_F(BackupCommandsTest, AutomaticBackupUsesTheStoredFolderOrAChosenOne) {
    AutomaticBackup(Context);
    EXPECT_EQ(Boxes.Texts(), std::vector<QString>{Saved + ArchiveIn(Backups)});
    EXPECT_EQ(Thread.Caption, QStringLiteral("正在备份数据....."));

    // With no stored folder the user is asked for one. The fixture's callback declines, so the
    // backup ends with two messages and no archive.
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
    // The chosen folder is written back to the settings, so the next automatic backup need not ask
    // again.
    EXPECT_EQ(stored, chosen);
}

// Feeds damaged or unsuitable archives to the restore one after another. Every refusal has to
// leave the database file byte for byte as it was, with no extra file, no staging folder and the
// same user.
TEST_F(BackupCommandsTest, FailedRestoresLeaveTheLiveDataAsItWas) {
    Boxes.Answers = {true};
    ASSERT_TRUE(BackupDatabase(Context));
    const QByteArray good = ReadAll(ArchiveIn(Backups));
    // Closed first, so that the bytes read next are the complete file and not one in use by the
    // connection.
    DM->MainDatabase->SetConnected(false);
    const QByteArray liveDb = ReadAll(LiveFile());

    // Archives of other files, and archives whose database is not sound.
    const QString dbName = QFileInfo(LiveFile()).fileName();
    // Packs a folder holding one file under the given name. ArchiveStreamName makes the packer
    // keep the result in its output stream, from which the bytes are taken.
    auto archiveOf = [&](const QString& name, const QByteArray& content) {
        const QString folder = Backups + QUuid::createUuid().toString(QUuid::WithoutBraces) + QLatin1Char('/');
        QDir().mkpath(folder);
        WriteBytes(folder + name, content);
        TKVBackupFile maker;
        maker.Backup(folder, ArchiveStreamName, true);
        return maker.OutputStream().data();
    };
    // The live database's bytes changed by statements run on a copy of it.
    auto databaseWith = [&](const char* sql) {
        // The statements run on a copy, as the live file has to stay equal to liveDb for the
        // comparisons below; the copy is removed once its bytes are read.
        const QString copy = Backups + QStringLiteral("variant.sqlite");
        WriteBytes(copy, liveDb);
        sqlite3* db = nullptr;
        sqlite3_open(copy.toUtf8().constData(), &db);
        EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
        sqlite3_close(db);
        const QByteArray bytes = ReadAll(copy);
        QFile::remove(copy);
        return bytes;
    };
    QByteArray flipped = good;
    flipped[flipped.size() - 9] = static_cast<char>(flipped[flipped.size() - 9] ^ 1);  // last block's checksum
    struct Case {
        const char* What;
        QByteArray Bytes;
        QString FirstMessage;
    };
    const QString failed = QStringLiteral("备份的数据库文件恢复失败");
    // The first three archives fail while being read and show a message of their own before the
    // general one. The others unpack, but their content is refused, so the general message is the
    // first to follow the question.
    const std::vector<Case> cases = {
        {"not an archive", "plain text", QStringLiteral("不能读备份的文件")},
        {"truncated", good.left(good.size() - 1), QStringLiteral("无效的备份文件")},
        {"flipped byte", flipped, QStringLiteral("压缩错误")},
        {"no database in it", archiveOf(QStringLiteral("notes.txt"), "notes"), failed},
        {"database not sound", archiveOf(dbName, liveDb.left(liveDb.size() / 2)), failed},
        {"no database at all", archiveOf(dbName, "garbage"), failed},
        {"another program's database", archiveOf(dbName, databaseWith("PRAGMA application_id=7")), failed},
        {"a newer version's database", archiveOf(dbName, databaseWith("PRAGMA user_version=99")), failed},
        {"a planted view", archiveOf(dbName, databaseWith("CREATE VIEW V AS SELECT * FROM T")), failed},
        {"a planted trigger",
         archiveOf(dbName, databaseWith("CREATE TRIGGER W AFTER INSERT ON T BEGIN DELETE FROM T; END")), failed},
    };
    const QString tampered = Backups + QStringLiteral("tampered");
    for (const Case& c : cases) {
        WriteBytes(tampered, c.Bytes);
        Boxes.Clear();
        // Set anew for each case, because a restore that wrongly succeeded would change it and
        // blur the result of the cases after it.
        CurrentUserID = QStringLiteral("0001");
        EXPECT_FALSE(RestoreFrom(tampered)) << c.What;
        ASSERT_GE(Boxes.Texts().size(), 2u) << c.What;
        // Text 0 is the confirmation question, so the first error stands at index 1. For
        // "truncated" the texts are the question, the invalid-archive message and the general
        // failure.
        EXPECT_EQ(Boxes.Texts().at(1), c.FirstMessage) << c.What;
        EXPECT_EQ(Boxes.LastText(), failed) << c.What;
        EXPECT_EQ(ReadAll(LiveFile()), liveDb) << c.What;
        // An exact list: it catches unpacked files such as notes.txt as well as a journal left
        // next to the database.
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
    // SQLite looks for a journal under exactly this name when it opens a database, so one taken
    // from an archive could be applied to the restored file.
    WriteBytes(folder + dbName + QStringLiteral("-journal"), "a journal that must not roll anything back");
    WriteBytes(folder + QStringLiteral("notes.txt"), "notes");
    TKVBackupFile maker;
    ASSERT_TRUE(maker.Backup(folder, Backups + QStringLiteral("archive"), true));
    ExecSql(MainDatabaseName, QStringLiteral("INSERT INTO T VALUES('after')"));
    DM->MainDatabase->SetConnected(false);
    ASSERT_TRUE(RestoreFrom(Backups + QStringLiteral("archive")));
    // The names come sorted, notes.txt before the database. The missing journal is the point: the
    // other archived file arrives, the journal does not.
    EXPECT_EQ(QDir(DataFolder).entryList(QDir::Files), (QStringList{QStringLiteral("notes.txt"), dbName}));
    EXPECT_EQ(Rows(), QStringLiteral("before"));
}

TEST_F(BackupCommandsTest, RestoreEndsWhenNoFileIsChosenOrTheUserSaysNo) {
    // An empty path means the picker was cancelled. The restore then ends without any box, and the
    // database stays open with its lock on the file.
    Context.ChooseArchive = [] { return QString(); };
    EXPECT_FALSE(RestoreDatabase(Context));
    EXPECT_TRUE(Boxes.Shown.empty());
    EXPECT_TRUE(DM->MainDatabase->Connected());
    EXPECT_EQ(OutsideWrite(LiveFile()), TOutsideWrite::Refused);

    WriteBytes(Backups + QStringLiteral("a"), "x");
    Context.ChooseArchive = [this] { return Backups + QStringLiteral("a"); };
    Boxes.Answers = {false};
    EXPECT_FALSE(RestoreDatabase(Context));
    // The single box is the question. The file's content "x" is no archive, yet no error follows,
    // so the answer no ends the restore before the file is judged.
    EXPECT_EQ(Boxes.Shown.size(), 1u);
    EXPECT_EQ(Rows(), QStringLiteral("before"));
}
// The live file is read only through the database's own connection, so its lock holds after every
// kind of backup and after a pack, and no archive carries the journal the locking mode keeps.
TEST_F(BackupCommandsTest, BackupsKeepTheLockAndStoreNoJournal) {
    PackAllTables(*DM->MainDatabase);
    EXPECT_EQ(OutsideWrite(LiveFile()), TOutsideWrite::Refused);
    // Without a journal that has content, the later check that no archive contains one would prove
    // nothing.
    ASSERT_TRUE(QFileInfo(LiveFile() + QStringLiteral("-journal")).size() > 0);
    const QStringList stored{QStringLiteral("zezodered.sqlite")};

    Boxes.Answers = {true};
    ASSERT_TRUE(BackupDatabase(Context));
    EXPECT_EQ(OutsideWrite(LiveFile()), TOutsideWrite::Refused);
    EXPECT_EQ(ArchivedFiles(ArchiveIn(Backups)), stored);
    // Smaller than the live file, which shows that the stored database is compressed.
    EXPECT_LT(QFileInfo(ArchiveIn(Backups)).size(), QFileInfo(LiveFile()).size());

    // Repeats the checks with the keep flag switched off beforehand, as the lock has to hold
    // whatever its setting was.
    DM->MainDatabase->SetKeepConnection(false);
    AutomaticBackup(Context);
    EXPECT_EQ(OutsideWrite(LiveFile()), TOutsideWrite::Refused);
    EXPECT_EQ(ArchivedFiles(ArchiveIn(Backups)), stored);
    EXPECT_EQ(Rows(), QStringLiteral("before"));
    // Lists folders and hidden entries too, so a temporary copy of the database left in the backup
    // folder would show up.
    EXPECT_EQ(QDir(Backups).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QFileInfo(ArchiveIn(Backups)).fileName()});
}

TEST_F(BackupCommandsTest, CompanyNamesNeverMoveTheArchiveOutOfItsFolder) {
    // Each pair of dots and each slash or backslash becomes one underscore. "../../逃出" has two
    // pairs and two slashes, hence four underscores before the name.
    const struct {
        const char* Company;
        const char* Part;
    } cases[] = {
        {"青山水站", "青山水站"},     {"总店/分店", "总店_分店"}, {"..", "_"},
        {"../../逃出", "____逃出"}, {"..\\城西", "__城西"},     {"水站..总店", "水站_总店"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CompanyFileNamePart(QString::fromUtf8(c.Company)), QString::fromUtf8(c.Part)) << c.Company;
        EXPECT_EQ(BackupDocumentsName(Backups, QString::fromUtf8(c.Company), BackupTime),
                  Backups + QString::fromUtf8(c.Part) + QStringLiteral("青岚汇录2009-03-05 10.20电子文档备份文件"));
    }
    // The same name taken through a real backup: the archive has to appear directly in the backup
    // folder and not two levels above it.
    CurrentCompanyName = QStringLiteral("../../逃出");
    Boxes.Answers = {true};
    ASSERT_TRUE(BackupDatabase(Context));
    const QString archive = Backups + QStringLiteral("____逃出青岚汇录2009-03-05 10.20备份文件");
    EXPECT_TRUE(QFileInfo::exists(archive));
    EXPECT_EQ(Boxes.LastText(), Saved + archive);
}

// A restore stopped before any of its file-system steps (as by a kill) leaves a data folder that the
// next start makes the old or the restored one, whole: every file of one state, no staging left.
TEST_F(BackupCommandsTest, AStopAtAnyStepOfARestoreLeavesTheOldOrTheRestoredFiles) {
    const QString notes = DataFolder + QStringLiteral("/notes.txt");
    const QString extra = DataFolder + QStringLiteral("/extra.txt");
    WriteBytes(notes, "archived notes");
    WriteBytes(extra, "archived extra");
    Boxes.Answers = {true};
    ASSERT_TRUE(BackupDatabase(Context));
    const QString archive = ArchiveIn(Backups);
    // Makes the live state differ from the archive in three ways: one row more, one file with
    // other content and one file missing. A mixture of both states therefore matches neither
    // expected text.
    auto makeOldState = [&] {
        ExecSql(MainDatabaseName, QStringLiteral("DELETE FROM T; INSERT INTO T VALUES('before'), ('after')"));
        WriteBytes(notes, "live notes");
        QFile::remove(extra);
    };
    // Joins rows and both files into one text. A missing extra.txt reads as empty, which is why
    // the old state ends with a bar.
    auto state = [&] { return Rows() + QLatin1Char('|') + ReadAll(notes) + QLatin1Char('|') + ReadAll(extra); };
    const QString oldState = QStringLiteral("before,after|live notes|");
    const QString newState = QStringLiteral("before|archived notes|archived extra");

    std::vector<QString> steps;
    // The first restore runs to its end and records the names of its steps; the loop below then
    // stops once at each of them.
    Context.RestoreStep = [&](const QString& step) { steps.push_back(step); };
    makeOldState();
    ASSERT_EQ(state(), oldState);
    ASSERT_TRUE(RestoreFrom(archive));
    ASSERT_EQ(state(), newState);
    // The step "mark" is the turning point: once it is done, the next start completes the restore
    // instead of undoing it.
    const auto mark = std::find(steps.begin(), steps.end(), QStringLiteral("mark"));
    ASSERT_NE(mark, steps.end());
    ASSERT_NE(std::find(steps.begin(), steps.end(), QStringLiteral("place zezodered.sqlite")), steps.end());

    // Not derived from std::exception, so a handler for ordinary errors does not catch it and the
    // restore breaks off as if killed.
    struct TStopped {};
    for (size_t stop = 0; stop < steps.size(); ++stop) {
        makeOldState();
        size_t reached = 0;
        Context.RestoreStep = [&](const QString&) {
            // The callback runs before the step it names, so stopping at index 2 means steps 0 and
            // 1 were carried out and step 2 was not.
            if (reached++ == stop)
                throw TStopped();
        };
        EXPECT_THROW(RestoreFrom(archive), TStopped) << steps[stop].toStdString();
        Restart();
        // Strictly greater, because a stop at the mark itself comes before it is written. With the
        // mark at index 3, stopping at 3 gives the old state and stopping at 4 the restored one.
        const bool forward = stop > static_cast<size_t>(mark - steps.begin());
        EXPECT_EQ(state(), forward ? newState : oldState) << steps[stop].toStdString();
        EXPECT_TRUE(StagingLeft().isEmpty()) << steps[stop].toStdString();
        EXPECT_EQ(OutsideWrite(LiveFile()), TOutsideWrite::Refused) << steps[stop].toStdString();
    }
}

// While the files move nothing reaches the database; afterwards it is open on the restored file
// with its lock, or, when that file is refused after all, on the old one put back.
TEST_F(BackupCommandsTest, TheSwapRunsClosedForMaintenanceAndTheDatabaseReopens) {
    Boxes.Answers = {true};
    ASSERT_TRUE(BackupDatabase(Context));
    ExecSql(MainDatabaseName, QStringLiteral("INSERT INTO T VALUES('after')"));
    int refusal = 0;
    Context.RestoreStep = [&](const QString& step) {
        // Acts just before the restored database is put in place, when the live one must already
        // be closed.
        if (step != QStringLiteral("place zezodered.sqlite"))
            return;
        try {
            OpenSqlQuery(MainDatabaseName, QStringLiteral("SELECT A FROM T"));
        } catch (const EDatabaseFileError& e) {
            refusal = e.Reason();
        }
    };
    ASSERT_TRUE(RestoreFrom(ArchiveIn(Backups)));
    EXPECT_EQ(refusal, EngineCode::ClosedForMaintenance);
    EXPECT_TRUE(DM->MainDatabase->Connected());
    EXPECT_EQ(OutsideWrite(LiveFile()), TOutsideWrite::Refused);
    EXPECT_TRUE(ExecSql(MainDatabaseName, QStringLiteral("INSERT INTO T VALUES('written')")));
    // 'after' was added after the backup and is gone; 'written' shows that the reopened database
    // accepts changes.
    EXPECT_EQ(Rows(), QStringLiteral("before,written"));

    // The staged file spoiled after its check: the old file comes back.
    Context.RestoreStep = [&](const QString& step) {
        if (step != QStringLiteral("place zezodered.sqlite"))
            return;
        const QString staged = DataFolder + QLatin1Char('/') + StagingLeft().value(0) + QStringLiteral("/new/zezodered.sqlite");
        sqlite3* db = nullptr;
        sqlite3_open(staged.toUtf8().constData(), &db);
        // A view is among the things a restore refuses. Added at this point, it can be noticed
        // only when the swapped file is opened.
        sqlite3_exec(db, "CREATE VIEW V AS SELECT 1", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    };
    Boxes.Clear();
    EXPECT_FALSE(RestoreFrom(ArchiveIn(Backups)));
    EXPECT_EQ(Boxes.LastText(), QStringLiteral("备份的数据库文件恢复失败"));
    EXPECT_TRUE(DM->MainDatabase->Connected());
    // The rows from the first half of the test, so it is the old file that is open again and not
    // the archived one.
    EXPECT_EQ(Rows(), QStringLiteral("before,written"));
    EXPECT_EQ(OutsideWrite(LiveFile()), TOutsideWrite::Refused);
    EXPECT_TRUE(StagingLeft().isEmpty());
}
}  // namespace

#include "BackupCommandsUnit.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QTemporaryDir>

#include "DBErrorsUnit.h"
#include "DataFileUnit.h"
#include "DataModuleUnit.h"
#include "DatabaseUnit.h"
#include "GeneralFunUnit.h"
#include "KVBackupFileUnit.h"
#include "KVFunUnit.h"
#include "KVThreadUnit.h"
#include "OpenDirDialogUnit.h"
#include "SharedState.h"

namespace {
const QString ProgramMark = QStringLiteral("青岚汇录");
const QString BackupCaption = QStringLiteral("正在备份数据.....");
const QString SavedTo = QStringLiteral("数据库成功备份到：");

// Unpacks the archive into the staging folder and checks its database; True when it may replace
// the live files.
bool StageArchive(TKVBackupFile& backupFile, const QString& archive, const QString& staged, const TDatabase& database) {
    try {
        if (!backupFile.Restore(archive, staged + QLatin1Char('/')))
            return false;
    } catch (const Exception& E) {
        ShowError(E.Message());
        return false;
    }
    // A journal beside the staged database would be rolled into it when it is opened.
    const QString stagedDatabase = staged + QLatin1Char('/') + database.FileName();
    for (const QString& journal : TDatabase::JournalFilesOf(stagedDatabase))
        QFile::remove(journal);
    try {
        database.CheckDatabaseFile(stagedDatabase);
        return true;
    } catch (const EDatabaseFileError&) {
        return false;
    }
}

bool Reopen(TDatabase& database) {
    try {
        database.ReopenAfterMaintenance();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// ---- the commands' steps ----

TDatabase& DatabaseOf(const TBackupCommandContext& context) {
    return context.Database ? *context.Database : *DM->MainDatabase;
}

QDateTime TimeOf(const TBackupCommandContext& context) {
    return context.Time.isValid() ? context.Time : QDateTime::currentDateTime();
}

QString WithSlash(const QString& folder) {
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

bool SameFolder(const QString& a, const QString& b) {
    return QDir::cleanPath(QString(a).replace(QLatin1Char('\\'), QLatin1Char('/'))) ==
           QDir::cleanPath(QString(b).replace(QLatin1Char('\\'), QLatin1Char('/')));
}

void GetFolder(const TBackupCommandContext& context, bool confirm, QString& folder) {
    if (context.ChooseFolder)
        GetBackupFolderWith(BackupFolderValueName, confirm, folder, context.ChooseFolder);
    else
        GetBackupFolder(BackupFolderValueName, confirm, folder);
}

void CheckFolder(const TBackupCommandContext& context, const QString& path, bool allowChoose, QString& folder) {
    if (context.ChooseFolder)
        CheckBackupFolderWith(BackupFolderValueName, path, allowChoose, folder, context.ChooseFolder);
    else
        CheckBackupFolder(BackupFolderValueName, path, allowChoose, folder);
}

// The backup folder, never the data folder itself; '' when no backup is made.
QString ObtainBackupFolder(const TBackupCommandContext& context, bool atStart) {
    QString folder;
    GetFolder(context, !atStart, folder);
    if (folder.isEmpty()) {
        ShowWarning(QStringLiteral("没有指定保存备份文件的位置,不能备份数据"));
        return QString();
    }
    if (SameFolder(folder, DataDirectory))
        folder = WithSlash(ProgramDirectory);
    QString checked;
    CheckFolder(context, folder, atStart, checked);
    return checked;
}

void Pack(const TBackupCommandContext& context) {
    if (context.PackTables)
        context.PackTables(DatabaseOf(context));
    else
        PackAllTables(DatabaseOf(context));
}

// True when packing raised nothing; else its message is shown.
bool PackAfterBackup(const TBackupCommandContext& context, const QString& archive, TKVThread& thread, bool finishFirst) {
    try {
        Pack(context);
        return true;
    } catch (const std::exception&) {
        if (finishFirst)
            thread.Finish();
        ShowWarning(SavedTo + archive + QStringLiteral("\n\r") + QStringLiteral("但是数据库整理过程发生错误"));
        return false;
    }
}

// Offers the copy of the attachment folder and shows where the archive went. With the progress
// window open (the backup at start) it stays open during the question.
void FinishWithDocuments(const QString& archive, const QString& copy, TKVThread& thread, bool keepOpenForQuestion) {
    if (!IsDirectory(DataFileFolder(false))) {
        thread.Finish();
        ShowWarning(SavedTo + archive);
        return;
    }
    if (!keepOpenForQuestion)
        thread.Finish();
    const bool copyDocuments = AskYesNo(QStringLiteral("是否备份电子文件"));
    if (!copyDocuments) {
        thread.Finish();
        ShowWarning(SavedTo + archive);
        return;
    }
    thread.Start();
    const bool copied = ShellCopy(DataFileFolder(false), copy);
    thread.Finish();
    if (copied)
        ShowWarning(SavedTo + archive);
    else
        ShowWarning(SavedTo + archive + QStringLiteral("\r\n") +
                    QStringLiteral("青岚汇录电子文档需要手工备份,如果要备份电子文档请将软件安装目录下的DataFile目录下的文件复制到其他地方保存起来"));
}

void CloseForBackup(TDatabase& database) {
    database.CloseDataSets();
    database.SetKeepConnection(true);
}

QString ChooseArchiveFile(const TBackupCommandContext& context) {
    if (context.ChooseArchive)
        return context.ChooseArchive();
    return QFileDialog::getOpenFileName(nullptr, QString(), QString(), QString(), nullptr, QFileDialog::DontUseNativeDialog);
}

QString RestoreQuestion(const QString& archive) {
    return QStringLiteral("如果进行恢复操作，备份文件以后进行的数据库操作的数据会丢失，") + QStringLiteral("\r\n") +
           QStringLiteral("是否用文件：") + QLatin1Char('"') + archive + QLatin1Char('"') + QStringLiteral(" 恢复数据库");
}

bool RefusedForChildWindows(const TBackupCommandContext& context) {
    if (!context.ChildWindowsOpen)
        return false;
    ShowWarning(QStringLiteral("请先关闭其它的窗口"));
    return true;
}
}  // namespace

QString CompanyFileNamePart(const QString& Company) {
    QString part = Company;
    part.replace(QStringLiteral(".."), QStringLiteral("_"));
    part.replace(QLatin1Char('/'), QLatin1Char('_'));
    part.replace(QLatin1Char('\\'), QLatin1Char('_'));
    return part;
}

QString BackupArchiveName(const QString& Folder, const QString& Company, const QDateTime& Time) {
    return Folder + CompanyFileNamePart(Company) + ProgramMark + Time.toString(QStringLiteral("yyyy-MM-dd hh.mm")) + QStringLiteral("备份文件");
}

QString BackupDocumentsName(const QString& Folder, const QString& Company, const QDateTime& Time) {
    return Folder + CompanyFileNamePart(Company) + ProgramMark + Time.toString(QStringLiteral("yyyy-MM-dd hh.mm")) +
           QStringLiteral("电子文档备份文件");
}

void PackAllTables(TDatabase& Database) {
    Database.Execute(QStringLiteral("VACUUM"));
}

bool BackupDataFolder(TKVBackupFile& BackupFile, TDatabase& Database, const QString& DataFolder,
                      const QString& Archive) {
    QTemporaryDir snapshotFolder(QFileInfo(Archive).absolutePath() + QStringLiteral("/.backup-XXXXXX"));
    const QString snapshot = snapshotFolder.filePath(Database.FileName());
    try {
        if (!snapshotFolder.isValid())
            throw EDatabaseError(QStringLiteral("No folder for the copy of the database"));
        Database.Open();
        Database.CopyTo(snapshot);
    } catch (const std::exception&) {
        BackupFile.ReportError(beReadFile);
        return false;
    }
    BackupFile.OnBackupFile = [&](TObject*, const QString& Filename, QString& ReadFrom, bool& DoBackup) {
        if (Database.IsDatabaseFile(Filename))
            ReadFrom = snapshot;
        DoBackup = !Database.IsJournalFile(Filename);
    };
    const bool written = BackupFile.Backup(WithSlash(DataFolder), Archive, true);
    BackupFile.OnBackupFile = nullptr;
    return written;
}

bool RestoreDataFolder(TKVBackupFile& BackupFile, const QString& Archive, const QString& DataFolder,
                       TDatabase& Database, const TRestoreStepHook& Step) {
    const QString staging = MakeRestoreStaging(DataFolder, Step);
    if (staging.isEmpty())
        return false;
    if (Step)
        Step(QStringLiteral("unpack"));
    if (!StageArchive(BackupFile, Archive, StagedFilesFolder(staging), Database)) {
        RemoveRestoreStaging(staging);
        return false;
    }
    Database.CloseForMaintenance();
    if (SwapInRestoredFiles(staging, DataFolder, Database.FileName(), Step) && Reopen(Database)) {
        FinishRestoreSwap(staging, Step);
        return true;
    }
    RollBackRestoreSwap(staging, DataFolder, Step);
    Reopen(Database);
    return false;
}

bool BackupDatabase(TBackupCommandContext& Context) {
    if (RefusedForChildWindows(Context))
        return false;
    TDatabase& database = DatabaseOf(Context);
    TKVThread& thread = *Context.Thread;
    CloseForBackup(database);
    bool result = false;
    const QString folder = ObtainBackupFolder(Context, false);
    if (!folder.isEmpty()) {
        thread.Start();
        const QDateTime time = TimeOf(Context);
        const QString archive = BackupArchiveName(folder, CurrentCompanyName, time);
        if (!BackupDataFolder(*Context.BackupFile, database, DataDirectory, archive)) {
            thread.Finish();
            ShowWarning(QStringLiteral("数据备份失败"));
        } else if (PackAfterBackup(Context, archive, thread, true)) {
            FinishWithDocuments(archive, BackupDocumentsName(folder, CurrentCompanyName, time), thread, false);
            result = true;
        }
    }
    thread.Finish();
    database.SetKeepConnection(false);
    return result;
}

void AutomaticBackup(TBackupCommandContext& Context) {
    TDatabase& database = DatabaseOf(Context);
    TKVThread& thread = *Context.Thread;
    const QString folder = ObtainBackupFolder(Context, true);
    if (folder.isEmpty())
        return;
    thread.Caption = BackupCaption;
    thread.Start();
    const QDateTime time = TimeOf(Context);
    const QString archive = BackupArchiveName(folder, CurrentCompanyName, time);
    CloseForBackup(database);
    if (!BackupDataFolder(*Context.BackupFile, database, DataDirectory, archive)) {
        thread.Finish();
        ShowWarning(QStringLiteral("数据备份失败"));
    } else {
        PackAfterBackup(Context, archive, thread, false);
        FinishWithDocuments(archive, BackupDocumentsName(folder, CurrentCompanyName, time), thread, true);
    }
    thread.Finish();
    database.SetKeepConnection(false);
}

bool RestoreDatabase(TBackupCommandContext& Context) {
    if (RefusedForChildWindows(Context))
        return false;
    TDatabase& database = DatabaseOf(Context);
    TKVThread& thread = *Context.Thread;
    // The connection and its lock stay until the restored files are put in place.
    database.CloseDataSets();
    const QString archive = ChooseArchiveFile(Context);
    if (archive.isEmpty() || !AskYesNo(RestoreQuestion(archive)))
        return false;
    thread.Start();
    bool restored = false;
    try {
        restored = RestoreDataFolder(*Context.BackupFile, archive, DataDirectory, database, Context.RestoreStep);
    } catch (...) {
        thread.Finish();
        throw;
    }
    thread.Finish();
    if (!restored) {
        ShowWarning(QStringLiteral("备份的数据库文件恢复失败"));
        return false;
    }
    ShowWarning(QStringLiteral("备份的数据库文件已成功恢复,请关闭软件后再打开软件"));
    CurrentUserID = RestoredUserID;
    CurrentUserName = RestoredUserName;
    CurrentUserIsAdmin = false;
    return true;
}

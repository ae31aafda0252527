#include "BackupCommandsUnit.h"

#include <sqlite3.h>

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QTemporaryDir>
#include <vector>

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

// ---- staging ----

// SQLite's own files beside a database: never taken from an archive, and set aside with the old file.
QStringList SideFilesOf(const QString& databaseFileName) {
    return {databaseFileName + QStringLiteral("-journal"), databaseFileName + QStringLiteral("-wal"),
            databaseFileName + QStringLiteral("-shm")};
}

struct TMove {
    QString From, To;
};

bool MoveFile(const QString& from, const QString& to, std::vector<TMove>& done) {
    if (!QFile::rename(from, to))
        return false;
    done.push_back({from, to});
    return true;
}

void UndoMoves(std::vector<TMove>& done) {
    for (auto it = done.rbegin(); it != done.rend(); ++it)
        QFile::rename(it->To, it->From);
    done.clear();
}

// Moves the staged files over those of dataFolder, the database last; the replaced files go into
// oldFolder. Any failure puts everything back.
bool ReplaceDataFiles(const QString& staging, const QString& oldFolder, const QString& dataFolder,
                      const QString& databaseFileName) {
    const QStringList side = SideFilesOf(databaseFileName);
    QStringList names;
    for (const QFileInfo& info : QDir(staging).entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name))
        if (info.fileName() != databaseFileName)
            names << info.fileName();
    names << databaseFileName;

    std::vector<TMove> done;
    auto setAside = [&](const QString& name) {
        const QString live = dataFolder + QLatin1Char('/') + name;
        return !QFileInfo::exists(live) || MoveFile(live, oldFolder + QLatin1Char('/') + name, done);
    };
    for (const QString& name : names) {
        bool ok = setAside(name);
        if (ok && name == databaseFileName)
            for (const QString& s : side)
                ok = ok && setAside(s);
        if (!ok || !MoveFile(staging + QLatin1Char('/') + name, dataFolder + QLatin1Char('/') + name, done)) {
            UndoMoves(done);
            return false;
        }
    }
    return true;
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

QString BackupArchiveName(const QString& Folder, const QString& Company, const QDateTime& Time) {
    return Folder + Company + ProgramMark + Time.toString(QStringLiteral("yyyy-MM-dd hh.mm")) + QStringLiteral("备份文件");
}

QString BackupDocumentsName(const QString& Folder, const QString& Company, const QDateTime& Time) {
    return Folder + Company + ProgramMark + Time.toString(QStringLiteral("yyyy-MM-dd hh.mm")) +
           QStringLiteral("电子文档备份文件");
}

void PackAllTables(TDatabase& Database) {
    Database.Execute(QStringLiteral("VACUUM"));
}

bool CheckStagedDatabase(const QString& Path) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(Path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close_v2(db);
        return false;
    }
    bool sound = sqlite3_exec(db, "PRAGMA trusted_schema=OFF", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_stmt* st = nullptr;
    if (sound && sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &st, nullptr) == SQLITE_OK) {
        int rows = 0;
        int rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
            sound = sound && ++rows == 1 && text && qstrcmp(text, "ok") == 0;
        }
        sound = sound && rc == SQLITE_DONE && rows == 1;
    } else {
        sound = false;
    }
    sqlite3_finalize(st);
    sqlite3_close_v2(db);
    return sound;
}

bool RestoreDataFolder(TKVBackupFile& BackupFile, const QString& Archive, const QString& DataFolder,
                       const QString& DatabaseFileName) {
    QTemporaryDir staging(WithSlash(DataFolder) + QStringLiteral(".restore-XXXXXX"));
    if (!staging.isValid())
        return false;
    const QString unpacked = staging.filePath(QStringLiteral("new"));
    const QString replaced = staging.filePath(QStringLiteral("old"));
    if (!QDir().mkpath(unpacked) || !QDir().mkpath(replaced))
        return false;
    try {
        if (!BackupFile.Restore(Archive, unpacked + QLatin1Char('/')))
            return false;
    } catch (const Exception& E) {
        ShowError(E.Message());
        return false;
    }
    // A journal beside the staged database would be rolled into it when it is opened.
    for (const QString& side : SideFilesOf(DatabaseFileName))
        QFile::remove(unpacked + QLatin1Char('/') + side);
    if (!CheckStagedDatabase(unpacked + QLatin1Char('/') + DatabaseFileName))
        return false;
    return ReplaceDataFiles(unpacked, replaced, QDir::cleanPath(DataFolder), DatabaseFileName);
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
        if (!Context.BackupFile->Backup(WithSlash(DataDirectory), archive, true)) {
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
    if (!Context.BackupFile->Backup(WithSlash(DataDirectory), archive, true)) {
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
    database.CloseDataSets();
    database.SetConnected(false);
    const QString archive = ChooseArchiveFile(Context);
    if (archive.isEmpty() || !AskYesNo(RestoreQuestion(archive)))
        return false;
    thread.Start();
    const bool restored = RestoreDataFolder(*Context.BackupFile, archive, DataDirectory, database.FileName());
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

#pragma once
// The main window's backup and restore commands: the backup from the menu, the backup offered at
// start, and the restore of the data folder from an archive, which unpacks into a staging folder and
// replaces the live files only after the archive was read whole and its database passed the checks
// of an open. The database keeps its lock throughout; only the restore's swap lets it go.

#include <QDateTime>
#include <QString>
#include <functional>

#include "RegistrySettingsUnit.h"
#include "RestoreSwapUnit.h"

class TDatabase;
class TKVBackupFile;
class TKVThread;

// The registry value holding the backup folder.
inline const QString BackupFolderValueName = QStringLiteral("KVChargeData");

// What the commands take from the main window; the choosers and the pack default to the dialogs and
// the database's own pack.
struct TBackupCommandContext {
    TKVBackupFile* BackupFile = nullptr;  // the main window's KVBackupFile
    TKVThread* Thread = nullptr;          // the main window's KVThread
    TDatabase* Database = nullptr;        // nullptr: the data module's MainDatabase
    bool ChildWindowsOpen = false;        // a child window is registered with the main object
    TFolderChooser ChooseFolder;          // empty: the folder dialog
    std::function<QString()> ChooseArchive;        // '' when cancelled; empty: the open-file dialog
    std::function<void(TDatabase&)> PackTables;     // empty: PackAllTables
    QDateTime Time;                       // invalid: now (the time in the archive names)
    TRestoreStepHook RestoreStep;         // called before each file-system step of a restore
};

// The company name as a part of a file name: path separators and ".." become "_".
QString CompanyFileNamePart(const QString& Company);
// F + C + "青岚汇录" + "yyyy-mm-dd hh.mm" + "备份文件" and the name of the attachment folder copy (C as
// CompanyFileNamePart makes it).
QString BackupArchiveName(const QString& Folder, const QString& Company, const QDateTime& Time);
QString BackupDocumentsName(const QString& Folder, const QString& Company, const QDateTime& Time);

// Stores the files of DataFolder into Archive, the database as a copy that Database makes through
// its own connection (so the live file is opened by nothing else, which would let its lock go) and
// without the database's journal files. True when the whole archive was written.
bool BackupDataFolder(TKVBackupFile& BackupFile, TDatabase& Database, const QString& DataFolder,
                      const QString& Archive);

// Packs the tables of the database after a backup; errors propagate.
void PackAllTables(TDatabase& Database);

// Restores Archive into a staging folder inside DataFolder; when the archive was read whole and its
// database passes Database's checks of an open (CheckDatabaseFile), Database is closed for
// maintenance, the staged files replace those of DataFolder and Database opens again on them; else
// nothing there changes and Database, reopened on its old files when it was closed, keeps its lock.
// An invalid archive's message is shown here.
bool RestoreDataFolder(TKVBackupFile& BackupFile, const QString& Archive, const QString& DataFolder,
                       TDatabase& Database, const TRestoreStepHook& Step = {});

// The command 数据备份: True when the archive was written and the tables packed.
bool BackupDatabase(TBackupCommandContext& Context);
// The backup offered when the main window is shown (after the user agreed).
void AutomaticBackup(TBackupCommandContext& Context);
// The command 数据恢复: True when the archive was restored; the program then runs without rights.
bool RestoreDatabase(TBackupCommandContext& Context);

// The user that replaces the logged-on one after a restore; no user row has this id.
inline const QString RestoredUserID = QStringLiteral("#数据已恢复#");
inline const QString RestoredUserName = QStringLiteral("#数据已恢复#");

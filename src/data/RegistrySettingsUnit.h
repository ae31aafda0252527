#pragma once
// The machine settings of the program: string values under HKEY_LOCAL_MACHINE\SOFTWARE\ZEDUDEDEVO,
// and the folder of database backups kept there. A key that cannot be opened is reported in a
// warning box and leaves the out-texts empty.

#include <QString>
#include <functional>

inline const QString SettingsRegistryKey = QStringLiteral("SOFTWARE\\ZEDUDEDEVO");

void WriteSettingString(const QString& ValueName, const QString& Value);
// Value := the stored text ('' when missing).
void ReadSettingString(const QString& ValueName, QString& Value);
// Value := the stored text when it is a whole number, else ''.
void ReadSettingIntText(const QString& ValueName, QString& Value);

// Lets the user pick a folder; True with Folder ending in the separator when one was chosen.
using TFolderChooser = std::function<bool(QString& Folder)>;

// The stored backup folder ValueName, confirmed (Confirm) or required, else chosen with Choose and
// stored; '' means no backup is made.
void GetBackupFolderWith(const QString& ValueName, bool Confirm, QString& Folder, const TFolderChooser& Choose);
// The folder of FilePath when it exists (with one trailing separator); otherwise, when AllowChoose,
// a new folder is chosen with Choose and stored under ValueName; '' means no backup is made.
void CheckBackupFolderWith(const QString& ValueName, const QString& FilePath, bool AllowChoose, QString& Folder,
                           const TFolderChooser& Choose);

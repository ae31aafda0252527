#pragma once
// TOpenDirDialog: the folder dialog as a component; it owns its TDirOpenForm. The backup-folder
// routines that choose a folder through it live here as well.

#include <memory>

#include "ClassesUnit.h"

class TDirOpenForm;

enum class TLanguage { GB, BIG5 };
enum class TDialogType { Open, Save };

class TOpenDirDialog : public TComponent {
public:
    explicit TOpenDirDialog(TComponent* AOwner = nullptr);
    ~TOpenDirDialog() override;

    TLanguage Language = TLanguage::GB;
    TDialogType DialogType = TDialogType::Open;

    // Shows the folder dialog modally; True on OK.
    bool Execute();
    // The chosen folder, trimmed, ending in the separator.
    void GetDirectory(QString& Folder) const;
    TDirOpenForm* Form() const { return FForm; }

private:
    TDirOpenForm* FForm;
};

// Shows the folder dialog; on OK, Folder is the chosen folder (see GetDirectory) and the result True.
bool ChooseFolderWithDialog(QString& Folder);
// The backup folder under the registry value ValueName (see GetBackupFolderWith), choosing a new one
// with the folder dialog.
void GetBackupFolder(const QString& ValueName, bool Confirm, QString& Folder);
// The folder of FilePath, or a new one chosen with the folder dialog (see CheckBackupFolderWith).
void CheckBackupFolder(const QString& ValueName, const QString& FilePath, bool AllowChoose, QString& Folder);

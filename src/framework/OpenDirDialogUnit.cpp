#include "OpenDirDialogUnit.h"

#include "DirOpenFormUnit.h"
#include "RegistrySettingsUnit.h"

TOpenDirDialog::TOpenDirDialog(TComponent* AOwner) : TComponent(AOwner), FForm(CreateForm<TDirOpenForm>(nullptr)) {}

TOpenDirDialog::~TOpenDirDialog() {
    FForm->Free();
}

bool TOpenDirDialog::Execute() {
    FForm->SetCaption(DialogType == TDialogType::Open ? QStringLiteral("选择要保存的目录")
                                                      : QStringLiteral("选择要存放的目录"));
    QFont font = Language == TLanguage::GB ? QFont(QStringLiteral("宋体"), 9) : QFont(QStringLiteral("PMingLiU"), 11);
    FForm->setFont(font);
    return FForm->ShowModal() == mrOk;
}

void TOpenDirDialog::GetDirectory(QString& Folder) const {
    Folder = FForm->Edit1->Text().trimmed();
    if (!Folder.endsWith(QLatin1Char('/')))
        Folder += QLatin1Char('/');
}

bool ChooseFolderWithDialog(QString& Folder) {
    TOpenDirDialog dialog;
    if (!dialog.Execute())
        return false;
    dialog.GetDirectory(Folder);
    return true;
}

void GetBackupFolder(const QString& ValueName, bool Confirm, QString& Folder) {
    GetBackupFolderWith(ValueName, Confirm, Folder, ChooseFolderWithDialog);
}

void CheckBackupFolder(const QString& ValueName, const QString& FilePath, bool AllowChoose, QString& Folder) {
    CheckBackupFolderWith(ValueName, FilePath, AllowChoose, Folder, ChooseFolderWithDialog);
}

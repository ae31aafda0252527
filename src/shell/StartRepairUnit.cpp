/*
 * Puts the repair question to the user and, after a yes, takes the opened database through
 * confirmation, copy, rebuild and check. RepairDamagedFileAtStart drives the helpers above it, and
 * each of them answers True only when the start may go on to the next step. OfferRepairAtStart
 * hooks this chain into the data module, so a damaged file met there leads here.
 */
#include "StartRepairUnit.h"

#include <QDir>
#include <exception>

#include "ApplicationUnit.h"
#include "DBErrorsUnit.h"
#include "DataModuleUnit.h"
#include "DataRebuildFormUnit.h"
#include "DatabaseUnit.h"
#include "ExceptionTextsUnit.h"
#include "KVFunUnit.h"
#include "ModalDialogUnit.h"
#include "OpenDirDialogUnit.h"
#include "RepairAdminFormUnit.h"
#include "SharedState.h"
#include "UserTableUnit.h"

namespace {
const QString NotRepaired = QStringLiteral("数据库文件没有修复好，软件不能使用这个文件，即将退出。");

// The repair is an administrator's command; when the users table cannot be read, or holds no
// administrator yet, there is nobody to ask.
bool AdministratorConfirmed(const TStartRepairChoices& choices) {
    int administrators = 0;
    try {
        administrators = CountAdministrators();
    } catch (const std::exception&) {
        return true;
    }
    if (administrators == 0)
        return true;
    // A callback given by the caller replaces the program's own form.
    if (choices.ConfirmAdministrator)
        return choices.ConfirmAdministrator();
    return ExecuteDialog(CreateForm<TRepairAdminForm>(nullptr));
}

// The pre-repair copy and the rebuild of every table in the repair window; True when every table
// was repaired.
bool CopyAndRebuild(TDatabase& database, const TStartRepairChoices& choices) {
    auto* form = CreateForm<TDataRebuildForm>(nullptr);
    form->Show();
    const QDateTime when = choices.Time.isValid() ? choices.Time : QDateTime::currentDateTime();
    // The copy comes before the rebuild, so a copy that does not succeed ends the repair with no
    // table rebuilt yet.
    if (!CopyDataFolderWith(database, DataDirectory, choices.ChooseFolder ? choices.ChooseFolder : ChooseFolderWithDialog,
                            when)) {
        form->Free();
        return false;
    }
    // RunRebuild can fail in two ways, by an exception left in failure or by lines of text. Only a
    // null failure together with an empty list counts as repaired.
    std::exception_ptr failure;
    const QStringList lines = form->RunRebuild(failure);
    form->Free();
    if (failure)
        Application->HandleException(nullptr, failure);
    else if (!lines.isEmpty())
        TDataRebuildForm::ShowRebuildLines(lines);
    if (failure || !lines.isEmpty()) {
        ShowError(NotRepaired);
        return false;
    }
    return true;
}

bool PassesTheChecksOfAnOpen(TDatabase& database) {
    try {
        database.CheckAfterRepair();
    } catch (const EDatabaseFileError& e) {
        ShowError(NotRepaired + QStringLiteral("\r\n") + DatabaseFileErrorText(e));
        return false;
    } catch (const std::exception& e) {
        ShowError(DatabaseStartErrorText(e, database.FilePath()));
        return false;
    }
    ShowWarning(QStringLiteral("数据库文件修复完成"));
    return true;
}
}  // namespace

QString RepairAtStartQuestion(const QString& FileName) {
    return QStringLiteral("数据库文件“%1”已经损坏，软件没有改动它。是否现在修复这个文件（修复前会先把数据文件夹复制到您选择的位置）")
        .arg(QDir::toNativeSeparators(FileName));
}

bool RepairDamagedFileAtStart(TDatabase& Database, const EDatabaseFileError& E, const TStartRepairChoices& Choices) {
    if (!AskYesNo(RepairAtStartQuestion(E.FileName())))
        return false;
    try {
        Database.OpenForRepair();
    } catch (const EDatabaseFileError& e) {
        ShowError(DatabaseFileErrorText(e));
        return false;
    } catch (const std::exception& e) {
        ShowError(DatabaseStartErrorText(e, Database.FilePath()));
        return false;
    }
    // The order matters: && stops at the first False, so nothing is copied without confirmation,
    // and any refusal falls through to Close.
    if (AdministratorConfirmed(Choices) && CopyAndRebuild(Database, Choices) && PassesTheChecksOfAnOpen(Database))
        return true;
    Database.Close();
    return false;
}

void OfferRepairAtStart() {
    // The lambda reads DM when it is called and passes no choices, so the program's own dialogs
    // and the current time apply.
    if (DM)
        DM->OnDamagedFile = [](const EDatabaseFileError& E) { return RepairDamagedFileAtStart(*DM->MainDatabase, E); };
}

/*
 * Sets up the program's main database object and opens it in two steps. DataModuleCreate checks
 * the alias and sets how the database is to be held; ConnectMainDatabase then connects and turns a
 * failure into a box and False. The first step has to come before the second, because it sets
 * exclusive use and the file mark but opens nothing.
 */
#include "DataModuleUnit.h"

#include "DBErrorsUnit.h"
#include "DatabaseUnit.h"
#include "ExceptionTextsUnit.h"
#include "KVFunUnit.h"
#include "SessionUnit.h"
#include "SharedState.h"

const QString MissingAliasText = QStringLiteral(
    "1.没有找到软件设置的数据库连接参数，如果操作系统是Window7 或 以上的操作系统，用鼠标右键点桌面软件图标，"
    "在弹出的菜单里点属性，点兼容方式，把 以管理员身份运行此软件 打勾,然后重新打开软件。"
    "\n\r"
    "2.如果打勾后还提示此信息，或者是XP操作系统提示此信息，就要重新安装软件，如果有录入的数据，"
    "不要卸载和删除以前装的软件，换个盘重新安装，不要覆盖以前的软件，安装好后用最新的数据备份恢复数据");

TDM* DM = nullptr;

TDM::TDM(TComponent* AOwner) : TComponent(AOwner) {
    SetName(QStringLiteral("DM"));
    MainDatabase = new TDatabase(this);
    MainDatabase->SetName(QStringLiteral("MainDatabase"));
    MainDatabase->SetAliasName(QStringLiteral("ZADevizLink"));
    MainDatabase->SetDatabaseName(MainDatabaseName);
}

// DM is cleared when it points here, so no pointer to a destroyed module stays behind; if it
// points to another module it is left alone.
TDM::~TDM() {
    if (DM == this)
        DM = nullptr;
}

void TDM::DataModuleCreate() {
    if (Session().IsAlias(MainDatabase->AliasName())) {
        MainDatabase->SetConnected(false);
        MainDatabase->SetKeepConnection(true);
        MainDatabase->SetExclusive(true);
        MainDatabase->SetMark(MainDatabaseApplicationId, MainDatabaseUserVersion);
        return;
    }
    ShowWarning(MissingAliasText);
    DatabaseMissing = true;
}

bool TDM::ConnectMainDatabase(bool CreateMissing) {
    MainDatabase->SetCreateMissing(CreateMissing);
    try {
        MainDatabase->SetConnected(true);
        return true;
    } catch (const EDatabaseFileError& e) {
        // Returning the handler's answer skips the box. An exception thrown by OnDamagedFile is
        // not caught by the std::exception branch below, which covers the try block alone, so it
        // reaches the caller.
        if (e.Reason() == EngineCode::FileDamaged && OnDamagedFile)
            return OnDamagedFile(e);
        ShowError(DatabaseFileErrorText(e));
    } catch (const std::exception& e) {
        ShowError(DatabaseStartErrorText(e, MainDatabase->FilePath()));
    }
    return false;
}

void GetAliasPath(const QString& AliasName, QString& Path) {
    Path = Session().GetAliasPath(AliasName);
}

#include "DataRebuildFormUnit.h"

#include <QDir>
#include <exception>

#include "DBErrorsUnit.h"
#include "DataModuleUnit.h"
#include "DatabaseUnit.h"
#include "ErrorMsgFormUnit.h"
#include "GeneralFunUnit.h"
#include "KVFunUnit.h"
#include "KVThreadUnit.h"
#include "ModalDialogUnit.h"
#include "OpenDirDialogUnit.h"
#include "SessionUnit.h"
#include "SharedState.h"

namespace {

const QString Separator = QStringLiteral("---------------------------------------------------");

// Describes and rebuilds one table; '' when it was rebuilt, else the reason.
QString RebuildOneTable(TBDEUtil& util, const QString& table, const QString& path) {
    int fld = 0, idx = 0, sec = 0, val = 0, rint = 0, opt = 0, len = 0;
    CRTblDesc desc;
    desc.szTblName = table;
    desc.szTblType = QStringLiteral("PARADOX");
    desc.szErrTblName = QStringLiteral("Rebuild.DB");
    if (TUGetCRTblDescCount(util.Session(), path, &fld, &idx, &sec, &val, &rint, &opt, &len) != TUERR_NONE)
        return table + QStringLiteral(" 数据文件数据结构错误，不能修复！");
    desc.pfldDesc.resize(static_cast<size_t>(fld));
    desc.pidxDesc.resize(static_cast<size_t>(idx));
    desc.psecDesc.resize(static_cast<size_t>(sec));
    desc.pvchkDesc.resize(static_cast<size_t>(val));
    desc.printDesc.resize(static_cast<size_t>(rint));
    desc.poptParams.resize(static_cast<size_t>(opt));
    if (TUFillCRTblDesc(util.Session(), &desc, path, nullptr) != TUERR_NONE)
        return table + QStringLiteral(" 数据文件数据结构错误，不能修复！");
    if (TURebuildTable(util.Session(), path, QStringLiteral("PARADOX"), QStringLiteral("Backup.Db"),
                       QStringLiteral("KEYVIOL.DB"), QStringLiteral("PROBLEM.DB"), &desc) != TUERR_NONE)
        return table + QStringLiteral(" 数据文件修复失败！");
    return QString();
}

// The data folder's entries copied as the shell copies them, the database as a copy it makes of
// itself (the live file is opened by nothing else, which would let its lock go), its journals never.
bool CopyThroughDatabase(TDatabase& database, const QString& dataFolder, const QString& target) {
    if (!QDir().mkpath(target))
        return false;
    const QFileInfoList entries =
        QDir(dataFolder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        const QString to = target + QLatin1Char('/') + entry.fileName();
        if (database.IsJournalFile(entry.absoluteFilePath()))
            continue;
        if (!database.IsDatabaseFile(entry.absoluteFilePath())) {
            if (!ShellCopy(entry.absoluteFilePath(), to))
                return false;
            continue;
        }
        try {
            database.Open();
            database.CopyTo(to);
        } catch (const std::exception&) {
            return false;
        }
    }
    return true;
}

}  // namespace

QString PreRepairCopyName(const QString& Folder, const QDateTime& When) {
    return Folder + QStringLiteral("zezodered") + QStringLiteral("数据修复前") +
           When.toString(QStringLiteral("yyyy-MM-dd hh.mm")) + QStringLiteral("备份文件");
}

bool CopyDataFolderWith(TDatabase& Database, const QString& DataFolder,
                        const std::function<bool(QString& Folder)>& ChooseFolder, const QDateTime& When) {
    Database.CloseDataSets();
    Database.SetKeepConnection(true);
    ShowWarning(QStringLiteral("修复前需要备份一下数据库文件,请选择保存备份文件的位置"));
    QString folder;
    if (!ChooseFolder(folder))
        return false;
    const QString target = PreRepairCopyName(folder, When);
    if (!IsDirectory(DataFolder))
        return false;
    if (!CopyThroughDatabase(Database, DataFolder, target)) {
        ShowWarning(QStringLiteral("数据库文件备份失败"));
        return false;
    }
    ShowWarning(QStringLiteral("数据库文件成功备份到：") + target);
    return true;
}

void RebuildDatabaseTables(TDatabase& Database, TBDEUtil& Util, QStringList& Lines,
                           const std::function<void(int Index)>& Progress) {
    QStringList tables;
    Database.GetTableNames(tables);
    const QString folder = Session().GetAliasPath(Database.AliasName());
    if (folder.isEmpty())
        throw EDatabaseError(QStringLiteral("Unknown alias: %1").arg(Database.AliasName()));
    for (int i = 0; i < tables.size(); ++i) {
        const QString path = folder + QLatin1Char('/') + tables[i];
        Util.Reopen();
        int level = 0;
        Util.Check(TUVerifyTable(Util.Session(), path, QStringLiteral("PARADOX"), QStringLiteral("VERIFY.DB"),
                                 nullptr, 0, &level));
        const QString failure = RebuildOneTable(Util, tables[i], path);
        if (!failure.isEmpty())
            Lines << failure << Separator;
        Util.ClearProgressCallback();
        if (Progress)
            Progress(i);
    }
}

TDataRebuildForm::TDataRebuildForm(TComponent* AOwner) : TForm(AOwner) {
    SetName(QStringLiteral("DataRebuildForm"));
    SetCaption(QStringLiteral("数据修复管理窗口"));
    SetBorderStyle(TFormBorderStyle::bsDialog);
    SetPosition(TPosition::poScreenCenter);
    setWindowFlags(windowFlags() & ~(Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint));
    SetClientSize(420, 250);
    Label3 = Add<TLabel>(this, "Label3", this);              Label3->SetBounds(12, 8, 396, 36);
    Panel2 = Add<TPanel>(this, "Panel2", this);              Panel2->SetBounds(12, 48, 396, 150);
    Label1 = Add<TLabel>(this, "Label1", Panel2);            Label1->SetBounds(8, 8, 380, 134);
    Label2 = Add<TLabel>(this, "Label2", Panel2);            Label2->SetBounds(8, 50, 80, 20);
    PBProgressBar = Add<TProgressBar>(this, "PBProgressBar", Panel2); PBProgressBar->SetBounds(8, 74, 380, 20);
    Button_ok = Add<TButton>(this, "Button_ok", this);       Button_ok->SetBounds(120, 212, 75, 25);
    Button_Close = Add<TButton>(this, "Button_Close", this); Button_Close->SetBounds(225, 212, 75, 25);
    // The two notices wrap inside the boxes laid out for them.
    for (TLabel* notice : {Label3, Label1}) {
        notice->SetAutoSize(false);
        notice->SetWordWrap(true);
    }
    Label3->SetCaption(QStringLiteral(
        "到软件所在的目录下的data目录,把data目录复制到其他地方作个备份,然后用系统管理菜单下的数据修复!"));
    Label1->SetCaption(QStringLiteral(
        "如果数据库文件损坏，可在此按修复按钮修复数据，如果数据库能正常备份，就说明数据库文件是好的，就不要使用数据"
        "修复功能，以免修复过程发生错误后，影响系统使用！修复前请先将软件安装目录下的data文件夹复制到其他地方备份下,"
        "如果修复失败用备份的data文件做手工修复!!!"));
    Label2->SetCaption(QStringLiteral("修复进度:"));
    Button_ok->SetCaption(QStringLiteral("修复"));
    Button_ok->SetCancel(true);
    Button_Close->SetCaption(QStringLiteral("关闭"));
    OnCreate = Bind(&TDataRebuildForm::FormCreate);
    OnDestroy = Bind(&TDataRebuildForm::FormDestroy);
    OnShow = Bind(&TDataRebuildForm::FormShow);
    Button_ok->OnClick = Bind(&TDataRebuildForm::Button_okClick);
    Button_Close->OnClick = Bind(&TDataRebuildForm::Button_CloseClick);
}

void TDataRebuildForm::FormCreate(TObject*) {
    FBDEUtil = std::make_unique<TBDEUtil>();
}

void TDataRebuildForm::FormDestroy(TObject*) {
    FBDEUtil.reset();
}

void TDataRebuildForm::ShowProgress(bool show) {
    Label2->SetVisible(show);
    PBProgressBar->SetVisible(show);
    Label1->SetVisible(!show);
    Panel2->update();
}

void TDataRebuildForm::FormShow(TObject*) {
    ShowProgress(false);
}

void TDataRebuildForm::Button_okClick(TObject*) {
    if (CopyDataFolder())
        RebuildTables();
}

void TDataRebuildForm::Button_CloseClick(TObject*) {
    Close();
}

bool TDataRebuildForm::CopyDataFolder() {
    return CopyDataFolderWith(*DM->MainDatabase, DataDirectory, ChooseFolderWithDialog, QDateTime::currentDateTime());
}

QStringList TDataRebuildForm::RunRebuild(std::exception_ptr& Failure) {
    ShowProgress(true);
    SetScreenCursor(TCursor::crSQLWait);
    QStringList lines;
    Failure = nullptr;
    try {
        QStringList tables;
        DM->MainDatabase->GetTableNames(tables);
        PBProgressBar->SetMin(0);
        PBProgressBar->SetMax(qMax(0, static_cast<int>(tables.size()) - 1));
        PBProgressBar->SetPosition(0);
        RebuildDatabaseTables(*DM->MainDatabase, *FBDEUtil, lines, [this](int i) { PBProgressBar->SetPosition(i); });
    } catch (...) {
        Failure = std::current_exception();
    }
    SetScreenCursor(TCursor::crDefault);
    return lines;
}

void TDataRebuildForm::ShowRebuildLines(const QStringList& Lines) {
    auto* messages = CreateForm<TErrorMsgForm>(nullptr);
    for (const QString& line : Lines)
        messages->Memo1->Lines().Add(line);
    ExecuteDialog(messages);
}

void TDataRebuildForm::RebuildTables() {
    std::exception_ptr failure;
    const QStringList lines = RunRebuild(failure);
    if (lines.isEmpty() && !failure)
        ShowWarning(QStringLiteral("数据库文件修复完成"));
    else if (!lines.isEmpty())
        ShowRebuildLines(lines);
    ShowProgress(false);
    if (failure)
        std::rethrow_exception(failure);
}

void DataRebuildCommand(TComponent* MainForm, bool OtherWindowOpen) {
    if (OtherWindowOpen) {
        ShowWarningOwned(dynamic_cast<QWidget*>(MainForm), QStringLiteral("请先关闭其它的窗口"));
        return;
    }
    if (!CurrentUserIsAdmin) {
        ShowWarningOwned(nullptr, QStringLiteral("您没有在程序\"数据修复\"中的权限"));
        return;
    }
    ExecuteDialog(CreateForm<TDataRebuildForm>(MainForm));
}

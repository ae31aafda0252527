#pragma once
// TDataRebuildForm: "数据修复管理窗口", which copies the data folder aside and then verifies and
// rebuilds every table of the main database through the table utility. The copy and the rebuild
// are plain routines as well, for callers and tests without the window.

#include <QDateTime>
#include <exception>
#include <functional>
#include <memory>

#include "BDEUtilUnit.h"
#include "ComCtrlsUnit.h"
#include "ExtCtrlsUnit.h"
#include "FormsUnit.h"

class TDatabase;

// The pre-repair copy's folder inside Folder (which ends in the separator).
QString PreRepairCopyName(const QString& Folder, const QDateTime& When);
// Closes Database's datasets and keeps its connection, asks the target folder through ChooseFolder
// (false: cancelled) and copies DataFolder there, the database as a copy it makes of itself (so its
// lock holds) and without its journal files; True when the copy was made.
bool CopyDataFolderWith(TDatabase& Database, const QString& DataFolder,
                        const std::function<bool(QString& Folder)>& ChooseFolder, const QDateTime& When);
// Verifies and rebuilds every table of Database in name order. A table that cannot be described or
// rebuilt adds its two lines to Lines and the run goes on; an engine failure raises. Progress gets
// each table's index once it is done.
void RebuildDatabaseTables(TDatabase& Database, TBDEUtil& Util, QStringList& Lines,
                           const std::function<void(int Index)>& Progress = {});

class TDataRebuildForm : public TForm {
public:
    explicit TDataRebuildForm(TComponent* AOwner);

    TLabel* Label3;
    TPanel* Panel2;
    TLabel* Label1;
    TLabel* Label2;
    TProgressBar* PBProgressBar;
    TButton* Button_ok;  // "修复", also Esc
    TButton* Button_Close;

    void FormCreate(TObject* Sender);
    void FormDestroy(TObject* Sender);
    void FormShow(TObject* Sender);
    void Button_okClick(TObject* Sender);
    void Button_CloseClick(TObject* Sender);

    bool CopyDataFolder();
    // Shows "数据库文件修复完成" only when every table was repaired; otherwise the collected lines in
    // the message window, and an engine failure then reaches the caller.
    void RebuildTables();
    // The rebuild with the progress bar shown (left shown): the lines of the tables that were not
    // repaired, and in Failure the engine failure that ended the run.
    QStringList RunRebuild(std::exception_ptr& Failure);
    // The lines in the message window, modal (the user can save them).
    static void ShowRebuildLines(const QStringList& Lines);

    TBDEUtil* BDEUtil() const { return FBDEUtil.get(); }

    void ShowProgress(bool show);

private:
    std::unique_ptr<TBDEUtil> FBDEUtil;
};

// The 数据修复 command of the main window: refused while another window is open and for users who
// are not administrators; otherwise the repair window, modal, freed after.
void DataRebuildCommand(TComponent* MainForm, bool OtherWindowOpen);

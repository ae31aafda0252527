#pragma once
// TDeleteDataForm: "数据删除选择窗口", which deletes old or all business data in one of nine ways
// (PurgeDataUnit) and packs the database after each.

#include <functional>

#include "ExtCtrlsUnit.h"
#include "FormsUnit.h"

class TKVThread;
class TKVPackTable;
class TYearForm;

// The frame of every deleting option: the progress window, Deletions, the pack of every table and
// "数据成功删除"; a failure anywhere closes the progress window and shows "数据删除过程发生错误".
// True on success.
bool RunPurge(TKVThread& Progress, TKVPackTable& Pack, const std::function<void()>& Deletions);

class TDeleteDataForm : public TForm {
public:
    explicit TDeleteDataForm(TComponent* AOwner);

    QString GroupName;
    QString ProgramName;
    TRadioGroup* RadioGroup1;
    TButton* Button_ok;  // "确定", also Esc
    TButton* Button_Close;
    TKVThread* KVThread;
    TKVPackTable* KVPackTable;
    // Created on first use, kept until the window is freed.
    TYearForm* YearForm = nullptr;

    void FormCreate(TObject* Sender);
    void FormShow(TObject* Sender);
    void FormDestroy(TObject* Sender);
    void Button_okClick(TObject* Sender);
    void Button_CloseClick(TObject* Sender);

private:
    // Asks what the option needs; the deletions to run, or nothing when the user cancelled.
    std::function<void()> PrepareOption(int Option);
    std::function<void()> PrepareSettlementOfDate();
    std::function<void()> PrepareSettlementYear();
    // The year window; True with Year on OK.
    bool AskYear(QString& Year);
};

// The 过时数据删除 command of the main window: refused while another window is open (unless the
// purge window itself is) and for users who are not administrators; otherwise the purge window,
// modal, with MaintenanceWindowOpen set while it is open.
void DeleteDataCommand(TComponent* MainForm, bool OtherWindowOpen, bool& MaintenanceWindowOpen);

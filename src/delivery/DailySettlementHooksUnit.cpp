/*
 * Builds the callbacks through which a settlement run asks for input, shows progress and opens the
 * result. Each dialog is a local of its callback and is gone when that returns. The form and query
 * pointers are captured as they are and must outlive the hooks, while the rights are copied.
 */
#include "DailySettlementHooksUnit.h"

#include <memory>

#include "KVFunUnit.h"
#include "KVThreadUnit.h"
#include "SelectDateFormUnit.h"
#include "ShowSumPayMoneyFormUnit.h"
#include "SumDayNoteFormUnit.h"

TSettlementHooks DialogSettlementHooks(TForm* Owner, TDataSet* LineLayoutQuery, TDataSet* HeaderLayoutQuery,
                                       const TProgramRights& Rights) {
    // RefreshList is not set here; RunDailySettlement skips it when empty.
    TSettlementHooks hooks;
    hooks.PickDate = [Owner](QString& DateText) {
        TSelectDateForm form(Owner);
        form.KVComboEdit1->SetText(DateText);
        // On cancel DateText keeps its value, and the false result ends RunDailySettlement before
        // any table is touched.
        if (form.ShowModal() != mrOk)
            return false;
        DateText = form.KVComboEdit1->Text().trimmed();
        return true;
    };
    hooks.AskNote = [Owner] {
        TSumDayNoteForm form(Owner);
        ForceWindowFocus(&form);
        form.ShowModal();
        return form.KVEdit1->Text();
    };
    // One slot shared by the three progress callbacks; an empty inner pointer means no progress
    // window is running, and Progress and ProgressFinish then leave the thread alone.
    auto progress = std::make_shared<std::unique_ptr<TKVThread>>();
    hooks.ProgressStart = [progress](int Bills) {
        *progress = std::make_unique<TKVThread>();
        TKVThread& thread = **progress;
        thread.Caption = QStringLiteral("正在进行收费单据日结统计.....");
        thread.SetProgressBar1(true);
        thread.SetProgressBar2(true);
        thread.SetMax1(5);
        thread.SetMax2(Bills);
        thread.Start();
        thread.SetPosition2(1);
    };
    hooks.Progress = [progress](int Position, int Max) {
        if (!*progress)
            return;
        (*progress)->SetMax2(Max);
        (*progress)->SetPosition2(Position);
    };
    hooks.ProgressFinish = [progress] {
        if (*progress)
            (*progress)->Finish();
        progress->reset();
    };
    hooks.ShowSheet = [Owner, LineLayoutQuery, HeaderLayoutQuery, Rights](const QString& SumRecordID) {
        TShowSumPayMoneyForm sheet(Owner);
        sheet.SumRecordID = SumRecordID;
        sheet.LineLayoutQuery = LineLayoutQuery;
        sheet.HeaderLayoutQuery = HeaderLayoutQuery;
        sheet.Rights = Rights;
        sheet.ShowModal();
    };
    return hooks;
}

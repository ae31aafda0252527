#include "ClientBatchUnit.h"

#include "AttachmentStoreUnit.h"
#include "ChoiceFunUnit.h"
#include "DatabaseUnit.h"
#include "HeldMessagesUnit.h"
#include "KVFunUnit.h"
#include "KVQueryUnit.h"
#include "ModalDialogUnit.h"
#include "SetStatusFormUnit.h"

namespace {

const QString Verified = QStringLiteral("已审核");

// The progress window and the frozen list for the length of a run, however it ends.
class TBatchWindow {
public:
    TBatchWindow(TKVQuery* Query, TKVThread& Progress, const QString& Caption, TOptionKind Kind, int Count)
        : FQuery(Query), FProgress(Progress) {
        Progress.Caption = Caption;
        Progress.Kind = Kind;
        Progress.SetProgressBar1(true);
        Progress.SetMax1(Count);
        Progress.ShowStopButton = true;
        Progress.Start();
        Query->DisableControls();
    }
    ~TBatchWindow() {
        FProgress.Finish();
        FQuery->EnableControls();
    }
    TBatchWindow(const TBatchWindow&) = delete;
    TBatchWindow& operator=(const TBatchWindow&) = delete;

private:
    TKVQuery* FQuery;
    TKVThread& FProgress;
};

const QString RecordIdField = QStringLiteral("CLIENT_RECORD_ID");

// The record ids of the listed clients, in list order; the cursor ends on the first.
QStringList ListedClients(TKVQuery* Query) {
    QStringList ids;
    for (Query->First(); !Query->Eof(); Query->Next())
        ids << Query->FieldByName(RecordIdField)->AsString();
    Query->First();
    return ids;
}

// Whether the client Id is current, found again when the cursor is elsewhere.
bool OnClient(TKVQuery* Query, const QString& Id) {
    if (!Query->IsEmpty() && Query->FieldByName(RecordIdField)->AsString() == Id)
        return true;
    return Query->Locate(RecordIdField, Variant(Id));
}

// Runs Row once per client listed at the start, in list order, inside one transaction; a client
// no longer listed is passed over. "停止" between two rows and the end of the list commit; Row
// returning False, or raising, rolls back.
template <class TRow>
TClientBatchOutcome RunBatch(TKVQuery* Query, TKVThread& Progress, const QString& Caption, TOptionKind Kind,
                             TRow&& Row) {
    TClientBatchOutcome outcome;
    const int count = Query->RecordCount();
    THeldMessages held;  // shown once the run's transaction has ended
    TKVTransaction transaction(Query->DatabaseName().isEmpty() ? MainDatabaseName : Query->DatabaseName());
    {
        TBatchWindow window(Query, Progress, Caption, Kind, count);
        const QStringList clients = ListedClients(Query);
        for (int n = 1; n <= static_cast<int>(clients.size()); ++n) {
            Progress.SetPosition1(n);
            if (Progress.Stopped()) {
                outcome.Stopped = true;
                break;
            }
            if (!OnClient(Query, clients[n - 1]))
                continue;
            if (!Row(outcome)) {
                outcome.Failed = true;
                break;
            }
        }
    }
    if (outcome.Failed)
        transaction.Rollback();
    else
        transaction.Commit();
    return outcome;
}

// True when the row Step stores was written; a failed store (raised, or reported by the query and
// not written) leaves no row of the run in edit.
template <class TStep>
bool Storing(TKVQuery* Query, TStep&& Step) {
    const auto leave = [Query] {
        Query->InternalChange = false;
        if (Query->State() == dsEdit || Query->State() == dsInsert)
            Query->CancelRecord();
    };
    try {
        Query->Succeeded = false;
        Step();
    } catch (...) {
        leave();
        throw;
    }
    if (!Query->Succeeded)
        leave();
    return Query->Succeeded;
}

}  // namespace

TClientBatch ChooseClientBatch() {
    if (!AskYesNo(QStringLiteral("请在批处理前做个数据备份，以便批处理过程中发生错误时用数据备份恢复数据，是否已经备份过数据")))
        return TClientBatch::None;
    switch (ChooseOneOfFour(QStringLiteral("批量审核"), QStringLiteral("批量移动"), QStringLiteral("批量删除"),
                            QStringLiteral("批量导入"), QStringLiteral("操作选择"))) {
    case 1: return TClientBatch::Verify;
    case 2: return TClientBatch::Move;
    case 3: return TClientBatch::Delete;
    case 4: return TClientBatch::Import;
    default: return TClientBatch::None;
    }
}

TClientBatchOutcome BatchVerifyClients(TKVQuery* Query, TKVThread& Progress, const QString& Status) {
    return RunBatch(Query, Progress, QStringLiteral("正在审核....."), crFind, [&](TClientBatchOutcome& Outcome) {
        if (Query->FieldByName(QStringLiteral("STATUS"))->AsString() != Status) {
            if (!Storing(Query, [&] {
                    Query->InternalChange = true;
                    Query->VerifyRecord(Status);
                }))
                return false;
            ++Outcome.Changed;
        }
        Query->Next();
        return true;
    });
}

TClientBatchOutcome BatchMoveClients(TKVQuery* Query, TKVThread& Progress, const QString& RegionID) {
    return RunBatch(Query, Progress, QStringLiteral("正在移动....."), crCopy, [&](TClientBatchOutcome& Outcome) {
        if (!Storing(Query, [&] {
                Query->InternalChange = true;
                Query->EditRecord();
                Query->FieldByName(QStringLiteral("CLIENT_REGION_ID"))->SetAsString(RegionID);
                Query->InternalChange = true;
                Query->SaveRecord();
            }))
            return false;
        ++Outcome.Changed;
        Query->Next();
        return true;
    });
}

TClientBatchOutcome BatchDeleteClients(TKVQuery* Query, TKVThread& Progress, TAttachmentSweep& Sweep) {
    Sweep.Forget();
    TClientBatchOutcome outcome;
    try {
        outcome = RunBatch(Query, Progress, QStringLiteral("正在删除....."), crDelete, [&](TClientBatchOutcome& Outcome) {
            if (Query->FieldByName(QStringLiteral("STATUS"))->AsString() == Verified) {
                ++Outcome.Skipped;
                Query->Next();
                return true;
            }
            if (!Sweep.SweepOwner(Query->FieldByName(RecordIdField)->AsString()))
                return false;
            Query->NoDeleteConfirm = true;
            Query->DeleteRecord();
            if (!Query->Succeeded)
                return false;
            ++Outcome.Changed;
            return true;
        });
    } catch (...) {
        Sweep.Forget();
        throw;
    }
    if (outcome.Failed)
        Sweep.Forget();
    else
        Sweep.RemoveCopies();
    return outcome;
}

bool ChooseClientStatus(const QString& Current, QString& Chosen) { return ChooseVerifyStatus(Current, Chosen); }

QString SkippedClientsText(int Skipped) {
    return QString::number(Skipped) + QStringLiteral(" 个没被删除的客户是原因是：") + QStringLiteral("\n\r") +
           QStringLiteral("客户的状态是已审核。");
}

/*
 * Keeps the caller numbers in a locked list and turns the oldest one into a call row through a
 * query. HandOver takes the head and TryHead makes one try at saving it. FHeadFailures belongs to
 * the present head, so it goes back to 0 when the head is dropped or the list cleared. The lock
 * covers single list operations and is not held while the query works, so appending threads do not
 * wait for the database.
 */
#include "IncomingNumberQueueUnit.h"

#include <QTime>

#include "ApplicationUnit.h"
#include "DataModuleUnit.h"
#include "DatabaseUnit.h"
#include "KVFunUnit.h"
#include "KVQueryUnit.h"

namespace {

// Answers every box silently: a refused call shows its error once, not at every try.
class TSilentPresenter : public IMessagePresenter {
public:
    // Keeps the presenter in force until now; the destructor puts it back.
    TSilentPresenter() : FPrevious(SetMessagePresenter(this)) {}
    ~TSilentPresenter() override { SetMessagePresenter(FPrevious); }
    bool Present(const TMessageRequest&) override { return false; }

private:
    IMessagePresenter* FPrevious;
};

}  // namespace

void TIncomingNumberQueue::Append(const QString& Number) {
    QMutexLocker lock(&FLock);
    FNumbers.append(Number);
}

QStringList TIncomingNumberQueue::Numbers() const {
    QMutexLocker lock(&FLock);
    return FNumbers;
}

bool TIncomingNumberQueue::IsEmpty() const {
    QMutexLocker lock(&FLock);
    return FNumbers.isEmpty();
}

void TIncomingNumberQueue::Clear() {
    QMutexLocker lock(&FLock);
    FNumbers.clear();
    FHeadFailures = 0;
}

bool TIncomingNumberQueue::Head(QString& Number) const {
    QMutexLocker lock(&FLock);
    if (FNumbers.isEmpty())
        return false;
    Number = FNumbers.first();
    return true;
}

void TIncomingNumberQueue::DropHead() {
    QMutexLocker lock(&FLock);
    if (!FNumbers.isEmpty())
        FNumbers.removeFirst();
    FHeadFailures = 0;
}

bool TIncomingNumberQueue::TryHead(TKVQuery* Query, const QString& Number) {
    const bool firstTry = FHeadFailures == 0;
    std::exception_ptr error;
    {
        // Built for repeat tries only and gone at the end of this block, so the warning about a
        // dropped call below is not silenced.
        std::optional<TSilentPresenter> silent;
        if (!firstTry)
            silent.emplace();
        try {
            Query->AppendRecord();
            Query->FieldByName(QStringLiteral("PHONE_NUMBER"))->SetAsString(Number);
            Query->SaveRecord();
        } catch (...) {
            error = std::current_exception();
        }
        // No exception is not enough: the query must also be back in browse state with Succeeded
        // set.
        if (!error && Query->State() == dsBrowse && Query->Succeeded) {
            DropHead();
            return true;
        }
        // An exception from cancelling is swallowed, so the failure is still counted below.
        try {
            if (Query->State() == dsInsert || Query->State() == dsEdit)
                Query->CancelRecord();
        } catch (...) {
        }
    }
    if (error && firstTry)
        Application->HandleException(nullptr, error);
    // Failures 1 and 2 leave the number at the head; the third drops it.
    if (++FHeadFailures >= MaxTries) {
        DropHead();
        ShowWarning(DroppedCallText(Number, QTime::currentTime().toString(QStringLiteral("hh:mm"))));
    }
    return false;
}

QString DroppedCallText(const QString& Number, const QString& Time) {
    return QStringLiteral("%1 的来电（%2）无法记录,已不再重试").arg(Number, Time);
}

bool MainDatabaseTakesCalls() {
    TDatabase* db = DM ? DM->MainDatabase : nullptr;
    return db && !db->InTransaction() && !db->ClosedForMaintenance();
}

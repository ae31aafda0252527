/*
 * Makes the writes of one bill record all-or-nothing. Construction keeps the current row, Run
 * commits or undoes the writes, and Finish releases the messages and can raise the error again.
 * Run comes before Finish, which reads the error that Run stored.
 */
#include "BillUnitOfWorkUnit.h"

#include "SysUtilsUnit.h"

TBillUnitOfWork::TBillUnitOfWork(TKVQuery* Query)
    : FQuery(Query), FKept(Query->KeepRecord()), FTransaction(Query->DatabaseName()) {}

bool TBillUnitOfWork::Run(const std::function<bool()>& Writes) {
    bool stored = false;
    try {
        stored = Writes();
        // A Commit that throws lands in the same catch as a failing write, so the row is put back
        // then too.
        if (stored) FTransaction.Commit();
    } catch (...) {
        stored = false;
        FError = std::current_exception();
    }
    if (!stored) PutBack();
    return stored;
}

void TBillUnitOfWork::Finish(bool Raise) {
    FHeld.Release();
    if (Raise && FError) std::rethrow_exception(FError);
}

QString TBillUnitOfWork::ErrorText() const {
    if (!FError) return {};
    try {
        std::rethrow_exception(FError);
    } catch (const EAbort&) {
        // The silent abort: its message, if any, was shown by the step that raised it.
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
    }
    return {};
}

void TBillUnitOfWork::PutBack() {
    try {
        // An error from cancelling is swallowed so that the rollback and the restore below still
        // run.
        if (FQuery->State() == dsEdit || FQuery->State() == dsInsert) FQuery->CancelRecord();
    } catch (...) {
    }
    FQuery->InternalChange = false;
    if (FTransaction.Active()) FTransaction.Rollback();
    FQuery->RestoreRecord(FKept);
    FQuery->RefreshRecord();
}


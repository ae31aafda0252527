#include "RecordUnitOfWorkUnit.h"

TRecordUnitOfWork::TRecordUnitOfWork(TKVQuery* Query)
    : FQuery(Query), FKept(Query->KeepRecord()), FTransaction(Query->DatabaseName()) {}

bool TRecordUnitOfWork::Run(const std::function<bool()>& Writes) {
    bool stored = false;
    try {
        stored = Writes();
        if (stored)
            FTransaction.Commit();
    } catch (...) {
        FError = std::current_exception();
        stored = false;
    }
    if (!stored)
        PutBack();
    return stored;
}

void TRecordUnitOfWork::Finish(bool Raise) {
    FHeld.Release();
    if (Raise && FError)
        std::rethrow_exception(FError);
}

void TRecordUnitOfWork::PutBack() {
    try {
        if (FQuery->State() == dsEdit || FQuery->State() == dsInsert)
            FQuery->CancelRecord();
    } catch (...) {
    }
    FQuery->InternalChange = false;
    if (FTransaction.Active())
        FTransaction.Rollback();
    FQuery->RestoreRecord(FKept);
    FQuery->RefreshRecord();
}

TStatusStatements::TStatusStatements(TKVQuery* Query, TUpdateSQL* Status, TUpdateSQL* Record)
    : FQuery(Query), FRecord(Record) {
    if (Status)
        FQuery->SetUpdateObject(Status);
}

TStatusStatements::~TStatusStatements() {
    if (FRecord)
        FQuery->SetUpdateObject(FRecord);
}

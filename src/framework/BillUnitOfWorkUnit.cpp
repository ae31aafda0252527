#include "BillUnitOfWorkUnit.h"

TBillUnitOfWork::TBillUnitOfWork(TKVQuery* Query)
    : FQuery(Query), FKept(Query->KeepRecord()), FTransaction(Query->DatabaseName()) {}

bool TBillUnitOfWork::Run(const std::function<bool()>& Writes) {
    bool stored = false;
    try {
        stored = Writes();
        if (stored)
            FTransaction.Commit();
    } catch (...) {
        FError = std::current_exception();
    }
    if (!stored)
        PutBack();
    return stored;
}

void TBillUnitOfWork::Finish(bool Raise) {
    FHeld.Release();
    if (Raise && FError)
        std::rethrow_exception(FError);
}

void TBillUnitOfWork::PutBack() {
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

TStatusStatements::TStatusStatements(TKVQuery* Query, TUpdateSQL* Status, TUpdateSQL* Header)
    : FQuery(Query), FHeader(Header) {
    if (Status)
        FQuery->SetUpdateObject(Status);
}

TStatusStatements::~TStatusStatements() {
    if (FHeader)
        FQuery->SetUpdateObject(FHeader);
}

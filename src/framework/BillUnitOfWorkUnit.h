#pragma once
// One unit of work on the current row of a bill query: the writes run inside one transaction with
// the system's boxes held; a refusal or an error rolls it back, puts the row back as it was kept
// and reads it again from its table. Beside it, the status-only update statement attached for a
// status change and the ordinary one attached again after it.

#include <exception>
#include <functional>

#include "DatabaseUnit.h"
#include "HeldMessagesUnit.h"
#include "KVQueryUnit.h"

class TUpdateSQL;

class TBillUnitOfWork {
public:
    explicit TBillUnitOfWork(TKVQuery* Query);
    TBillUnitOfWork(const TBillUnitOfWork&) = delete;
    TBillUnitOfWork& operator=(const TBillUnitOfWork&) = delete;

    // True when Writes returned True and the transaction was committed.
    bool Run(const std::function<bool()>& Writes);
    // Shows the held messages; then, with Raise, raises the error the writes raised, if any.
    void Finish(bool Raise);
    bool Failed() const { return static_cast<bool>(FError); }

private:
    void PutBack();

    TKVQuery* FQuery;
    THeldMessages FHeld;
    TKVKeptRecord FKept;
    TKVTransaction FTransaction;
    std::exception_ptr FError;
};

// Attaches the status statement for its lifetime and the ordinary one again after it.
class TStatusStatements {
public:
    TStatusStatements(TKVQuery* Query, TUpdateSQL* Status, TUpdateSQL* Header);
    ~TStatusStatements();
    TStatusStatements(const TStatusStatements&) = delete;
    TStatusStatements& operator=(const TStatusStatements&) = delete;

private:
    TKVQuery* FQuery;
    TUpdateSQL* FHeader;
};

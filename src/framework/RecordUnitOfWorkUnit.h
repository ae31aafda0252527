#pragma once
// One unit of work on the current row of a list query, and the swap to a status-only update
// statement for a status change. The writes run inside a transaction with the messages held; False
// or an exception rolls it back, puts the row back as kept and reads it again from its table.

#include <exception>
#include <functional>

#include "DatabaseUnit.h"
#include "HeldMessagesUnit.h"
#include "KVQueryUnit.h"

class TUpdateSQL;

class TRecordUnitOfWork {
public:
    explicit TRecordUnitOfWork(TKVQuery* Query);

    // True when Writes returned True and the transaction was committed.
    bool Run(const std::function<bool()>& Writes);
    // Shows the held messages; then raises the error the writes raised, if any (Raise).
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

// Attaches the status statements for its lifetime and the ordinary ones again after it.
class TStatusStatements {
public:
    TStatusStatements(TKVQuery* Query, TUpdateSQL* Status, TUpdateSQL* Record);
    ~TStatusStatements();
    TStatusStatements(const TStatusStatements&) = delete;
    TStatusStatements& operator=(const TStatusStatements&) = delete;

private:
    TKVQuery* FQuery;
    TUpdateSQL* FRecord;
};

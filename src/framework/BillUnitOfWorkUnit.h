#pragma once
// TBillUnitOfWork: one unit of work on the current row of a bill query. Its writes run inside a
// transaction with the message boxes held; False or an exception rolls it back, puts the row back
// as it was kept and reads it again from its table. The held messages are shown by Finish, after
// the transaction has ended.

#include <exception>
#include <functional>

#include "DatabaseUnit.h"
#include "HeldMessagesUnit.h"
#include "KVQueryUnit.h"
#include "StatusStatementsUnit.h"

class TUpdateSQL;

class TBillUnitOfWork {
public:
    explicit TBillUnitOfWork(TKVQuery* Query);

    // True when Writes returned True and the transaction was committed.
    bool Run(const std::function<bool()>& Writes);
    // Shows the held messages; then raises the error the writes raised, if any (Raise).
    void Finish(bool Raise);
    bool Failed() const { return static_cast<bool>(FError); }
    // The error the writes raised, as text ('' when none or a silent abort).
    QString ErrorText() const;

private:
    void PutBack();

    TKVQuery* FQuery;
    THeldMessages FHeld;
    TKVKeptRecord FKept;
    TKVTransaction FTransaction;
    std::exception_ptr FError;
};


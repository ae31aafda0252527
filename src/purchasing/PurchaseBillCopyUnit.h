#pragma once
// Bill copy: a new purchase bill made of the current bill of a header query, with every line of
// it, under a new record id and number, unverified and dated today. The header and its lines are
// written in one transaction: any failure leaves the tables as they were and the header query back
// on the source bill.

#include <QString>
#include <functional>

class TKVQuery;
class TKVThread;

struct TPurchaseBillCopy {
    TKVQuery* Header = nullptr;  // its current row is the source bill; the copy is appended to it
    TKVQuery* Lines = nullptr;   // the line query of the header, reopened on the bill shown
    bool AutoBillNumber = false;
    QString BillID;                 // the new number (typed numbers)
    QString MoneyRule;              // the rule of the recomputation of each copied line
    TKVThread* Progress = nullptr;  // shows the lines copied; may be nullptr
    std::function<void()> OpenLines;  // reopens Lines on the current header
};

// The header columns a copy does not take from its source: given by the header query's insert items.
bool PurchaseCopyKeepsOwnValue(const QString& HeaderField);

// Copies the current bill of Copy.Header: the header through the header query, the lines in table
// order numbered from 1, with the stamps of the old lines, each recomputed as the post of a line
// recomputes it. True when the copy was stored and is the current bill.
// The messages of refused steps are shown after the rollback.
bool CopyPurchaseBill(const TPurchaseBillCopy& Copy);

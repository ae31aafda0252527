#pragma once
// Bill copy: a new delivery bill made of the current bill of a header query, with every line of it,
// under a new record id and number, in the initial status and today's date, with nothing paid. The
// header, its lines and a reserved number are written in one transaction: any failure leaves the
// tables as they were and the header query back on the source bill.

#include <QString>
#include <functional>

class TKVQuery;
class TKVThread;

struct TSellBillCopy {
    TKVQuery* Header = nullptr;  // its current row is the source bill; the copy is appended to it
    TKVQuery* Lines = nullptr;   // the line query of the header, reopened on the bill shown
    TKVQuery* QySellID = nullptr;  // the reservation query (automatic numbering)
    bool AutoBillNumbering = false;
    QString BillID;                 // the new number (manual numbering)
    TKVThread* Progress = nullptr;  // shows the lines copied; may be nullptr
    std::function<void()> OpenLines;  // reopens Lines on the current header
};

// The header columns a copy does not take from its source: given by the header query's insert items.
bool SellCopyKeepsOwnValue(const QString& HeaderField);

// Copies the current bill of Copy.Header; True when the copy was stored and is the current bill.
// The messages of refused steps are shown after the rollback.
bool CopySellBill(const TSellBillCopy& Copy);

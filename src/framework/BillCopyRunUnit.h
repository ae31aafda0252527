#pragma once
// The frame of a bill copy shared by the bill entry windows: the source header's data fields read,
// the header and its lines written in one transaction with the progress bar shown, a failed copy
// dropped again, the lines reopened on the bill shown, and messages held until the end.

#include <QString>
#include <functional>
#include <utility>
#include <vector>

class TDataSet;
class TKVQuery;
class TKVThread;

// The data fields of a row by name, as texts.
using TFieldTexts = std::vector<std::pair<QString, QString>>;
TFieldTexts DataFieldTexts(TDataSet& Row);

// Aborts unless Query stored its last post.
void AbortUnlessStored(TKVQuery& Query);

struct TBillCopySteps {
    std::function<void(const TFieldTexts& Source)> CopyHeader;
    std::function<void(const QString& SourceID)> CopyLines;
    std::function<void(const QString& SourceID)> DropCopy;  // after a failed copy, outside the transaction
    std::function<void()> OpenLines;                        // reopens Lines on the current header
};

// After a rollback: the copy's header leaves the list (a pending one is cancelled) and the source
// bill is current again.
void DropBillCopy(TKVQuery& Header, TKVQuery& Lines, const QString& SourceID);

// Copies the current bill of Header; True when the copy was stored and is the current bill.
bool RunBillCopy(TKVQuery& Header, TKVQuery& Lines, TKVThread* Progress, const TBillCopySteps& Steps);

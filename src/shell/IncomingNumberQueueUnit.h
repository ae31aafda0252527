#pragma once
// The queue of incoming caller numbers and its hand-over to the incoming-call window's query. Any
// thread may append; the GUI thread hands numbers over. A number leaves the queue only once its
// call row is stored; a number refused three times is reported and dropped so the calls behind it
// are still logged.

#include <QMutex>
#include <optional>
#include <QStringList>

class TKVQuery;

class TIncomingNumberQueue {
public:
    void Append(const QString& Number);
    QStringList Numbers() const;
    bool IsEmpty() const;
    void Clear();
    // Logs up to the numbers queued now, oldest first, each as a new call row of Query; stops at
    // the first refused save, leaving its number at the head (cancelled row, error shown at its first
    // refusal only). After each stored call Between runs; its False ends the hand-over (the query is gone). The number of calls stored.
    template <class F>
    int HandOver(TKVQuery* Query, F&& Between);

    static constexpr int MaxTries = 3;

private:
    bool Head(QString& Number) const;
    void DropHead();
    // One try of the head number: True when stored.
    bool TryHead(TKVQuery* Query, const QString& Number);

    mutable QMutex FLock;
    QStringList FNumbers;
    int FHeadFailures = 0;
};

template <class F>
int TIncomingNumberQueue::HandOver(TKVQuery* Query, F&& Between) {
    int stored = 0;
    const int count = Numbers().size();
    for (int i = 0; i < count; ++i) {
        QString number;
        if (!Head(number) || !TryHead(Query, number))
            break;
        ++stored;
        if (!Between())
            break;
    }
    return stored;
}

// The text shown when a call could not be logged after its last try.
QString DroppedCallText(const QString& Number, const QString& Time);
// Whether the main database may take a call now: not inside a unit of work, not closed for
// maintenance.
bool MainDatabaseTakesCalls();

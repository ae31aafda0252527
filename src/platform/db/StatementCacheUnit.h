#pragma once
// Prepared statements of one connection kept for reuse, keyed by their exact text: a statement is
// lent out whole, reset with its bindings cleared when it comes back, and the least recently used
// ones are finalised once more than Capacity are kept. SQLite prepares a kept statement again by
// itself when the schema changed, so a reused one sees the columns added meanwhile.

#include <QByteArray>
#include <QHash>
#include <list>

#include "SqliteUnit.h"

struct sqlite3;
struct sqlite3_stmt;

namespace Sqlite {

class TStatementCache {
public:
    static constexpr int DefaultCapacity = 100;
    explicit TStatementCache(int capacity = DefaultCapacity) : FCapacity(capacity) {}
    ~TStatementCache();
    TStatementCache(const TStatementCache&) = delete;
    TStatementCache& operator=(const TStatementCache&) = delete;

    // The statement of the whole text: the kept one when it is not in use; else one newly prepared,
    // kept when the text holds that statement alone. Raises as TStatement does.
    TStatement Acquire(sqlite3* db, const QByteArray& sql);
    // Finalises every kept statement; one still in use is finalised when it is done.
    void Clear();

    int Count() const { return static_cast<int>(FEntries.size()); }
    int Capacity() const { return FCapacity; }
    void SetCapacity(int capacity);
    // How many statements were prepared for Acquire since the cache was made.
    int Prepared() const { return FPrepared; }
    bool Holds(const QByteArray& sql) const { return FByText.contains(sql); }

private:
    friend class TStatement;
    struct TEntry {
        QByteArray Sql;
        sqlite3_stmt* Stmt = nullptr;
        bool InUse = false;
        quint64 Serial = 0;
    };
    using TEntries = std::list<TEntry>;
    // A lent statement comes back: it is reset, or finalised when it was let go meanwhile.
    void GiveBack(sqlite3_stmt* stmt);
    void Trim();
    void Forget(TEntries::iterator entry);

    int FCapacity;
    int FPrepared = 0;
    TEntries FEntries;  // most recently used first
    QHash<QByteArray, TEntries::iterator> FByText;
    QHash<sqlite3_stmt*, TEntries::iterator> FByHandle;
};

}  // namespace Sqlite

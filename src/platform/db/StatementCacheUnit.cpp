/*
 * Lends prepared statements by their text and takes them back for reuse. A list ordered by last
 * use owns the entries, while two hashes hold iterators into it, one by text for Acquire and one
 * by handle for GiveBack. All three must change together, which Forget does for removals. A lent
 * TStatement points back to its cache, so the cache must outlive it.
 */
#include "StatementCacheUnit.h"

#include <sqlite3.h>

#include <cstring>

#include "DBErrorsUnit.h"

namespace Sqlite {

namespace {
// Only blanks and separators after the statement: the text is that one statement.
bool BlankTail(const char* tail, const char* end) {
    // A comment counts as further text: "SELECT 1; " can be kept, "SELECT 1; -- x" is not.
    for (; tail < end; ++tail)
        if (*tail != ';' && *tail != ' ' && *tail != '\t' && *tail != '\r' && *tail != '\n')
            return false;
    return true;
}
}  // namespace

TStatementCache::~TStatementCache() {
    Clear();
}

TStatement TStatementCache::Acquire(sqlite3* db, const QByteArray& sql) {
    const auto found = FByText.constFind(sql);
    if (found != FByText.constEnd() && !found.value()->InUse) {
        const TEntries::iterator entry = found.value();
        entry->InUse = true;
        // splice relinks the node without invalidating iterators, so both hashes stay right.
        FEntries.splice(FEntries.begin(), FEntries, entry);
        return TStatement(db, entry->Stmt, this, static_cast<int>(sql.size()), entry->Serial);
    }
    // Checked only on this path, since a kept text passed it when it was first prepared.
    if (std::memchr(sql.constData(), 0, static_cast<size_t>(sql.size())))
        RaiseNulInText();
    // Numbers of kept statements, unique over every connection's cache.
    static quint64 serials = 0;
    sqlite3_stmt* stmt = nullptr;
    const char* tail = nullptr;
    const int rc = sqlite3_prepare_v3(db, sql.constData(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                                      &stmt, &tail);
    if (rc != SQLITE_OK)
        RaiseError(db, rc);
    ++FPrepared;
    const char* end = sql.constData() + sql.size();
    const int next = tail ? static_cast<int>(tail - sql.constData()) : static_cast<int>(sql.size());
    // A text of several statements, or one already in use further up, is not kept.
    if (!stmt || found != FByText.constEnd() || !BlankTail(tail ? tail : end, end))
        return TStatement(db, stmt, nullptr, next);
    // Entered as in use, so the Trim below cannot finalise it. With capacity 0 it lives until it
    // is given back.
    FEntries.push_front({sql, stmt, true, ++serials});
    FByText.insert(sql, FEntries.begin());
    FByHandle.insert(stmt, FEntries.begin());
    Trim();
    return TStatement(db, stmt, this, static_cast<int>(sql.size()), serials);
}

void TStatementCache::GiveBack(sqlite3_stmt* stmt) {
    const auto found = FByHandle.constFind(stmt);
    // Forgotten while it was lent, so this is the last holder of the handle.
    if (found == FByHandle.constEnd()) {
        sqlite3_finalize(stmt);
        return;
    }
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    found.value()->InUse = false;
    // Loans may have held the count above the capacity; this one can go now.
    Trim();
}

void TStatementCache::Forget(TEntries::iterator entry) {
    FByText.remove(entry->Sql);
    FByHandle.remove(entry->Stmt);
    // One in use stays with its borrower, which finalises it when done.
    if (!entry->InUse)
        sqlite3_finalize(entry->Stmt);
    FEntries.erase(entry);
}

// Walks from the least recently used end and passes over lent entries, so the count may stay too
// high. With capacity 1 and A lent, B idle, C lent, only B goes and two remain.
void TStatementCache::Trim() {
    auto entry = FEntries.end();
    while (Count() > FCapacity && entry != FEntries.begin()) {
        --entry;
        if (entry->InUse)
            continue;
        // The iterator moves on before its node is erased.
        Forget(entry++);
    }
}

void TStatementCache::SetCapacity(int capacity) {
    FCapacity = std::max(capacity, 0);
    Trim();
}

void TStatementCache::Clear() {
    while (!FEntries.empty())
        Forget(FEntries.begin());
}

}  // namespace Sqlite

#pragma once
// Thin wrappers over SQLite's C API for the dataset layer: statements that finalize themselves,
// cells bound and read, and every failure raised as EDBEngineError with the extended code.

#include <QByteArray>
#include <QString>

#include "RecordStoreUnit.h"

struct sqlite3;
struct sqlite3_stmt;
struct sqlite3_value;

namespace Sqlite {

// Raises EDBEngineError with the connection's extended code and message.
[[noreturn]] void RaiseError(sqlite3* db, int rc);
// Runs every statement of the text, without parameters.
void ExecScript(sqlite3* db, const QString& sql);
// True when the UTF-8 text holds a statement from offset on (not only blanks and comments).
bool HasStatement(sqlite3* db, const QByteArray& sql, int offset);
// Doubles the double quotes and encloses the name in them.
QString QuoteName(const QString& name);
// A value of the engine as a cell; texts and blobs point into the value.
TCellView CellOfValue(sqlite3_value* value);

class TStatementCache;

class TStatement {
public:
    TStatement() = default;
    // Prepares the first statement at offset of the UTF-8 text; Valid() is false when only
    // blanks or comments are left. NextOffset() is where the next statement starts.
    TStatement(sqlite3* db, const QByteArray& sql, int offset = 0);
    ~TStatement();
    TStatement(TStatement&& other) noexcept;
    TStatement& operator=(TStatement&& other) noexcept;
    TStatement(const TStatement&) = delete;
    TStatement& operator=(const TStatement&) = delete;

    bool Valid() const { return FStmt != nullptr; }
    sqlite3_stmt* Handle() const { return FStmt; }
    int NextOffset() const { return FNext; }
    int ParameterCount() const;
    void Bind(int index, const TCellView& cell);
    // True for a row, false when done.
    bool Step();
    void Reset();
    bool ReadOnly() const;
    int ColumnCount() const;
    TCellView Column(int column) const;
    // The first count columns of the current row, written straight into a row block of the store.
    const TRowData* ReadRow(TRecordStore& store, int count) const;

private:
    friend class TStatementCache;
    // A statement lent by the cache: it goes back there, reset, when done.
    TStatement(sqlite3* db, sqlite3_stmt* stmt, TStatementCache* cache, int next)
        : FDb(db), FStmt(stmt), FNext(next), FCache(cache) {}
    void Drop();

    sqlite3* FDb = nullptr;
    sqlite3_stmt* FStmt = nullptr;
    int FNext = 0;
    TStatementCache* FCache = nullptr;
};

}  // namespace Sqlite

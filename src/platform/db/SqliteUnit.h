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

// A reader that keeps a statement open between its reads on a connection. SQLite leaves it
// undefined whether such a statement sees the changes made after it started, so a reader is told
// before any statement that writes runs on its connection, and reads the rest of its rows then.
class IOpenReader {
public:
    virtual void BeforeWrite() = 0;

protected:
    ~IOpenReader() = default;
};
void AddOpenReader(sqlite3* db, IOpenReader* reader);
void RemoveOpenReader(IOpenReader* reader);
// Tells the open readers of db that it is about to write, but those whose own writes these are.
void BeforeWrite(sqlite3* db);
// While it lives, the writes on the reader's connection are its own: it is not told of them.
class TOwnWrites {
public:
    explicit TOwnWrites(IOpenReader* reader);
    ~TOwnWrites();
    TOwnWrites(const TOwnWrites&) = delete;
    TOwnWrites& operator=(const TOwnWrites&) = delete;

private:
    IOpenReader* FReader;
};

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
    // True for a row, false when done. A statement that writes first tells the connection's open
    // readers (BeforeWrite).
    bool Step();
    void Reset();
    bool ReadOnly() const;
    // A kept statement's number, the same at each loan (unique in the program), 0 for others; with
    // the times the engine prepared it again (the schema changed), it tells that its columns are
    // those of an earlier loan.
    quint64 Serial() const { return FSerial; }
    int Reprepares() const;
    int ColumnCount() const;
    TCellView Column(int column) const;
    // The first count columns of the current row, written straight into a row block of the store.
    const TRowData* ReadRow(TRecordStore& store, int count) const;

private:
    friend class TStatementCache;
    // A statement lent by the cache: it goes back there, reset, when done.
    TStatement(sqlite3* db, sqlite3_stmt* stmt, TStatementCache* cache, int next, quint64 serial = 0)
        : FDb(db), FStmt(stmt), FNext(next), FCache(cache), FSerial(serial) {}
    void Drop();

    sqlite3* FDb = nullptr;
    sqlite3_stmt* FStmt = nullptr;
    int FNext = 0;
    TStatementCache* FCache = nullptr;
    quint64 FSerial = 0;
};

}  // namespace Sqlite

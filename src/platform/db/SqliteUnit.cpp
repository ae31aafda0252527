/*
 * Carries a SQLite statement from preparing through binding, stepping and reading to its release,
 * and turns error codes into exceptions. A TStatement either owns its handle or has it on loan
 * from a cache, and Drop picks the matching way to let it go. Before a write, Step and ExecScript
 * call BeforeWrite, which lets the open readers of that connection fetch their remaining rows. The
 * lists of readers and of own writers are shared by the whole program and have no lock.
 */
#include "SqliteUnit.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "DBErrorsUnit.h"
#include "StatementCacheUnit.h"

namespace Sqlite {

namespace {
// Statement texts and text values are refused whole when they hold a NUL: SQLite would end the
// statement there, or store a value no statement built with literals can name again.
void CheckNoNulBytes(const char* data, qsizetype size) {
    // The null check comes first because memchr may not be given a null pointer.
    if (data && size > 0 && std::memchr(data, 0, static_cast<size_t>(size)))
        RaiseNulInText();
}

// The open readers by connection, and the readers whose own writes run now (GUI thread only);
// never destroyed, so that a query freed at exit can still leave them.
std::vector<std::pair<sqlite3*, IOpenReader*>>& OpenReaders() {
    static auto* readers = new std::vector<std::pair<sqlite3*, IOpenReader*>>;
    return *readers;
}
std::vector<IOpenReader*>& OwnWriters() {
    // Holds one entry for each living TOwnWrites, so a reader nested twice stays exempt until both
    // are gone.
    static auto* writers = new std::vector<IOpenReader*>;
    return *writers;
}
}  // namespace

void AddOpenReader(sqlite3* db, IOpenReader* reader) {
    // Keeps a reader listed once; adding it again for another connection moves it there.
    RemoveOpenReader(reader);
    OpenReaders().emplace_back(db, reader);
}

void RemoveOpenReader(IOpenReader* reader) {
    std::erase_if(OpenReaders(), [reader](const auto& r) { return r.second == reader; });
}

void BeforeWrite(sqlite3* db) {
    auto& readers = OpenReaders();
    if (readers.empty())
        return;
    const auto& own = OwnWriters();
    // The readers are gathered first because each call may change the shared list, which would
    // break a loop running over it. The list is then asked again before each call, since one
    // reader's work may have removed another that no longer expects to be told.
    std::vector<IOpenReader*> told;
    for (const auto& [connection, reader] : readers)
        if (connection == db && std::find(own.begin(), own.end(), reader) == own.end())
            told.push_back(reader);
    // Each reads its rest and leaves the list; one that fails leaves the write undone.
    for (IOpenReader* reader : told)
        if (std::any_of(readers.begin(), readers.end(), [reader](const auto& r) { return r.second == reader; }))
            reader->BeforeWrite();
}

TOwnWrites::TOwnWrites(IOpenReader* reader) : FReader(reader) {
    OwnWriters().push_back(reader);
}

TOwnWrites::~TOwnWrites() {
    auto& own = OwnWriters();
    // Searches from the end to take out the latest entry of this reader. The step to
    // std::next(it).base() turns the reverse iterator into a forward one on the same element: with
    // {A, B, A} and reader A, index 2 is erased and {A, B} remains.
    const auto it = std::find(own.rbegin(), own.rend(), FReader);
    if (it != own.rend())
        own.erase(std::next(it).base());
}

// Call this straight after the failure, as a later call on the connection replaces its code and
// message. Without a connection, or when it reports no error, rc itself is the code.
void RaiseError(sqlite3* db, int rc) {
    const int code = db ? sqlite3_extended_errcode(db) : rc;
    const QString message = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
    throw EDBEngineError(code ? code : rc, message);
}

void ExecScript(sqlite3* db, const QString& sql) {
    CheckNoNul(sql);
    // Called for any script, even one that only reads, because the text is not examined here.
    BeforeWrite(db);
    const QByteArray text = sql.toUtf8();
    // Stops at the first statement that fails; what the earlier ones did is not undone here.
    const int rc = sqlite3_exec(db, text.constData(), nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        RaiseError(db, rc);
}

bool HasStatement(sqlite3* db, const QByteArray& sql, int offset) {
    if (offset >= sql.size())
        return false;
    // A statement that does not prepare yet (it names a table an earlier one creates) is one too.
    sqlite3_stmt* stmt = nullptr;
    // Success without a statement means that only blanks or comments were left. For "SELECT 1; --
    // end" and offset 9 the result is false.
    const int rc = sqlite3_prepare_v2(db, sql.constData() + offset, static_cast<int>(sql.size()) - offset, &stmt, nullptr);
    sqlite3_finalize(stmt);
    return rc != SQLITE_OK || stmt != nullptr;
}

QString QuoteName(const QString& name) {
    QString q = name;
    // The name a"b becomes "a""b".
    q.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

TStatement::TStatement(sqlite3* db, const QByteArray& sql, int offset) : FDb(db), FNext(offset) {
    const char* start = sql.constData() + offset;
    CheckNoNulBytes(start, sql.size() - offset);
    const char* tail = nullptr;
    // On failure SQLite sets the handle to null, so nothing leaks although the destructor does not
    // run for a constructor that throws.
    const int rc = sqlite3_prepare_v2(db, start, static_cast<int>(sql.size()) - offset, &FStmt, &tail);
    if (rc != SQLITE_OK)
        RaiseError(db, rc);
    // Counted from the start of the whole text, not from offset. In "SELECT 1;SELECT 2" the first
    // statement gives 9, and preparing from 9 gives 17.
    FNext = tail ? static_cast<int>(tail - sql.constData()) : static_cast<int>(sql.size());
}

TStatement::~TStatement() {
    Drop();
}

void TStatement::Drop() {
    if (!FStmt)
        return;
    if (FCache)
        FCache->GiveBack(FStmt);
    else
        sqlite3_finalize(FStmt);
    // Makes a second Drop harmless, so the handle is released once.
    FStmt = nullptr;
}

TStatement::TStatement(TStatement&& other) noexcept
    : FDb(other.FDb), FStmt(other.FStmt), FNext(other.FNext), FCache(other.FCache), FSerial(other.FSerial) {
    // Without this both objects would release the same handle.
    other.FStmt = nullptr;
}

TStatement& TStatement::operator=(TStatement&& other) noexcept {
    if (this != &other) {
        // Must run before the members are overwritten, because it needs the old handle and the old
        // cache.
        Drop();
        FDb = other.FDb;
        FStmt = other.FStmt;
        FNext = other.FNext;
        FCache = other.FCache;
        FSerial = other.FSerial;
        other.FStmt = nullptr;
    }
    return *this;
}

int TStatement::ParameterCount() const {
    return sqlite3_bind_parameter_count(FStmt);
}

// The index starts at 1, as in SQLite. Texts and blobs are copied by SQLITE_TRANSIENT, so the
// cell's buffer need not outlive the call.
void TStatement::Bind(int index, const TCellView& cell) {
    int rc = SQLITE_OK;
    switch (cell.Type) {
    case TCellType::Null:
        rc = sqlite3_bind_null(FStmt, index);
        break;
    case TCellType::Int:
        rc = sqlite3_bind_int64(FStmt, index, cell.Int);
        break;
    case TCellType::Float:
        rc = sqlite3_bind_double(FStmt, index, cell.Float);
        break;
    case TCellType::Text:
        CheckNoNulBytes(cell.Data, cell.Size);
        // A null pointer would bind NULL; the "" keeps an empty text an empty text, and the blob
        // case does the same.
        rc = sqlite3_bind_text(FStmt, index, cell.Data ? cell.Data : "", cell.Size, SQLITE_TRANSIENT);
        break;
    case TCellType::Blob:
        rc = sqlite3_bind_blob(FStmt, index, cell.Data ? cell.Data : "", cell.Size, SQLITE_TRANSIENT);
        break;
    }
    if (rc != SQLITE_OK)
        RaiseError(FDb, rc);
}

bool TStatement::Step() {
    // The cheap test for readers comes first. If a reader raises, the statement has not been
    // stepped and nothing is written.
    if (!OpenReaders().empty() && !sqlite3_stmt_readonly(FStmt))
        BeforeWrite(FDb);
    const int rc = sqlite3_step(FStmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    RaiseError(FDb, rc);
}

void TStatement::Reset() {
    // The result repeats the error of the last step, which Step has already raised, so it is not
    // checked.
    sqlite3_reset(FStmt);
    // sqlite3_reset keeps the bindings; after this, parameters are NULL until bound again.
    sqlite3_clear_bindings(FStmt);
}

bool TStatement::ReadOnly() const {
    return sqlite3_stmt_readonly(FStmt) != 0;
}

int TStatement::Reprepares() const {
    // The final 0 leaves the counter running, so two readings can be compared.
    return sqlite3_stmt_status(FStmt, SQLITE_STMTSTATUS_REPREPARE, 0);
}

int TStatement::ColumnCount() const {
    return sqlite3_column_count(FStmt);
}

TCellView CellOfValue(sqlite3_value* value) {
    TCellView v;
    switch (sqlite3_value_type(value)) {
    case SQLITE_INTEGER:
        v.Type = TCellType::Int;
        v.Int = sqlite3_value_int64(value);
        break;
    case SQLITE_FLOAT:
        v.Type = TCellType::Float;
        v.Float = sqlite3_value_double(value);
        break;
    case SQLITE_TEXT:
        v.Type = TCellType::Text;
        // The text is fetched before its size, because fetching may convert it to UTF-8 and the
        // byte count must be that of the result.
        v.Data = reinterpret_cast<const char*>(sqlite3_value_text(value));
        v.Size = sqlite3_value_bytes(value);
        break;
    case SQLITE_BLOB:
        v.Type = TCellType::Blob;
        v.Data = static_cast<const char*>(sqlite3_value_blob(value));
        v.Size = sqlite3_value_bytes(value);
        break;
    default:
        break;
    }
    return v;
}

// Connections are opened without a mutex (one thread uses them), so the column's value object may
// be read directly: one call into the engine per cell instead of three.
TCellView TStatement::Column(int column) const {
    // The text or blob pointer in the cell is good only until the statement is stepped, reset or
    // released.
    return CellOfValue(sqlite3_column_value(FStmt, column));
}

const TRowData* TStatement::ReadRow(TRecordStore& store, int count) const {
    TRowWriter row(store, count);
    for (int c = 0; c < count; ++c) {
        sqlite3_value* value = sqlite3_column_value(FStmt, c);
        switch (sqlite3_value_type(value)) {
        case SQLITE_INTEGER:
            row.SetInt(c, sqlite3_value_int64(value));
            break;
        case SQLITE_FLOAT:
            row.SetFloat(c, sqlite3_value_double(value));
            break;
        case SQLITE_TEXT: {
            const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
            // A value of type text has a pointer even when empty, so null here means that memory
            // ran out.
            if (!text)
                RaiseError(FDb, SQLITE_NOMEM);
            row.SetBytes(c, TCellType::Text, text, sqlite3_value_bytes(value));
            break;
        }
        case SQLITE_BLOB: {
            const void* bytes = sqlite3_value_blob(value);
            const int size = sqlite3_value_bytes(value);
            // An empty blob rightly gives a null pointer; only null with a size above zero is a
            // failure.
            if (!bytes && size > 0)
                RaiseError(FDb, SQLITE_NOMEM);
            row.SetBytes(c, TCellType::Blob, static_cast<const char*>(bytes), size);
            break;
        }
        default:
            row.SetNull(c);
            break;
        }
    }
    return row.Finish();
}

}  // namespace Sqlite

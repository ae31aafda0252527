/*
 * Manages the connection to one SQLite file: it finds the path through the session's alias, checks
 * the file, completes its schema and runs statements and nested transactions on the handle. Open
 * and OpenForRepair both lead through OpenChecked to OpenFile, which stores FHandle only once
 * everything has succeeded. Close goes the other way: datasets first, then any open transaction,
 * then the cached statements and the handle. FTransactionLevel mirrors the BEGIN and savepoints
 * issued here and must move with them. TKVTransaction ties one such level to a scope.
 */
#include "DatabaseUnit.h"

#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "DBErrorsUnit.h"
#include "DataSetUnit.h"
#include "SchemaUnit.h"
#include "SessionUnit.h"
#include "SqliteUnit.h"
#include "StatementCacheUnit.h"

TDatabase::TDatabase(TComponent* AOwner)
    : TComponent(AOwner), FStatements(std::make_unique<Sqlite::TStatementCache>()) {
    Session().Register(this);
}

// Closing datasets can throw, and an exception leaving a destructor ends the program, so it is
// swallowed; the session forgets the database in either case.
TDatabase::~TDatabase() {
    try {
        Close();
    } catch (...) {
    }
    Session().Unregister(this);
}

TDatabase* TDatabase::Find(const QString& name) {
    return Session().FindDatabase(name);
}

bool TDatabase::AnyInTransaction() {
    for (int i = 0; i < Session().DatabaseCount(); ++i)
        if (Session().Databases(i)->InTransaction())
            return true;
    return false;
}

void TDatabase::CheckDisconnected() const {
    if (Connected())
        throw EDatabaseError(QStringLiteral("Cannot perform this operation on an open database"));
}

void TDatabase::CheckConnected() const {
    if (!Connected())
        throw EDatabaseError(QStringLiteral("Cannot perform this operation on a closed database"));
}

void TDatabase::SetDatabaseName(const QString& name) {
    CheckDisconnected();
    FDatabaseName = name;
}

void TDatabase::SetAliasName(const QString& name) {
    CheckDisconnected();
    FAliasName = name;
}

void TDatabase::SetExclusive(bool value) {
    CheckDisconnected();
    FExclusive = value;
}

void TDatabase::SetFileName(const QString& name) {
    CheckDisconnected();
    FFileName = name;
}

// Empty when the session knows no path for the alias; the file comparisons below then answer
// false.
QString TDatabase::FilePath() const {
    const QString folder = Session().GetAliasPath(FAliasName);
    return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + FFileName;
}

QStringList TDatabase::JournalFilesOf(const QString& databaseFile) {
    return {databaseFile + QStringLiteral("-journal"), databaseFile + QStringLiteral("-wal"),
            databaseFile + QStringLiteral("-shm")};
}

namespace {
// canonicalFilePath resolves links but returns an empty string for a file that does not exist, so
// a missing file is compared by its cleaned absolute path.
QString SamePath(const QString& path) {
    const QFileInfo info(path);
    return info.exists() ? info.canonicalFilePath() : QDir::cleanPath(info.absoluteFilePath());
}
}  // namespace

bool TDatabase::IsDatabaseFile(const QString& path) const {
    return !FilePath().isEmpty() && SamePath(path) == SamePath(FilePath());
}

bool TDatabase::IsJournalFile(const QString& path) const {
    if (FilePath().isEmpty())
        return false;
    const QString target = SamePath(path);
    for (const QString& journal : JournalFilesOf(SamePath(FilePath())))
        if (SamePath(journal) == target)
            return true;
    return false;
}

void TDatabase::SetConnected(bool value) {
    if (value)
        Open();
    else
        Close();
}

void TDatabase::SetMark(int applicationId, int userVersion) {
    CheckDisconnected();
    FApplicationId = applicationId;
    FUserVersion = userVersion;
}

namespace {
// The refusal for a SQLite error met while opening or reading the file; 0 for any other error.
int RefusalOf(int sqliteCode) {
    // The low byte of an extended code is its primary code: SQLITE_BUSY_SNAPSHOT, 517, gives 5,
    // SQLITE_BUSY. A short read has the primary code of every I/O error, so the default branch
    // compares the full code and leaves other I/O errors unrefused.
    switch (sqliteCode & 0xFF) {
    case SQLITE_NOTADB:
        return EngineCode::NotOurFile;
    case SQLITE_CORRUPT:
    case SQLITE_FORMAT:
        return EngineCode::FileDamaged;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return EngineCode::FileInUse;
    case SQLITE_READONLY:
        return EngineCode::FileReadOnly;
    default:
        return sqliteCode == SQLITE_IOERR_SHORT_READ ? EngineCode::FileDamaged : 0;
    }
}

// Runs step, turning the SQLite errors that refuse a file into EDatabaseFileError.
template <class Step>
void AsFileError(const QString& path, Step step) {
    // A refusal raised inside step already names its reason and passes unchanged; an engine error
    // with no matching refusal is rethrown as it is.
    try {
        step();
    } catch (const EDatabaseFileError&) {
        throw;
    } catch (const EDBEngineError& e) {
        const int refusal = RefusalOf(e.SqliteCode());
        if (refusal == 0)
            throw;
        throw EDatabaseFileError(refusal, path, e.Message());
    }
}

qint64 PragmaNumber(sqlite3* db, const char* pragma) {
    Sqlite::TStatement st(db, QByteArray("PRAGMA ") + pragma);
    return st.Step() ? st.Column(0).Int : 0;
}

// Nothing stored yet: no schema and no mark.
bool IsBlank(sqlite3* db) {
    Sqlite::TStatement st(db, QByteArrayLiteral("SELECT count(*) FROM sqlite_master"));
    return st.Step() && st.Column(0).Int == 0 && PragmaNumber(db, "application_id") == 0 &&
           PragmaNumber(db, "user_version") == 0;
}

sqlite3* OpenHandle(const QString& path, int flags) {
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &db, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    // SQLite usually hands back a handle even when opening fails. It holds the message and code,
    // so both are read before it is closed; without a handle the text comes from rc.
    if (rc != SQLITE_OK) {
        const QString message = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
        const int code = db ? sqlite3_extended_errcode(db) : rc;
        sqlite3_close_v2(db);
        throw EDBEngineError(code, message + QStringLiteral(": ") + path);
    }
    // RefusalOf can tell a short read from other I/O errors only with extended codes on.
    sqlite3_extended_result_codes(db, 1);
    return db;
}

// Closes the handle when the scope is left without Release.
struct THandleGuard {
    sqlite3* Db;
    ~THandleGuard() {
        if (Db)
            sqlite3_close_v2(Db);
    }
    sqlite3* Release() {
        sqlite3* db = Db;
        Db = nullptr;
        return db;
    }
};
}  // namespace

// The cheap mark check comes first, so a foreign file is refused as such before the slow page
// check. A version passes from 1 to FUserVersion: with 3, a file at 0 or 4 is refused. Every
// failure is thrown as EDatabaseFileError, or as the engine error of the failing statement, which
// callers translate through AsFileError.
void TDatabase::VerifyFile(sqlite3* db, const QString& path, bool quickCheck) const {
    if (FApplicationId != 0) {
        const qint64 version = PragmaNumber(db, "user_version");
        if (PragmaNumber(db, "application_id") != FApplicationId || version < 1 || version > FUserVersion)
            throw EDatabaseFileError(EngineCode::NotOurFile, path, QStringLiteral("No mark of this system"));
    }
    if (quickCheck) {
        Sqlite::TStatement st(db, QByteArrayLiteral("PRAGMA quick_check"));
        QStringList problems;
        // A sound file gives the single row "ok"; otherwise the first five problems at most go
        // into the message.
        while (st.Step() && problems.size() < 5)
            problems << st.Column(0).Text();
        if (problems != QStringList{QStringLiteral("ok")})
            throw EDatabaseFileError(EngineCode::FileDamaged, path, problems.join(QStringLiteral("; ")));
    }
    const QStringList unknown = SchemaCatalogue().UnknownObjects(db);
    if (!unknown.isEmpty())
        throw EDatabaseFileError(EngineCode::UnknownObjects, path, unknown.join(QStringLiteral(", ")));
    // A table the file's version already had cannot have gone missing in use: only tables new to
    // it are created at open.
    if (FApplicationId != 0) {
        const QStringList missing = SchemaCatalogue().MissingTables(db, static_cast<int>(PragmaNumber(db, "user_version")));
        if (!missing.isEmpty())
            throw EDatabaseFileError(EngineCode::FileDamaged, path,
                                     QStringLiteral("Missing tables: ") + missing.join(QStringLiteral(", ")));
    }
}

// Works on a read-only handle of its own, so neither this object's connection nor its settings
// change. The guard closes the handle when a check throws.
void TDatabase::CheckDatabaseFile(const QString& fileName) const {
    const QFileInfo file(fileName);
    if (!file.exists())
        throw EDatabaseFileError(EngineCode::FileMissing, fileName);
    if (!file.isFile())
        throw EDatabaseFileError(EngineCode::NotOurFile, fileName);
    AsFileError(fileName, [&] {
        THandleGuard guard{OpenHandle(fileName, SQLITE_OPEN_READONLY)};
        Sqlite::ExecScript(guard.Db, QStringLiteral("PRAGMA trusted_schema=OFF"));
        VerifyFile(guard.Db, fileName);
    });
}

void TDatabase::Open() {
    if (!Connected())
        OpenChecked(false);
}

void TDatabase::OpenForRepair() {
    if (!Connected())
        OpenChecked(true);
}

// The conditions that need no handle are tested first, each with its own refusal. A missing file
// is created only for a normal open with FCreateMissing set and an existing folder; a repair never
// creates one.
void TDatabase::OpenChecked(bool forRepair) {
    const QString folder = Session().GetAliasPath(FAliasName);
    if (folder.isEmpty())
        throw EDBEngineError(SQLITE_CANTOPEN, QStringLiteral("Unknown alias: %1").arg(FAliasName));
    const QString path = FilePath();
    if (FMaintenance)
        throw EDatabaseFileError(EngineCode::ClosedForMaintenance, path);
    const QFileInfo file(path);
    const bool create = !file.exists();
    if (create && (forRepair || !FCreateMissing || !QFileInfo(folder).isDir()))
        throw EDatabaseFileError(EngineCode::FileMissing, path);
    if (!create && !file.isFile())
        throw EDatabaseFileError(EngineCode::NotOurFile, path);
    // SQLite writes its journal beside the file: a folder it cannot write makes every save fail.
    if (!QFileInfo(folder).isWritable() || (!create && !file.isWritable()))
        throw EDatabaseFileError(EngineCode::FileReadOnly, path);
    try {
        AsFileError(path, [&] { OpenFile(path, create, !forRepair); });
    } catch (...) {
        // A file this open made and could not finish is not left behind to be refused later.
        if (create && QFileInfo(path).size() == 0)
            QFile::remove(path);
        throw;
    }
    FOpenedForRepair = forRepair;
}

// Completes what an open for repair left out: the full check, then tables and version, in one
// transaction. SQLite refuses BEGIN inside another transaction, so none may be active at the call.
// On any failure the connection is closed, so a file that did not pass does not stay in use.
void TDatabase::CheckAfterRepair() {
    CheckConnected();
    const QString path = FilePath();
    try {
        CloseDataSets();
        AsFileError(path, [&] {
            Sqlite::ExecScript(FHandle, QStringLiteral("BEGIN"));
            try {
                VerifyFile(FHandle, path);
                PrepareSchema(FHandle, false);
            } catch (...) {
                // The plain SQLite call reports failure by its result and does not throw, so the
                // exception being handled is the one that reaches the caller.
                sqlite3_exec(FHandle, "ROLLBACK", nullptr, nullptr, nullptr);
                throw;
            }
            Sqlite::ExecScript(FHandle, QStringLiteral("COMMIT"));
        });
        FOpenedForRepair = false;
    } catch (...) {
        Close();
        throw;
    }
}

// Must run inside the caller's transaction. The version is only ever raised: a file at 2 with
// FUserVersion 3 becomes 3, while one already at 3 is not written.
void TDatabase::PrepareSchema(sqlite3* db, bool fresh) const {
    // The tables, the columns they gained and the mark or version are committed together.
    SchemaCatalogue().EnsureTables(db);
    if (FApplicationId == 0)
        return;
    if (fresh)
        Sqlite::ExecScript(db, QStringLiteral("PRAGMA application_id=%1").arg(FApplicationId));
    if (fresh || PragmaNumber(db, "user_version") < FUserVersion)
        Sqlite::ExecScript(db, QStringLiteral("PRAGMA user_version=%1").arg(FUserVersion));
}

void TDatabase::OpenFile(const QString& path, bool create, bool quickCheck) {
    // Until Release, any exception closes the handle, which also rolls back the transaction begun
    // below.
    THandleGuard guard{OpenHandle(path, SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0))};
    sqlite3* db = guard.Db;
    // SQLite may fall back to a read-only connection when it cannot open the file for writing, and
    // still report success.
    if (sqlite3_db_readonly(db, "main") == 1)
        throw EDatabaseFileError(EngineCode::FileReadOnly, path);
    // SQLite ignores a change of foreign_keys inside a transaction, so these settings come before
    // BEGIN.
    Sqlite::ExecScript(db, QStringLiteral("PRAGMA trusted_schema=OFF; PRAGMA foreign_keys=ON;"));
    // Exclusive use: the lock is taken before anything is read and kept until the connection
    // closes, so a second user is refused at connecting.
    if (FExclusive)
        Sqlite::ExecScript(db, QStringLiteral("PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE"));
    else
        Sqlite::ExecScript(db, QStringLiteral("BEGIN"));
    // A blank file is new, also when a first start that made it was ended before its first commit
    // (SQLite has rolled the file back to nothing by now).
    const bool fresh = create || (FCreateMissing && IsBlank(db));
    if (!fresh)
        VerifyFile(db, path, quickCheck);
    // A file opened for repair gets its tables and version once it passes the checks again.
    if (quickCheck)
        PrepareSchema(db, fresh);
    // The journal mode cannot leave WAL inside a transaction, so it is set after COMMIT.
    Sqlite::ExecScript(db, QStringLiteral("COMMIT; PRAGMA journal_mode=DELETE"));
    FHandle = guard.Release();
    FTransactionLevel = 0;
}

// Statements go before the handle, because sqlite3_close_v2 keeps a connection alive while
// statements on it remain. The counters start from zero for the next open.
void TDatabase::DropHandle() {
    FStatements->Clear();
    sqlite3_close_v2(FHandle);
    FHandle = nullptr;
    FTransactionLevel = 0;
    FRefCount = 0;
    FOpenedForRepair = false;
}

// Replaces any file of that name. On failure the partial copy and its journal are removed and the
// error is thrown.
void TDatabase::CopyTo(const QString& fileName) {
    CheckConnected();
    QFile::remove(fileName);
    int rc = SQLITE_OK;
    QString message;
    {
        THandleGuard target{OpenHandle(fileName, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)};
        sqlite3_backup* copy = sqlite3_backup_init(target.Db, "main", FHandle, "main");
        if (!copy) {
            rc = sqlite3_extended_errcode(target.Db);
        } else {
            // A page count of -1 copies everything in one step, which ends in SQLITE_DONE; any
            // other result, a busy file included, counts as failure.
            rc = sqlite3_backup_step(copy, -1);
            sqlite3_backup_finish(copy);
            rc = rc == SQLITE_DONE ? SQLITE_OK : rc;
        }
        if (rc != SQLITE_OK)
            message = QString::fromUtf8(sqlite3_errmsg(target.Db));
        else if (sqlite3_close(target.Release()) != SQLITE_OK)
            rc = SQLITE_IOERR;
    }
    if (rc != SQLITE_OK) {
        QFile::remove(fileName);
        QFile::remove(fileName + QStringLiteral("-journal"));
        throw EDBEngineError(rc, message + QStringLiteral(": ") + fileName);
    }
}

void TDatabase::CloseForMaintenance() {
    // The flag is set only after closing succeeded; from then on OpenChecked refuses until
    // ReopenAfterMaintenance clears it, which has to happen before its Open.
    Close();
    FMaintenance = true;
}

void TDatabase::ReopenAfterMaintenance() {
    FMaintenance = false;
    Open();
}

// FHoldConnection stays set while the datasets close and gets its earlier value back on both ways
// out, so a hold set by a caller survives. The list is copied because closing may change
// FDataSets, and the sets added last close first.
void TDatabase::CloseDataSets() {
    const bool hold = FHoldConnection;
    FHoldConnection = true;
    try {
        const std::vector<TDataSet*> sets = FDataSets;
        for (auto it = sets.rbegin(); it != sets.rend(); ++it)
            (*it)->Close();
    } catch (...) {
        FHoldConnection = hold;
        throw;
    }
    FHoldConnection = hold;
}

void TDatabase::Close() {
    if (!Connected())
        return;
    CloseDataSets();
    // One ROLLBACK ends the outer transaction with all its savepoints, whatever the level.
    if (FTransactionLevel > 0)
        sqlite3_exec(FHandle, "ROLLBACK", nullptr, nullptr, nullptr);
    DropHandle();
}

void TDatabase::AddDataSet(TDataSet* dataSet) {
    FDataSets.push_back(dataSet);
}

void TDatabase::RemoveDataSet(TDataSet* dataSet) {
    FDataSets.erase(std::remove(FDataSets.begin(), FDataSets.end(), dataSet), FDataSets.end());
}

Sqlite::TStatement TDatabase::Prepare(const QByteArray& sql) {
    CheckConnected();
    return FStatements->Acquire(FHandle, sql);
}

void TDatabase::Run(const QByteArray& sql) {
    Sqlite::TStatement st = Prepare(sql);
    while (st.Step()) {
    }
}

// Opens the connection if needed. Levels 0, 1 and 2 issue BEGIN, zz_sp1 and zz_sp2, leaving the
// level at 3. The count moves only after the statement succeeded, so a failure leaves it matching
// SQLite.
void TDatabase::StartTransaction() {
    Open();
    if (FTransactionLevel == 0)
        Run(QByteArrayLiteral("BEGIN"));
    else
        Run("SAVEPOINT zz_sp" + QByteArray::number(FTransactionLevel));
    ++FTransactionLevel;
}

// Closes the innermost level: at 3 it releases zz_sp2, at 2 zz_sp1, and only at 1 does COMMIT make
// the work permanent. Work released by an inner level is still undone if an outer one rolls back.
void TDatabase::Commit() {
    if (!InTransaction())
        throw EDatabaseError(QStringLiteral("No transaction is active"));
    if (FTransactionLevel == 1)
        Run(QByteArrayLiteral("COMMIT"));
    else
        Run("RELEASE zz_sp" + QByteArray::number(FTransactionLevel - 1));
    --FTransactionLevel;
}

void TDatabase::Rollback() {
    if (!InTransaction())
        throw EDatabaseError(QStringLiteral("No transaction is active"));
    if (FTransactionLevel == 1) {
        Run(QByteArrayLiteral("ROLLBACK"));
    } else {
        const QByteArray name = "zz_sp" + QByteArray::number(FTransactionLevel - 1);
        Run("ROLLBACK TO " + name);
        // ROLLBACK TO undoes the work but keeps the savepoint open; releasing it brings SQLite's
        // stack back in step with the level.
        Run("RELEASE " + name);
    }
    --FTransactionLevel;
}

// Transaction statements inside the script are not counted in FTransactionLevel, so transactions
// belong to StartTransaction, Commit and Rollback.
void TDatabase::Execute(const QString& sql) {
    Open();
    Sqlite::ExecScript(FHandle, sql);
}

void TDatabase::GetTableNames(QStringList& names) {
    Open();
    names.clear();
    // An underscore in LIKE matches any character; escaped, it excludes only names starting with
    // "sqlite_", and a table called sqlitedata is still listed.
    Sqlite::TStatement st(FHandle, QByteArrayLiteral(
        "SELECT name FROM sqlite_master WHERE type='table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY name"));
    while (st.Step())
        names << st.Column(0).Text();
}

bool TDatabase::TableExists(const QString& name) {
    Open();
    Sqlite::TStatement st(FHandle, QByteArrayLiteral("SELECT 1 FROM sqlite_master WHERE type='table' AND name=?1 COLLATE NOCASE"));
    // The cell points into this array without owning it, so the bytes need a named variable that
    // outlives the binding. NOCASE ignores case for ASCII letters only.
    const QByteArray utf8 = name.toUtf8();
    TCellView cell;
    cell.Type = TCellType::Text;
    cell.Data = utf8.constData();
    cell.Size = static_cast<int>(utf8.size());
    st.Bind(1, cell);
    return st.Step();
}

// ---- TKVTransaction ---------------------------------------------------------------------------

TKVTransaction::TKVTransaction(TDatabase& database) : FDatabase(&database) {
    FDatabase->StartTransaction();
}

namespace {
TDatabase& DatabaseNamed(const QString& name) {
    if (TDatabase* db = TDatabase::Find(name))
        return *db;
    throw EDatabaseError(QStringLiteral("Unknown database: %1").arg(name));
}
}  // namespace

TKVTransaction::TKVTransaction(const QString& databaseName) : TKVTransaction(DatabaseNamed(databaseName)) {}

// Leaving the scope without Commit or Rollback, as an exception does, undoes this level. Guards
// must end in reverse order of their creation, since each acts on the database's innermost level.
TKVTransaction::~TKVTransaction() {
    if (FDone)
        return;
    try {
        FDatabase->Rollback();
    } catch (...) {
    }
}

void TKVTransaction::Commit() {
    if (FDone)
        throw EDatabaseError(QStringLiteral("No transaction is active"));
    FDatabase->Commit();
    // Set only after success: if COMMIT throws, the destructor still rolls back.
    FDone = true;
}

void TKVTransaction::Rollback() {
    if (FDone)
        throw EDatabaseError(QStringLiteral("No transaction is active"));
    // Set before the call, unlike in Commit, so a rollback that throws is not tried again by the
    // destructor, where it could hit an outer level.
    FDone = true;
    FDatabase->Rollback();
}

#pragma once
// A database component: DatabaseName (what datasets name) bound to an alias, one SQLite file in
// the alias's data folder, journal mode DELETE, exclusive use when asked; transactions nest through
// savepoints. Opening refuses, unchanged, a file that is missing (unless it may be created), not a
// database, without the mark, damaged (also when it lacks a catalogue table its version had),
// holding unknown triggers or views, read-only or in use (EDatabaseFileError); then, in the same
// transaction as the checks, it creates the catalogue tables new to the file, adds the columns its
// tables lack and writes the mark or raises the file's version. An exclusive database keeps its
// connection, and so its lock, until it is closed explicitly.

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "ClassesUnit.h"

struct sqlite3;
class TDataSet;
namespace Sqlite {
class TStatement;
class TStatementCache;
}  // namespace Sqlite

class TDatabase : public TComponent {
public:
    explicit TDatabase(TComponent* AOwner = nullptr);
    ~TDatabase() override;

    // The database component registered under that name, or nullptr.
    static TDatabase* Find(const QString& name);

    const QString& DatabaseName() const { return FDatabaseName; }
    void SetDatabaseName(const QString& name);
    const QString& AliasName() const { return FAliasName; }
    void SetAliasName(const QString& name);
    bool Exclusive() const { return FExclusive; }
    void SetExclusive(bool value);
    // Keep the connection when the last dataset closes (default true); an exclusive database keeps
    // it whatever this says, since dropping it would let the lock go.
    bool KeepConnection() const { return FKeepConnection; }
    void SetKeepConnection(bool value) { FKeepConnection = value; }
    // The database file's name inside the data folder.
    const QString& FileName() const { return FFileName; }
    void SetFileName(const QString& name);
    // Full path of the database file ('' when the alias does not exist).
    QString FilePath() const;
    // The files SQLite keeps beside a database file: its rollback journal, WAL and WAL index.
    static QStringList JournalFilesOf(const QString& databaseFile);
    // Whether path names this database's file, or one of its journal files (symbolic links and
    // relative paths resolved).
    bool IsDatabaseFile(const QString& path) const;
    bool IsJournalFile(const QString& path) const;
    // Create the file when it is missing or blank (no schema, no mark; default true); otherwise
    // such a file is refused.
    bool CreateMissing() const { return FCreateMissing; }
    void SetCreateMissing(bool value) { FCreateMissing = value; }
    // The mark written into a new file and required of an existing one (application_id and a
    // user_version from 1 to UserVersion; an older version is raised to UserVersion at open);
    // ApplicationId 0 neither writes nor checks a mark nor versions the catalogue's tables.
    void SetMark(int applicationId, int userVersion);
    int ApplicationId() const { return FApplicationId; }
    int UserVersion() const { return FUserVersion; }

    bool Connected() const { return FHandle != nullptr; }
    void SetConnected(bool value);
    void Open();
    // For the repair of a damaged file: opens it as Open does, but a file that fails only the quick
    // check is taken, and no missing table is created until CheckAfterRepair.
    void OpenForRepair();
    bool OpenedForRepair() const { return FOpenedForRepair; }
    // Runs the checks of Open on the connection taken by OpenForRepair (its lock is never let go)
    // and creates the missing tables; a refusal raises as Open does and closes the database.
    void CheckAfterRepair();
    // Closes every dataset, rolls back an open transaction and drops the connection.
    void Close();
    // Closes every dataset and keeps the connection.
    void CloseDataSets();
    // For backup, restore and repair: closes the datasets and the connection and releases the
    // file; until ReopenAfterMaintenance every open (of the database or of a dataset on it) is
    // refused with ClosedForMaintenance, so nothing takes the file back meanwhile.
    void CloseForMaintenance();
    // Opens the file again, with every check of Open; a refusal leaves the database closed.
    void ReopenAfterMaintenance();
    bool ClosedForMaintenance() const { return FMaintenance; }
    // Runs the checks of Open on another file, read-only (a restore checks the database it is about
    // to put in place): missing, not a database, no mark, damaged, unknown triggers or views raise
    // EDatabaseFileError; the file is not changed.
    void CheckDatabaseFile(const QString& fileName) const;
    // Writes a copy of the open database into fileName (replacing it) through this connection, page
    // by page, so the lock stays held and a damaged file is copied as it is. A failure raises
    // EDBEngineError and leaves no file there.
    void CopyTo(const QString& fileName);
    int DataSetCount() const { return static_cast<int>(FDataSets.size()); }
    TDataSet* DataSets(int index) const { return FDataSets.at(static_cast<size_t>(index)); }

    // The first call begins a transaction, each further one a savepoint inside it.
    void StartTransaction();
    void Commit();
    void Rollback();
    bool InTransaction() const { return FTransactionLevel > 0; }
    // Whether a unit of work is open on any database of the session.
    static bool AnyInTransaction();
    int TransactionLevel() const { return FTransactionLevel; }

    // Runs statements without parameters (connects when needed).
    void Execute(const QString& sql);
    void GetTableNames(QStringList& names);
    bool TableExists(const QString& name);

    sqlite3* Handle() const { return FHandle; }
    void CheckConnected() const;
    // The statement of the text from the connection's statement cache (finalised when the
    // connection closes); the database must be connected.
    Sqlite::TStatement Prepare(const QByteArray& sql);
    Sqlite::TStatementCache& Statements() { return *FStatements; }

private:
    friend class TSession;
    friend class TQuery;
    void AddDataSet(TDataSet* dataSet);
    void RemoveDataSet(TDataSet* dataSet);
    void CheckDisconnected() const;
    // The checks of an opened file that read only.
    void VerifyFile(sqlite3* db, const QString& path, bool quickCheck = true) const;
    void OpenFile(const QString& path, bool create, bool quickCheck);
    // Creates the catalogue tables new to the file and writes its mark (fresh) or raises its version.
    void PrepareSchema(sqlite3* db, bool fresh) const;
    void OpenChecked(bool forRepair);
    void DropHandle();
    // Runs one statement without parameters through the statement cache.
    void Run(const QByteArray& sql);

    QString FDatabaseName, FAliasName;
    QString FFileName = QStringLiteral("zezodered.sqlite");
    bool FExclusive = false;
    bool FKeepConnection = true;
    bool FHoldConnection = false;
    bool FCreateMissing = true;
    bool FMaintenance = false;
    bool FOpenedForRepair = false;
    int FApplicationId = 0;
    int FUserVersion = 0;
    sqlite3* FHandle = nullptr;
    int FRefCount = 0;
    int FTransactionLevel = 0;
    std::vector<TDataSet*> FDataSets;
    std::unique_ptr<Sqlite::TStatementCache> FStatements;
};

// A unit of work: commits only when asked, rolls back in its destructor; one opened inside another
// is a savepoint of the outer one, so its work becomes final only with the outer commit.
class TKVTransaction {
public:
    explicit TKVTransaction(TDatabase& database);
    // The registered database of that name.
    explicit TKVTransaction(const QString& databaseName);
    ~TKVTransaction();
    TKVTransaction(const TKVTransaction&) = delete;
    TKVTransaction& operator=(const TKVTransaction&) = delete;

    void Commit();
    void Rollback();
    bool Active() const { return !FDone; }

private:
    TDatabase* FDatabase;
    bool FDone = false;
};

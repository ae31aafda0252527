#pragma once
// A database component: DatabaseName (what datasets name) bound to an alias, one SQLite file in
// the alias's data folder, journal mode DELETE, exclusive use when asked; transactions nest through
// savepoints. Opening creates the tables of the schema catalogue that are missing.

#include <QString>
#include <QStringList>
#include <vector>

#include "ClassesUnit.h"

struct sqlite3;
class TDataSet;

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
    // Keep the connection when the last dataset closes (default true).
    bool KeepConnection() const { return FKeepConnection; }
    void SetKeepConnection(bool value) { FKeepConnection = value; }
    // The database file's name inside the data folder.
    const QString& FileName() const { return FFileName; }
    void SetFileName(const QString& name);
    // Full path of the database file ('' when the alias does not exist).
    QString FilePath() const;

    bool Connected() const { return FHandle != nullptr; }
    void SetConnected(bool value);
    void Open();
    // Closes every dataset, rolls back an open transaction and drops the connection.
    void Close();
    // Closes every dataset and keeps the connection.
    void CloseDataSets();
    int DataSetCount() const { return static_cast<int>(FDataSets.size()); }
    TDataSet* DataSets(int index) const { return FDataSets.at(static_cast<size_t>(index)); }

    // The first call begins a transaction, each further one a savepoint inside it.
    void StartTransaction();
    void Commit();
    void Rollback();
    bool InTransaction() const { return FTransactionLevel > 0; }
    int TransactionLevel() const { return FTransactionLevel; }

    // Runs statements without parameters (connects when needed).
    void Execute(const QString& sql);
    void GetTableNames(QStringList& names);
    bool TableExists(const QString& name);

    sqlite3* Handle() const { return FHandle; }
    void CheckConnected() const;

private:
    friend class TSession;
    friend class TQuery;
    void AddDataSet(TDataSet* dataSet);
    void RemoveDataSet(TDataSet* dataSet);
    void CheckDisconnected() const;

    QString FDatabaseName, FAliasName;
    QString FFileName = QStringLiteral("zezodered.sqlite");
    bool FExclusive = false;
    bool FKeepConnection = true;
    bool FHoldConnection = false;
    sqlite3* FHandle = nullptr;
    int FRefCount = 0;
    int FTransactionLevel = 0;
    std::vector<TDataSet*> FDataSets;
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

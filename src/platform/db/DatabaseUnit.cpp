#include "DatabaseUnit.h"

#include <sqlite3.h>

#include <QFileInfo>
#include <algorithm>

#include "DBErrorsUnit.h"
#include "DataSetUnit.h"
#include "SchemaUnit.h"
#include "SessionUnit.h"
#include "SqliteUnit.h"

TDatabase::TDatabase(TComponent* AOwner) : TComponent(AOwner) {
    Session().Register(this);
}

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

QString TDatabase::FilePath() const {
    const QString folder = Session().GetAliasPath(FAliasName);
    return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + FFileName;
}

void TDatabase::SetConnected(bool value) {
    if (value)
        Open();
    else
        Close();
}

void TDatabase::Open() {
    if (Connected())
        return;
    const QString path = FilePath();
    if (path.isEmpty())
        throw EDBEngineError(SQLITE_CANTOPEN, QStringLiteral("Unknown alias: %1").arg(FAliasName));
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        const QString message = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
        const int code = db ? sqlite3_extended_errcode(db) : rc;
        sqlite3_close_v2(db);
        throw EDBEngineError(code, message + QStringLiteral(": ") + path);
    }
    sqlite3_extended_result_codes(db, 1);
    try {
        Sqlite::ExecScript(db, QStringLiteral("PRAGMA journal_mode=DELETE; PRAGMA foreign_keys=ON; PRAGMA trusted_schema=OFF;"));
        // Exclusive use: take the lock now, so a second user fails at connecting.
        if (FExclusive)
            Sqlite::ExecScript(db, QStringLiteral("PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; COMMIT;"));
    } catch (...) {
        sqlite3_close_v2(db);
        throw;
    }
    FHandle = db;
    FTransactionLevel = 0;
    try {
        SchemaCatalogue().EnsureTables(*this);
    } catch (...) {
        sqlite3_close_v2(FHandle);
        FHandle = nullptr;
        FTransactionLevel = 0;
        throw;
    }
}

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
    if (FTransactionLevel > 0) {
        sqlite3_exec(FHandle, "ROLLBACK", nullptr, nullptr, nullptr);
        FTransactionLevel = 0;
    }
    sqlite3_close_v2(FHandle);
    FHandle = nullptr;
    FRefCount = 0;
}

void TDatabase::AddDataSet(TDataSet* dataSet) {
    FDataSets.push_back(dataSet);
}

void TDatabase::RemoveDataSet(TDataSet* dataSet) {
    FDataSets.erase(std::remove(FDataSets.begin(), FDataSets.end(), dataSet), FDataSets.end());
}

void TDatabase::StartTransaction() {
    Open();
    if (FTransactionLevel == 0)
        Sqlite::ExecScript(FHandle, QStringLiteral("BEGIN"));
    else
        Sqlite::ExecScript(FHandle, QStringLiteral("SAVEPOINT zz_sp%1").arg(FTransactionLevel));
    ++FTransactionLevel;
}

void TDatabase::Commit() {
    if (!InTransaction())
        throw EDatabaseError(QStringLiteral("No transaction is active"));
    if (FTransactionLevel == 1)
        Sqlite::ExecScript(FHandle, QStringLiteral("COMMIT"));
    else
        Sqlite::ExecScript(FHandle, QStringLiteral("RELEASE zz_sp%1").arg(FTransactionLevel - 1));
    --FTransactionLevel;
}

void TDatabase::Rollback() {
    if (!InTransaction())
        throw EDatabaseError(QStringLiteral("No transaction is active"));
    if (FTransactionLevel == 1) {
        Sqlite::ExecScript(FHandle, QStringLiteral("ROLLBACK"));
    } else {
        const QString name = QStringLiteral("zz_sp%1").arg(FTransactionLevel - 1);
        Sqlite::ExecScript(FHandle, QStringLiteral("ROLLBACK TO %1; RELEASE %1").arg(name));
    }
    --FTransactionLevel;
}

void TDatabase::Execute(const QString& sql) {
    Open();
    Sqlite::ExecScript(FHandle, sql);
}

void TDatabase::GetTableNames(QStringList& names) {
    Open();
    names.clear();
    Sqlite::TStatement st(FHandle, QByteArrayLiteral(
        "SELECT name FROM sqlite_master WHERE type='table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY name"));
    while (st.Step())
        names << st.Column(0).Text();
}

bool TDatabase::TableExists(const QString& name) {
    Open();
    Sqlite::TStatement st(FHandle, QByteArrayLiteral("SELECT 1 FROM sqlite_master WHERE type='table' AND name=?1 COLLATE NOCASE"));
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
    FDone = true;
}

void TKVTransaction::Rollback() {
    if (FDone)
        throw EDatabaseError(QStringLiteral("No transaction is active"));
    FDone = true;
    FDatabase->Rollback();
}

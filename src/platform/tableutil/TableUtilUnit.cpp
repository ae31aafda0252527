#include "TableUtilUnit.h"

#include <sqlite3.h>

#include <QDir>
#include <QFileInfo>
#include <map>
#include <set>

#include "DatabaseUnit.h"
#include "SessionUnit.h"
#include "SqliteUnit.h"

namespace {

struct TUSession {
    QString LastError;
};

std::map<hTUses, TUSession>& Sessions() {
    static std::map<hTUses, TUSession> sessions;
    return sessions;
}

TUSession* SessionOf(hTUses handle) {
    auto it = Sessions().find(handle);
    return it == Sessions().end() ? nullptr : &it->second;
}

QString SameFolder(const QString& folder) {
    const QFileInfo info(folder);
    return info.exists() ? info.canonicalFilePath() : QDir::cleanPath(info.absoluteFilePath());
}

QString QuotedText(const QString& text) {
    QString q = text;
    q.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + q + QLatin1Char('\'');
}

// One call's work: the session, the connection and the table of a path.
class TUCall {
public:
    TUCall(hTUses handle, const QString& tablePath) : FSession(SessionOf(handle)) {
        if (FSession)
            FSession->LastError.clear();
        const int cut = qMax(tablePath.lastIndexOf(QLatin1Char('/')), tablePath.lastIndexOf(QLatin1Char('\\')));
        FTable = tablePath.mid(cut + 1);
        if (cut < 0 || FTable.isEmpty())
            return;
        const QString folder = SameFolder(tablePath.left(cut));
        for (int i = 0; i < Session().DatabaseCount() && !FDb; ++i) {
            TDatabase* db = Session().Databases(i);
            if (db->Connected() && SameFolder(Session().GetAliasPath(db->AliasName())) == folder)
                FDb = db->Handle();
        }
    }

    // TUERR_NONE when the session is open and the table exists in a connected database.
    int Check() {
        if (!FSession)
            return TUERR_INVALIDSESSION;
        if (!FDb)
            return Fail(TUERR_NOSUCHTABLE, QStringLiteral("No open database holds %1").arg(FTable));
        int found = 0;
        if (Each(QStringLiteral("SELECT 1 FROM main.sqlite_master WHERE type='table' AND name=") + QuotedText(FTable),
                 [&](sqlite3_stmt*) { ++found; }) != TUERR_NONE)
            return TUERR_ENGINE;
        return found ? TUERR_NONE : Fail(TUERR_NOSUCHTABLE, QStringLiteral("Table does not exist: %1").arg(FTable));
    }

    // Runs a statement and hands each row to onRow.
    template <class F>
    int Each(const QString& sql, F&& onRow) {
        sqlite3_stmt* st = nullptr;
        int rc = sqlite3_prepare_v2(FDb, sql.toUtf8().constData(), -1, &st, nullptr);
        while (rc == SQLITE_OK && (rc = sqlite3_step(st)) == SQLITE_ROW) {
            onRow(st);
            rc = SQLITE_OK;
        }
        sqlite3_finalize(st);
        return rc == SQLITE_DONE || rc == SQLITE_OK ? TUERR_NONE : EngineFailed();
    }

    int Exec(const QString& sql) {
        Sqlite::BeforeWrite(FDb);
        return sqlite3_exec(FDb, sql.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK ? TUERR_NONE
                                                                                                    : EngineFailed();
    }
    // The first value of a statement as a number (0 when it fails).
    qint64 Number(const QString& sql) {
        qint64 value = 0;
        Each(sql, [&](sqlite3_stmt* st) { value = sqlite3_column_int64(st, 0); });
        return value;
    }
    bool InTransaction() const { return sqlite3_get_autocommit(FDb) == 0; }
    // The engine found damaged pages at the last failure.
    bool Damaged() const { return (sqlite3_extended_errcode(FDb) & 0xFF) == SQLITE_CORRUPT; }
    sqlite3* Db() const { return FDb; }

    int Fail(int code, const QString& text) {
        if (FSession)
            FSession->LastError = text;
        return code;
    }
    int EngineFailed() { return Fail(TUERR_ENGINE, QString::fromUtf8(sqlite3_errmsg(FDb))); }
    QString ErrorText() const { return FSession ? FSession->LastError : QString(); }

    const QString& Table() const { return FTable; }
    QString Name() const { return Sqlite::QuoteName(FTable); }

private:
    TUSession* FSession;
    sqlite3* FDb = nullptr;
    QString FTable;
};

QString ColumnText(sqlite3_stmt* st, int column) {
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, column)));
}

// Indexes (automatic ones too) and triggers of the table, in creation order.
int ReadDependents(TUCall& call, std::vector<TUIndexDesc>& indexes, std::vector<TUIndexDesc>& triggers) {
    return call.Each(QStringLiteral("SELECT type, name, sql FROM main.sqlite_master WHERE type IN ('index', 'trigger') "
                                    "AND tbl_name=%1 ORDER BY rowid")
                         .arg(QuotedText(call.Table())),
                     [&](sqlite3_stmt* st) {
                         TUIndexDesc d{ColumnText(st, 1), ColumnText(st, 2), false};
                         d.Unique = d.Sql.isEmpty() || d.Sql.contains(QLatin1String("UNIQUE"), Qt::CaseInsensitive);
                         (ColumnText(st, 0) == QLatin1String("index") ? indexes : triggers).push_back(d);
                     });
}

int ReadFields(TUCall& call, std::vector<TUFieldDesc>& fields) {
    return call.Each(QStringLiteral("SELECT name, type, \"notnull\", pk FROM pragma_table_info(%1, 'main')")
                         .arg(QuotedText(call.Table())),
                     [&](sqlite3_stmt* st) {
                         fields.push_back({ColumnText(st, 0), ColumnText(st, 1), sqlite3_column_int(st, 2) != 0,
                                           sqlite3_column_int(st, 3)});
                     });
}

// The columns, indexes and triggers of the table.
int ReadTable(TUCall& call, std::vector<TUFieldDesc>& fields, std::vector<TUIndexDesc>& indexes,
              std::vector<TUIndexDesc>& triggers) {
    const int rc = ReadFields(call, fields);
    return rc == TUERR_NONE ? ReadDependents(call, indexes, triggers) : rc;
}

// Connections whose file holds pages of tables set aside; the next VACUUM that succeeds frees them.
std::set<sqlite3*>& PagesSetAside() {
    static std::set<sqlite3*> connections;
    return connections;
}

// The table could be read but not dropped: its pages (or its indexes') are damaged.
constexpr int DropRefused = -1;

// Takes the table, its indexes and its triggers out of the schema without reading their pages,
// which stay unused in the file until a VACUUM.
int SetTableAside(TUCall& call) {
    const qint64 version = call.Number(QStringLiteral("PRAGMA main.schema_version"));
    int rc = call.Exec(QStringLiteral("PRAGMA writable_schema=ON"));
    if (rc == TUERR_NONE)
        rc = call.Exec(QStringLiteral("DELETE FROM main.sqlite_master WHERE tbl_name=%1").arg(QuotedText(call.Table())));
    const int off = call.Exec(QStringLiteral("PRAGMA writable_schema=OFF"));
    if (rc == TUERR_NONE)
        rc = off;
    // A new schema version makes the connection read the schema again.
    if (rc == TUERR_NONE)
        rc = call.Exec(QStringLiteral("PRAGMA main.schema_version=%1").arg(version + 1));
    return rc;
}

// The copy and re-creation of a rebuild, inside the caller's savepoint.
int CopyIntoFreshTable(TUCall& call, const CRTblDesc& desc, bool setAside) {
    QStringList columns;
    for (const TUFieldDesc& f : desc.pfldDesc)
        columns << Sqlite::QuoteName(f.Name);
    const QString list = columns.join(QStringLiteral(", "));
    const QString keep = QStringLiteral("temp.tu_rebuild_rows");
    int rc = call.Exec(QStringLiteral("DROP TABLE IF EXISTS %1; CREATE TABLE %1 AS SELECT %2 FROM main.%3 NOT INDEXED")
                           .arg(keep, list, call.Name()));
    if (rc == TUERR_NONE && setAside) {
        rc = SetTableAside(call);
    } else if (rc == TUERR_NONE) {
        rc = call.Exec(QStringLiteral("DROP TABLE main.%1").arg(call.Name()));
        if (rc != TUERR_NONE && call.Damaged())
            return DropRefused;
    }
    if (rc == TUERR_NONE)
        rc = call.Exec(desc.szTblSql);
    if (rc == TUERR_NONE)
        rc = call.Exec(QStringLiteral("INSERT INTO main.%1 (%2) SELECT %2 FROM %3").arg(call.Name(), list, keep));
    for (const auto* group : {&desc.pidxDesc, &desc.pvchkDesc})
        for (const TUIndexDesc& d : *group)
            if (rc == TUERR_NONE && !d.Sql.isEmpty())
                rc = call.Exec(d.Sql);
    if (rc == TUERR_NONE)
        rc = call.Exec(QStringLiteral("DROP TABLE %1").arg(keep));
    return rc;
}

// One attempt in a savepoint of its own. A failure undoes all of it: a rebuild that began the
// transaction ends it with a full rollback, since after damage the engine may refuse to release or
// roll back to the savepoint and would keep the transaction open for every later statement.
int RebuildInSavepoint(TUCall& call, const CRTblDesc& desc, bool setAside) {
    const bool outermost = !call.InTransaction();
    // Rows move out and back while the table is gone; references to it are checked at the end.
    if (const int rc = call.Exec(QStringLiteral("SAVEPOINT tu_rebuild; PRAGMA defer_foreign_keys=ON")))
        return rc;
    int rc = CopyIntoFreshTable(call, desc, setAside);
    if (rc == TUERR_NONE)
        rc = call.Exec(QStringLiteral("RELEASE tu_rebuild"));
    if (rc != TUERR_NONE) {
        const QString reason = call.ErrorText();
        if (outermost)
            call.Exec(QStringLiteral("ROLLBACK"));
        else
            call.Exec(QStringLiteral("ROLLBACK TO tu_rebuild; RELEASE tu_rebuild"));
        call.Exec(QStringLiteral("DROP TABLE IF EXISTS temp.tu_rebuild_rows"));
        call.Fail(rc, reason);
    }
    return rc;
}

// Frees the pages of tables set aside through this connection, when there are any and no
// transaction is open; until then the file fails the quick check.
void FreePagesSetAside(TUCall& call) {
    if (PagesSetAside().count(call.Db()) && !call.InTransaction() && call.Exec(QStringLiteral("VACUUM")) == TUERR_NONE)
        PagesSetAside().erase(call.Db());
}

}  // namespace

int TUInit(hTUses* Session) {
    static hTUses next = 0;
    *Session = ++next;
    Sessions()[*Session] = TUSession{};
    return TUERR_NONE;
}

int TUExit(hTUses Session) {
    return Sessions().erase(Session) ? TUERR_NONE : TUERR_INVALIDSESSION;
}

QString TUGetErrorText(hTUses Session) {
    const TUSession* s = SessionOf(Session);
    return s ? s->LastError : QString();
}

int TUVerifyTable(hTUses Session, const QString& TablePath, const QString&, const QString&, const char*, int,
                  int* ErrorLevel) {
    TUCall call(Session, TablePath);
    if (const int rc = call.Check())
        return rc;
    int faults = 0;
    int rc = call.Each(QStringLiteral("PRAGMA main.integrity_check(%1)").arg(QuotedText(call.Table())),
                       [&](sqlite3_stmt* st) {
                           if (ColumnText(st, 0) != QLatin1String("ok"))
                               ++faults;
                       });
    // Pages too damaged to be checked are a fault found, not a failure of the verification.
    if (rc != TUERR_NONE && call.Damaged()) {
        faults = qMax(faults, 1);
        rc = TUERR_NONE;
    }
    if (rc == TUERR_NONE && ErrorLevel)
        *ErrorLevel = faults;
    return rc;
}

int TUGetCRTblDescCount(hTUses Session, const QString& TablePath, int* FldCount, int* IdxCount, int* SecCount,
                        int* ValChkCount, int* RintCount, int* OptParams, int* OptDataLen) {
    TUCall call(Session, TablePath);
    if (const int rc = call.Check())
        return rc;
    std::vector<TUFieldDesc> fields;
    std::vector<TUIndexDesc> indexes, triggers;
    if (const int rc = ReadTable(call, fields, indexes, triggers))
        return rc;
    *FldCount = static_cast<int>(fields.size());
    *IdxCount = static_cast<int>(indexes.size());
    *ValChkCount = static_cast<int>(triggers.size());
    *SecCount = *RintCount = *OptParams = *OptDataLen = 0;
    return TUERR_NONE;
}

int TUFillCRTblDesc(hTUses Session, CRTblDesc* Desc, const QString& TablePath, const char*) {
    TUCall call(Session, TablePath);
    if (const int rc = call.Check())
        return rc;
    std::vector<TUFieldDesc> fields;
    std::vector<TUIndexDesc> indexes, triggers;
    QString tableSql;
    int rc = ReadTable(call, fields, indexes, triggers);
    if (rc == TUERR_NONE)
        rc = call.Each(QStringLiteral("SELECT sql FROM main.sqlite_master WHERE type='table' AND name=%1")
                           .arg(QuotedText(call.Table())),
                       [&](sqlite3_stmt* st) { tableSql = ColumnText(st, 0); });
    if (rc != TUERR_NONE)
        return rc;
    if (fields.size() != Desc->pfldDesc.size() || indexes.size() != Desc->pidxDesc.size() ||
        triggers.size() != Desc->pvchkDesc.size() || tableSql.isEmpty())
        return call.Fail(TUERR_BADDESC, QStringLiteral("The descriptor does not fit %1").arg(call.Table()));
    Desc->szTblSql = tableSql;
    Desc->pfldDesc = fields;
    Desc->pidxDesc = indexes;
    Desc->pvchkDesc = triggers;
    return TUERR_NONE;
}

int TURebuildTable(hTUses Session, const QString& TablePath, const QString&, const QString&, const QString&,
                   const QString&, CRTblDesc* Desc) {
    TUCall call(Session, TablePath);
    if (const int rc = call.Check())
        return rc;
    if (!Desc || Desc->szTblSql.isEmpty() || Desc->pfldDesc.empty())
        return call.Fail(TUERR_BADDESC, QStringLiteral("No descriptor for %1").arg(call.Table()));
    const bool outermost = !call.InTransaction();
    int rc = RebuildInSavepoint(call, *Desc, false);
    // Damaged pages that the drop cannot walk are set aside, when the rebuild owns the transaction.
    if (rc == DropRefused && outermost) {
        rc = RebuildInSavepoint(call, *Desc, true);
        if (rc == TUERR_NONE)
            PagesSetAside().insert(call.Db());
    }
    if (rc == TUERR_NONE) {
        FreePagesSetAside(call);
        return TUERR_NONE;
    }
    return rc == DropRefused ? TUERR_ENGINE : rc;
}

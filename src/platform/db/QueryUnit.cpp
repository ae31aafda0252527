/*
 * Runs SQL through SQLite, fills the dataset's record store with the rows and writes changed
 * records back. InternalOpen takes the columns from Describe or a kept description, then either
 * leaves the statement in FReading for FetchRows or reads it to the end with Fetch. While rows are
 * still to come, TOwnRowWrite notes the keys of records this query writes, so that FetchRows
 * passes over them. LiveTable tells WriteLive which table, columns and key a change goes to.
 * ExecSQL runs one or more statements without opening the dataset.
 */
#include "QueryUnit.h"

#include <sqlite3.h>

#include <QHash>

#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_map>

#include "DBErrorsUnit.h"
#include "DatabaseUnit.h"
#include "SessionUnit.h"
#include "SqliteUnit.h"
#include "UpdateSqlUnit.h"

TQuery::TQuery(TComponent* AOwner) : TDataSet(AOwner) {
    FSQL.OnChange = [this] { QueryChanged(); };
}

TQuery::~TQuery() {
    Destroying();
    // The update object's list of users and the list of open readers both hold this query, so it
    // leaves both before it is gone.
    SetUpdateObject(nullptr);
    EndReading();
}

void TQuery::SetDatabaseName(const QString& name) {
    CheckInactive();
    FDatabaseName = name;
}

TDatabase* TQuery::Database() const {
    // An open query stays with the database it was opened on; a closed one looks it up by name.
    return FOpenDatabase ? FOpenDatabase : TDatabase::Find(FDatabaseName);
}

void TQuery::SetParamCheck(bool value) {
    FParamCheck = value;
    if (value)
        QueryChanged();
}

void TQuery::QueryChanged() {
    Close();
    // With ParamCheck off the parameter list is left as it is.
    if (!FParamCheck)
        return;
    QStringList names;
    ParseSqlParams(StatementText(), names);
    TParams params;
    for (const QString& name : names)
        params.CreateParam(name);
    // A name that is still in the new text keeps its value; the values of the other names are
    // dropped with the old list.
    params.AssignValues(FParams);
    FParams = std::move(params);
}

void TQuery::SetUpdateObject(TUpdateSQL* updateObject) {
    if (updateObject == FUpdateObject)
        return;
    if (FUpdateObject) {
        FUpdateObject->RemoveUser(this);
        RemoveFreeNotification(FUpdateObject);
    }
    FUpdateObject = updateObject;
    FUpdateComponent = updateObject;
    if (updateObject) {
        FreeNotification(updateObject);
        updateObject->AddUser(this);
        updateObject->SetDataSet(this);
    }
}

void TQuery::Notification(TComponent* AComponent, TOperation Operation) {
    TDataSet::Notification(AComponent, Operation);
    // The object is being removed, so the pointers are just cleared and RemoveUser is not called
    // on it.
    if (Operation == opRemove && AComponent && AComponent == FUpdateComponent) {
        FUpdateObject = nullptr;
        FUpdateComponent = nullptr;
    }
}

QString TQuery::UpdateTableName() const {
    // The first column with an origin decides: a join that begins with a column of A writes to A.
    // A result made only of expressions has no table.
    for (int i = 0; i < FieldDefs().Count(); ++i)
        if (!FieldDefs().Items(i).OriginTable.isEmpty())
            return FieldDefs().Items(i).OriginTable;
    return {};
}

void TQuery::SetPacketRecords(int value) {
    FPacketRecords = value;
    // Zero or less means no packets, so rows still waiting are read now.
    if (value <= 0)
        FetchAll();
}

bool TQuery::CanModify() const {
    // With cached updates even a result without a source table can be edited; otherwise a live
    // request and a table are needed.
    return Active() && (CachedUpdates() || (FRequestLive && !UpdateTableName().isEmpty()));
}

QString TQuery::PreparedText(QStringList* names) const {
    const QString text = StatementText();
    if (text.trimmed().isEmpty())
        throw EDatabaseError(QStringLiteral("No SQL statement available"));
    // The names stay empty here, so BindParams binds nothing.
    if (!FParamCheck)
        return text;
    return ParseSqlParams(text, *names);
}

void TQuery::BindParams(Sqlite::TStatement& st, const QStringList& names) const {
    // The names cover the whole script, while the count is the highest number used in this
    // statement: one that uses just ?1 gets one value even when the script has three names. A name
    // without a parameter is bound as null.
    const int count = st.ParameterCount();
    for (int i = 0; i < names.size() && i < count; ++i) {
        const TParam* p = FParams.FindParam(names[i]);
        const TCellValue cell = p ? p->Cell() : TCellValue();
        st.Bind(i + 1, cell.View());
    }
}

// ---- open -------------------------------------------------------------------------------------

void TQuery::InternalOpen() {
    QStringList names;
    const QByteArray sql = PreparedText(&names).toUtf8();
    FOpenDatabase = Session().OpenDatabase(FDatabaseName);
    FOpenDatabase->AddDataSet(this);
    FLive = {};
    FPassOver.clear();
    FPassOverKnown = false;
    Sqlite::TStatement st = FOpenDatabase->Prepare(sql);
    if (!st.Valid())
        throw EDatabaseError(QStringLiteral("No SQL statement available"));
    BindParams(st, names);
    // A kept statement is prepared again at its first step when the schema changed since, so its
    // columns are read after that step.
    const bool row = st.Step();
    // A kept statement of an earlier open, not prepared again since, has the columns it had then
    // (as described, before the rows gave the types of columns without a declared one).
    // The same holds for a statement another query of this thread described: queries made for
    // one look-up each describe the same kept statements again and again.
    const TFieldDefs& defs = FieldDefs();
    thread_local std::vector<TDescribed> shared;
    // A description fits only if the statement has the same serial and has not been prepared again
    // since. Serial 0 is neither looked up nor kept.
    const auto find = [&st](std::vector<TDescribed>& kept) {
        return std::find_if(kept.begin(), kept.end(), [&st](const TDescribed& d) {
            return d.Serial == st.Serial() && d.Reprepares == st.Reprepares() && d.Defs.Count() == st.ColumnCount();
        });
    };
    // New descriptions go to the front, so the one dropped at the limit is the one kept longest.
    const auto keep = [&st, &defs](std::vector<TDescribed>& kept, size_t capacity) {
        if (kept.size() >= capacity)
            kept.pop_back();
        kept.insert(kept.begin(), {st.Serial(), st.Reprepares(), defs});
    };
    const auto own = find(FDescribed);
    if (st.Serial() != 0 && own != FDescribed.end()) {
        FieldDefs() = own->Defs;
    } else if (const auto other = find(shared); st.Serial() != 0 && other != shared.end()) {
        FieldDefs() = other->Defs;
        keep(FDescribed, 4);
    } else {
        Describe(st);
        if (st.Serial() != 0) {
            keep(FDescribed, 4);
            keep(shared, 32);
        }
    }
    // A column without a type gets it from the values of all rows, so one such column makes the
    // whole result be read at once.
    bool typed = true;
    for (int c = 0; c < defs.Count() && typed; ++c)
        typed = defs.Items(c).DataType != ftUnknown;
    if (FPacketRecords > 0 && row && typed) {
        // The statement already stands on its first row, so FetchRows reads a row before it steps.
        FReading = std::make_unique<Sqlite::TStatement>(std::move(st));
        SetFetching(true);
        Sqlite::AddOpenReader(FOpenDatabase->Handle(), this);
        FetchRows(FPacketRecords);
        return;
    }
    Fetch(st, row);
    InferTypes();
}

void TQuery::FetchRows(int count) {
    if (!FReading) {
        SetFetching(false);
        return;
    }
    TRecordStore& store = Store();
    const Sqlite::TStatement& st = *FReading;
    const int n = st.ColumnCount();
    // At least a full packet is read: asking for 10 rows with packets of 50 reads 50.
    const size_t wanted = static_cast<size_t>(std::max(count, FPacketRecords));
    std::vector<TRecordEntry*> rows;
    try {
        bool more = true;
        while (more && rows.size() < wanted) {
            QByteArray key;
            // A row passed over does not count towards the packet. The key is not built at all
            // while nothing has been noted.
            if (FPassOver.isEmpty() || !PassOverKey([&st](int c) { return st.Column(c); }, key) ||
                !FPassOver.contains(key))
                rows.push_back(store.NewEntry(st.ReadRow(store, n)));
            // The step comes after the row is read, because SQLite's column memory does not
            // outlast it.
            more = FReading->Step();
        }
        // The reading ends with the last row and not at the next call. This frees the statement
        // that st refers to, so st must not be used from here on.
        if (!more)
            EndReading();
    } catch (...) {
        // The rows read before the failure still go into the dataset; then the error goes on to
        // the caller.
        EndReading();
        AddFetchedRows(rows);
        throw;
    }
    AddFetchedRows(rows);
}

// Also called on close and destruction, when there may be nothing left to read. The noted keys
// matter only while rows are still to come, so they go too.
void TQuery::EndReading() {
    Sqlite::RemoveOpenReader(this);
    FReading.reset();
    FPassOver.clear();
    SetFetching(false);
}

// Joins the key cells into one byte string; a null cell gives false, as such a row cannot be
// recognised. The lengths keep neighbouring texts apart: 'ab','c' gives t2:ab|t1:c| and 'a','bc'
// gives t1:a|t2:bc|.
template <class Cell>
bool TQuery::PassOverKey(Cell cell, QByteArray& key) const {
    key.clear();
    for (const int c : FLive.Key) {
        const TCellView v = cell(c);
        switch (v.Type) {
        case TCellType::Null:
            return false;
        case TCellType::Int:
            key += 'i' + QByteArray::number(v.Int);
            break;
        case TCellType::Float:
            // A whole number gives the same key as Int or Float: 5 and 5.0 are both i5|. Below
            // 9e15 a double holds whole numbers exactly, so the cast loses nothing; other values
            // get 17 digits, enough to tell two doubles apart.
            if (v.Float == std::trunc(v.Float) && std::abs(v.Float) < 9e15)
                key += 'i' + QByteArray::number(static_cast<qint64>(v.Float));
            else
                key += 'f' + QByteArray::number(v.Float, 'g', 17);
            break;
        case TCellType::Text:
        case TCellType::Blob:
            key += 't' + QByteArray::number(v.Size) + ':' + QByteArray(v.Data, v.Size);
            break;
        }
        key += '|';
    }
    return true;
}

// Rows of one table, each once, known by its primary key.
bool TQuery::CanPassOver() {
    if (FPassOverKnown)
        return FPassOverKeyed;
    // The answer is kept for the rest of this opening. It starts as false, which is what the early
    // return for columns of two tables leaves behind.
    FPassOverKnown = true;
    FPassOverKeyed = false;
    QString table;
    const TFieldDefs& defs = FieldDefs();
    for (int c = 0; c < defs.Count(); ++c) {
        const QString& origin = defs.Items(c).OriginTable;
        if (origin.isEmpty())
            continue;
        if (table.isEmpty())
            table = origin;
        else if (origin.compare(table, Qt::CaseInsensitive) != 0)
            return false;
    }
    const TLiveTable& live = LiveTable();
    // The key is empty when the result lacks one of its columns, and then no row can be
    // recognised.
    FPassOverKeyed = !live.Table.isEmpty() && !live.Key.empty();
    return FPassOverKeyed;
}

TQuery::TOwnRowWrite::TOwnRowWrite(TQuery& query, const TRecordEntry* entry) {
    if (!query.Fetching())
        return;
    // A record without its key (one the table numbers as it stores it) is not known when it
    // comes back: the rest is read before it is written.
    QByteArray written, old;
    // A new record whose number SQLite has yet to give has a null key, so the remaining rows are
    // fetched first.
    if (!entry || !query.CanPassOver() || !query.PassOverKey([&](int c) { return query.NewCell(entry, c); }, written)) {
        query.FetchAll();
        return;
    }
    query.FPassOver.insert(written);
    // When a key changes from 5 to 7, both are noted, since the reader may still meet the row
    // under either.
    if (query.PassOverKey([&](int c) { return query.OldCell(entry, c); }, old))
        query.FPassOver.insert(old);
    Sqlite::IOpenReader* reader = &query;
    // This lasts as long as the TOwnRowWrite object, which therefore has to outlive the write.
    FOwn = std::make_unique<Sqlite::TOwnWrites>(reader);
}

void TQuery::InternalClose() {
    // The statement is let go while its connection is still held.
    EndReading();
    TDatabase* db = FOpenDatabase;
    FOpenDatabase = nullptr;
    FLive = {};
    // Undoes AddDataSet and OpenDatabase of InternalOpen; there is nothing to undo if no database
    // was obtained.
    if (db) {
        db->RemoveDataSet(this);
        Session().CloseDatabase(db);
    }
}

void TQuery::Describe(const Sqlite::TStatement& st) {
    TFieldDefs& defs = FieldDefs();
    defs.Clear();
    sqlite3_stmt* h = st.Handle();
    // Declared types repeat from statement to statement: each is parsed once.
    thread_local QHash<QByteArray, std::pair<TFieldType, int>> declaredTypes;
    // The names given so far by their length, to find a repeated name without comparing to all.
    std::unordered_multimap<qsizetype, int> byLength;
    const auto given = [&](const QString& name) {
        const auto [from, to] = byLength.equal_range(name.size());
        for (auto i = from; i != to; ++i)
            if (defs.Items(i->second).Name.compare(name, Qt::CaseInsensitive) == 0)
                return true;
        return false;
    };
    for (int c = 0; c < st.ColumnCount(); ++c) {
        TFieldDef def;
        def.Name = QString::fromUtf8(sqlite3_column_name(h, c));
        // Fields are told apart without regard to case, so the columns Id, ID, id become Id, ID_1,
        // id_2: for the third, id_1 is already taken by ID_1.
        const QString base = def.Name;
        for (int n = 1; given(def.Name); ++n)
            def.Name = base + QLatin1Char('_') + QString::number(n);
        // The count is the index this definition gets when it is added below.
        byLength.emplace(def.Name.size(), defs.Count());
        // SQLite gives null for an expression; that becomes an empty declaration and so ftUnknown,
        // which InferTypes settles.
        const QByteArray declared(sqlite3_column_decltype(h, c));
        auto known = declaredTypes.constFind(declared);
        if (known == declaredTypes.constEnd()) {
            int size = 0;
            const TFieldType type = FieldTypeFromDeclared(QString::fromUtf8(declared), &size);
            known = declaredTypes.insert(declared, {type, size});
        }
        def.DataType = known->first;
        def.Size = known->second;
        def.OriginTable = QString::fromUtf8(sqlite3_column_table_name(h, c));
        def.OriginColumn = QString::fromUtf8(sqlite3_column_origin_name(h, c));
        defs.Add(def);
    }
}

void TQuery::Fetch(Sqlite::TStatement& st, bool row) {
    TRecordStore& store = Store();
    const int n = st.ColumnCount();
    // The caller has made the first step, and row tells whether it gave a row.
    for (; row; row = st.Step())
        store.Append(store.NewEntry(st.ReadRow(store, n)));
}

// Expression columns have no declared type: their values decide it.
void TQuery::InferTypes() {
    TFieldDefs& defs = FieldDefs();
    const TRecordStore& store = Store();
    for (int c = 0; c < defs.Count(); ++c) {
        TFieldDef& def = defs.Items(c);
        if (def.DataType != ftUnknown)
            continue;
        bool text = false, real = false, integer = false, blob = false;
        int width = 1;
        for (int r = 0; r < store.Count(); ++r) {
            const TCellView cell = CellOf(store.At(r)->Data, c);
            switch (cell.Type) {
            case TCellType::Text:
                text = true;
                width = std::max(width, static_cast<int>(cell.Text().size()));
                break;
            case TCellType::Float:
                real = true;
                break;
            case TCellType::Int:
                integer = true;
                break;
            case TCellType::Blob:
                blob = true;
                break;
            case TCellType::Null:
                break;
            }
        }
        // Text outranks everything, then blobs, then fractions: 1 and 2.5 give ftFloat, 1 and
        // 'abc' give ftString of size 3. No rows, or nulls only, give ftString of size 1.
        if (text || (!real && !integer && !blob)) {
            def.DataType = ftString;
            def.Size = width;
        } else if (blob) {
            def.DataType = ftBlob;
        } else {
            def.DataType = real ? ftFloat : ftInteger;
        }
    }
}

// ---- writing ----------------------------------------------------------------------------------

const TQuery::TLiveTable& TQuery::LiveTable() {
    if (FLive.Known)
        return FLive;
    FLive.Known = true;
    FLive.Table = UpdateTableName();
    const TFieldDefs& defs = FieldDefs();
    FLive.Columns.assign(static_cast<size_t>(defs.Count()), QString());
    // A column from elsewhere keeps an empty name, which WriteLive takes as not to be written.
    for (int c = 0; c < defs.Count(); ++c)
        if (defs.Items(c).OriginTable.compare(FLive.Table, Qt::CaseInsensitive) == 0)
            FLive.Columns[static_cast<size_t>(c)] = defs.Items(c).OriginColumn;
    if (FLive.Table.isEmpty() || !FOpenDatabase)
        return FLive;
    Sqlite::TStatement st(FOpenDatabase->Handle(),
                          QStringLiteral("PRAGMA table_info(%1)").arg(Sqlite::QuoteName(FLive.Table)).toUtf8());
    std::vector<std::pair<qint64, int>> key;  // order in the key, result column
    bool complete = true;
    QString keyType;
    while (st.Step()) {
        // Column 5 of table_info is the 1-based position in the primary key, or 0 outside it;
        // columns 1 and 2 are name and declared type.
        const qint64 pk = st.Column(5).Int;
        if (pk == 0)
            continue;
        const QString name = st.Column(1).Text();
        keyType = st.Column(2).Text();
        int column = -1;
        for (int c = 0; c < defs.Count(); ++c)
            if (FLive.Columns[static_cast<size_t>(c)].compare(name, Qt::CaseInsensitive) == 0)
                column = c;
        // One key column missing from the result leaves Key empty, and WriteLive then compares all
        // of the table's columns it has.
        if (column < 0)
            complete = false;
        key.emplace_back(pk, column);
    }
    std::sort(key.begin(), key.end());
    if (complete)
        for (const auto& k : key)
            FLive.Key.push_back(k.second);
    // In an ordinary SQLite table a lone INTEGER key is the row id, which SQLite numbers itself
    // when an insert leaves it out. RowId is -1 if the result lacks that column.
    if (key.size() == 1 && keyType.compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) == 0)
        FLive.RowId = key[0].second;
    return FLive;
}

void TQuery::ExecChecked(const QString& sql, const std::vector<TCellView>& values, bool exactlyOne) {
    TDatabase* db = FOpenDatabase;
    TKVTransaction tx(*db);
    Sqlite::TStatement st = db->Prepare(sql.toUtf8());
    for (size_t i = 0; i < values.size(); ++i)
        st.Bind(static_cast<int>(i) + 1, values[i]);
    st.Step();
    // No change means the row with the old values is gone or altered; more than one can happen
    // without a key, when rows are alike. Both raise before Commit is reached.
    if (exactlyOne && sqlite3_changes(db->Handle()) != 1) {
        TDBError error;
        error.ErrorCode = EngineCode::RecordChanged;
        error.Message = QStringLiteral("Couldn't perform the edit because another user changed the record.");
        throw EDBEngineError(error);
    }
    tx.Commit();
}

const TRowData* TQuery::WriteLive(TUpdateKind kind, TRecordEntry& entry, const TRowData* newRow) {
    const TLiveTable& live = LiveTable();
    if (live.Table.isEmpty() || !FOpenDatabase)
        throw EDatabaseError(QStringLiteral("Cannot modify a read-only dataset"));
    const int n = FieldDefs().Count();
    // Without newRow the values come from the entry itself, as when cached changes are applied.
    const auto newCell = [&](int c) { return newRow ? CellOf(newRow, c) : NewCell(&entry, c); };
    const auto written = [&](int c) { return !live.Columns[static_cast<size_t>(c)].isEmpty(); };
    const auto column = [&](int c) { return Sqlite::QuoteName(live.Columns[static_cast<size_t>(c)]); };
    const QString table = Sqlite::QuoteName(live.Table);
    std::vector<TCellView> values;
    if (kind == ukInsert) {
        QStringList names, marks;
        // Nulls are left out, so the table's defaults and its own numbering take effect.
        for (int c = 0; c < n; ++c)
            if (written(c) && !newCell(c).IsNull()) {
                names << column(c);
                values.push_back(newCell(c));
                marks << QLatin1Char('?') + QString::number(values.size());
            }
        ExecChecked(names.isEmpty() ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(table)
                                    : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, names.join(QLatin1Char(',')), marks.join(QLatin1Char(','))),
                    values, false);
        // Only a row number given by SQLite makes the stored row differ from the one handed in.
        if (live.RowId < 0 || !newCell(live.RowId).IsNull())
            return newRow;
        std::vector<TCellView> cells;
        for (int c = 0; c < n; ++c)
            cells.push_back(newCell(c));
        cells[static_cast<size_t>(live.RowId)].Type = TCellType::Int;
        // Has to be read before another insert on this connection replaces it.
        cells[static_cast<size_t>(live.RowId)].Int = sqlite3_last_insert_rowid(FOpenDatabase->Handle());
        return Store().BuildRow(cells.data(), n);
    }
    QStringList sets, where;
    // Only changed columns are sent. Changing a and b of a row with key id gives SET a=?1,b=?2
    // WHERE id IS ?3.
    if (kind == ukModify)
        for (int c = 0; c < n; ++c)
            if (written(c) && !SameCell(OldCell(&entry, c), newCell(c))) {
                values.push_back(newCell(c));
                sets << column(c) + QStringLiteral("=?") + QString::number(values.size());
            }
    // With nothing changed no statement runs, so the check for exactly one row does not apply.
    if (kind == ukModify && sets.isEmpty())
        return newRow;
    std::vector<int> key = live.Key;
    if (key.empty())
        for (int c = 0; c < n; ++c)
            if (written(c))
                key.push_back(c);
    for (int c : key) {
        // The old values find the row even when the key itself is being changed. IS also matches
        // null, which = would not.
        values.push_back(OldCell(&entry, c));
        where << column(c) + QStringLiteral(" IS ?") + QString::number(values.size());
    }
    const QString condition = where.join(QStringLiteral(" AND "));
    ExecChecked(kind == ukModify ? QStringLiteral("UPDATE %1 SET %2 WHERE %3").arg(table, sets.join(QLatin1Char(',')), condition)
                                 : QStringLiteral("DELETE FROM %1 WHERE %2").arg(table, condition),
                values, true);
    return newRow;
}

const TRowData* TQuery::WriteRecord(TUpdateKind kind, TRecordEntry& entry, const TRowData* newRow) {
    // Built before the write and alive until it is done, so the reading under way is prepared for
    // the change.
    TOwnRowWrite own(*this, &entry);
    return WriteLive(kind, entry, newRow);
}

void TQuery::ApplyRecord(TUpdateKind kind, TRecordEntry& entry) {
    TOwnRowWrite own(*this, &entry);
    // An update object takes the place of the generated statement, so no live table is needed.
    if (FUpdateObject)
        FUpdateObject->ApplyFor(*this, kind);
    else
        WriteLive(kind, entry, nullptr);
}

void TQuery::StartApply() {
    if (!FOpenDatabase)
        throw EDatabaseError(QStringLiteral("Cannot perform this operation on a closed dataset"));
    // EndApply closes this transaction, so the two calls belong together.
    FOpenDatabase->StartTransaction();
}

void TQuery::EndApply(bool success) {
    if (success) {
        FOpenDatabase->Commit();
        return;
    }
    // A rollback that fails raises nothing here, while an error from Commit above does reach the
    // caller.
    try {
        FOpenDatabase->Rollback();
    } catch (...) {
    }
}

// ---- execute ----------------------------------------------------------------------------------

void TQuery::ExecSQL() {
    CheckInactive();
    QStringList names;
    const QString text = PreparedText(&names);
    CheckNoNul(text);
    const QByteArray sql = text.toUtf8();
    TDatabase* db = Session().OpenDatabase(FDatabaseName);
    try {
        // The difference of the running totals counts the changes of all statements, those made by
        // triggers included.
        const sqlite3_int64 before = sqlite3_total_changes64(db->Handle());
        std::optional<TKVTransaction> tx;
        Sqlite::TStatement st = db->Prepare(sql);
        // The transaction spans a text of several statements and is committed only after the last,
        // so an error on the way leaves it uncommitted.
        if (st.Valid() && Sqlite::HasStatement(db->Handle(), sql, st.NextOffset()))
            tx.emplace(*db);
        while (st.Valid()) {
            // Parameter numbers run through the whole text, so the same names serve each
            // statement.
            BindParams(st, names);
            // Rows are stepped through and dropped; the statement has to run to its end to take
            // full effect.
            while (st.Step()) {
            }
            if (st.NextOffset() >= sql.size())
                break;
            // Prepared only now, so it can use a table that an earlier statement created.
            st = Sqlite::TStatement(db->Handle(), sql, st.NextOffset());
        }
        if (tx)
            tx->Commit();
        FRowsAffected = static_cast<int>(sqlite3_total_changes64(db->Handle()) - before);
    } catch (...) {
        // Leaving the try block has already destroyed the statement and the transaction, so the
        // database is given back after them.
        Session().CloseDatabase(db);
        throw;
    }
    Session().CloseDatabase(db);
}

/*
 * Keeps the table definitions that subsystems register and brings SQLite files in line with them.
 * What the registered SQL makes is learnt by running it in a scratch in-memory database and
 * reading the result back, and that result is cached until a definition is registered or removed.
 * EnsureTables compares it with a real file: a missing table is created with its seed rows, while
 * a stored one gets the columns and indexes it lacks. Templates stay out of that comparison and
 * become tables through text replacement on request.
 */
#include "SchemaUnit.h"

#include <sqlite3.h>

#include <QRegularExpression>
#include <set>

#include "DBErrorsUnit.h"
#include "DatabaseUnit.h"
#include "SessionUnit.h"
#include "SqliteUnit.h"

// Built on the first call, so registrations that run during static initialisation already find a
// working catalogue.
TSchemaCatalogue& SchemaCatalogue() {
    static TSchemaCatalogue catalogue;
    return catalogue;
}

void TSchemaCatalogue::Register(const TTableSchema& schema) {
    if (schema.SinceVersion < 1 || schema.SinceVersion > kCurrentDatabaseVersion)
        throw EDatabaseError(QStringLiteral("Table '%1' declares database version %2, this build has 1 to %3")
                                 .arg(schema.Name)
                                 .arg(schema.SinceVersion)
                                 .arg(kCurrentDatabaseVersion));
    bool replaced = false;
    for (TTableSchema& t : FTables)
        if (t.Name.compare(schema.Name, Qt::CaseInsensitive) == 0) {
            // Replacing in place keeps the table's position, and the order of FTables is the order
            // in which EnsureTables creates tables.
            t = schema;
            replaced = true;
        }
    // Must come before the loop over open databases: EnsureTables reads Declared(), which would
    // otherwise still describe the old definitions.
    FDeclaredValid = false;
    if (!replaced)
        FTables.push_back(schema);
    for (int i = 0; i < Session().DatabaseCount(); ++i)
        if (Session().Databases(i)->Connected())
            EnsureTables(*Session().Databases(i));
}

// Only the catalogue entry goes; tables already made in database files stay there.
void TSchemaCatalogue::Unregister(const QString& name) {
    std::erase_if(FTables, [&](const TTableSchema& t) { return t.Name.compare(name, Qt::CaseInsensitive) == 0; });
    FDeclaredValid = false;
}

namespace {
// "type name" in lower case to "type name" as stored and the stored text, for every trigger and
// view of db.
std::map<QString, std::pair<QString, QString>> CodeObjects(sqlite3* db) {
    // The type is part of the key, so a view compares only with a view and a trigger only with a
    // trigger. The value keeps the stored spelling for messages.
    std::map<QString, std::pair<QString, QString>> objects;
    Sqlite::TStatement st(db, QByteArrayLiteral("SELECT type, name, sql FROM sqlite_master WHERE type IN ('trigger', 'view')"));
    while (st.Step()) {
        const QString name = st.Column(0).Text() + QLatin1Char(' ') + st.Column(1).Text();
        objects[name.toLower()] = {name, st.Column(2).Text()};
    }
    return objects;
}

// The lower-case names of the tables (or indexes) of db.
std::set<QString> StoredNames(sqlite3* db, const QByteArray& type = QByteArrayLiteral("table")) {
    std::set<QString> names;
    // The type is pasted into the SQL as it stands, so callers must pass a fixed word, never
    // outside text.
    Sqlite::TStatement st(db, "SELECT name FROM sqlite_master WHERE type = '" + type + "'");
    while (st.Step())
        names.insert(st.Column(0).Text().toLower());
    return names;
}
std::set<QString> StoredTables(sqlite3* db) { return StoredNames(db); }

// A statement with the one text parameter ?1 bound; the text must outlive it.
Sqlite::TStatement WithText(sqlite3* db, const QByteArray& sql, const QByteArray& utf8) {
    Sqlite::TStatement st(db, sql);
    TCellView cell;
    cell.Type = TCellType::Text;
    cell.Data = utf8.constData();
    cell.Size = static_cast<int>(utf8.size());
    st.Bind(1, cell);
    return st;
}

// The names and declared types of a table's columns, in order.
std::vector<std::pair<QString, QString>> TableColumns(sqlite3* db, const QString& table) {
    // Kept in a variable declared before the statement, because the bound cell only points at
    // these bytes while the rows are read.
    const QByteArray name = table.toUtf8();
    Sqlite::TStatement st = WithText(db, QByteArrayLiteral("SELECT name, type FROM pragma_table_info(?1)"), name);
    std::vector<std::pair<QString, QString>> columns;
    while (st.Step())
        columns.emplace_back(st.Column(0).Text(), st.Column(1).Text());
    return columns;
}

// The index of the character that closes the quoted name or literal opened at sql[start].
qsizetype QuoteEnd(const QString& sql, qsizetype start) {
    const QChar open = sql[start];
    const QChar close = open == QLatin1Char('[') ? QLatin1Char(']') : open;
    for (qsizetype i = start + 1; i < sql.size(); ++i) {
        if (sql[i] != close)
            continue;
        // Brackets have no doubled form, so the first ] closes. For the literal 'it''s' opened at
        // 0, the quote at 3 is followed by another at 4, both are passed over, and the result is
        // 6.
        if (close != QLatin1Char(']') && i + 1 < sql.size() && sql[i + 1] == close) {
            ++i;  // a doubled quote stands for itself
            continue;
        }
        return i;
    }
    // Unterminated text counts as quoted to its end, so the caller's loop stops after it.
    return sql.size() - 1;
}

// The items between the outer parentheses of a CREATE TABLE text, split at its top-level commas
// (the column definitions, then the table constraints); comments are dropped.
QStringList DefinitionItems(const QString& sql) {
    // For CREATE TABLE t(a INTEGER, b TEXT DEFAULT 'x,y', CHECK (a > 0)) the items are: a INTEGER;
    // b TEXT DEFAULT 'x,y'; CHECK (a > 0). The quoted comma is copied along with its literal, and
    // the inner parentheses only move depth between 1 and 2.
    QStringList items;
    QString current;
    int depth = 0;
    for (qsizetype i = 0; i < sql.size(); ++i) {
        const QChar c = sql[i];
        const QChar next = i + 1 < sql.size() ? sql[i + 1] : QChar();
        if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('[')) {
            const qsizetype end = QuoteEnd(sql, i);
            // Quoted text before the column list is dropped, so a parenthesis inside a quoted
            // table name does not open the list.
            if (depth > 0)
                current += sql.mid(i, end - i + 1);
            i = end;
            continue;
        }
        if ((c == QLatin1Char('-') && next == QLatin1Char('-')) || (c == QLatin1Char('/') && next == QLatin1Char('*'))) {
            const bool line = c == QLatin1Char('-');
            const qsizetype end = sql.indexOf(line ? QStringLiteral("\n") : QStringLiteral("*/"), i + 2);
            // Leaves i on the comment's last character, the newline or the closing slash, and the
            // loop's increment steps past it. The space added next keeps the words on both sides
            // apart.
            i = end < 0 ? sql.size() : end + (line ? 0 : 1);
            current += QLatin1Char(' ');
            continue;
        }
        // The increment happens for each opening parenthesis, but only the outermost is skipped;
        // nested ones fall through and are copied.
        if (c == QLatin1Char('(') && depth++ == 0)
            continue;
        if (c == QLatin1Char(')') && --depth == 0) {
            items << current.trimmed();
            break;
        }
        if (c == QLatin1Char(',') && depth == 1) {
            items << current.trimmed();
            current.clear();
            continue;
        }
        if (depth > 0)
            current += c;
    }
    return items;
}

// Runs step on db all or nothing: inside a savepoint, rolled back when step raises.
template <class Step>
auto AllOrNothing(sqlite3* db, Step step) {
    Sqlite::ExecScript(db, QStringLiteral("SAVEPOINT zz_schema"));
    try {
        auto result = step();
        Sqlite::ExecScript(db, QStringLiteral("RELEASE zz_schema"));
        return result;
    } catch (...) {
        // ROLLBACK TO leaves the savepoint on the stack, so RELEASE must follow. The plain
        // sqlite3_exec call reports failure by a return code, ignored here, so the exception from
        // step is the one that reaches the caller.
        sqlite3_exec(db, "ROLLBACK TO zz_schema; RELEASE zz_schema", nullptr, nullptr, nullptr);
        throw;
    }
}
}  // namespace

const TSchemaCatalogue::TDeclared& TSchemaCatalogue::Declared() const {
    if (FDeclaredValid)
        return FDeclared;
    sqlite3* memory = nullptr;
    if (sqlite3_open_v2(":memory:", &memory, SQLITE_OPEN_READWRITE | SQLITE_OPEN_MEMORY, nullptr) != SQLITE_OK) {
        // SQLite usually hands out a handle even when opening fails, and it has to be closed as
        // well.
        sqlite3_close_v2(memory);
        throw EDatabaseError(QStringLiteral("Cannot build the schema catalogue"));
    }
    try {
        for (const TTableSchema& t : FTables)
            if (!t.IsTemplate)
                Sqlite::ExecScript(memory, t.CreateSql);
        TDeclared declared;
        for (const auto& [key, object] : CodeObjects(memory))
            declared.Objects[key] = object.second;
        // Indexes that SQLite makes itself for UNIQUE and PRIMARY KEY have a null sql; they come
        // with the table and cannot be created by a statement of their own.
        Sqlite::TStatement indexes(
            memory, QByteArrayLiteral("SELECT tbl_name, name, sql FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL"));
        while (indexes.Step())
            declared.Indexes[indexes.Column(0).Text().toLower()].emplace_back(indexes.Column(1).Text(),
                                                                               indexes.Column(2).Text());
        for (const TTableSchema& t : FTables) {
            if (t.IsTemplate)
                continue;
            const QByteArray name = t.Name.toUtf8();
            Sqlite::TStatement st = WithText(
                memory, QByteArrayLiteral("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ?1 COLLATE NOCASE"), name);
            const QStringList items = st.Step() ? DefinitionItems(st.Column(0).Text()) : QStringList();
            std::vector<TColumnDecl>& columns = declared.Columns[t.Name.toLower()];
            const auto stored = TableColumns(memory, t.Name);
            // Columns and items are paired by position. Table constraints follow the column
            // definitions, so the items left over at the end are not read.
            for (size_t i = 0; i < stored.size(); ++i) {
                // A definition the text does not yield (no column list) is written from name and type.
                const QString definition = i < static_cast<size_t>(items.size())
                                               ? items[static_cast<qsizetype>(i)]
                                               : Sqlite::QuoteName(stored[i].first) + QLatin1Char(' ') + stored[i].second;
                columns.push_back({stored[i].first, definition});
            }
        }
        // Assigned only once everything has been read. If a registered script fails, the cache
        // stays invalid and the next call builds it again.
        FDeclared = std::move(declared);
    } catch (...) {
        sqlite3_close_v2(memory);
        throw;
    }
    sqlite3_close_v2(memory);
    FDeclaredValid = true;
    return FDeclared;
}

QStringList TSchemaCatalogue::UnknownObjects(sqlite3* db) const {
    const std::map<QString, QString>& known = Declared().Objects;
    QStringList unknown;
    for (const auto& [key, object] : CodeObjects(db)) {
        const auto it = known.find(key);
        // The texts are compared exactly, so a trigger that differs from the declared one only in
        // spacing is listed too.
        if (it == known.end() || it->second != object.second)
            unknown << object.first;
    }
    return unknown;
}

// The pointer leads into FTables, so it must not be kept across Register or Unregister.
const TTableSchema* TSchemaCatalogue::Find(const QString& name) const {
    for (const TTableSchema& t : FTables)
        if (t.Name.compare(name, Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}

QStringList TSchemaCatalogue::MissingTables(sqlite3* db, int fileVersion) const {
    const std::set<QString> stored = StoredTables(db);
    QStringList missing;
    // With fileVersion 2, a missing table of SinceVersion 1 or 2 is listed, but one of
    // SinceVersion 3 is not, as such a file predates it.
    for (const TTableSchema& t : FTables)
        if (!t.IsTemplate && t.SinceVersion <= fileVersion && !stored.count(t.Name.toLower()))
            missing << t.Name;
    return missing;
}

void TSchemaCatalogue::AddMissingColumns(sqlite3* db, const TTableSchema& table) const {
    const auto declared = Declared().Columns.find(table.Name.toLower());
    if (declared == Declared().Columns.end())
        return;
    std::set<QString> stored;
    for (const auto& column : TableColumns(db, table.Name))
        stored.insert(column.first.toLower());
    for (const TColumnDecl& column : declared->second) {
        if (stored.count(column.Name.toLower()))
            continue;
        try {
            Sqlite::ExecScript(db, QStringLiteral("ALTER TABLE %1 ADD COLUMN %2").arg(Sqlite::QuoteName(table.Name), column.Definition));
        } catch (const EDBEngineError& e) {
            // The low byte is the primary result code: SQLITE_CONSTRAINT_NOTNULL, 1299, gives 19,
            // SQLITE_CONSTRAINT. These two codes mean that the definition or the stored rows do
            // not allow the change; others, such as a busy or full database, pass on unchanged.
            const int code = e.SqliteCode() & 0xFF;
            if (code != SQLITE_ERROR && code != SQLITE_CONSTRAINT)
                throw;
            throw EDatabaseError(QStringLiteral("数据表%1不能增加字段%2（%3）").arg(table.Name, column.Name, e.Message()));
        }
    }
}

void TSchemaCatalogue::AddMissingIndexes(sqlite3* db, const TTableSchema& table,
                                         const std::set<QString>& storedIndexes) const {
    const auto declared = Declared().Indexes.find(table.Name.toLower());
    if (declared == Declared().Indexes.end())
        return;
    for (const auto& [name, sql] : declared->second) {
        // Index names are unique across a SQLite database, so the name alone decides. A stored
        // index of the same name but another definition is left as it is.
        if (storedIndexes.count(name.toLower()))
            continue;
        try {
            Sqlite::ExecScript(db, sql);
        } catch (const EDBEngineError& e) {
            const int code = e.SqliteCode() & 0xFF;
            if (code != SQLITE_ERROR && code != SQLITE_CONSTRAINT)
                throw;
            throw EDatabaseError(QStringLiteral("数据表%1不能增加索引%2（%3）").arg(table.Name, name, e.Message()));
        }
    }
}

namespace {
void CreateTable(sqlite3* db, const QString& createSql, const QString& seedSql) {
    Sqlite::ExecScript(db, createSql);
    if (!seedSql.trimmed().isEmpty())
        Sqlite::ExecScript(db, seedSql);
}
}  // namespace

QStringList TSchemaCatalogue::EnsureTables(sqlite3* db) const {
    return AllOrNothing(db, [&] {
        const std::set<QString> stored = StoredTables(db);
        const std::set<QString> storedIndexes = StoredNames(db, QByteArrayLiteral("index"));
        QStringList created;
        for (const TTableSchema& t : FTables) {
            if (t.IsTemplate)
                continue;
            if (stored.count(t.Name.toLower())) {
                // Columns come before indexes, since a declared index may cover a column that has
                // only just been added.
                AddMissingColumns(db, t);
                AddMissingIndexes(db, t, storedIndexes);
            } else {
                CreateTable(db, t.CreateSql, t.SeedSql);
                created << t.Name;
            }
        }
        return created;
    });
}

QStringList TSchemaCatalogue::EnsureTables(TDatabase& database) const {
    TKVTransaction tx(database);
    const QStringList created = EnsureTables(database.Handle());
    tx.Commit();
    return created;
}

bool TSchemaCatalogue::CreateFromTemplate(TDatabase& database, const QString& templateName, const QString& newName) const {
    const TTableSchema* t = Find(templateName);
    if (!t)
        throw EDatabaseError(QStringLiteral("Table template '%1' not found").arg(templateName));
    static const QRegularExpression plainName(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    // The name enters the SQL unquoted, hence the narrow pattern; 2024Log is refused for its
    // leading digit.
    if (!plainName.match(newName).hasMatch())
        throw EDatabaseError(QStringLiteral("Invalid table name '%1'").arg(newName));
    if (database.TableExists(newName))
        return false;
    QString createSql = t->CreateSql;
    QString seedSql = t->SeedSql;
    // Index names that contain the template's name change too, which keeps them distinct for each
    // table: with template Log and new name Log2024, Log_ix becomes Log2024_ix.
    createSql.replace(t->Name, newName, Qt::CaseInsensitive);
    seedSql.replace(t->Name, newName, Qt::CaseInsensitive);
    TKVTransaction tx(database);
    CreateTable(database.Handle(), createSql, seedSql);
    tx.Commit();
    return true;
}

bool CreateTableFromTemplate(const QString& DatabaseName, const QString& TemplateName, const QString& NewName) {
    TDatabase* db = TDatabase::Find(DatabaseName);
    if (!db)
        throw EDatabaseError(QStringLiteral("Unknown database: %1").arg(DatabaseName));
    return SchemaCatalogue().CreateFromTemplate(*db, TemplateName, NewName);
}

#include "SchemaUnit.h"

#include <sqlite3.h>

#include <QRegularExpression>

#include "DBErrorsUnit.h"
#include "DatabaseUnit.h"
#include "SessionUnit.h"
#include "SqliteUnit.h"

TSchemaCatalogue& SchemaCatalogue() {
    static TSchemaCatalogue catalogue;
    return catalogue;
}

void TSchemaCatalogue::Register(const TTableSchema& schema) {
    bool replaced = false;
    for (TTableSchema& t : FTables)
        if (t.Name.compare(schema.Name, Qt::CaseInsensitive) == 0) {
            t = schema;
            replaced = true;
        }
    FKnownValid = false;
    if (!replaced)
        FTables.push_back(schema);
    for (int i = 0; i < Session().DatabaseCount(); ++i)
        if (Session().Databases(i)->Connected())
            EnsureTables(*Session().Databases(i));
}

void TSchemaCatalogue::Unregister(const QString& name) {
    std::erase_if(FTables, [&](const TTableSchema& t) { return t.Name.compare(name, Qt::CaseInsensitive) == 0; });
    FKnownValid = false;
}

namespace {
// "type name" in lower case to "type name" as stored and the stored text, for every trigger and
// view of db.
std::map<QString, std::pair<QString, QString>> CodeObjects(sqlite3* db) {
    std::map<QString, std::pair<QString, QString>> objects;
    Sqlite::TStatement st(db, QByteArrayLiteral("SELECT type, name, sql FROM sqlite_master WHERE type IN ('trigger', 'view')"));
    while (st.Step()) {
        const QString name = st.Column(0).Text() + QLatin1Char(' ') + st.Column(1).Text();
        objects[name.toLower()] = {name, st.Column(2).Text()};
    }
    return objects;
}
}  // namespace

const std::map<QString, QString>& TSchemaCatalogue::KnownObjects() const {
    if (FKnownValid)
        return FKnown;
    sqlite3* memory = nullptr;
    if (sqlite3_open_v2(":memory:", &memory, SQLITE_OPEN_READWRITE | SQLITE_OPEN_MEMORY, nullptr) != SQLITE_OK) {
        sqlite3_close_v2(memory);
        throw EDatabaseError(QStringLiteral("Cannot build the schema catalogue"));
    }
    try {
        for (const TTableSchema& t : FTables)
            if (!t.IsTemplate)
                Sqlite::ExecScript(memory, t.CreateSql);
        FKnown.clear();
        for (const auto& [key, object] : CodeObjects(memory))
            FKnown[key] = object.second;
    } catch (...) {
        sqlite3_close_v2(memory);
        throw;
    }
    sqlite3_close_v2(memory);
    FKnownValid = true;
    return FKnown;
}

QStringList TSchemaCatalogue::UnknownObjects(sqlite3* db) const {
    const std::map<QString, QString>& known = KnownObjects();
    QStringList unknown;
    for (const auto& [key, object] : CodeObjects(db)) {
        const auto it = known.find(key);
        if (it == known.end() || it->second != object.second)
            unknown << object.first;
    }
    return unknown;
}

const TTableSchema* TSchemaCatalogue::Find(const QString& name) const {
    for (const TTableSchema& t : FTables)
        if (t.Name.compare(name, Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}

namespace {
void CreateTable(TDatabase& db, const QString& createSql, const QString& seedSql) {
    db.Execute(createSql);
    if (!seedSql.trimmed().isEmpty())
        db.Execute(seedSql);
}
}  // namespace

QStringList TSchemaCatalogue::EnsureTables(TDatabase& database) const {
    QStringList existing;
    database.GetTableNames(existing);
    std::vector<const TTableSchema*> missing;
    for (const TTableSchema& t : FTables)
        if (!t.IsTemplate && !existing.contains(t.Name, Qt::CaseInsensitive))
            missing.push_back(&t);
    QStringList created;
    if (missing.empty())
        return created;
    TKVTransaction tx(database);
    for (const TTableSchema* t : missing) {
        CreateTable(database, t->CreateSql, t->SeedSql);
        created << t->Name;
    }
    tx.Commit();
    return created;
}

bool TSchemaCatalogue::CreateFromTemplate(TDatabase& database, const QString& templateName, const QString& newName) const {
    const TTableSchema* t = Find(templateName);
    if (!t)
        throw EDatabaseError(QStringLiteral("Table template '%1' not found").arg(templateName));
    static const QRegularExpression plainName(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!plainName.match(newName).hasMatch())
        throw EDatabaseError(QStringLiteral("Invalid table name '%1'").arg(newName));
    if (database.TableExists(newName))
        return false;
    QString createSql = t->CreateSql;
    QString seedSql = t->SeedSql;
    createSql.replace(t->Name, newName, Qt::CaseInsensitive);
    seedSql.replace(t->Name, newName, Qt::CaseInsensitive);
    TKVTransaction tx(database);
    CreateTable(database, createSql, seedSql);
    tx.Commit();
    return true;
}

bool CreateTableFromTemplate(const QString& DatabaseName, const QString& TemplateName, const QString& NewName) {
    TDatabase* db = TDatabase::Find(DatabaseName);
    if (!db)
        throw EDatabaseError(QStringLiteral("Unknown database: %1").arg(DatabaseName));
    return SchemaCatalogue().CreateFromTemplate(*db, TemplateName, NewName);
}

#include "SchemaUnit.h"

#include <QRegularExpression>

#include "DBErrorsUnit.h"
#include "DatabaseUnit.h"
#include "SessionUnit.h"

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
    if (!replaced)
        FTables.push_back(schema);
    for (int i = 0; i < Session().DatabaseCount(); ++i)
        if (Session().Databases(i)->Connected())
            EnsureTables(*Session().Databases(i));
}

void TSchemaCatalogue::Unregister(const QString& name) {
    std::erase_if(FTables, [&](const TTableSchema& t) { return t.Name.compare(name, Qt::CaseInsensitive) == 0; });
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

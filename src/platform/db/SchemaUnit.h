#pragma once
// The schema catalogue: each subsystem registers the DDL of its tables and the rows that ship with
// them; opening a database creates every registered table that is missing and fills it with its
// rows. Templates (per-year tables) are created only on request, under a name of their own.

#include <QString>
#include <QStringList>
#include <map>
#include <vector>

class TDatabase;
struct sqlite3;

struct TTableSchema {
    QString Name;
    // One or more statements: the table and its indexes.
    QString CreateSql;
    // Rows that ship with the table; run only when the table is created.
    QString SeedSql;
    // A template: not created at open; its Name, wherever it occurs in the SQL, becomes the
    // name of the table made from it.
    bool IsTemplate = false;
    // The database version that first has this table: an older file gains it at its next open.
    int SinceVersion = 1;
};

class TSchemaCatalogue {
public:
    // Adds a table, or replaces the one of the same name (case-insensitive) in its place. Open
    // databases get it at once.
    void Register(const TTableSchema& schema);
    void Unregister(const QString& name);
    const TTableSchema* Find(const QString& name) const;
    int Count() const { return static_cast<int>(FTables.size()); }
    const TTableSchema& Items(int index) const { return FTables.at(static_cast<size_t>(index)); }

    // Creates the missing tables in registration order, in one transaction; returns their names.
    QStringList EnsureTables(TDatabase& database) const;
    // Creates NewName from the template; false when that table exists already. NewName must be a
    // plain name (letters, digits, '_').
    bool CreateFromTemplate(TDatabase& database, const QString& templateName, const QString& newName) const;

    // The triggers and views of the open file db that the catalogue does not create with the
    // same text: "trigger NAME" or "view NAME" each. Tables and indexes are not compared.
    QStringList UnknownObjects(sqlite3* db) const;

private:
    // Type and name (lower case) to the stored text of the catalogue's triggers and views.
    const std::map<QString, QString>& KnownObjects() const;
    std::vector<TTableSchema> FTables;
    mutable std::map<QString, QString> FKnown;
    mutable bool FKnownValid = false;
};

TSchemaCatalogue& SchemaCatalogue();

// CreateFromTemplate on the registered database of that name.
bool CreateTableFromTemplate(const QString& DatabaseName, const QString& TemplateName, const QString& NewName);

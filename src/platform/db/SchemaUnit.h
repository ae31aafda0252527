#pragma once
// The schema catalogue: each subsystem registers the DDL of its tables and the rows that ship with
// them; opening a database creates every registered table that is new to the file, fills it with
// its rows and adds to the stored tables the declared columns and indexes they lack. Templates (per-year
// tables) are created only on request, under a name of their own.

#include <QString>
#include <QStringList>
#include <map>
#include <set>
#include <vector>

class TDatabase;
struct sqlite3;

// The database version of this build: the user_version its files are made with and raised to at
// open. A build that adds tables raises it and declares them with the new version.
constexpr int kCurrentDatabaseVersion = 3;

struct TTableSchema {
    QString Name;
    // One or more statements: the table and its indexes.
    QString CreateSql;
    // Rows that ship with the table; run only when the table is created.
    QString SeedSql;
    // A template: not created at open; its Name, wherever it occurs in the SQL, becomes the
    // name of the table made from it.
    bool IsTemplate = false;
    // The database version that brought the table (1 to kCurrentDatabaseVersion): a stored file of
    // this version or later that lacks the table is damaged; an older file gets it at open.
    int SinceVersion = 1;
};

class TSchemaCatalogue {
public:
    // Adds a table, or replaces the one of the same name (case-insensitive) in its place. Open
    // databases get it at once. A SinceVersion outside 1 to kCurrentDatabaseVersion raises
    // EDatabaseError.
    void Register(const TTableSchema& schema);
    void Unregister(const QString& name);
    const TTableSchema* Find(const QString& name) const;
    int Count() const { return static_cast<int>(FTables.size()); }
    const TTableSchema& Items(int index) const { return FTables.at(static_cast<size_t>(index)); }

    // All or nothing on db, inside the caller's transaction when one is open: creates the missing
    // tables in registration order with their rows, then adds to each stored table every declared
    // column it lacks (ALTER TABLE ... ADD COLUMN) and every declared index it lacks by name; stored
    // columns are never dropped or retyped. A column or index that cannot be added raises
    // EDatabaseError naming table and column or index. Returns the names of the tables created.
    QStringList EnsureTables(sqlite3* db) const;
    // The same on an open database, in a transaction of its own (nested in the caller's).
    QStringList EnsureTables(TDatabase& database) const;
    // The registered tables (not templates) that a file of the given user_version must hold and
    // db lacks.
    QStringList MissingTables(sqlite3* db, int fileVersion) const;
    // Creates NewName from the template; false when that table exists already. NewName must be a
    // plain name (letters, digits, '_').
    bool CreateFromTemplate(TDatabase& database, const QString& templateName, const QString& newName) const;

    // The triggers and views of the open file db that the catalogue does not create with the
    // same text: "trigger NAME" or "view NAME" each. Tables and indexes are not compared.
    QStringList UnknownObjects(sqlite3* db) const;

private:
    // One column as the catalogue declares it: its name and its definition in the CREATE TABLE.
    struct TColumnDecl {
        QString Name, Definition;
    };
    // What the catalogue's DDL makes, read from a scratch in-memory database built on demand.
    struct TDeclared {
        // Type and name (lower case) to the stored text of the triggers and views.
        std::map<QString, QString> Objects;
        // Table name (lower case) to its columns in order.
        std::map<QString, std::vector<TColumnDecl>> Columns;
        // Table name (lower case) to its indexes: name and CREATE INDEX text.
        std::map<QString, std::vector<std::pair<QString, QString>>> Indexes;
    };
    const TDeclared& Declared() const;
    void AddMissingColumns(sqlite3* db, const TTableSchema& table) const;
    void AddMissingIndexes(sqlite3* db, const TTableSchema& table, const std::set<QString>& storedIndexes) const;

    std::vector<TTableSchema> FTables;
    mutable TDeclared FDeclared;
    mutable bool FDeclaredValid = false;
};

TSchemaCatalogue& SchemaCatalogue();

// CreateFromTemplate on the registered database of that name.
bool CreateTableFromTemplate(const QString& DatabaseName, const QString& TemplateName, const QString& NewName);

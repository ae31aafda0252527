#pragma once
// The session: aliases (a name for a data folder) kept in a configuration file, and the registry
// of database components by DatabaseName through which datasets find their connection.

#include <QString>
#include <QStringList>
#include <vector>

class TDatabase;

// The alias of the program's data folder.
inline const QString DefaultAliasName = QStringLiteral("ZADevizLink");

class TSession {
public:
    bool IsAlias(const QString& name) const;
    // The alias's folder, '' when there is no such alias.
    QString GetAliasPath(const QString& name) const;
    void GetAliasNames(QStringList& names) const;
    // Adds or replaces an alias; a configuration that cannot be written raises
    // EDatabaseFileError AliasFileUnusable.
    void AddAlias(const QString& name, const QString& path);
    void DeleteAlias(const QString& name);
    // The alias configuration file (it exists once an alias was written).
    QString ConfigFileName() const;
    // Raises EDatabaseFileError AliasFileUnusable when the configuration file exists but is empty,
    // unreadable or not a configuration; a missing file passes.
    void CheckConfigFile() const;

    // The database component of that DatabaseName (case-insensitive), or nullptr.
    TDatabase* FindDatabase(const QString& name) const;
    int DatabaseCount() const { return static_cast<int>(FDatabases.size()); }
    TDatabase* Databases(int index) const { return FDatabases.at(static_cast<size_t>(index)); }
    // Connects the named database when needed and counts one more user of it.
    TDatabase* OpenDatabase(const QString& name);
    // Counts one user less; without users the connection is dropped unless KeepConnection is set,
    // the database is exclusive (its lock must stay) or a transaction is active.
    void CloseDatabase(TDatabase* database);

private:
    friend class TDatabase;
    void Register(TDatabase* database);
    void Unregister(TDatabase* database);
    std::vector<TDatabase*> FDatabases;
};

TSession& Session();

// First start of an installation: when no alias configuration exists yet, creates DefaultAliasName
// for AppPaths::DefaultDataDirectory() and that folder. Returns true when it did. Once the
// configuration exists nothing is added, so a removed alias stays removed. A configuration that
// cannot be written raises EDatabaseFileError AliasFileUnusable.
bool EnsureDefaultAlias();

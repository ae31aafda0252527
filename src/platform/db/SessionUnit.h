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
    // An alias of this run only, found like the written ones while the configuration file stays
    // the same; SaveAlias writes it.
    void AddRunAlias(const QString& name, const QString& path);
    // Writes the run's alias of that name into the configuration (AddAlias); nothing without one.
    void SaveAlias(const QString& name);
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
    struct TRunAlias {
        QString Config, Name, Path;
    };
    // The run's alias of that name for the current configuration file, or nullptr.
    const TRunAlias* FindRunAlias(const QString& name) const;
    void DropRunAlias(const QString& name);
    std::vector<TDatabase*> FDatabases;
    std::vector<TRunAlias> FRunAliases;
};

TSession& Session();

// First start of an installation: when no alias configuration exists yet, creates the folder
// AppPaths::DefaultDataDirectory() and gives it DefaultAliasName for this run. Returns true when it
// did. Once the configuration exists nothing is added, so a removed alias stays removed. A folder
// that cannot be made raises EDatabaseFileError FileReadOnly.
bool EnsureDefaultAlias();
// Writes the alias EnsureDefaultAlias gave, once the first start has made the database: a first
// start refused or ended before leaves no alias behind and is a first start again. A
// configuration that cannot be written raises EDatabaseFileError AliasFileUnusable.
void SaveDefaultAlias();

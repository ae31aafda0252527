/*
 * Resolves alias names to data folders and shares database connections among their users. An alias
 * comes from one of two places: a list held in memory for this run, which is looked at first, or
 * the alias group of the configuration file, which is opened anew at each lookup. Writing an alias
 * to the file removes its run entry, so that the file's path then counts. The databases are held
 * as plain pointers in a registry; OpenDatabase and CloseDatabase count the users of each one and
 * must be called in pairs.
 */
#include "SessionUnit.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <algorithm>

#include "AppPathsUnit.h"
#include "DBErrorsUnit.h"
#include "DatabaseUnit.h"

namespace {
const QString AliasGroup = QStringLiteral("Aliases");

[[noreturn]] void ConfigUnusable(const QString& fileName, const QString& detail) {
    throw EDatabaseFileError(EngineCode::AliasFileUnusable, fileName, detail);
}

// Writes the changes; the file keeps a version key, so that an empty file is never one of ours.
void CheckWritten(QSettings& settings) {
    // The callers end the alias group first. With the group still open this key would land among
    // the aliases and be listed as one.
    settings.setValue(QStringLiteral("Version"), 1);
    // setValue only changes memory; the write happens in sync, so the status tells of a failed
    // write only after it.
    settings.sync();
    if (settings.status() != QSettings::NoError)
        ConfigUnusable(settings.fileName(), QStringLiteral("Cannot write the configuration"));
}

// The stored key of an alias, compared case-insensitively; '' when absent.
QString AliasKey(QSettings& settings, const QString& name) {
    for (const QString& key : settings.childKeys())
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return key;
    return {};
}
}  // namespace

TSession& Session() {
    static TSession session;
    return session;
}

QString TSession::ConfigFileName() const {
    return AppPaths::ConfigDirectory() + QStringLiteral("/aliases.ini");
}

// Entries made under another configuration path stay in the list but do not match. The pointer
// leads into FRunAliases and is good only until that vector changes.
const TSession::TRunAlias* TSession::FindRunAlias(const QString& name) const {
    const QString config = ConfigFileName();
    for (const TRunAlias& alias : FRunAliases)
        if (alias.Config == config && !name.isEmpty() && alias.Name.compare(name, Qt::CaseInsensitive) == 0)
            return &alias;
    return nullptr;
}

void TSession::DropRunAlias(const QString& name) {
    std::erase_if(FRunAliases, [&](const TRunAlias& a) { return a.Name.compare(name, Qt::CaseInsensitive) == 0; });
}

void TSession::AddRunAlias(const QString& name, const QString& path) {
    if (name.trimmed().isEmpty())
        throw EDatabaseError(QStringLiteral("Invalid alias name"));
    // Dropping first keeps one entry per name, so adding "DATA" after "Data" replaces the path.
    DropRunAlias(name);
    FRunAliases.push_back({ConfigFileName(), name, QDir::cleanPath(path)});
}

void TSession::SaveAlias(const QString& name) {
    if (const TRunAlias* alias = FindRunAlias(name)) {
        // A copy is needed: AddAlias ends by erasing the very entry that alias points to, while it
        // still uses the name passed in.
        const TRunAlias saved = *alias;
        AddAlias(saved.Name, saved.Path);
    }
}

bool TSession::IsAlias(const QString& name) const {
    if (FindRunAlias(name))
        return true;
    QSettings settings(ConfigFileName(), QSettings::IniFormat);
    settings.beginGroup(AliasGroup);
    return !name.isEmpty() && !AliasKey(settings, name).isEmpty();
}

QString TSession::GetAliasPath(const QString& name) const {
    if (const TRunAlias* alias = FindRunAlias(name))
        return alias->Path;
    QSettings settings(ConfigFileName(), QSettings::IniFormat);
    settings.beginGroup(AliasGroup);
    const QString key = name.isEmpty() ? QString() : AliasKey(settings, name);
    return key.isEmpty() ? QString() : settings.value(key).toString();
}

void TSession::GetAliasNames(QStringList& names) const {
    QSettings settings(ConfigFileName(), QSettings::IniFormat);
    settings.beginGroup(AliasGroup);
    // The caller's list is replaced, not extended. With "Main" in the file and "MAIN" in the run
    // list, only "Main" is returned.
    names = settings.childKeys();
    const QString config = ConfigFileName();
    for (const TRunAlias& alias : FRunAliases)
        if (alias.Config == config && !names.contains(alias.Name, Qt::CaseInsensitive))
            names << alias.Name;
}

void TSession::AddAlias(const QString& name, const QString& path) {
    if (name.trimmed().isEmpty())
        throw EDatabaseError(QStringLiteral("Invalid alias name"));
    QSettings settings(ConfigFileName(), QSettings::IniFormat);
    settings.beginGroup(AliasGroup);
    const QString key = AliasKey(settings, name);
    // The old key goes first because its spelling may differ: storing "DATA" beside "Data" could
    // leave two keys for one alias.
    if (!key.isEmpty())
        settings.remove(key);
    settings.setValue(name, QDir::cleanPath(path));
    settings.endGroup();
    CheckWritten(settings);
    // Comes last, so that a failed write leaves the run alias in force.
    DropRunAlias(name);
}

void TSession::DeleteAlias(const QString& name) {
    DropRunAlias(name);
    QSettings settings(ConfigFileName(), QSettings::IniFormat);
    settings.beginGroup(AliasGroup);
    const QString key = AliasKey(settings, name);
    if (!key.isEmpty())
        settings.remove(key);
    settings.endGroup();
    // Runs even when no key was found, so the file exists afterwards and EnsureDefaultAlias no
    // longer takes this for a first start.
    CheckWritten(settings);
}

void TSession::CheckConfigFile() const {
    const QString fileName = ConfigFileName();
    const QFileInfo file(fileName);
    if (!file.exists())
        return;
    if (!file.isFile() || !file.isReadable())
        ConfigUnusable(fileName, QStringLiteral("Cannot read the configuration"));
    // QSettings reads an empty file without an error, so the size is checked apart. CheckWritten
    // always stores a key, hence a file written here has content.
    if (file.size() == 0)
        ConfigUnusable(fileName, QStringLiteral("The configuration is empty"));
    QSettings settings(fileName, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError)
        ConfigUnusable(fileName, QStringLiteral("The configuration cannot be read"));
}

TDatabase* TSession::FindDatabase(const QString& name) const {
    // An empty name finds nothing, not even a database that has no name yet. Of several with the
    // same name the first registered is taken.
    for (TDatabase* db : FDatabases)
        if (!name.isEmpty() && db->DatabaseName().compare(name, Qt::CaseInsensitive) == 0)
            return db;
    return nullptr;
}

TDatabase* TSession::OpenDatabase(const QString& name) {
    TDatabase* db = FindDatabase(name);
    if (!db)
        throw EDatabaseError(QStringLiteral("Unknown database: %1").arg(name));
    db->Open();
    // Counted after Open, so that an Open that raises leaves the count as it was.
    ++db->FRefCount;
    return db;
}

void TSession::CloseDatabase(TDatabase* database) {
    if (!database)
        return;
    // The count stops at zero. With two users the first call goes from 2 to 1 and keeps the
    // connection, the second reaches 0 and may close it.
    if (database->FRefCount > 0)
        --database->FRefCount;
    if (database->FRefCount == 0 && !database->KeepConnection() && !database->Exclusive() &&
        !database->InTransaction() && !database->FHoldConnection)
        database->Close();
}

void TSession::Register(TDatabase* database) {
    FDatabases.push_back(database);
}

void TSession::Unregister(TDatabase* database) {
    FDatabases.erase(std::remove(FDatabases.begin(), FDatabases.end(), database), FDatabases.end());
}

bool EnsureDefaultAlias() {
    TSession& session = Session();
    if (QFileInfo::exists(session.ConfigFileName()))
        return false;
    const QString folder = AppPaths::DefaultDataDirectory();
    // mkpath also succeeds when the folder is already there.
    if (!QDir().mkpath(folder))
        throw EDatabaseFileError(EngineCode::FileReadOnly, folder + QLatin1Char('/'), QStringLiteral("Cannot make the data folder"));
    session.AddRunAlias(DefaultAliasName, folder);
    return true;
}

void SaveDefaultAlias() {
    // A second call writes nothing, since the first one removed the run alias.
    Session().SaveAlias(DefaultAliasName);
}

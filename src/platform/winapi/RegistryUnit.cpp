#include "RegistryUnit.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include "AppPathsUnit.h"

namespace {
QString RootName(TRootKey root) {
    return root == TRootKey::HKEY_LOCAL_MACHINE ? QStringLiteral("HKEY_LOCAL_MACHINE")
                                                : QStringLiteral("HKEY_CURRENT_USER");
}

// QSettings treats "/" and "\" in a key as group separators; value names are kept flat.
QString EscapeName(const QString& name) {
    QString out;
    for (const QChar c : name) {
        if (c == QLatin1Char('%'))
            out += QStringLiteral("%25");
        else if (c == QLatin1Char('/'))
            out += QStringLiteral("%2F");
        else if (c == QLatin1Char('\\'))
            out += QStringLiteral("%5C");
        else
            out += c;
    }
    return out;
}

bool FileUsable(const QString& path) {
    const QFileInfo info(path);
    if (info.exists())
        return info.isFile() && info.isReadable() && info.isWritable();
    const QFileInfo dir(info.absolutePath());
    return dir.isDir() && dir.isWritable();
}
}  // namespace

TRegistry::TRegistry() = default;
TRegistry::~TRegistry() = default;

QString TRegistry::FileName() {
    return AppPaths::ConfigDirectory() + QStringLiteral("/registry.ini");
}

bool TRegistry::OpenKey(const QString& Key, bool CanCreate) {
    CloseKey();
    const QString path = FileName();
    if (!FileUsable(path))
        return false;
    auto settings = std::make_unique<QSettings>(path, QSettings::IniFormat);
    if (settings->status() != QSettings::NoError)
        return false;
    QStringList parts{RootName(RootKey)};
    for (const QString& part : Key.split(QLatin1Char('\\'), Qt::SkipEmptyParts))
        parts << EscapeName(part);
    const QString group = parts.join(QLatin1Char('/'));
    if (!CanCreate) {
        settings->beginGroup(group);
        const bool exists = !settings->childKeys().isEmpty() || !settings->childGroups().isEmpty();
        settings->endGroup();
        if (!exists)
            return false;
    }
    FSettings = std::move(settings);
    FGroup = group;
    return true;
}

void TRegistry::CloseKey() {
    FSettings.reset();
    FGroup.clear();
}

QString TRegistry::ValueKey(const QString& Name) const {
    return FGroup + QLatin1Char('/') + EscapeName(Name);
}

void TRegistry::RequireOpenKey() const {
    if (!FSettings)
        throw ERegistryException(QStringLiteral("Registry key is not open"));
}

QString TRegistry::ReadString(const QString& Name) const {
    RequireOpenKey();
    return FSettings->value(ValueKey(Name)).toString();
}

void TRegistry::WriteString(const QString& Name, const QString& Value) {
    RequireOpenKey();
    FSettings->setValue(ValueKey(Name), Value);
    FSettings->sync();
    if (FSettings->status() != QSettings::NoError)
        throw ERegistryException(QStringLiteral("Failed to set data for '%1'").arg(Name));
}

bool TRegistry::ValueExists(const QString& Name) const {
    RequireOpenKey();
    return FSettings->contains(ValueKey(Name));
}

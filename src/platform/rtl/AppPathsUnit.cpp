#include "AppPathsUnit.h"

#include <QDir>
#include <QStandardPaths>

namespace {
QString HomeOverride() {
    return qEnvironmentVariable("ZEZODERED_HOME");
}

QString Ensure(const QString& path) {
    QDir().mkpath(path);
    return QDir::cleanPath(path);
}
}  // namespace

namespace AppPaths {
QString ConfigDirectory() {
    const QString home = HomeOverride();
    if (!home.isEmpty())
        return Ensure(home + QStringLiteral("/config"));
    return Ensure(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                  QStringLiteral("/zezodered"));
}

QString ProgramHomeDirectory() {
    const QString home = HomeOverride();
    if (!home.isEmpty())
        return Ensure(home);
    return Ensure(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                  QStringLiteral("/zezodered"));
}

QString DefaultDataDirectory() {
    return ProgramHomeDirectory() + QStringLiteral("/Data");
}
}  // namespace AppPaths

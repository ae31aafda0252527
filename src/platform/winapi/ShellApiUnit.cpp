#include "ShellApiUnit.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace {
QString Normal(const QString& path) {
    QString p = path;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QDir::cleanPath(p);
}

bool HasWildcard(const QString& name) {
    return name.contains(QLatin1Char('*')) || name.contains(QLatin1Char('?'));
}

// An empty path, the root, or a wildcard over the root's entries.
bool IsRootOrEmpty(const QString& path) {
    if (path.isEmpty())
        return true;
    const QFileInfo info(path);
    const QString target = HasWildcard(info.fileName()) ? info.absolutePath() : info.absoluteFilePath();
    return QDir(target).isRoot();
}

// The files and folders a source names; a wildcard ("*.*" like "*") is matched in its folder.
bool Expand(const QString& source, QStringList& out, bool& wildcard) {
    const QString path = Normal(source);
    const QFileInfo info(path);
    wildcard = HasWildcard(info.fileName());
    if (!wildcard) {
        if (!info.exists() && !info.isSymLink())
            return false;
        out << info.absoluteFilePath();
        return true;
    }
    QString pattern = info.fileName();
    if (pattern == QStringLiteral("*.*"))
        pattern = QStringLiteral("*");
    const QDir dir(info.absolutePath());
    const QFileInfoList found =
        dir.entryInfoList({pattern}, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& f : found)
        out << f.absoluteFilePath();
    return !found.isEmpty();
}

bool CopyFileReplacing(const QString& from, const QString& to) {
    const QString part = to + QStringLiteral(".part");
    QFile::remove(part);
    if (!QFile::copy(from, part))
        return false;
    if (QFileInfo::exists(to) && !QFile::remove(to)) {
        QFile::remove(part);
        return false;
    }
    return QFile::rename(part, to);
}

bool CopyItem(const QString& from, const QString& to) {
    const QFileInfo info(from);
    if (!info.isDir() || info.isSymLink()) {
        if (QFileInfo(to).isDir())
            return false;
        return CopyFileReplacing(from, to);
    }
    if (!QDir().mkpath(to))
        return false;
    const QDir dir(from);
    const QFileInfoList entries =
        dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& e : entries) {
        if (!CopyItem(e.absoluteFilePath(), to + QLatin1Char('/') + e.fileName()))
            return false;
    }
    return true;
}

bool Inside(const QString& path, const QString& folder) {
    const QString f = QFileInfo(folder).absoluteFilePath();
    const QString p = QFileInfo(path).absoluteFilePath();
    return p == f || p.startsWith(f + QLatin1Char('/'));
}

int Copy(const TSHFileOpStruct& op) {
    const QString dest = Normal(op.pTo);
    if (dest.isEmpty() || op.pFrom.isEmpty())
        return SHERR_BAD_PATH;
    QStringList items;
    bool anyWildcard = false;
    for (const QString& s : op.pFrom) {
        bool wildcard = false;
        if (Normal(s).isEmpty())
            return SHERR_BAD_PATH;
        if (!Expand(s, items, wildcard))
            return SHERR_NO_SOURCE;
        anyWildcard = anyWildcard || wildcard;
    }
    const bool intoFolder = QFileInfo(dest).isDir() || anyWildcard || op.pFrom.size() > 1;
    if (intoFolder && !QDir().mkpath(dest))
        return SHERR_COPY_FAILED;
    for (const QString& item : items) {
        const QString target =
            intoFolder ? QDir(dest).absoluteFilePath(QFileInfo(item).fileName()) : QFileInfo(dest).absoluteFilePath();
        if (QFileInfo(item).isDir() && Inside(target, item))
            return SHERR_BAD_PATH;
        if (target == item)
            return SHERR_BAD_PATH;
        if (!QDir().mkpath(QFileInfo(target).absolutePath()) || !CopyItem(item, target))
            return SHERR_COPY_FAILED;
    }
    return 0;
}

int Delete(const TSHFileOpStruct& op) {
    if (op.pFrom.isEmpty())
        return SHERR_BAD_PATH;
    QStringList items;
    for (const QString& s : op.pFrom) {
        bool wildcard = false;
        // A relative path would act on whatever the working folder is.
        if (IsRootOrEmpty(Normal(s)) || QDir::isRelativePath(Normal(s)))
            return SHERR_BAD_PATH;
        if (!Expand(s, items, wildcard))
            return SHERR_NO_SOURCE;
    }
    for (const QString& item : items) {
        const QFileInfo info(item);
        const bool ok = info.isDir() && !info.isSymLink() ? QDir(item).removeRecursively() : QFile::remove(item);
        if (!ok)
            return SHERR_DELETE_FAILED;
    }
    return 0;
}
}  // namespace

int SHFileOperation(const TSHFileOpStruct& op) {
    switch (op.wFunc) {
    case FO_COPY:
        return Copy(op);
    case FO_DELETE:
        return Delete(op);
    }
    return SHERR_BAD_PATH;
}

int ShellExecute(const QString& Operation, const QString& File) {
    if (Operation.compare(QStringLiteral("open"), Qt::CaseInsensitive) != 0 || File.trimmed().isEmpty())
        return SE_ERR_NOASSOC;
    const QUrl url = QUrl::fromUserInput(File.trimmed(), QDir::currentPath(), QUrl::AssumeLocalFile);
    if (!url.isValid())
        return SE_ERR_NOASSOC;
    return QDesktopServices::openUrl(url) ? 42 : SE_ERR_NOASSOC;
}

QString GetTempPath() {
    QString path = QDir::tempPath();
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path;
}

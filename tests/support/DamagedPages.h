#pragma once
// Damage on disk as a failing sector leaves it: one page of a database file overwritten with
// garbage. The file must not be open.

#include <QFile>
#include <QString>

inline bool WreckPage(const QString& databaseFile, qint64 page, qint64 pageSize) {
    QFile file(databaseFile);
    if (!file.open(QIODevice::ReadWrite) || !file.seek((page - 1) * pageSize))
        return false;
    return file.write(QByteArray(64, '\xFF')) == 64;
}

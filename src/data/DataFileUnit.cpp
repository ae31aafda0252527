/*
 * Finds the attachment folder under ProgramDirectory and turns a record id into a file path inside
 * it. DataFilePath checks the id before it asks for the folder, so a refused id creates nothing on
 * disk.
 */
#include "DataFileUnit.h"

#include <QDir>

#include "SharedState.h"

QString DataFileFolder(bool Make) {
    // An empty path given to QDir means the current directory, so without this test the folder
    // would land wherever the program happens to run.
    if (ProgramDirectory.trimmed().isEmpty())
        return QString();
    const QString folder = QDir(ProgramDirectory).filePath(QStringLiteral("DataFile"));
    if (Make)
        QDir().mkpath(folder);
    return folder;
}

bool IsPlainRecordID(const QString& RecordID) {
    if (RecordID.isEmpty())
        return false;
    for (QChar ch : RecordID) {
        const char16_t c = ch.unicode();
        const bool plain = (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') ||
                           c == u'_' || c == u'-';
        if (!plain)
            return false;
    }
    return true;
}

QString DataFilePath(const QString& RecordID) {
    if (!IsPlainRecordID(RecordID))
        return QString();
    const QString folder = DataFileFolder();
    return folder.isEmpty() ? QString() : QDir(folder).filePath(RecordID);
}

#pragma once
// Asks another process whether it could write to a database file now: a lock held only inside this
// process (or dropped by closing some handle of the file) shows only from outside.

#include <QProcess>
#include <QString>
#include <gtest/gtest.h>

enum class TOutsideWrite { Refused, Written, Failed };

inline TOutsideWrite OutsideWrite(const QString& databaseFile) {
    QProcess writer;
    writer.start(QStringLiteral(ZZ_OUTSIDE_WRITER), {databaseFile});
    if (!writer.waitForFinished(60000)) {
        writer.kill();
        writer.waitForFinished(5000);
        ADD_FAILURE() << "the outside writer did not finish";
        return TOutsideWrite::Failed;
    }
    if (writer.exitStatus() != QProcess::NormalExit)
        return TOutsideWrite::Failed;
    switch (writer.exitCode()) {
    case 0: return TOutsideWrite::Written;
    case 1: return TOutsideWrite::Refused;
    default: return TOutsideWrite::Failed;
    }
}

#pragma once
// Records the workbooks opened for the user instead of opening them, and removes them at the end.

#include <QFile>
#include <QStringList>

#include "ExcelApplicationUnit.h"

class TRecordingOpener {
public:
    TRecordingOpener() {
        FPrevious = SetWorkbookOpener([this](const QString& file) {
            Opened << file;
            return Answer;
        });
    }
    ~TRecordingOpener() {
        SetWorkbookOpener(FPrevious);
        for (const QString& file : Opened)
            QFile::remove(file);
    }
    TRecordingOpener(const TRecordingOpener&) = delete;
    TRecordingOpener& operator=(const TRecordingOpener&) = delete;

    QStringList Opened;
    bool Answer = true;

private:
    TWorkbookOpener FPrevious;
};

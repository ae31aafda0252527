#include "WaitCursorUnit.h"

#include <QApplication>
#include <QCursor>

TWaitCursor::TWaitCursor() {
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    FShown = true;
}

TWaitCursor::~TWaitCursor() {
    Restore();
}

void TWaitCursor::Restore() {
    if (FShown)
        QApplication::restoreOverrideCursor();
    FShown = false;
}

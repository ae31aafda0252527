/*
 * Keeps a content widget inside a QScrollArea as large as its shown children and the view need. An
 * event filter on the content widget notices children coming and going, filters on those children
 * report their moves, resizes, shows and hides, and FitContent then measures everything again.
 */
#include "ScrollBoxUnit.h"

#include <QEvent>

TScrollBox::TScrollBox(TComponent* AOwner) : TWinControl<QScrollArea>(AOwner) {
    FContent = new QWidget;
    FContent->setObjectName(QStringLiteral("ScrollBoxContent"));
    FContent->setAutoFillBackground(false);
    setWidget(FContent);
    setWidgetResizable(false);
    setFrameShape(QFrame::NoFrame);
    FContent->installEventFilter(this);
    viewport()->setAutoFillBackground(false);
}

void TScrollBox::FitContent() {
    QRect covered(QPoint(0, 0), viewport()->size());
    for (QObject* child : FContent->children())
        if (auto* widget = qobject_cast<QWidget*>(child); widget && !widget->isHidden())
            covered |= widget->geometry();
    // QRect::right() is x + width - 1, hence the + 1: a child at x 150, 100 wide, gives right 249
    // and width 250.
    const QSize size(covered.right() + 1, covered.bottom() + 1);
    if (FContent->size() != size)
        FContent->resize(size);
}

bool TScrollBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == FContent) {
        if (event->type() == QEvent::ChildAdded || event->type() == QEvent::ChildRemoved) {
            QObject* child = static_cast<QChildEvent*>(event)->child();
            // Without its own filter, a child moved or resized later would not refit the area.
            if (event->type() == QEvent::ChildAdded && child->isWidgetType())
                child->installEventFilter(this);
            FitContent();
        }
    } else if (watched->isWidgetType() && watched->parent() == FContent) {
        switch (event->type()) {
        case QEvent::Resize:
        case QEvent::Move:
        case QEvent::Show:
        case QEvent::Hide:
            FitContent();
            break;
        default:
            break;
        }
    }
    return TWinControl<QScrollArea>::eventFilter(watched, event);
}

void TScrollBox::resizeEvent(QResizeEvent* e) {
    TWinControl<QScrollArea>::resizeEvent(e);
    FitContent();
}

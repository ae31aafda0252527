#pragma once
// Where a window's controls get in each other's way: two visible buttons or edits of one parent that
// overlap, and buttons whose centre a click would not reach. Only the part of a control its
// parents let show counts, so controls parked out of sight are left alone.

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTextEdit>
#include <QWidget>

#include "ControlsUnit.h"
#include "KVButtonUnit.h"

namespace ControlOverlapDetail {

inline bool IsButton(QWidget* w) { return qobject_cast<QAbstractButton*>(w) || dynamic_cast<TKVButton*>(w); }
inline bool IsEdit(QWidget* w) {
    return qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w) ||
           qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTextEdit*>(w);
}

// The part of w that its parents let show, in window coordinates; empty when hidden.
inline QRect ShownRect(QWidget* window, QWidget* w) {
    if (!w->isVisibleTo(window)) return {};
    QRect r(w->mapTo(window, QPoint(0, 0)), w->size());
    for (QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
        r &= QRect(p->mapTo(window, QPoint(0, 0)), p->size());
    return r & window->rect();
}

inline QString NameOf(QWidget* w) {
    TControl* c = TControl::ControlOf(w);
    const QString name = c && !c->Name().isEmpty() ? c->Name() : w->objectName();
    return name.isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : name;
}

// The system's own buttons and edits of the window (not the parts Qt builds inside them).
inline std::vector<QWidget*> Controls(QWidget* window) {
    std::vector<QWidget*> out;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        TControl* c = TControl::ControlOf(w);
        if (c && c->Widget() == w && (IsButton(w) || IsEdit(w)) && !ShownRect(window, w).isEmpty()) out.push_back(w);
    }
    return out;
}

}  // namespace ControlOverlapDetail

// "A x B" for every two shown buttons or edits of one parent that overlap, and "A under B" for every
// shown button whose centre lies under another widget B.
inline QStringList ControlOverlapFaults(QWidget* window) {
    using namespace ControlOverlapDetail;
    QStringList faults;
    const std::vector<QWidget*> controls = Controls(window);
    for (size_t i = 0; i < controls.size(); ++i)
        for (size_t j = i + 1; j < controls.size(); ++j)
            if (controls[i]->parentWidget() == controls[j]->parentWidget() &&
                ShownRect(window, controls[i]).intersects(ShownRect(window, controls[j])))
                faults << NameOf(controls[i]) + QStringLiteral(" x ") + NameOf(controls[j]);
    for (QWidget* w : controls) {
        if (!IsButton(w)) continue;
        QWidget* hit = window->childAt(ShownRect(window, w).center());
        if (hit != w && !w->isAncestorOf(hit))
            faults << NameOf(w) + QStringLiteral(" under ") + (hit ? NameOf(hit) : QStringLiteral("nothing"));
    }
    return faults;
}

#pragma once
// Where a window's controls get in each other's way: two visible buttons or edits of one parent that
// overlap, and buttons whose centre a click would not reach; and where its captions cannot be read:
// a caption over another control or caption, one cut by its window, and one whose text does not fit
// its box in its own font. Only the part of a control its parents let show counts, so controls
// parked out of sight are left alone.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTextEdit>
#include <QWidget>
#include <algorithm>
#include <utility>
#include <vector>

#include "ControlsUnit.h"
#include "DBGridEhUnit.h"
#include "KV3DLABELUnit.h"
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

// A caption: one of the system's labels, or a label the system puts on one of its controls (the
// panels of a status bar), with a text to show.
inline bool IsCaption(QWidget* w) {
    if (auto* drawn = dynamic_cast<TCustomExtLabel*>(w)) return !drawn->Caption().isEmpty();
    auto* label = qobject_cast<QLabel*>(w);
    if (!label || label->text().isEmpty()) return false;
    const TControl* own = TControl::ControlOf(w);
    const TControl* parent = w->parentWidget() ? TControl::ControlOf(w->parentWidget()) : nullptr;
    return (own && own->Widget() == w) || (parent && parent->Widget() == w->parentWidget());
}

inline QString CaptionText(QWidget* w) {
    if (auto* drawn = dynamic_cast<TCustomExtLabel*>(w)) return drawn->AccessibleText();
    return qobject_cast<QLabel*>(w)->text();
}

// The shown captions of the window.
inline std::vector<QWidget*> Captions(QWidget* window) {
    std::vector<QWidget*> out;
    for (QWidget* w : window->findChildren<QWidget*>())
        if (IsCaption(w) && !ShownRect(window, w).isEmpty()) out.push_back(w);
    return out;
}

// What a caption may not lie over: buttons, edits, grids and lists, and the other captions.
inline std::vector<QWidget*> CaptionNeighbours(QWidget* window) {
    std::vector<QWidget*> out = Controls(window);
    for (QWidget* w : window->findChildren<QWidget*>()) {
        TControl* c = TControl::ControlOf(w);
        const bool grid = c && c->Widget() == w && (dynamic_cast<TCustomDBGrid*>(w) || qobject_cast<QAbstractItemView*>(w));
        if (grid && !ShownRect(window, w).isEmpty()) out.push_back(w);
    }
    const std::vector<QWidget*> captions = Captions(window);
    out.insert(out.end(), captions.begin(), captions.end());
    return out;
}

// The box the caption's text is drawn in, and the size the text takes there in the caption's font
// (a word-wrapped caption measured wrapped to the box's width). The last line's descent may fall
// outside the box: the characters stand on the baseline.
inline std::pair<QRect, QSize> CaptionRoom(QWidget* w) {
    const QFontMetrics fm(w->font());
    const QString text = CaptionText(w);
    constexpr int tall = 0x7FFF;
    if (auto* drawn = dynamic_cast<TCustomExtLabel*>(w)) {
        const int flags = Qt::TextWordWrap | Qt::TextExpandTabs;
        return {drawn->rect(), fm.boundingRect(QRect(0, 0, drawn->width(), tall), flags, text).size()};
    }
    auto* label = qobject_cast<QLabel*>(w);
    const QRect box = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
    const int flags = Qt::TextExpandTabs | (label->wordWrap() ? Qt::TextWordWrap : 0);
    return {box, fm.boundingRect(QRect(0, 0, label->wordWrap() ? box.width() : tall, tall), flags, text).size()};
}

inline QString CaptionName(QWidget* w) { return NameOf(w) + QStringLiteral(" \"") + CaptionText(w) + QLatin1Char('"'); }

}  // namespace ControlOverlapDetail

// For each of the window's shown Captions: "A over B" where it overlaps another shown control or
// caption B, "A cut by the window" where its window or a parent hides part of it, and "A: text
// W x H in a box of W x H" where its text does not fit its box.
inline QStringList CaptionFaultsOf(QWidget* window, const std::vector<QWidget*>& captions) {
    using namespace ControlOverlapDetail;
    QStringList faults;
    const std::vector<QWidget*> neighbours = CaptionNeighbours(window);
    for (size_t i = 0; i < captions.size(); ++i) {
        QWidget* caption = captions[i];
        const QRect shown = ShownRect(window, caption);
        for (QWidget* other : neighbours) {
            const auto at = std::find(captions.begin(), captions.end(), other);
            if (other == caption || (at != captions.end() && at < captions.begin() + static_cast<long>(i)) ||
                caption->isAncestorOf(other) || other->isAncestorOf(caption))
                continue;
            if (shown.intersects(ShownRect(window, other)))
                faults << CaptionName(caption) + QStringLiteral(" over ") + NameOf(other);
        }
        if (shown != QRect(caption->mapTo(window, QPoint(0, 0)), caption->size()))
            faults << CaptionName(caption) + QStringLiteral(" cut by the window");
        const auto [box, text] = CaptionRoom(caption);
        if (text.width() > box.width() || text.height() - QFontMetrics(caption->font()).descent() > box.height())
            faults << CaptionName(caption) + QStringLiteral(": text %1 x %2 in a box of %3 x %4")
                                                 .arg(text.width())
                                                 .arg(text.height())
                                                 .arg(box.width())
                                                 .arg(box.height());
    }
    return faults;
}

// The same for every shown caption of the window.
inline QStringList CaptionFaults(QWidget* window) {
    return CaptionFaultsOf(window, ControlOverlapDetail::Captions(window));
}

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

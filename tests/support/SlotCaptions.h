#pragma once
// Whether a window's slot captions stand where they belong: each shown caption ends at its right
// edge, holds its whole text in its own font, stays inside its panels and lies over no shown button
// or edit of the window nor over another caption.

#include <QFontMetrics>
#include <QStringList>
#include <functional>

#include "ControlOverlaps.h"
#include "StdCtrlsUnit.h"

// The shown labels among Label<First> .. Label<Last> of Window, each with the right edge Right gives
// its number; "name caption: fault" for each that is out of place.
inline QStringList SlotCaptionFaults(TForm* Window, int First, int Last, const std::function<int(int)>& Right,
                                     QStringList* Shown = nullptr) {
    using namespace ControlOverlapDetail;
    QStringList faults;
    const std::vector<QWidget*> controls = Controls(Window);
    std::vector<std::pair<QString, QRect>> captions;
    for (int n = First; n <= Last; ++n) {
        auto* label = dynamic_cast<TLabel*>(Window->FindComponent(QStringLiteral("Label%1").arg(n)));
        if (!label || !label->isVisibleTo(Window))
            continue;
        if (Shown)
            *Shown << label->text();
        const QString name = label->Name() + QLatin1Char(' ') + label->text() + QStringLiteral(": ");
        const QRect box = label->geometry();
        if (box.x() + box.width() != Right(n))
            faults << name + QStringLiteral("ends at %1, not %2").arg(box.x() + box.width()).arg(Right(n));
        const int text = QFontMetrics(label->font()).horizontalAdvance(label->text());
        if (text > box.width())
            faults << name + QStringLiteral("text %1 wide in a box of %2").arg(text).arg(box.width());
        const QRect shown = ShownRect(Window, label);
        if (shown != QRect(label->mapTo(Window, QPoint(0, 0)), label->size()))
            faults << name + QStringLiteral("leaves its panel");
        for (QWidget* control : controls)
            if (ShownRect(Window, control).intersects(shown))
                faults << name + QStringLiteral("under ") + NameOf(control);
        for (const auto& [other, rect] : captions)
            if (rect.intersects(shown))
                faults << name + QStringLiteral("over ") + other;
        captions.emplace_back(label->Name(), shown);
    }
    return faults;
}

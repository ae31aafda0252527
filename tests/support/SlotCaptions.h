#pragma once
// Whether a window's slot captions stand where they belong: each shown caption ends at its right
// edge, and none is over another control or caption, cut, or too small for its text.

#include <QStringList>
#include <functional>

#include "ControlOverlaps.h"
#include "StdCtrlsUnit.h"

// The shown labels among Label<First> .. Label<Last> of Window, each with the right edge Right gives
// its number; "name caption: fault" for one that ends elsewhere, and CaptionFaultsOf's faults.
inline QStringList SlotCaptionFaults(TForm* Window, int First, int Last, const std::function<int(int)>& Right,
                                     QStringList* Shown = nullptr) {
    QStringList faults;
    std::vector<QWidget*> captions;
    for (int n = First; n <= Last; ++n) {
        auto* label = dynamic_cast<TLabel*>(Window->FindComponent(QStringLiteral("Label%1").arg(n)));
        if (!label || !label->isVisibleTo(Window))
            continue;
        if (Shown)
            *Shown << label->text();
        const QRect box = label->geometry();
        if (box.x() + box.width() != Right(n))
            faults << label->Name() + QLatin1Char(' ') + label->text() +
                          QStringLiteral(": ends at %1, not %2").arg(box.x() + box.width()).arg(Right(n));
        captions.push_back(label);
    }
    return faults + CaptionFaultsOf(Window, captions);
}

#pragma once
// TScrollBox: a control whose child controls lie on a scrollable area. Controls are placed on
// Content() at their own positions; the area follows their size and place, covering them and
// never shrinking below the view, and scroll bars appear when it is larger than the view.

#include <QScrollArea>

#include "ControlsUnit.h"

class TScrollBox : public TWinControl<QScrollArea> {
public:
    explicit TScrollBox(TComponent* AOwner);
    // The widget child controls are placed on.
    QWidget* Content() const { return FContent; }
    // Sizes the area to cover its children and the view.
    void FitContent();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    QWidget* FContent;
};

#pragma once
// TWebLabel: a link label; a left click opens URLAdd with the desktop's default program.

#include "StdCtrlsUnit.h"

using TErrorLoading = std::function<void(TObject* Sender, const QString& ErrorMessage)>;

class TWebLabel : public TLabel {
public:
    explicit TWebLabel(TComponent* AOwner);

    QString URLAdd() const { return FURLAdd; }
    void SetURLAdd(const QString& url) { FURLAdd = url; }
    TColor ClickColor() const { return FClickColor; }
    void SetClickColor(TColor color) { FClickColor = color; }
    TColor HoverColor() const { return FHoverColor; }
    void SetHoverColor(TColor color) { FHoverColor = color; }
    bool EnableHover() const { return FEnableHover; }
    void SetEnableHover(bool enable) { FEnableHover = enable; }

    TNotifyEvent OnHover;
    TErrorLoading OnErrorLoading;

    // The label's own mouse-down and mouse-up events are not raised.
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;

private:
    QString FURLAdd;
    TColor FClickColor = clRed;
    TColor FHoverColor = clTeal;
    bool FEnableHover = false;
    TColor FSavedColor = clBlue;
};

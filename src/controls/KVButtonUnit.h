#pragma once
// TKVButton: a self-drawn push button with a bevel of adjustable width, an optional picture, nine
// caption positions and an embossed caption when disabled.

#include "ControlsUnit.h"
#include "GraphicsUnit.h"

namespace KVButtonUnit {
// Caption position in a three-by-three grid (this unit's own alignment, not the text alignment).
enum TAlignment {
    alTopLeft,
    alTopCenter,
    alTopRight,
    alMiddleLeft,
    alMiddleCenter,
    alMiddleRight,
    alBottomLeft,
    alBottomCenter,
    alBottomRight
};
enum TButtonBevel { bbLowered, bbNone, bbRaised };
enum TButtonStyles : unsigned { bsAutoSize = 1, bsCenter = 2, bsStretch = 4, bsShowFocus = 8, bsShowKey = 16 };
using TButtonStyle = unsigned;  // a set of TButtonStyles
enum TButtonState { bsUp, bsDown, bsDisabled };

// The shades of the bevel: each of red, green and blue 64 lighter (at most 255) or darker (at least 0).
TColor LighterShade(TColor color);
TColor DarkerShade(TColor color);
}  // namespace KVButtonUnit

class TKVButton : public TWinControl<QWidget> {
public:
    explicit TKVButton(TComponent* AOwner);

    QString Caption() const { return FCaption; }
    void SetCaption(const QString& caption);
    KVButtonUnit::TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(KVButtonUnit::TAlignment alignment);
    KVButtonUnit::TButtonBevel BevelStyle() const { return FBevelStyle; }
    void SetBevelStyle(KVButtonUnit::TButtonBevel style);
    int BevelSize() const { return FBevelSize; }
    void SetBevelSize(int size);  // values of 0 or less become 1
    void SetColor(TColor color) override;
    const TBitmap& Picture() const { return FPicture; }
    void SetPicture(const TBitmap& picture);
    int Spacing() const { return FSpacing; }
    void SetSpacing(int spacing);  // negative values become 0
    KVButtonUnit::TButtonStyle Style() const { return FStyle; }
    void SetStyle(KVButtonUnit::TButtonStyle style);
    void SetEnabled(bool enabled) override;

    KVButtonUnit::TButtonState State() const { return FState; }
    bool IsFocused() const { return FFocused; }
    // Top left of the caption's text when drawn at offset a (0, or 1 for the light copy).
    QPoint CaptionOrigin(int a) const;
    // Where the picture is drawn, for the button's current size.
    QRect PictureRect() const;

    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void KeyDown(WORD& Key, TShiftState Shift) override;
    void KeyUp(WORD& Key, TShiftState Shift) override;
    bool WantsKey(WORD Key) const override;
    void DoEnter() override;
    void DoExit() override;

protected:
    void paintEvent(QPaintEvent* e) override;
    bool event(QEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    QString ShownCaption() const;
    void UpdateShortcut();
    void SetState(KVButtonUnit::TButtonState state);

    QString FCaption;
    KVButtonUnit::TAlignment FAlignment = KVButtonUnit::alMiddleCenter;
    KVButtonUnit::TButtonBevel FBevelStyle = KVButtonUnit::bbRaised;
    int FBevelSize = 2;
    TBitmap FPicture;
    int FSpacing = 2;
    KVButtonUnit::TButtonStyle FStyle = KVButtonUnit::bsCenter | KVButtonUnit::bsShowFocus | KVButtonUnit::bsShowKey;
    KVButtonUnit::TButtonState FState = KVButtonUnit::bsUp;
    bool FFocused = false;
    int FShortcutId = 0;
};

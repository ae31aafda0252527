#pragma once
// Buttons with glyphs: TBitBtn (a push button with a kind that sets its modal result) and
// TSpeedButton (a flat button that never takes the focus, optionally grouped).
// A glyph holds NumGlyphs pictures side by side: normal, then disabled.

#include <QIcon>
#include <QToolButton>

#include "StdCtrlsUnit.h"

enum class TBitBtnKind { bkCustom, bkOK, bkCancel, bkHelp, bkYes, bkNo, bkClose, bkAbort, bkRetry, bkIgnore, bkAll };
enum class TButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };

// The icon of a glyph strip: its first picture, the second as the disabled picture.
QIcon GlyphIcon(const TBitmap& glyph, int numGlyphs);

class TBitBtn : public TButton {
public:
    explicit TBitBtn(TComponent* AOwner) : TButton(AOwner) {}
    TBitBtnKind Kind() const { return FKind; }
    // A kind sets the modal result, Default or Cancel, and a caption when there is none.
    void SetKind(TBitBtnKind kind);
    const TBitmap& Glyph() const { return FGlyph; }
    void SetGlyph(const TBitmap& glyph);
    int NumGlyphs() const { return FNumGlyphs; }
    void SetNumGlyphs(int count);
    TButtonLayout Layout() const { return FLayout; }
    void SetLayout(TButtonLayout layout) { FLayout = layout; }

    // bkClose closes the form; every other kind clicks as a button.
    void Click() override;

private:
    TBitBtnKind FKind = TBitBtnKind::bkCustom;
    TBitmap FGlyph;
    int FNumGlyphs = 1;
    TButtonLayout FLayout = TButtonLayout::blGlyphLeft;
};

class TSpeedButton : public TWinControl<QToolButton> {
public:
    explicit TSpeedButton(TComponent* AOwner);
    QString Caption() const { return text(); }
    void SetCaption(const QString& caption);
    const TBitmap& Glyph() const { return FGlyph; }
    void SetGlyph(const TBitmap& glyph);
    int NumGlyphs() const { return FNumGlyphs; }
    void SetNumGlyphs(int count);
    bool Flat() const { return autoRaise(); }
    void SetFlat(bool flat) { setAutoRaise(flat); }
    // Buttons of one GroupIndex (> 0) on one parent are down one at a time.
    int GroupIndex() const { return FGroupIndex; }
    void SetGroupIndex(int index);
    bool Down() const { return isChecked(); }
    void SetDown(bool down);
    bool AllowAllUp() const { return FAllowAllUp; }
    void SetAllowAllUp(bool allow) { FAllowAllUp = allow; }

protected:
    void UpdateIcon();

private:
    void Pressed();
    TBitmap FGlyph;
    int FNumGlyphs = 1;
    int FGroupIndex = 0;
    bool FAllowAllUp = false;
};

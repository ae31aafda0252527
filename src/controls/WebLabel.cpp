/*
 * Makes a label act as a link: pressing the left button saves the font colour and shows the click
 * colour, and releasing it restores the colour and opens FURLAdd.
 */
#include "WebLabel.h"

#include "ShellApiUnit.h"

TWebLabel::TWebLabel(TComponent* AOwner) : TLabel(AOwner) {
    SetTransparent(true);
    setCursor(Qt::PointingHandCursor);
    SetFontColor(clBlue);
    SetCaption(QStringLiteral("http://"));
}

void TWebLabel::MouseDown(TMouseButton Button, TShiftState, int, int) {
    FSavedColor = FontColor();
    if (Button == TMouseButton::mbLeft)
        SetFontColor(FClickColor);
}

void TWebLabel::MouseUp(TMouseButton Button, TShiftState, int, int) {
    if (Button != TMouseButton::mbLeft)
        return;
    SetFontColor(FSavedColor);
    // ShellExecute follows the Windows convention that results up to 32 are errors, so 33 counts
    // as success.
    if (ShellExecute(QStringLiteral("open"), FURLAdd) <= 32 && OnErrorLoading)
        OnErrorLoading(this, QStringLiteral("Unable to load browser"));
}

void TWebLabel::MouseMove(TShiftState Shift, int X, int Y) {
    TLabel::MouseMove(Shift, X, Y);
    if (!FEnableHover)
        return;
    SetFontColor(FHoverColor);
    if (OnHover)
        OnHover(this);
}

/*
 * Cuts glyph strips into icons and gives push and speed buttons their click and group behaviour.
 * The glyph and picture-count setters each rebuild the icon, so their order does not matter. A
 * speed button's clicked signal runs Pressed, which settles the group state before Click is
 * called.
 */
#include "ButtonsUnit.h"

#include "FormsUnit.h"

QIcon GlyphIcon(const TBitmap& glyph, int numGlyphs) {
    if (glyph.isNull())
        return QIcon();
    const int n = qMax(1, numGlyphs);
    // With 4 pictures in a strip 64 wide, each is 16: columns 0-15 are normal, 16-31 disabled, and
    // the rest unused.
    const int w = glyph.width() / n;
    QIcon icon(glyph.copy(0, 0, w, glyph.height()));
    if (n >= 2)
        icon.addPixmap(glyph.copy(w, 0, w, glyph.height()), QIcon::Disabled);
    return icon;
}

// ---- TBitBtn ----------------------------------------------------------------------------------

void TBitBtn::SetKind(TBitBtnKind kind) {
    FKind = kind;
    struct TKindInfo {
        TBitBtnKind Kind;
        int Result;
        bool Default;
        bool Cancel;
        const char* Caption;
    };
    static const TKindInfo kinds[] = {
        {TBitBtnKind::bkOK, mrOk, true, false, "OK"},         {TBitBtnKind::bkCancel, mrCancel, false, true, "Cancel"},
        {TBitBtnKind::bkHelp, mrNone, false, false, "&Help"}, {TBitBtnKind::bkYes, mrYes, true, false, "&Yes"},
        {TBitBtnKind::bkNo, mrNo, false, true, "&No"},        {TBitBtnKind::bkClose, mrNone, false, false, "&Close"},
        {TBitBtnKind::bkAbort, mrAbort, false, true, "Abort"}, {TBitBtnKind::bkRetry, mrRetry, false, false, "&Retry"},
        {TBitBtnKind::bkIgnore, mrIgnore, false, false, "&Ignore"}, {TBitBtnKind::bkAll, mrAll, true, false, "&All"},
    };
    // bkCustom has no row, so it leaves the result, flags and caption as they were.
    for (const TKindInfo& k : kinds) {
        if (k.Kind != kind)
            continue;
        SetModalResult(k.Result);
        SetDefault(k.Default);
        SetCancel(k.Cancel);
        // An existing caption wins, even one from an earlier kind: bkOK followed by bkCancel keeps
        // "OK".
        if (Caption().isEmpty())
            SetCaption(QString::fromLatin1(k.Caption));
    }
}

void TBitBtn::SetGlyph(const TBitmap& glyph) {
    FGlyph = glyph;
    setIcon(GlyphIcon(FGlyph, FNumGlyphs));
    if (!glyph.isNull())
        setIconSize(QSize(glyph.width() / qMax(1, FNumGlyphs), glyph.height()));
}

void TBitBtn::SetNumGlyphs(int count) {
    // Clamped to 1-4, so 0 becomes 1 and 9 becomes 4; the stored glyph is then cut again.
    FNumGlyphs = qBound(1, count, 4);
    SetGlyph(FGlyph);
}

void TBitBtn::Click() {
    if (FKind == TBitBtnKind::bkClose) {
        // The form is closed before TControl::Click runs, and TButton::Click is skipped. Without a
        // form the ordinary button click follows.
        if (TForm* form = TForm::FormOf(this)) {
            form->Close();
            TControl::Click();
            return;
        }
    }
    TButton::Click();
}

// ---- TSpeedButton -----------------------------------------------------------------------------

TSpeedButton::TSpeedButton(TComponent* AOwner) : TWinControl<QToolButton>(AOwner) {
    FClickOnMouse = false;
    setFocusPolicy(Qt::NoFocus);
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // Qt toggles a checkable button before it emits clicked, so Pressed already sees the new
    // state.
    QObject::connect(this, &QAbstractButton::clicked, [this] { Raise([this] { Pressed(); }); });
}

void TSpeedButton::Pressed() {
    if (FGroupIndex > 0) {
        // A grouped button stays down; AllowAllUp lets a second click raise it.
        if (!isChecked() && !FAllowAllUp) {
            // Clicking the button that is down arrives here unchecked, so it is put down again.
            // setChecked does not emit clicked, so Pressed is not re-entered.
            setChecked(true);
        }
        SetDown(isChecked());
    }
    Click();
}

void TSpeedButton::SetCaption(const QString& caption) {
    setText(caption);
    setToolButtonStyle(FGlyph.isNull() ? Qt::ToolButtonTextOnly
                       : caption.isEmpty() ? Qt::ToolButtonIconOnly
                                           : Qt::ToolButtonTextBesideIcon);
}

void TSpeedButton::UpdateIcon() {
    setIcon(GlyphIcon(FGlyph, FNumGlyphs));
    if (!FGlyph.isNull())
        setIconSize(QSize(FGlyph.width() / qMax(1, FNumGlyphs), FGlyph.height()));
    // Setting the same text again picks the button style anew, since that depends on whether a
    // glyph is present.
    SetCaption(text());
}

void TSpeedButton::SetGlyph(const TBitmap& glyph) {
    FGlyph = glyph;
    UpdateIcon();
}

void TSpeedButton::SetNumGlyphs(int count) {
    FNumGlyphs = qBound(1, count, 4);
    UpdateIcon();
}

void TSpeedButton::SetGroupIndex(int index) {
    FGroupIndex = qMax(0, index);
    // Qt ignores setChecked on an uncheckable button, so the group index has to be set before
    // SetDown.
    setCheckable(FGroupIndex > 0);
}

void TSpeedButton::SetDown(bool down) {
    if (FGroupIndex == 0)
        return;
    setChecked(down);
    // Raising a button leaves the others alone.
    if (!down || !parentWidget())
        return;
    // Only direct children of the same parent form a group; equal indexes under another parent are
    // independent. Siblings go up without their Click being called.
    for (QObject* child : parentWidget()->children())
        if (auto* other = dynamic_cast<TSpeedButton*>(child); other && other != this && other->FGroupIndex == FGroupIndex)
            other->setChecked(false);
}

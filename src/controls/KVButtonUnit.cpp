#include "KVButtonUnit.h"

#include <QEvent>
#include <QKeySequence>
#include <QPainter>
#include <QShortcutEvent>

using namespace KVButtonUnit;

namespace KVButtonUnit {
namespace {
TColor Shade(TColor color, int delta) {
    const TColor rgb = ColorToRGB(color);
    const int r = qBound(0, (rgb & 0xFF) + delta, 255);
    const int g = qBound(0, ((rgb >> 8) & 0xFF) + delta, 255);
    const int b = qBound(0, ((rgb >> 16) & 0xFF) + delta, 255);
    return RGBColor(r, g, b);
}
}  // namespace

TColor LighterShade(TColor color) {
    return Shade(color, 64);
}
TColor DarkerShade(TColor color) {
    return Shade(color, -64);
}
}  // namespace KVButtonUnit

TKVButton::TKVButton(TComponent* AOwner) : TWinControl<QWidget>(AOwner) {
    resize(75, 25);
    SetTabStop(true);
    setFocusPolicy(Qt::StrongFocus);
    TControl::SetColor(clBtnFace);
}

void TKVButton::SetCaption(const QString& caption) {
    FCaption = caption;
    UpdateShortcut();
    update();
}

void TKVButton::SetAlignment(KVButtonUnit::TAlignment alignment) {
    FAlignment = alignment;
    update();
}

void TKVButton::SetBevelStyle(TButtonBevel style) {
    FBevelStyle = style;
    update();
}

void TKVButton::SetBevelSize(int size) {
    FBevelSize = size <= 0 ? 1 : size;
    update();
}

void TKVButton::SetColor(TColor color) {
    TControl::SetColor(color);
    update();
}

void TKVButton::SetPicture(const TBitmap& picture) {
    FPicture = picture;
    update();
}

void TKVButton::SetSpacing(int spacing) {
    spacing = qMax(0, spacing);
    if (spacing == FSpacing)
        return;
    FSpacing = spacing;
    update();
}

void TKVButton::SetStyle(TButtonStyle style) {
    if (style == FStyle)
        return;
    FStyle = style;
    update();
}

void TKVButton::SetEnabled(bool enabled) {
    TControl::SetEnabled(enabled);
    SetState(enabled ? bsUp : bsDisabled);
}

void TKVButton::SetState(TButtonState state) {
    FState = state;
    repaint();
}

QString TKVButton::ShownCaption() const {
    QString text = FCaption;
    const int amp = text.indexOf(QLatin1Char('&'));
    if (amp >= 0)
        text.remove(amp, 1);
    return text;
}

void TKVButton::UpdateShortcut() {
    if (FShortcutId)
        releaseShortcut(FShortcutId);
    FShortcutId = 0;
    const QKeySequence key = QKeySequence::mnemonic(FCaption);
    if (!key.isEmpty())
        FShortcutId = grabShortcut(key);
}

QPoint TKVButton::CaptionOrigin(int a) const {
    const QFontMetrics fm(font());
    const QString text = ShownCaption();
    const int tw = fm.horizontalAdvance(text);
    const int th = fm.height();
    const int t = FBevelSize + FSpacing;
    const int w = width(), h = height();
    const int column = FAlignment % 3, row = FAlignment / 3;
    const int x = column == 0 ? a + t : column == 1 ? a + t + (w - 2 * t - tw) / 2 : w + a - t - tw;
    const int y = row == 0 ? a + t : row == 1 ? a + t + (h - 2 * t - th) / 2 : h + a - t - th;
    return {x, y};
}

QRect TKVButton::PictureRect() const {
    const int w = width(), h = height(), b = FBevelSize, s = FSpacing;
    const int pw = FPicture.width(), ph = FPicture.height();
    if (FStyle & bsStretch)
        return {b + s, b + s, w - 2 * (b + s), h - 2 * (b + s)};
    if (FStyle & bsCenter)
        return {(w - pw) / 2, (h - ph) / 2, pw, ph};
    switch (FAlignment) {
    case alTopLeft:
    case alTopCenter:
    case alTopRight:
        return {(w - pw) / 2, h - b - s - ph, pw, ph};
    case alMiddleLeft:
        return {w - b - s - pw, (h - ph) / 2, pw, ph};
    case alMiddleRight:
        return {b + s, (h - ph) / 2, pw, ph};
    case alMiddleCenter:
        return {(w - pw) / 2, (h - ph) / 2, pw, ph};
    default:
        return {(w - pw) / 2, b + s, pw, ph};
    }
}

void TKVButton::paintEvent(QPaintEvent*) {
    if (!isEnabled())
        FState = bsDisabled;
    else if (FState == bsDisabled)
        FState = bsUp;
    const int b = FBevelSize, s = FSpacing;
    if ((FStyle & bsAutoSize) && !FPicture.isNull()) {
        const QSize size(FPicture.width() + 2 * b, FPicture.height() + 2 * b);
        if (this->size() != size)
            resize(size);
    }
    QPainter p(this);
    const int w = width(), h = height();
    p.fillRect(rect(), ColorToQColor(Color()));

    if (FBevelStyle != bbNone) {
        QColor light = ColorToQColor(LighterShade(Color()));
        QColor dark = ColorToQColor(DarkerShade(Color()));
        if ((FState == bsDown) != (FBevelStyle == bbLowered))
            std::swap(light, dark);
        for (int i = 0; i < b; ++i) {
            p.fillRect(i, i, w - 2 * i, 1, light);      // top
            p.fillRect(i, i, 1, h - 2 * i, light);      // left
            p.fillRect(i, h - 1 - i, w - 2 * i, 1, dark);  // bottom
            p.fillRect(w - 1 - i, i, 1, h - 2 * i, dark);  // right
        }
    }
    if (FFocused && (FStyle & bsShowFocus) && isEnabled()) {
        // The dotted frame from (b + s - 1, b + s - 1) to (w - b - s, h - b - s), both included.
        QPen pen(ColorToQColor(FontColor()));
        pen.setStyle(Qt::DotLine);
        p.setPen(pen);
        const int l = b + s - 1, t = b + s - 1;
        p.drawRect(l, t, (w - b - s) - l, (h - b - s) - t);
    }
    if (!FPicture.isNull())
        p.drawPixmap(PictureRect(), FPicture);

    if (FCaption.isEmpty())
        return;
    p.setFont(font());
    auto drawCaption = [&](int a, const QColor& color) {
        const QPoint at = CaptionOrigin(a);
        const QString text = ShownCaption();
        const QFontMetrics fm(font());
        p.setPen(color);
        p.drawText(QRect(at, QSize(fm.horizontalAdvance(text) + 1, fm.height())), Qt::AlignLeft | Qt::AlignTop, text);
        const int amp = FCaption.indexOf(QLatin1Char('&'));
        if ((FStyle & bsShowKey) && amp >= 0 && amp < text.size()) {
            const int y = at.y() + fm.height();
            const int x1 = at.x() + fm.horizontalAdvance(text.left(amp));
            const int x2 = at.x() + fm.horizontalAdvance(text.left(amp + 1));
            p.drawLine(x1, y, x2 - 1, y);
        }
    };
    if (FState != bsDisabled) {
        drawCaption(0, ColorToQColor(FontColor()));
    } else {
        drawCaption(1, ColorToQColor(LighterShade(Color())));
        drawCaption(0, ColorToQColor(DarkerShade(Color())));
    }
}

void TKVButton::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TControl::MouseDown(Button, Shift, X, Y);
    if (isEnabled())
        SetState(bsDown);
}

void TKVButton::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TControl::MouseUp(Button, Shift, X, Y);
    if (isEnabled())
        SetState(bsUp);
}

void TKVButton::KeyDown(WORD& Key, TShiftState Shift) {
    TControl::KeyDown(Key, Shift);
    if (Key == VK::Space && isEnabled())
        SetState(bsDown);
}

void TKVButton::KeyUp(WORD& Key, TShiftState Shift) {
    TControl::KeyUp(Key, Shift);
    if (Key == VK::Space && isEnabled()) {
        FState = bsUp;
        Click();
        repaint();
    } else if (Key == VK::Return && FState != bsDisabled) {
        Click();
    }
}

bool TKVButton::WantsKey(WORD Key) const {
    return Key == VK::Return || TControl::WantsKey(Key);
}

void TKVButton::DoEnter() {
    FFocused = true;
    update();
    TControl::DoEnter();
}

void TKVButton::DoExit() {
    FFocused = false;
    update();
    TControl::DoExit();
}

bool TKVButton::event(QEvent* e) {
    if (e->type() == QEvent::Shortcut && static_cast<QShortcutEvent*>(e)->shortcutId() == FShortcutId) {
        if (isEnabled())
            Guarded(this, [this] { Click(); });
        return true;
    }
    if (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut) {
        FFocused = e->type() == QEvent::FocusIn;
        update();
    }
    return QWidget::event(e);
}

void TKVButton::changeEvent(QEvent* e) {
    if (e->type() == QEvent::EnabledChange)
        FState = isEnabled() ? bsUp : bsDisabled;
    QWidget::changeEvent(e);
}

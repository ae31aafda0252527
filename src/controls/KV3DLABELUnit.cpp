/*
 * Draws a text label with shadow, raised or inset effects by painting the same text several times
 * at small offsets. Setters that affect the text's extent call AdjustBounds to refit the label and
 * update to repaint it, and measuring and painting share DrawnText and TextFlags. UpdateShortcut
 * keeps the caption's mnemonic key grabbed, and event turns that key into focus on the linked
 * control. Screen readers get the caption through a small accessibility class.
 */
#include "KV3DLABELUnit.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>
#include <QShortcutEvent>

namespace {
// Only the name is answered here; other kinds of text are left to Qt.
class TAccessibleExtLabel : public QAccessibleWidget {
public:
    explicit TAccessibleExtLabel(TCustomExtLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return static_cast<const TCustomExtLabel*>(widget())->AccessibleText();
        return QAccessibleWidget::text(t);
    }
};

// Qt offers the factory objects of other classes as well; null lets it look for another interface.
QAccessibleInterface* ExtLabelAccessible(const QString&, QObject* object) {
    auto* label = dynamic_cast<TCustomExtLabel*>(object);
    return label ? new TAccessibleExtLabel(label) : nullptr;
}
}  // namespace

TCustomExtLabel::TCustomExtLabel(TComponent* AOwner) : TWinControl<QWidget>(AOwner) {
    // A static local is initialised once, so the factory is installed with the first label and not
    // again for later ones.
    static const bool accessible = [] {
        QAccessible::installFactory(ExtLabelAccessible);
        return true;
    }();
    (void)accessible;
    resize(66, 18);
    setFocusPolicy(Qt::NoFocus);
}

void TCustomExtLabel::SetCaption(const QString& caption) {
    FCaption = caption;
    UpdateShortcut();
    AdjustBounds();
    update();
    // Tells assistive tools that the name they may have read before has changed.
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

// Gives the caption as it is seen, without mnemonic marks: "&Save && Exit" becomes "Save & Exit".
// A single & is skipped, a pair yields one &, and a & at the very end is dropped.
QString TCustomExtLabel::AccessibleText() const {
    if (!FShowAccelChar)
        return FCaption;
    QString text;
    for (qsizetype i = 0; i < FCaption.size(); ++i) {
        if (FCaption[i] == QLatin1Char('&')) {
            // The increment consumes the second & of the pair, so it is not taken for a mark of
            // its own.
            if (i + 1 < FCaption.size() && FCaption[i + 1] == QLatin1Char('&'))
                text += FCaption[++i];
            continue;
        }
        text += FCaption[i];
    }
    return text;
}

void TCustomExtLabel::SetLightColor(TColor color) {
    FLightColor = color;
    update();
}

void TCustomExtLabel::SetDarkColor(TColor color) {
    FDarkColor = color;
    update();
}

void TCustomExtLabel::SetDrawType(TDrawType type) {
    FDrawType = type;
    AdjustBounds();
    update();
}

void TCustomExtLabel::SetShadowIndent(int indent) {
    // A value outside -50 to 50 is ignored and the old indent stays.
    if (indent < -50 || indent > 50)
        return;
    FShadowIndent = indent;
    // Only the shadow style includes the indent in its size.
    if (FDrawType == TDrawType::dtShadow)
        AdjustBounds();
    update();
}

void TCustomExtLabel::SetTransparent(bool transparent) {
    FTransparent = transparent;
    update();
}

void TCustomExtLabel::SetAutoSize(bool autoSize) {
    FAutoSize = autoSize;
    AdjustBounds();
    update();
}

void TCustomExtLabel::SetWordWrap(bool wrap) {
    FWordWrap = wrap;
    AdjustBounds();
    update();
}

// The setting decides whether & is a mark or a visible character, so shortcut, size and picture
// all depend on it.
void TCustomExtLabel::SetShowAccelChar(bool show) {
    if (show == FShowAccelChar)
        return;
    FShowAccelChar = show;
    UpdateShortcut();
    AdjustBounds();
    update();
}

void TCustomExtLabel::SetAlignment(TAlignment alignment) {
    if (alignment == FAlignment)
        return;
    FAlignment = alignment;
    update();
}

TControl* TCustomExtLabel::FocusControl() const {
    return FFocusControl ? TControl::ControlOf(FFocusControl) : nullptr;
}

void TCustomExtLabel::SetFocusControl(TControl* control) {
    // The widget is stored, not the control; FocusControl maps it back.
    FFocusControl = control ? control->Widget() : nullptr;
    UpdateShortcut();
}

void TCustomExtLabel::SetColor(TColor color) {
    TControl::SetColor(color);
    setAutoFillBackground(false);  // an opaque label fills itself
    update();
}

// At most 255 characters are drawn. For measuring, a caption that would show nothing counts as one
// blank, so an auto-sized label keeps the height of a text line.
QString TCustomExtLabel::DrawnText(bool measuring) const {
    QString text = FCaption.left(255);
    if (measuring && (text.isEmpty() || (FShowAccelChar && text == QStringLiteral("&"))))
        text = QStringLiteral(" ");
    return text;
}

int TCustomExtLabel::TextFlags(bool wordBreak) const {
    int flags = Qt::TextExpandTabs | Qt::AlignTop;
    switch (FAlignment) {
    case TAlignment::taRightJustify:
        flags |= Qt::AlignRight;
        break;
    case TAlignment::taCenter:
        flags |= Qt::AlignHCenter;
        break;
    default:
        flags |= Qt::AlignLeft;
    }
    if (wordBreak)
        flags |= Qt::TextWordWrap;
    if (FShowAccelChar)
        flags |= Qt::TextShowMnemonic;
    return flags;
}

// Passes are listed from back to front, so the text itself comes last and covers its effects. A
// disabled label has a single grey pass whatever its style.
std::vector<TCustomExtLabel::TTextPass> TCustomExtLabel::DrawPasses() const {
    const TColor text = FontColor();
    if (!isEnabled())
        return {{clGrayText, {0, 0}}};
    const int s = FShadowIndent;
    switch (FDrawType) {
    case TDrawType::dtNone:
        return {{text, {0, 0}}};
    case TDrawType::dtShadow:
        // With indent 3 the shadow is at (3,3) and the text at (0,0). With -3 the shadow is at
        // (0,0) and the text moves to (3,3): the shadow lies up and left, yet no pass gets a
        // negative offset.
        if (s > 0)
            return {{FDarkColor, {s, s}}, {text, {0, 0}}};
        return {{FDarkColor, {0, 0}}, {text, {-s, -s}}};
    case TDrawType::dtLightRaised:
        return {{FLightColor, {-1, -1}}, {text, {0, 0}}};
    case TDrawType::dtHeavyRaised:
        return {{FLightColor, {-1, -1}}, {FDarkColor, {1, 1}}, {text, {0, 0}}};
    case TDrawType::dtLightInsert:
        return {{FLightColor, {1, 1}}, {text, {0, 0}}};
    case TDrawType::dtHeavyInsert:
        return {{FLightColor, {1, 1}}, {FDarkColor, {-1, -1}}, {text, {0, 0}}};
    }
    return {};
}

QSize TCustomExtLabel::MeasureText() const {
    const QFontMetrics fm(font());
    // With word wrap the current width is the limit, at least 1, and the text grows in height;
    // without it the limit is practically unbounded.
    const int limit = FWordWrap ? qMax(1, width()) : 0x7FFF;
    return fm.boundingRect(QRect(0, 0, limit, 0), TextFlags(FWordWrap), DrawnText(true)).size();
}

void TCustomExtLabel::AdjustBounds() {
    if (!FAutoSize)
        return;
    const QSize m = MeasureText();
    // Room for the offset passes: the shadow needs its indent in either direction, the other
    // styles get 2 pixels. A text of 40 by 12 with a shadow indent of -3 makes a label of 43 by
    // 15.
    const int extra = FDrawType == TDrawType::dtShadow ? qAbs(FShadowIndent) : 2;
    int x = Left();
    if (FAlignment == TAlignment::taRightJustify)
        x += Width() - m.width();
    SetBounds(x, Top(), m.width() + extra, m.height() + extra);
}

void TCustomExtLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (!FTransparent)
        p.fillRect(rect(), ColorToQColor(Color()));
    p.setFont(font());
    const QString text = DrawnText(false);
    const int flags = TextFlags(true);
    // Text and flags are the same in each pass, so lines break alike and the copies differ only in
    // colour and offset.
    for (const TTextPass& pass : DrawPasses()) {
        p.setPen(ColorToQColor(pass.Color));
        p.drawText(rect().translated(pass.Offset), flags, text);
    }
}

// The old grab is released first, so a label holds at most one. A key is grabbed only with a
// linked control and a mnemonic in the caption: "&Name" gives Alt+N, "Name" gives none.
void TCustomExtLabel::UpdateShortcut() {
    if (FShortcutId)
        releaseShortcut(FShortcutId);
    FShortcutId = 0;
    if (FShowAccelChar && FFocusControl) {
        const QKeySequence key = QKeySequence::mnemonic(FCaption);
        if (!key.isEmpty())
            FShortcutId = grabShortcut(key);
    }
}

bool TCustomExtLabel::event(QEvent* e) {
    // The id is compared because the event carries the id of the grabbed shortcut.
    if (e->type() == QEvent::Shortcut && static_cast<QShortcutEvent*>(e)->shortcutId() == FShortcutId) {
        TControl* target = FocusControl();
        if (isEnabled() && FShowAccelChar && target && target->CanFocus())
            target->SetFocus();
        // The key counts as handled even when the target cannot take the focus.
        return true;
    }
    return QWidget::event(e);
}

void TCustomExtLabel::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    // Another font changes the measured text, so the label is fitted again.
    if (e->type() == QEvent::FontChange)
        AdjustBounds();
}

void TCustomExtLabel::enterEvent(QEnterEvent* e) {
    QWidget::enterEvent(e);
    // The handler is optional and runs after Qt's own handling, as in leaveEvent.
    if (OnMouseEnter)
        Guarded(this, [this] { OnMouseEnter(this); });
}

void TCustomExtLabel::leaveEvent(QEvent* e) {
    QWidget::leaveEvent(e);
    if (OnMouseLeave)
        Guarded(this, [this] { OnMouseLeave(this); });
}

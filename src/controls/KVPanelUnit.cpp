/*
 * Paints a panel whose face lies over a shadow strip and keeps child controls in the matching
 * area. Resizing and the setters for border and shadow width go through Changed(), which turns
 * AlignRect() into contents margins and repaints; the colour and text setters only repaint.
 * paintEvent() works back to front: background, shadow, face, border, caption.
 */
#include "KVPanelUnit.h"

#include <QPainter>
#include <cmath>

TKVPanel::TKVPanel(TComponent* AOwner) : TPanel(AOwner) {
    setFrameShape(QFrame::NoFrame);
    // Promises Qt that paintEvent covers every pixel, which the full fill with Color() at its
    // start has to keep true.
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(185, 41);
    SetColor(clBtnFace);
    Changed();
}

// QRect's right() and bottom() are inclusive, hence the extra 1. At width 185 with shadow 2,
// AlignRect() spans -1 to 183, so the left margin is cut to 0 and the right one is 184 - 183 = 1.
void TKVPanel::Changed() {
    const QRect a = AlignRect();
    setContentsMargins(qMax(0, a.left()), qMax(0, a.top()), qMax(0, width() - 1 - a.right()),
                       qMax(0, height() - 1 - a.bottom()));
    update();
}

void TKVPanel::SetBorderLine(TBorderLine value) {
    if (value != FBorderLine) {
        FBorderLine = value;
        Changed();
    }
}

void TKVPanel::SetColor_High(TColor value) {
    if (value != FColorHigh) {
        FColorHigh = value;
        update();
    }
}

void TKVPanel::SetColor_Low(TColor value) {
    if (value != FColorLow) {
        FColorLow = value;
        update();
    }
}

void TKVPanel::SetFaceColor(TColor value) {
    if (value != FFaceColor) {
        FFaceColor = value;
        update();
    }
}

void TKVPanel::SetShadowColor(TColor value) {
    if (value != FShadowColor) {
        FShadowColor = value;
        update();
    }
}

void TKVPanel::SetShadowWidth(int value) {
    value = qBound(0, value, 10);
    if (value != FShadowWidth) {
        FShadowWidth = value;
        Changed();
    }
}

void TKVPanel::SetTextStyle(TTextStyle value) {
    if (value != FTextStyle) {
        FTextStyle = value;
        update();
    }
}

void TKVPanel::SetColor(TColor color) {
    TControl::SetColor(color);
    update();
}

QRect TKVPanel::FaceRect() const {
    const int sw = FShadowWidth, h = sw / 2;
    // The shadow is the client shrunk by h and moved right and down by h; the face lies SW up-left.
    return QRect(QPoint(2 * h - sw, 2 * h - sw), QPoint(width() - sw - 1, height() - sw - 1));
}

QRect TKVPanel::AlignRect() const {
    // A plain panel's rectangle (inside its one-pixel bevel), enlarged by h and moved up-left by h.
    const int h = FShadowWidth / 2;
    return QRect(QPoint(1 - 2 * h, 1 - 2 * h), QPoint(width() - 2, height() - 2));
}

void TKVPanel::resizeEvent(QResizeEvent* e) {
    TPanel::resizeEvent(e);
    Changed();
}

void TKVPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const int w = width(), ht = height(), sw = FShadowWidth, h = sw / 2;
    p.fillRect(rect(), ColorToQColor(Color()));
    // The face drawn next covers all but the right and bottom strips. At 185 x 41 with shadow 2
    // the right strip is columns 183 and 184 from row 2 down; the two rows above keep the panel
    // colour.
    p.fillRect(QRect(QPoint(2 * h, 2 * h), QPoint(w - 1, ht - 1)), ColorToQColor(FShadowColor));
    const QRect face = FaceRect();
    p.fillRect(face, ColorToQColor(FFaceColor));

    if (FBorderLine != TBorderLine::blNone) {
        const QColor first = ColorToQColor(FBorderLine == TBorderLine::blLowered ? FColorLow : FColorHigh);
        const QColor second = ColorToQColor(FBorderLine == TBorderLine::blLowered ? FColorHigh : FColorLow);
        // The last column and row of the face, the same as FaceRect()'s right and bottom.
        const int r = w - sw - 1, b = ht - sw - 1;
        // Each line stops one pixel short of its end point, as the class library's LineTo does.
        p.fillRect(QRect(QPoint(0, 1), QPoint(0, b)), first);         // up the left edge
        p.fillRect(QRect(QPoint(0, 0), QPoint(r - 1, 0)), first);     // along the top
        p.fillRect(QRect(QPoint(r, 0), QPoint(r, b - 1)), second);     // down the right edge
        p.fillRect(QRect(QPoint(1, b), QPoint(r, b)), second);         // back along the bottom
    }

    if (Caption().isEmpty())
        return;
    p.setFont(font());
    const QFontMetrics fm(font());
    const int lineHeight = fm.height();
    const int faceTop = face.top(), faceBottom = face.bottom() + 1;
    // floor keeps rounding upward on screen when the text is taller than the face: (0 + 39 - 44) /
    // 2.0 gives -3, where integer division would give -2.
    const int top = static_cast<int>(std::floor((faceTop + faceBottom - lineHeight) / 2.0));
    const QRect line(face.left(), top, face.width(), lineHeight);
    const int flags = static_cast<int>(QtAlignmentOf(Alignment())) | Qt::TextExpandTabs | Qt::TextShowMnemonic;
    // The offset copy goes down first so that the caption, drawn last, covers all but its edge.
    if (FTextStyle == TTextStyle::txRaised) {
        p.setPen(ColorToQColor(FColorHigh));
        p.drawText(line.translated(-1, -1), flags, Caption());
    } else if (FTextStyle == TTextStyle::txLowered) {
        p.setPen(ColorToQColor(FColorHigh));
        p.drawText(line.translated(1, 1), flags, Caption());
    }
    p.setPen(ColorToQColor(FontColor()));
    p.drawText(line, flags, Caption());
}

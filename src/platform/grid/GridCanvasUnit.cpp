/*
 * Fills, writes and draws lines through a borrowed QPainter, reading the brush, font and pen
 * colours at each call, so a colour set between two calls affects just the later one.
 */
#include "GridCanvasUnit.h"

#include <QFontMetrics>

TCanvas::TCanvas(QPainter& painter, const QFont& font) : FPainter(painter), FFont(font) {}

void TCanvas::ApplyFont() {
    FPainter.setFont(FFont);
    FPainter.setPen(ColorToQColor(FFont.Color));
}

void TCanvas::FillRect(const QRect& rect) {
    FPainter.fillRect(rect, ColorToQColor(FBrush.Color));
}

void TCanvas::TextOut(int x, int y, const QString& text) {
    ApplyFont();
    const QFontMetrics fm(FFont);
    // drawText takes the baseline, so the ascent is added to make y the top of the text: y 10 with
    // ascent 12 draws at 22.
    FPainter.drawText(QPoint(x, y + fm.ascent()), text);
}

void TCanvas::TextRect(const QRect& rect, const QString& text, TAlignment alignment) {
    ApplyFont();
    const QRect inner = rect.adjusted(2, 0, -2, 0);
    FPainter.save();
    FPainter.setClipRect(rect);
    FPainter.drawText(inner, static_cast<int>(QtAlignmentOf(alignment)) | Qt::TextSingleLine, text);
    FPainter.restore();
}

int TCanvas::TextWidth(const QString& text) const {
    return QFontMetrics(FFont).horizontalAdvance(text);
}

int TCanvas::TextHeight(const QString& text) const {
    (void)text;
    return QFontMetrics(FFont).height();
}

void TCanvas::MoveTo(int x, int y) {
    FPenPos = QPoint(x, y);
}

void TCanvas::LineTo(int x, int y) {
    FPainter.setPen(ColorToQColor(FPen.Color));
    FPainter.drawLine(FPenPos, QPoint(x, y));
    FPenPos = QPoint(x, y);
}

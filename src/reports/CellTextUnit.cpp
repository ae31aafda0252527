#include "CellTextUnit.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTextLayout>
#include <vector>

#include "GbkTextUnit.h"
#include "LogFontUnit.h"

namespace {
// A paint device of the template screen's resolution, for metrics independent of the real screen.
QPaintDevice* TemplateScreen() {
    static QImage image = [] {
        QImage i(1, 1, QImage::Format_RGB32);
        const int dotsPerMeter = static_cast<int>(TemplateDpi / 0.0254 + 0.5);
        i.setDotsPerMeterX(dotsPerMeter);
        i.setDotsPerMeterY(dotsPerMeter);
        return i;
    }();
    return &image;
}

// The metrics of the fonts in use on the template screen, kept: the cells of one style share them.
struct TFontMetricsOf {
    QFont Font;
    QFontMetricsF Metrics;
    int LineHeight;
};
const TFontMetricsOf& MetricsOf(const QFont& font) {
    thread_local std::vector<TFontMetricsOf> kept;
    for (const TFontMetricsOf& m : kept)
        if (m.Font == font)
            return m;
    if (kept.size() >= 16)
        kept.erase(kept.begin());
    kept.push_back({font, QFontMetricsF(font, TemplateScreen()), QFontMetrics(font, TemplateScreen()).height()});
    return kept.back();
}

// A text of one paragraph whose advance, with the overhang of its last glyph, fits the room is its
// own only line, as the layout would leave it: no break is searched.
bool FitsOneLine(const QString& text, const QFont& font, int width) {
    for (const QChar c : text)
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            return false;
    if (text.isEmpty())
        return true;
    const QFontMetricsF& metrics = MetricsOf(font).Metrics;
    const qreal overhang = qMax<qreal>(0, -metrics.rightBearing(text.back()));
    return metrics.horizontalAdvance(text) + overhang <= qMax(1, width);
}

// Lines of text as drawn into a box Width wide, and whether each of them fits it (a glyph wider
// than the box cannot be broken).
struct TWrappedText {
    QStringList Lines;
    bool Fits = true;
};

void WrapParagraph(const QString& paragraph, const QFont& font, int width, TWrappedText& wrapped) {
    if (paragraph.isEmpty()) {
        wrapped.Lines << QString();
        return;
    }
    QTextLayout layout(paragraph, font, TemplateScreen());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(qMax(1, width));
        wrapped.Lines << paragraph.mid(line.textStart(), line.textLength());
        wrapped.Fits = wrapped.Fits && line.naturalTextWidth() <= width;
    }
    layout.endLayout();
}

// The lines as the template screen lays them out in a box Width wide.
TWrappedText Wrap(const QString& Text, const QFont& Font, int Width) {
    if (FitsOneLine(Text, Font, Width))
        return {{Text}, true};
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
    TWrappedText wrapped;
    for (const QString& paragraph : Text.split(lineBreak))
        WrapParagraph(paragraph, Font, Width, wrapped);
    return wrapped;
}
}  // namespace

QStringList WrapCellText(const QString& Text, const QFont& Font, int Width) {
    return Wrap(Text, Font, Width).Lines;
}

int CellTextLineHeight(const QFont& Font) {
    return MetricsOf(Font).LineHeight;
}

int MeasureCellText(const QString& Text, const QFont& Font, int Width) {
    return static_cast<int>(WrapCellText(Text, Font, Width).size()) * CellTextLineHeight(Font);
}

void DrawCellText(QPainter& Painter, const QRect& Rect, const QRect& Cell, const QString& Text, const QFont& Font,
                  int HorzAlign) {
    const Qt::Alignment horz = HorzAlign == 1 ? Qt::AlignHCenter : HorzAlign == 2 ? Qt::AlignRight : Qt::AlignLeft;
    // The lines are those the cell was measured for: a template's fonts are sized in pixels, which
    // every device (the printer's at its page scale too) lays out as the template screen does.
    // Lines its height cannot hold, and a glyph wider than the cell, are cut at the cell's border.
    const int lineHeight = CellTextLineHeight(Font);
    const TWrappedText wrapped = Wrap(Text, Font, Rect.width());
    const bool clipped = !wrapped.Fits || static_cast<qint64>(wrapped.Lines.size()) * lineHeight > Rect.height();
    if (clipped) {
        Painter.save();
        Painter.setClipRect(Cell, Qt::IntersectClip);
    }
    Painter.setFont(Font);
    int top = Rect.top();
    for (const QString& line : wrapped.Lines) {
        if (top > Rect.bottom())
            break;
        Painter.drawText(QRect(Rect.left(), top, Rect.width(), lineHeight),
                         horz | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip, line);
        top += lineHeight;
    }
    if (clipped)
        Painter.restore();
}

QString CutToGbkBytes(const QString& Text, int MaxBytes) {
    if (GbkByteLength(Text) <= MaxBytes)
        return Text;
    QString kept;
    int used = 0;
    for (qsizetype i = 0; i < Text.size(); ++i) {
        const qsizetype len = Text[i].isHighSurrogate() && i + 1 < Text.size() ? 2 : 1;
        const QString one = Text.mid(i, len);
        const int bytes = GbkByteLength(one);
        if (used + bytes > MaxBytes)
            break;
        kept += one;
        used += bytes;
        i += len - 1;
    }
    return kept;
}

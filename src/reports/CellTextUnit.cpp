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

// The metrics of the fonts in use, kept: the cells of one style share them.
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

// A text of one paragraph no wider than the room is its own only line: no break is searched.
bool FitsOneLine(const QString& text, const QFont& font, int width) {
    for (const QChar c : text)
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            return false;
    return MetricsOf(font).Metrics.horizontalAdvance(text) <= qMax(1, width);
}

void WrapParagraph(const QString& paragraph, const QFont& font, int width, QStringList& lines) {
    if (paragraph.isEmpty()) {
        lines << QString();
        return;
    }
    QTextLayout layout(paragraph, font, TemplateScreen());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(qMax(1, width));
        lines << paragraph.mid(line.textStart(), line.textLength());
    }
    layout.endLayout();
}
}  // namespace

QStringList WrapCellText(const QString& Text, const QFont& Font, int Width) {
    if (FitsOneLine(Text, Font, Width))
        return {Text};
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
    QStringList lines;
    for (const QString& paragraph : Text.split(lineBreak))
        WrapParagraph(paragraph, Font, Width, lines);
    return lines;
}

int CellTextLineHeight(const QFont& Font) {
    return MetricsOf(Font).LineHeight;
}

int MeasureCellText(const QString& Text, const QFont& Font, int Width) {
    return static_cast<int>(WrapCellText(Text, Font, Width).size()) * CellTextLineHeight(Font);
}

void DrawCellText(QPainter& Painter, const QRect& Rect, const QString& Text, const QFont& Font, int HorzAlign) {
    const Qt::Alignment horz = HorzAlign == 1 ? Qt::AlignHCenter : HorzAlign == 2 ? Qt::AlignRight : Qt::AlignLeft;
    const int lineHeight = CellTextLineHeight(Font);
    // One line inside the rectangle needs no clip.
    if (lineHeight <= Rect.height() && FitsOneLine(Text, Font, Rect.width())) {
        Painter.setFont(Font);
        Painter.drawText(QRect(Rect.left(), Rect.top(), Rect.width(), lineHeight), horz | Qt::AlignTop | Qt::TextSingleLine,
                         Text);
        return;
    }
    Painter.save();
    Painter.setFont(Font);
    Painter.setClipRect(Rect, Qt::IntersectClip);
    int top = Rect.top();
    for (const QString& line : WrapCellText(Text, Font, Rect.width())) {
        if (top > Rect.bottom())
            break;
        Painter.drawText(QRect(Rect.left(), top, Rect.width(), lineHeight), horz | Qt::AlignTop | Qt::TextSingleLine,
                         line);
        top += lineHeight;
    }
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

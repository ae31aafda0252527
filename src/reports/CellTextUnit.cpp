#include "CellTextUnit.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTextLayout>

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
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
    QStringList lines;
    for (const QString& paragraph : Text.split(lineBreak))
        WrapParagraph(paragraph, Font, Width, lines);
    return lines;
}

int CellTextLineHeight(const QFont& Font) {
    return QFontMetrics(Font, TemplateScreen()).height();
}

int MeasureCellText(const QString& Text, const QFont& Font, int Width) {
    return static_cast<int>(WrapCellText(Text, Font, Width).size()) * CellTextLineHeight(Font);
}

void DrawCellText(QPainter& Painter, const QRect& Rect, const QString& Text, const QFont& Font, int HorzAlign) {
    const Qt::Alignment horz = HorzAlign == 1 ? Qt::AlignHCenter : HorzAlign == 2 ? Qt::AlignRight : Qt::AlignLeft;
    const int lineHeight = CellTextLineHeight(Font);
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

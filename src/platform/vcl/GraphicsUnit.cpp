/*
 * Converts between TColor and QColor. System colours are looked up in the application palette at
 * each call, so a value already converted does not follow a later palette change. ColorToQColor
 * handles two special values itself and leaves the rest to ColorToRGB, whose result it unpacks
 * byte by byte.
 */
#include "GraphicsUnit.h"

#include <QApplication>
#include <QPalette>

namespace {
QColor SystemQColor(int index) {
    const QPalette pal = QApplication::palette();
    switch (index) {
        case 5: return pal.color(QPalette::Active, QPalette::Base);
        case 6: return pal.color(QPalette::Active, QPalette::Shadow);
        case 8: return pal.color(QPalette::Active, QPalette::Text);
        case 4:
        case 10:
        case 11:
        case 15: return pal.color(QPalette::Active, QPalette::Button);
        case 7:
        case 18: return pal.color(QPalette::Active, QPalette::ButtonText);
        case 13: return pal.color(QPalette::Active, QPalette::Highlight);
        case 14: return pal.color(QPalette::Active, QPalette::HighlightedText);
        case 16: return pal.color(QPalette::Active, QPalette::Dark);
        case 17: return pal.color(QPalette::Disabled, QPalette::Text);
        case 20: return pal.color(QPalette::Active, QPalette::Light);
        case 21: return pal.color(QPalette::Active, QPalette::Shadow);
        case 22: return pal.color(QPalette::Active, QPalette::Midlight);
        case 23: return pal.color(QPalette::Active, QPalette::ToolTipText);
        case 24: return pal.color(QPalette::Active, QPalette::ToolTipBase);
        case 12: return pal.color(QPalette::Active, QPalette::Mid);
        case 2: return pal.color(QPalette::Active, QPalette::Highlight);
        case 3: return pal.color(QPalette::Inactive, QPalette::Highlight);
        case 9: return pal.color(QPalette::Active, QPalette::HighlightedText);
        case 19: return pal.color(QPalette::Inactive, QPalette::HighlightedText);
        // Indexes 0 and 1, and any not listed, take the window background.
        default: return pal.color(QPalette::Active, QPalette::Window);
    }
}
}  // namespace

TColor ColorToRGB(TColor c) {
    // The low byte is the palette index: a system colour ending in 0x05 reaches case 5, Base.
    if (IsSystemColor(c))
        return QColorToColor(SystemQColor(static_cast<int>(static_cast<std::uint32_t>(c) & 0xFFu)));
    return c;
}

QColor ColorToQColor(TColor c) {
    // Both special values must be caught before ColorToRGB; clDefault becomes an invalid QColor,
    // which isValid() reveals.
    if (c == clNone)
        return QColor(Qt::transparent);
    if (c == clDefault)
        return QColor();
    const TColor rgb = ColorToRGB(c);
    // Red is the lowest byte: 0xFF8000 gives red 0, green 128, blue 255.
    return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

// Alpha is dropped.
TColor QColorToColor(const QColor& c) {
    return RGBColor(c.red(), c.green(), c.blue());
}

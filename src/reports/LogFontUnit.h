#pragma once
// A template's font: the 60-byte LOGFONT record as templates store it (face name in GBK bytes,
// height in pixels of a 96-dpi screen, negative for the character height), and the QFont it is
// measured and drawn with.

#include <QFont>
#include <array>
#include <cstdint>

struct TLogFont {
    std::int32_t lfHeight = 0;
    std::int32_t lfWidth = 0;
    std::int32_t lfEscapement = 0;
    std::int32_t lfOrientation = 0;
    std::int32_t lfWeight = 0;
    std::uint8_t lfItalic = 0;
    std::uint8_t lfUnderline = 0;
    std::uint8_t lfStrikeOut = 0;
    std::uint8_t lfCharSet = 0;
    std::uint8_t lfOutPrecision = 0;
    std::uint8_t lfClipPrecision = 0;
    std::uint8_t lfQuality = 0;
    std::uint8_t lfPitchAndFamily = 0;
    std::array<char, 32> lfFaceName{};

    bool operator==(const TLogFont&) const = default;
};
static_assert(sizeof(TLogFont) == 60, "a LOGFONT record is 60 bytes");

constexpr std::uint8_t DEFAULT_CHARSET = 1;
// Template units are pixels of a screen of this resolution, whatever the real screen.
constexpr int TemplateDpi = 96;

// 12-point "宋体" of the template screen: height -16.
TLogFont DefaultLogFont();
QString FaceNameOf(const TLogFont& font);
// Stores the face name as GBK bytes, cut to 31 bytes at a character boundary.
void SetFaceName(TLogFont& font, const QString& face);
// The font to measure and draw with, in template pixels; "宋体" and other faces missing here fall
// back to the installed CJK font.
QFont LogFontToQFont(const TLogFont& font);
// The record of a chosen font (its pixel or point size at the template resolution).
TLogFont QFontToLogFont(const QFont& font);

#pragma once
// Texts kept as UTF-8 bytes, worked on without a QString between: reading the characters, which
// bytes a QString gives back unchanged, and trimming as QString::trimmed trims.

#include <QByteArrayView>

// The character at Bytes[At], At moved past it; False (At unchanged) when no valid UTF-8 character
// starts there (a stray or missing continuation byte, an overlong form, a surrogate, beyond U+10FFFF).
inline bool NextUtf8Char(QByteArrayView Bytes, qsizetype& At, char32_t& Char) {
    if (At >= Bytes.size())
        return false;
    const auto lead = static_cast<unsigned char>(Bytes[At]);
    if (lead < 0x80) {
        Char = lead;
        ++At;
        return true;
    }
    // The length by the lead byte, and the least character of that length.
    const int more = lead >= 0xC2 && lead <= 0xDF ? 1 : lead >= 0xE0 && lead <= 0xEF ? 2 : lead >= 0xF0 && lead <= 0xF4 ? 3 : 0;
    if (more == 0 || Bytes.size() - At <= more)
        return false;
    char32_t c = lead & (0x3F >> more);
    for (int i = 1; i <= more; ++i) {
        const auto next = static_cast<unsigned char>(Bytes[At + i]);
        if ((next & 0xC0) != 0x80)
            return false;
        c = (c << 6) | (next & 0x3F);
    }
    const char32_t least = more == 1 ? 0x80 : more == 2 ? 0x800 : 0x10000;
    if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return false;
    Char = c;
    At += more + 1;
    return true;
}

// Valid UTF-8 that QString::fromUtf8(...).toUtf8() gives back byte for byte (no leading byte order
// mark, which the conversion drops).
bool IsPlainUtf8(QByteArrayView Bytes);

// Valid UTF-8 without the characters QString::trimmed removes at either end.
QByteArrayView TrimmedUtf8(QByteArrayView Utf8);

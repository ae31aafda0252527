#include "Utf8TextUnit.h"

#include <QChar>

namespace {
constexpr char32_t Unread = 0xFFFFFFFF;

bool IsContinuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The character at At of valid UTF-8, Unread when there is none.
char32_t CharAt(QByteArrayView utf8, qsizetype at) {
    char32_t c = Unread;
    return NextUtf8Char(utf8, at, c) ? c : Unread;
}
}  // namespace

bool NextUtf8Char(QByteArrayView Bytes, qsizetype& At, char32_t& Char) {
    if (At >= Bytes.size())
        return false;
    const auto lead = static_cast<unsigned char>(Bytes[At]);
    if (lead < 0x80) {
        Char = lead;
        ++At;
        return true;
    }
    // The length by the lead byte, and the least character of that length.
    int more = 0;
    char32_t least = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        more = 1;
        least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        more = 2;
        least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        more = 3;
        least = 0x10000;
    } else {
        return false;
    }
    if (Bytes.size() - At <= more)
        return false;
    char32_t c = lead & (0x3F >> more);
    for (int i = 1; i <= more; ++i) {
        const char next = Bytes[At + i];
        if (!IsContinuation(next))
            return false;
        c = (c << 6) | (static_cast<unsigned char>(next) & 0x3F);
    }
    if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return false;
    Char = c;
    At += more + 1;
    return true;
}

bool IsPlainUtf8(QByteArrayView Bytes) {
    if (Bytes.startsWith("\xEF\xBB\xBF"))
        return false;
    char32_t c = 0;
    for (qsizetype at = 0; at < Bytes.size();)
        if (!NextUtf8Char(Bytes, at, c))
            return false;
    return true;
}

QByteArrayView TrimmedUtf8(QByteArrayView Utf8) {
    qsizetype from = 0;
    qsizetype to = Utf8.size();
    while (from < to) {
        qsizetype next = from;
        char32_t c = Unread;
        if (!NextUtf8Char(Utf8, next, c) || !QChar::isSpace(c))
            break;
        from = next;
    }
    while (to > from) {
        qsizetype start = to - 1;
        while (start > from && IsContinuation(Utf8[start]))
            --start;
        const char32_t c = CharAt(Utf8, start);
        if (c == Unread || !QChar::isSpace(c))
            break;
        to = start;
    }
    return Utf8.sliced(from, to - from);
}

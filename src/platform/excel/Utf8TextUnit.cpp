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

// Whether the character starting at At is one QString::trimmed removes. Outside ASCII these all
// begin with one of the lead bytes C2, E1, E2, E3 (U+0085, U+00A0, U+1680, U+2000-U+205F, U+3000).
bool IsSpaceAt(QByteArrayView utf8, qsizetype at) {
    const auto lead = static_cast<unsigned char>(utf8[at]);
    if (lead < 0x80)
        return lead == ' ' || (lead >= '\t' && lead <= '\r');
    if (lead != 0xC2 && (lead < 0xE1 || lead > 0xE3))
        return false;
    const char32_t c = CharAt(utf8, at);
    return c != Unread && QChar::isSpace(c);
}
}  // namespace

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
    while (from < to && IsSpaceAt(Utf8, from)) {
        char32_t c = 0;
        NextUtf8Char(Utf8, from, c);
    }
    while (to > from) {
        qsizetype start = to - 1;
        while (start > from && IsContinuation(Utf8[start]))
            --start;
        if (!IsSpaceAt(Utf8, start))
            break;
        to = start;
    }
    return Utf8.sliced(from, to - from);
}

#pragma once
// Texts kept as UTF-8 bytes, worked on without a QString between: reading the characters, which
// bytes a QString gives back unchanged, and trimming as QString::trimmed trims.

#include <QByteArrayView>

// The character at Bytes[At], At moved past it; False (At unchanged) when no valid UTF-8 character
// starts there (a stray or missing continuation byte, an overlong form, a surrogate, beyond U+10FFFF).
bool NextUtf8Char(QByteArrayView Bytes, qsizetype& At, char32_t& Char);

// Valid UTF-8 that QString::fromUtf8(...).toUtf8() gives back byte for byte (no leading byte order
// mark, which the conversion drops).
bool IsPlainUtf8(QByteArrayView Bytes);

// Valid UTF-8 without the characters QString::trimmed removes at either end.
QByteArrayView TrimmedUtf8(QByteArrayView Utf8);

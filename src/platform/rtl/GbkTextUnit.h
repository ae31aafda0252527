#pragma once
// Texts in GBK (the Chinese ANSI code page 936), as legacy files and byte-counted limits hold them:
// the length of a text in GBK bytes (one byte for ASCII, the GBK code length for other characters,
// one byte ("?") for a character GBK lacks), and the conversion both ways.

#include <QByteArray>
#include <QString>

int GbkByteLength(const QString& text);
// The GBK bytes of text; a character GBK lacks becomes "?".
QByteArray ToGbk(const QString& text);
// The text of GBK bytes; False (text untouched) when the bytes are no valid GBK.
bool FromGbk(const QByteArray& bytes, QString& text);

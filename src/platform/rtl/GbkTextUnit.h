#pragma once
// Lengths of texts in GBK bytes, as the system counts field sizes and MaxLength: one byte for
// ASCII, the GBK code length for other characters, one byte ("?") for a character GBK lacks.

#include <QString>

int GbkByteLength(const QString& text);

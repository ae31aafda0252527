/*
 * Converts between QString and GBK bytes through iconv, with pure ASCII taking a shortcut that
 * needs no converter. Outgoing text passes through UTF-32, where each character is one four-byte
 * unit that can be swapped for a single "?". Incoming bytes are converted strictly and fail as a
 * whole. Each thread keeps its own converters open, because an iconv handle carries conversion
 * state.
 */
#include "GbkTextUnit.h"

#include <QList>
#include <QtEndian>
#include <array>
#include <cerrno>
#include <iconv.h>

namespace {
class TIconv {
public:
    TIconv(const char* to, const char* from) : FHandle(iconv_open(to, from)) {}
    ~TIconv() {
        if (Valid())
            iconv_close(FHandle);
    }
    // The object owns its handle; a copy would close it a second time.
    TIconv(const TIconv&) = delete;
    TIconv& operator=(const TIconv&) = delete;
    // iconv_open reports failure as (iconv_t)-1, not as null.
    bool Valid() const { return FHandle != reinterpret_cast<iconv_t>(-1); }

    // Converts all of in; with Substitute, an input unit (UnitSize bytes) without a code becomes '?'.
    bool Convert(QByteArray in, QByteArray& out, bool Substitute, int UnitSize) {
        out.clear();
        if (!Valid())
            return false;
        // Returns the reused converter to its initial state, in case the previous text ended in an
        // error.
        iconv(FHandle, nullptr, nullptr, nullptr, nullptr);
        char* inPtr = in.data();
        size_t inLeft = static_cast<size_t>(in.size());
        std::array<char, 4096> buffer{};
        while (inLeft > 0) {
            char* outPtr = buffer.data();
            size_t outLeft = buffer.size();
            const size_t rc = iconv(FHandle, &inPtr, &inLeft, &outPtr, &outLeft);
            out.append(buffer.data(), static_cast<qsizetype>(buffer.size() - outLeft));
            // E2BIG only means the buffer is full. iconv has advanced inPtr and inLeft past what
            // it converted, so the next round continues there.
            if (rc != static_cast<size_t>(-1) || errno == E2BIG)
                continue;
            if (!Substitute || inLeft < static_cast<size_t>(UnitSize))
                return false;
            out.append('?');
            // Skipping exactly one unit puts the input at the start of the next character.
            inPtr += UnitSize;
            inLeft -= static_cast<size_t>(UnitSize);
        }
        return true;
    }

private:
    iconv_t FHandle;
};

QByteArray Utf32Le(const QString& text) {
    const QList<uint> ucs4 = text.toUcs4();
    QByteArray in(ucs4.size() * 4, Qt::Uninitialized);
    // The byte order is written out explicitly to match the "UTF-32LE" the encoder is opened with.
    for (qsizetype i = 0; i < ucs4.size(); ++i)
        qToLittleEndian<quint32>(ucs4[i], in.data() + i * 4);
    return in;
}

bool IsAscii(const QString& text) {
    for (const QChar c : text)
        if (c.unicode() >= 0x80)
            return false;
    return true;
}

bool IsAscii(const QByteArray& bytes) {
    for (const char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}
}  // namespace

int GbkByteLength(const QString& text) {
    // ASCII, the unified ideographs and the full-width forms have codes of known lengths; any other
    // character sends the text through the converter.
    int bytes = 0;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x80)
            bytes += 1;
        else if ((u >= 0x4E00 && u <= 0x9FA5) || (u >= 0xFF01 && u <= 0xFF5E))
            bytes += 2;
        else
            return static_cast<int>(ToGbk(text).size());
    }
    return bytes;
}

QByteArray ToGbk(const QString& text) {
    if (IsAscii(text))
        return text.toLatin1();
    thread_local TIconv encoder("GBK", "UTF-32LE");
    QByteArray out;
    if (!encoder.Convert(Utf32Le(text), out, true, 4)) {
        // No converter: every character outside ASCII counts as one unknown character.
        out.clear();
        for (const char32_t cp : text.toUcs4())
            out.append(cp < 0x80 ? static_cast<char>(cp) : '?');
    }
    return out;
}

bool FromGbk(const QByteArray& bytes, QString& text) {
    if (IsAscii(bytes)) {
        text = QString::fromLatin1(bytes);
        return true;
    }
    thread_local TIconv decoder("UTF-8", "GBK");
    QByteArray out;
    if (!decoder.Convert(bytes, out, false, 1))
        return false;
    text = QString::fromUtf8(out);
    return true;
}

/*
 * Converts between TLogFont records, which hold the face name as GBK bytes in a fixed array, and
 * QFont objects sized in pixels. QFontToLogFont starts from DefaultLogFont and overwrites the
 * fields a QFont can supply.
 */
#include "LogFontUnit.h"

#include <utility>
#include <vector>

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "CellTextUnit.h"
#include "GbkTextUnit.h"

namespace {
const QString CjkFallback = QStringLiteral("WenQuanYi Micro Hei");
// Larger heights of a damaged record are drawn at this size.
constexpr qint64 MaxFontPixels = 2000;
}

TLogFont DefaultLogFont() {
    TLogFont font;
    font.lfHeight = -static_cast<std::int32_t>(TemplateDpi * 120 / 720.0 + 0.5);
    font.lfCharSet = DEFAULT_CHARSET;
    SetFaceName(font, QStringLiteral("宋体"));
    return font;
}

QString FaceNameOf(const TLogFont& font) {
    // A name that fills the array has no zero byte; find then gives the end and the whole array is
    // read.
    const auto end = std::find(font.lfFaceName.begin(), font.lfFaceName.end(), '\0');
    const QByteArray bytes(font.lfFaceName.data(), static_cast<qsizetype>(end - font.lfFaceName.begin()));
    QString face;
    if (!FromGbk(bytes, face))
        face = QString::fromLatin1(bytes);
    return face;
}

void SetFaceName(TLogFont& font, const QString& face) {
    font.lfFaceName.fill('\0');
    // One byte less than the array, so the last one stays zero and ends the name.
    const QByteArray bytes = ToGbk(CutToGbkBytes(face, static_cast<int>(font.lfFaceName.size()) - 1));
    std::memcpy(font.lfFaceName.data(), bytes.constData(), static_cast<size_t>(bytes.size()));
}

QFont LogFontToQFont(const TLogFont& font) {
    // The cells of one style share a font: the last few made are kept.
    thread_local std::vector<std::pair<TLogFont, QFont>> made;
    for (const auto& [key, value] : made)
        if (key == font)
            return value;
    QFont f;
    const QString face = FaceNameOf(font);
    f.setFamilies(face.isEmpty() ? QStringList{CjkFallback} : QStringList{face, CjkFallback});
    // 64 bits, because negating the lowest 32-bit height would overflow. The sign is dropped: -16
    // and 16 both give 16 pixels, as does 0.
    const qint64 height = font.lfHeight == 0 ? 16 : font.lfHeight;
    f.setPixelSize(static_cast<int>(qBound<qint64>(1, height < 0 ? -height : height, MaxFontPixels)));
    f.setWeight(static_cast<QFont::Weight>(qBound(1, font.lfWeight == 0 ? 400 : font.lfWeight, 1000)));
    f.setItalic(font.lfItalic != 0);
    f.setUnderline(font.lfUnderline != 0);
    f.setStrikeOut(font.lfStrikeOut != 0);
    // The oldest made goes first, however recently it was used.
    if (made.size() >= 16)
        made.erase(made.begin());
    made.emplace_back(font, f);
    return f;
}

TLogFont QFontToLogFont(const QFont& font) {
    TLogFont lf = DefaultLogFont();
    // pixelSize is -1 for a font set in points, which is then converted: 12 points become a sixth
    // of TemplateDpi, rounded.
    const int pixels = font.pixelSize() > 0 ? font.pixelSize()
                                             : static_cast<int>(font.pointSizeF() * TemplateDpi / 72.0 + 0.5);
    lf.lfHeight = -qMax(1, pixels);
    lf.lfWeight = font.weight();
    lf.lfItalic = font.italic() ? 1 : 0;
    lf.lfUnderline = font.underline() ? 1 : 0;
    lf.lfStrikeOut = font.strikeOut() ? 1 : 0;
    // The first family is the face LogFontToQFont put before the fallback, so the name survives a
    // round trip.
    SetFaceName(lf, font.families().value(0, font.family()));
    return lf;
}

#include "KVGridMoneyUnit.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>

#include "ConvertUnit.h"
#include "MoneyFunUnit.h"

namespace {

constexpr int MaxDecimals = 8;
constexpr int MaxPower = 38;  // the largest power of ten a 128-bit integer holds

using TWide = unsigned __int128;

constexpr std::array<TWide, MaxPower + 1> Powers = [] {
    std::array<TWide, MaxPower + 1> p{};
    p[0] = 1;
    for (int i = 1; i <= MaxPower; ++i) p[i] = p[i - 1] * 10;
    return p;
}();

// Divides by 10^n (n > 0) with halves away from zero. Past 10^38 every 128-bit value gives 0.
__int128 RoundDown(__int128 value, int n) {
    if (n > MaxPower) return 0;
    const bool negative = value < 0;
    const TWide a = negative ? -static_cast<TWide>(value) : static_cast<TWide>(value);
    TWide q;
    if (a <= UINT64_MAX && n <= 19) {
        const quint64 a64 = static_cast<quint64>(a), p64 = static_cast<quint64>(Powers[n]);
        q = a64 / p64 + (a64 % p64 >= p64 / 2 ? 1 : 0);
    } else {
        q = a / Powers[n] + (a % Powers[n] >= Powers[n] / 2 ? 1 : 0);
    }
    return negative ? -static_cast<__int128>(q) : static_cast<__int128>(q);
}

// A plain decimal text, optionally with an exponent, as mantissa * 10^-scale. At most 30
// significant digits are read: further integer digits count as zeros, further decimals are dropped.
bool ParseDecimal(const char* text, size_t length, __int128& mantissa, int& scale) {
    size_t i = 0;
    bool negative = false;
    if (i < length && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    __int128 m = 0;
    long long decimals = 0;
    int digits = 0;
    bool point = false, any = false;
    for (; i < length; ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            any = true;
            if (digits < 30) {
                m = m * 10 + (c - '0');
                if (point) ++decimals;
                if (m != 0) ++digits;
            } else if (!point) {
                --decimals;
            }
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (!any) return false;
    long long exponent = 0;
    if (i < length && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool below = false;
        if (i < length && (text[i] == '-' || text[i] == '+')) below = text[i++] == '-';
        const size_t first = i;
        for (; i < length && text[i] >= '0' && text[i] <= '9'; ++i)
            exponent = std::min(exponent * 10 + (text[i] - '0'), 1000000LL);  // far beyond any double
        if (i == first) return false;
        if (below) exponent = -exponent;
    }
    if (i != length) return false;
    mantissa = negative ? -m : m;
    scale = static_cast<int>(std::clamp(decimals - exponent, -1000000LL, 1000000LL));
    return true;
}

// The nearest double to 10^e for e from -8 to 29, and the powers of ten a double holds exactly.
constexpr double Decades[] = {1e-8, 1e-7, 1e-6, 1e-5, 1e-4, 1e-3, 1e-2, 1e-1, 1e0,  1e1,  1e2,  1e3,  1e4,
                              1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17,
                              1e18, 1e19, 1e20, 1e21, 1e22, 1e23, 1e24, 1e25, 1e26, 1e27, 1e28, 1e29};
constexpr double ExactPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                  1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr double FastLow = 1e-8, FastHigh = 1e29;

// The 15-significant-digit decimal of a in [FastLow, FastHigh), as mantissa * 10^-scale, found
// without writing its text. The scaled value is off by at most a sixteenth from the exact product,
// so its rounding is certain unless it lies near a half: then false, and the text decides.
bool FifteenDigits(double a, qint64& mantissa, int& scale) {
    // floor(log10 a): floor(b log10 2) for the binary exponent b (78913 / 2^18 is log10 2 closely
    // enough for every b here), or one more, as a binary octave spans less than a decade.
    const int binary = static_cast<int>((std::bit_cast<quint64>(a) >> 52) & 0x7ff) - 1023;
    const int below = (binary * 78913) >> 18;
    const int e = below + (a >= Decades[below + 9] ? 1 : 0);
    const int k = 14 - e;
    const double p = k >= 0 ? a * ExactPowers[k] : a / ExactPowers[-k];
    const auto whole = static_cast<qint64>(p);  // p is at least 10^14
    const double fraction = p - static_cast<double>(whole);
    if (std::fabs(fraction - 0.5) < 0.1) return false;
    mantissa = whole + (fraction > 0.5 ? 1 : 0);
    scale = k;
    return true;
}

// Drops trailing zeros of mantissa while scale stays above floor (at most 15 of them).
void DropZeros(qint64& mantissa, int& scale, int floor) {
    static constexpr qint64 steps[] = {100000000, 10000, 100, 10};
    static constexpr int widths[] = {8, 4, 2, 1};
    for (int i = 0; i < 4; ++i)
        if (scale - widths[i] >= floor && mantissa % steps[i] == 0) {
            mantissa /= steps[i];
            scale -= widths[i];
        }
}

}  // namespace

QString MoneyDigitText(double value, bool& negative) {
    QString s = FormatFloat(QStringLiteral("0.00"), value).remove(QLatin1Char('.'));
    negative = s.startsWith(QLatin1Char('-'));
    if (negative) s = s.mid(1).trimmed();
    return s;
}

QString FooterMoneyDigitText(const QString& footerText, bool& negative) {
    QString t = footerText;
    if (t.startsWith(QStringLiteral("￥"))) t = t.mid(1);
    negative = false;
    if (t.isEmpty()) return {};
    return MoneyDigitText(MoneyTextToFloat(t), negative);
}

int MoneyBoxCount(int textLength, int digits, int cellWidth) {
    const int n = std::max(textLength, digits);
    const int fit = static_cast<int>(std::lround(cellWidth / 11.0));
    return fit < n ? fit : n;
}

TColor MoneyRuleColor(int box) {
    switch (box) {
    case 1:
    case 6:
    case 9:
    case 12:
    case 15:
    case 18:
        return clGreen;
    case 3:
        return clRed;
    default:
        return clGrayText;
    }
}

QChar MoneyBoxDigit(const QString& text, int box) {
    return box >= 1 && box <= text.size() ? text.at(text.size() - box) : QLatin1Char(' ');
}

QString RoundedFooterText(const QString& text, const TFieldsData* entry) {
    if (!entry || entry->Decimals.trimmed().isEmpty() || entry->DataType.trimmed().toUpper() != QLatin1String("N"))
        return text;
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok) return text;
    QString rounded;
    RoundByRule(static_cast<int>(std::lround(ParseMoneyValue(entry->Decimals))), entry->RoundRule, rounded, value);
    return ShortestFloatText(MoneyTextToFloat(rounded));
}

// ---- TExactSum --------------------------------------------------------------------------------

// False when the value itself lies beyond the exact range; a sum growing beyond it goes on in
// floating point.
bool TExactSum::AddScaled(__int128 mantissa, int scale) {
    __int128 value;
    if (scale > MaxDecimals)
        value = RoundDown(mantissa, scale - MaxDecimals);
    else if (MaxDecimals - scale > MaxPower ||
             __builtin_mul_overflow(mantissa, static_cast<__int128>(Powers[MaxDecimals - scale]), &value))
        return false;
    FScale = std::max(FScale, std::clamp(scale, 0, MaxDecimals));
    AddEights(value);
    return true;
}

void TExactSum::AddEights(__int128 value) {
    __int128 sum;
    if (__builtin_add_overflow(FMantissa, value, &sum))
        FBeyond += static_cast<double>(value) / ExactPowers[MaxDecimals];
    else
        FMantissa = sum;
}

void TExactSum::AddFloat(double value) {
    if (!std::isfinite(value) || value == 0) return;
    const double a = std::fabs(value);
    qint64 mantissa;
    int scale;
    if (a >= FastLow && a < FastHigh && FifteenDigits(a, mantissa, scale)) {
        // At most 15 digits and 10^22 from the sum's scale: no overflow to check.
        DropZeros(mantissa, scale, FScale);
        if (scale > MaxDecimals) {
            const qint64 p = static_cast<qint64>(Powers[scale - MaxDecimals]);
            mantissa = mantissa / p + (mantissa % p >= p / 2 ? 1 : 0);
            scale = MaxDecimals;
        }
        FScale = std::max(FScale, std::max(scale, 0));
        const __int128 eights = static_cast<__int128>(mantissa) * static_cast<__int128>(Powers[MaxDecimals - scale]);
        AddEights(value < 0 ? -eights : eights);
        return;
    }
    char buffer[40];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    if (ec == std::errc()) AddDecimalText(buffer, static_cast<size_t>(end - buffer));
}

// A plain decimal text: exactly, or beyond the exact range as the nearest double when there is a
// finite one. False for any other text.
bool TExactSum::AddDecimalText(const char* text, size_t length) {
    __int128 mantissa;
    int scale;
    if (!ParseDecimal(text, length, mantissa, scale)) return false;
    if (AddScaled(mantissa, scale)) return true;
    const char* from = text + (length > 0 && text[0] == '+' ? 1 : 0);
    double value = 0;
    const auto [end, ec] = std::from_chars(from, text + length, value);
    if (ec == std::errc() && std::isfinite(value)) FBeyond += value;
    return true;
}

void TExactSum::AddCell(const TCellView& cell) {
    switch (cell.Type) {
    case TCellType::Null:
        return;
    case TCellType::Int:
        AddScaled(cell.Int, 0);
        return;
    case TCellType::Float:
        AddFloat(cell.Float);
        return;
    case TCellType::Text:
    case TCellType::Blob:
        AddText(cell.Text());
        return;
    }
}

void TExactSum::AddText(const QString& text) {
    QString plain = text.trimmed();
    plain.remove(QStringLiteral("￥")).remove(QLatin1Char(',')).remove(QLatin1Char(' '));
    if (plain.isEmpty()) return;
    const QByteArray bytes = plain.toLatin1();
    if (AddDecimalText(bytes.constData(), static_cast<size_t>(bytes.size()))) return;
    // Not a plain decimal: the value the money reader gives (0 for no number).
    if (const double value = MoneyTextToFloat(text); value != 0) AddFloat(value);
}

// The exact sum, rounded once to the nearest double.
double TExactSum::Value() const {
    if (FMantissa == 0) return FBeyond;
    char text[64];
    char* p = text + sizeof text - 3;
    std::memcpy(p, "e-8", 3);
    TWide a = FMantissa < 0 ? -static_cast<TWide>(FMantissa) : static_cast<TWide>(FMantissa);
    do {
        *--p = static_cast<char>('0' + static_cast<int>(a % 10));
        a /= 10;
    } while (a != 0);
    if (FMantissa < 0) *--p = '-';
    double exact = 0;
    std::from_chars(p, text + sizeof text, exact);
    return exact + FBeyond;
}

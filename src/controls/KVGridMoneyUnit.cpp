#include "KVGridMoneyUnit.h"

#include <charconv>
#include <cmath>
#include <string>

#include "ConvertUnit.h"
#include "MoneyFunUnit.h"

namespace {

constexpr int MaxDecimals = 8;

__int128 Pow10(int n) {
    __int128 p = 1;
    while (n-- > 0) p *= 10;
    return p;
}

// Divides by 10^n with halves away from zero.
__int128 RoundDown(__int128 value, int n) {
    const __int128 p = Pow10(n);
    const bool negative = value < 0;
    __int128 a = negative ? -value : value;
    a = (a + p / 2) / p;
    return negative ? -a : a;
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

void TExactSum::AddScaled(__int128 mantissa, int scale) {
    if (scale > MaxDecimals) {
        mantissa = RoundDown(mantissa, scale - MaxDecimals);
        scale = MaxDecimals;
    }
    if (scale > FScale) {
        FMantissa *= Pow10(scale - FScale);
        FScale = scale;
    } else if (scale < FScale) {
        mantissa *= Pow10(FScale - scale);
    }
    FMantissa += mantissa;
}

// A plain decimal text, optionally with an exponent; False for anything else, which adds nothing.
bool TExactSum::AddDecimal(const char* text, size_t length) {
    size_t i = 0;
    bool negative = false;
    if (i < length && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    __int128 mantissa = 0;
    int digits = 0, decimals = 0;
    bool point = false;
    for (; i < length; ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            if (digits < 30) {
                mantissa = mantissa * 10 + (c - '0');
                if (point) ++decimals;
                if (mantissa != 0) ++digits;
            } else if (!point) {
                --decimals;  // an integer digit beyond the exact range
            }
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    int exponent = 0;
    if (i + 1 < length && (text[i] == 'e' || text[i] == 'E')) {
        const char* from = text + i + 1;
        if (*from == '+') ++from;
        const auto [end, ec] = std::from_chars(from, text + length, exponent);
        if (ec != std::errc()) return false;
        i = static_cast<size_t>(end - text);
    }
    if (i != length) return false;
    int scale = decimals - exponent;
    if (negative) mantissa = -mantissa;
    if (scale < 0) {
        if (scale < -8 || digits - scale > 30) {
            FOverflow += std::stod(std::string(text, length));
            return true;
        }
        mantissa *= Pow10(-scale);
        scale = 0;
    }
    AddScaled(mantissa, scale);
    return true;
}

// The value's text: 15 significant digits, as the run time writes a number.
void TExactSum::AddFloat(double value) {
    char buffer[40];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    if (ec == std::errc() && std::isfinite(value)) AddDecimal(buffer, static_cast<size_t>(end - buffer));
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
    const QByteArray bytes = plain.toLatin1();
    if (plain.isEmpty() || AddDecimal(bytes.constData(), static_cast<size_t>(bytes.size()))) return;
    // Not a plain decimal: the value the money reader gives (0 for no number).
    if (const double value = MoneyTextToFloat(text); value != 0) AddFloat(value);
}

double TExactSum::Value() const {
    constexpr __int128 exactDoubles = static_cast<__int128>(1) << 53;
    if (FMantissa < exactDoubles && FMantissa > -exactDoubles)
        return static_cast<double>(static_cast<long long>(FMantissa)) / std::pow(10.0, FScale) + FOverflow;
    const double exact = static_cast<double>(static_cast<long double>(FMantissa) /
                                             static_cast<long double>(Pow10(FScale)));
    return exact + FOverflow;
}

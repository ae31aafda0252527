#include "MoneyFunUnit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "ConvertUnit.h"

namespace {

// Non-negative whole numbers as decimal digit strings without leading zeros ("0" for zero).
std::string StripLeadingZeros(const std::string& digits) {
    const size_t first = digits.find_first_not_of('0');
    return first == std::string::npos ? std::string("0") : digits.substr(first);
}

std::string AddOne(std::string digits) {
    for (size_t i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return digits;
        }
        digits[i] = '0';
    }
    return "1" + digits;
}

std::string SubtractOne(std::string digits) {  // digits > 0
    for (size_t i = digits.size(); i-- > 0;) {
        if (digits[i] != '0') {
            --digits[i];
            break;
        }
        digits[i] = '9';
    }
    return StripLeadingZeros(digits);
}

// Value as the whole number of units of 10^-Digits: |Value| taken to 15 significant digits (as a
// spreadsheet shows it, so 2.675 stays 2.675 and not 2.67499999999999982), then rounded at the last
// kept digit with halves away from zero.
std::string ScaledDigits(double Value, int Digits) {
    if (!std::isfinite(Value) || Value == 0) return "0";
    constexpr int significant = 15;
    std::string mantissa;
    int exponent = 0;
    if (FifteenDigits(Value, mantissa, exponent)) {
        mantissa.resize(significant, '0');
    } else {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.*e", significant - 1, std::fabs(Value));
        const std::string text(buffer);
        const size_t e = text.find('e');
        mantissa = text.substr(0, 1) + text.substr(2, e - 2);
        exponent = std::stoi(text.substr(e + 1));
    }
    const int shift = exponent - (significant - 1) + Digits;
    if (shift >= 0) return StripLeadingZeros(mantissa + std::string(static_cast<size_t>(shift), '0'));
    const int keep = static_cast<int>(mantissa.size()) + shift;
    if (keep < 0) return "0";
    std::string kept = StripLeadingZeros(mantissa.substr(0, static_cast<size_t>(keep)));
    if (mantissa[static_cast<size_t>(keep)] >= '5') kept = AddOne(kept);
    return kept;
}

QString FormatScaled(bool Negative, const std::string& digits, int Digits) {
    std::string padded = digits;
    if (padded.size() < static_cast<size_t>(Digits) + 1)
        padded.insert(0, static_cast<size_t>(Digits) + 1 - padded.size(), '0');
    const size_t whole = padded.size() - static_cast<size_t>(Digits);
    std::string text = Negative && digits != "0" ? "-" : "";
    text.append(padded, 0, whole);
    if (Digits > 0) text.append(".").append(padded, whole);
    return QString::fromLatin1(text.c_str());
}

// Offset in units of the first dropped decimal, or 0 for half-up rounding and unknown names.
int RuleOffset(const QString& Rule) {
    if (Rule == RoundSixUpRule) return -1;
    if (Rule == RoundFourUpRule) return 1;
    if (Rule == RoundThreeUpRule) return 2;
    if (Rule == RoundTwoUpRule) return 3;
    return 0;
}

}  // namespace

double MoneyTextToFloat(const QString& Text) {
    QString t = Text;
    // A minus just before the yuan sign ("-￥5", "- ￥5") is the amount's sign; one after it stays in t.
    bool negative = false;
    const int yuan = t.indexOf(QChar(0xFFE5));
    if (yuan >= 0) {
        negative = t.left(yuan).trimmed().endsWith(QLatin1Char('-'));
        t = t.mid(yuan + 1);
    }
    t = t.trimmed();
    while (t.contains(QLatin1Char(','))) {
        t.remove(t.indexOf(QLatin1Char(',')), 1);
        t = t.trimmed();
    }
    if (t.isEmpty()) return 0;
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || !std::isfinite(v)) return 0;
    return negative ? -v : v;
}

double ParseMoneyValue(const QString& Text) { return MoneyTextToFloat(Text); }

QString FixedText(double Value, int Digits) {
    Digits = std::max(Digits, 0);
    return FormatScaled(Value < 0, ScaledDigits(Value, Digits), Digits);
}

void RoundByRule(int Decimals, const QString& Rule, QString& Result, double Value) {
    const int n = Decimals >= 1 && Decimals <= 9 ? Decimals : 0;
    const int offset = RuleOffset(Rule);
    QString s;
    if (offset == 0) {
        s = FixedText(Value, n);
    } else {
        // The magnitude is rounded, so a negative amount rounds exactly as its positive twin.
        std::string v = ScaledDigits(Value, n + 1);
        if (offset < 0)
            v = v == "0" ? std::string("1") : SubtractOne(v);  // -1 unit rounds to zero below
        else
            for (int i = 0; i < offset; ++i) v = AddOne(v);
        const char dropped = v.back();
        std::string kept = v.size() > 1 ? v.substr(0, v.size() - 1) : std::string("0");
        if (dropped >= '5') kept = AddOne(kept);
        s = FormatScaled(Value < 0, kept, n);
    }
    Result = s.trimmed();
    if (Result.isEmpty()) Result = QStringLiteral("0");
}

QString ShortestFloatText(double Value) {
    if (!std::isfinite(Value) || Value == 0) return QStringLiteral("0");
    return QString::number(Value, 'g', 15);
}

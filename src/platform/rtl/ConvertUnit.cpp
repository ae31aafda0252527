/*
 * Converts text to integers, floats, dates and times, and formats those values back into text.
 * Each raising parser passes the optional result of its Try function to ValueOrRaise, which throws
 * EConvertError when it is empty. Date-time parsing is put together from the date parser and the
 * time parser, and date output runs the pictures kept in FormatSettings through FormatDateTime. A
 * number picture is split into sections, each parsed into a TNumberPicture and cached per thread,
 * and FormatFloat then picks a section by the sign of the value and lays out the absolute number.
 */
#include "ConvertUnit.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "SysUtilsUnit.h"

// A function-local static is built on the first call, so start-up code in any unit can use it.
// Callers get the object itself, and a change affects later conversions at once.
TFormatSettings& FormatSettings() {
    static TFormatSettings settings;
    return settings;
}

namespace {
// The value, or EConvertError with the run time's text "'S' is not a valid <what>".
template <class T>
T ValueOrRaise(const std::optional<T>& value, const QString& S, const char* what) {
    if (value)
        return *value;
    // Both texts go into one arg call, which fills the markers in a single pass; with chained
    // calls a "%2" inside S would itself be replaced. S is quoted as passed in, blanks included.
    throw EConvertError(QStringLiteral("'%1' is not a valid %2").arg(S, QLatin1String(what)));
}

std::optional<qint64> TryStrToInt(const QString& S) {
    bool ok = false;
    // Base 10 with an optional sign. A number too large for 64 bits clears ok just as letters do,
    // so it is reported as invalid and not wrapped.
    const qint64 n = S.trimmed().toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return n;
}
}  // namespace

qint64 StrToInt(const QString& S) {
    return ValueOrRaise(TryStrToInt(S), S, "integer value");
}

std::optional<double> TryStrToFloat(const QString& S) {
    bool ok = false;
    const double d = S.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(d))
        return std::nullopt;
    return d;
}

double StrToFloat(const QString& S) {
    return ValueOrRaise(TryStrToFloat(S), S, "floating point value");
}

namespace {
// Accepts ASCII digits only and at least one of them, so the toInt calls behind it never meet a
// sign, a blank or an empty text. The length limit keeps them from overflowing.
bool AllDigits(const QString& s, int maxLength) {
    if (s.isEmpty() || s.size() > maxLength)
        return false;
    for (QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

// Places a one- or two-digit year in the hundred years that start at the current year minus the
// window. With window 70 in 2024, base is 1954 and the century start 1900: "54" gives 1954 and
// stays, while "53" gives 1953, lies before base and becomes 2053.
int ExpandYear(const QString& text) {
    int year = text.toInt();
    // The length decides, not the value: "0024" stays year 24, while "24" is expanded.
    if (text.size() > 2)
        return year;
    const int window = FormatSettings().TwoDigitYearCenturyWindow;
    const int base = QDate::currentDate().year() - window;
    year += (base / 100) * 100;
    // With a window of 0 this step is skipped, so short years stay in the current century.
    if (window > 0 && year < base)
        year += 100;
    return year;
}
}  // namespace

std::optional<QDate> TryStrToDate(const QString& S) {
    QString t = S.trimmed();
    // One separator is left to split on, so "2024/5/1" and "2024-5-1" take the same path. A
    // leading or doubled separator yields an empty part, which AllDigits rejects.
    t.replace(QLatin1Char('/'), QLatin1Char('-'));
    const QStringList parts = t.split(QLatin1Char('-'));
    if (parts.size() != 3 || !AllDigits(parts[0], 4) || !AllDigits(parts[1], 2) || !AllDigits(parts[2], 2))
        return std::nullopt;
    const QDate d(ExpandYear(parts[0]), parts[1].toInt(), parts[2].toInt());
    // The digit checks don't know the calendar; month 13 or 30 February is caught here.
    if (!d.isValid())
        return std::nullopt;
    return d;
}

QDate StrToDate(const QString& S) {
    return ValueOrRaise(TryStrToDate(S), S, "date");
}

std::optional<QTime> TryStrToTime(const QString& S) {
    const QString t = S.trimmed();
    QString main = t;
    int msec = 0;
    const int dot = t.indexOf(QLatin1Char('.'));
    if (dot >= 0) {
        const QString z = t.mid(dot + 1);
        // A dot must be followed by one to three digits, so "10:20:30." fails.
        if (!AllDigits(z, 3))
            return std::nullopt;
        // The digits are a decimal fraction, so zeros are added on the right: ".5" becomes "500"
        // and means 500 ms, ".05" becomes "050" and means 50 ms.
        msec = z.leftJustified(3, QLatin1Char('0')).toInt();
        main = t.left(dot);
    }
    const QStringList parts = main.split(QLatin1Char(':'));
    if (parts.size() < 2 || parts.size() > 3)
        return std::nullopt;
    for (const QString& p : parts)
        if (!AllDigits(p, 2))
            return std::nullopt;
    // Seconds left out count as 0. Values such as hour 24 or minute 60 pass the digit checks and
    // fail in isValid.
    const QTime time(parts[0].toInt(), parts[1].toInt(), parts.size() > 2 ? parts[2].toInt() : 0, msec);
    if (!time.isValid())
        return std::nullopt;
    return time;
}

QTime StrToTime(const QString& S) {
    return ValueOrRaise(TryStrToTime(S), S, "time");
}

std::optional<QDateTime> TryStrToDateTime(const QString& S) {
    const QString t = S.trimmed();
    // A blank is preferred and 'T' is tried only without one. Extra blanks between the parts do no
    // harm, because TryStrToTime trims what it gets.
    int split = t.indexOf(QLatin1Char(' '));
    if (split < 0)
        split = t.indexOf(QLatin1Char('T'));
    const auto date = TryStrToDate(split < 0 ? t : t.left(split));
    if (!date)
        return std::nullopt;
    // A date alone means midnight, the counterpart of DateTimeToStr, which leaves a midnight time
    // out.
    if (split < 0)
        return QDateTime(*date, QTime(0, 0));
    const auto time = TryStrToTime(t.mid(split + 1));
    if (!time)
        return std::nullopt;
    return QDateTime(*date, *time);
}

QDateTime StrToDateTime(const QString& S) {
    return ValueOrRaise(TryStrToDateTime(S), S, "date and time");
}

// Reads the digits out of the shortest scientific text: 1234.5 is written as "1.2345e+03" and
// gives Digits "12345" and Exponent 3. Use the outputs only on true, as Digits may hold a partial
// run after a false.
bool FifteenDigits(double Value, std::string& Digits, int& Exponent) {
    if (!std::isfinite(Value) || std::fabs(Value) < std::numeric_limits<double>::min())
        return false;
    // The longest shortest form has a sign, 17 digits, a point and an exponent like "e-308", 24
    // characters together, so the conversion can't run out of room.
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, Value, std::chars_format::scientific);
    const char* p = buffer + (Value < 0 ? 1 : 0);
    const char* end = written.ptr;
    Digits.clear();
    for (; p < end && *p != 'e'; ++p) {
        if (*p == '.')
            continue;
        // A sixteenth digit means fifteen can't show the value exactly. 0.1 + 0.2 is written with
        // 17 digits and ends here.
        if (Digits.size() == 15)
            return false;
        Digits += *p;
    }
    const bool below = p + 1 < end && p[1] == '-';
    int exponent = 0;
    // Skips the 'e' and the sign, which to_chars writes for positive exponents too.
    for (p += 2; p < end; ++p)
        exponent = exponent * 10 + (*p - '0');
    Exponent = below ? -exponent : exponent;
    return true;
}

namespace {
// Fifteen significant digits laid out as the 'g' format lays them out: fixed from 1e-4 to below
// 1e15, else with an exponent of at least two digits.
bool ShortFloatText(double Value, QString& Text) {
    std::string digits;
    int exponent = 0;
    if (!FifteenDigits(Value, digits, exponent))
        return false;
    const int count = static_cast<int>(digits.size());
    QString text;
    text.reserve(24);
    if (Value < 0)
        text += QLatin1Char('-');
    const auto put = [&text, &digits](int from, int n) { text += QLatin1StringView(digits.data() + from, n); };
    // The digits carry no point, so the exponent says where it goes. Here it follows the first
    // digit: "15" with exponent 20 becomes "1.5e+20".
    if (exponent < -4 || exponent >= 15) {
        put(0, 1);
        if (count > 1) {
            text += QLatin1Char('.');
            put(1, count - 1);
        }
        text += QLatin1String(exponent < 0 ? "e-" : "e+");
        const int magnitude = exponent < 0 ? -exponent : exponent;
        if (magnitude < 10)
            text += QLatin1Char('0');
        text += QString::number(magnitude);
    } else if (exponent >= 0) {
        // The integer part needs exponent + 1 digits. "12" with exponent 3 is filled up with two
        // zeros to "1200", while "12345" with exponent 3 is cut into "1234" and "5" around the
        // point.
        put(0, std::min(count, exponent + 1));
        if (count < exponent + 1)
            text += QString(exponent + 1 - count, QLatin1Char('0'));
        if (count > exponent + 1) {
            text += QLatin1Char('.');
            put(exponent + 1, count - exponent - 1);
        }
    } else {
        // "25" with exponent -3 gets two zeros after the point and becomes "0.0025".
        text += QLatin1String("0.");
        text += QString(-exponent - 1, QLatin1Char('0'));
        put(0, count);
    }
    Text = std::move(text);
    return true;
}
}  // namespace

QString FloatToStr(double Value) {
    // Negative zero compares equal to 0 as well, so it prints without a sign.
    if (Value == 0)
        return QStringLiteral("0");
    if (QString text; ShortFloatText(Value, text))
        return text;
    // Takes what ShortFloatText refused: values needing more than fifteen digits are rounded, so
    // 0.1 + 0.2 prints as "0.3". Subnormal and non-finite values come here too.
    return QString::number(Value, 'g', 15);
}

// ---- FormatFloat ------------------------------------------------------------------------------

namespace {
// Splits at each ';' outside quotes. The quotes stay in the sections, because ParsePicture must
// still tell literal digits from placeholders. There is at least one section, and "0.00;" gives
// two, the second empty.
QStringList SplitSections(const QString& picture) {
    QStringList sections;
    QString current;
    QChar quote;
    for (QChar c : picture) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
        } else if (c == QLatin1Char(';')) {
            sections << current;
            current.clear();
            continue;
        }
        current += c;
    }
    sections << current;
    return sections;
}

// Without HasDigits the whole section is literal text in Prefix and the other fields keep their
// defaults. MinDec is the place of the last '0' after the point and MaxDec the number of places,
// so MinDec never exceeds MaxDec.
struct TNumberPicture {
    QString Prefix, Suffix;
    bool HasDigits = false;
    bool Thousands = false;
    int MinInt = 0;
    int MinDec = 0;
    int MaxDec = 0;
};

// Literal text of a picture piece with its quotes removed.
QString Unquote(const QString& s) {
    QString out;
    QChar quote;
    for (QChar c : s) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            else
                out += c;
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
        } else {
            out += c;
        }
    }
    return out;
}

bool IsPlaceholder(QChar c) {
    return c == QLatin1Char('0') || c == QLatin1Char('#') || c == QLatin1Char('.') || c == QLatin1Char(',');
}

// Finds the span from the first to the last unquoted '0' or '#'; text before it becomes Prefix,
// text after it Suffix. "#,##0.0# kg" gives Thousands, MinInt 1, MinDec 1, MaxDec 2 and the suffix
// " kg".
TNumberPicture ParsePicture(const QString& section) {
    TNumberPicture p;
    int first = -1, last = -1;
    QChar quote;
    for (int i = 0; i < section.size(); ++i) {
        const QChar c = section[i];
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
            continue;
        }
        if (c == QLatin1Char('0') || c == QLatin1Char('#')) {
            if (first < 0)
                first = i;
            last = i;
        }
    }
    if (first < 0) {
        p.Prefix = Unquote(section);
        return p;
    }
    // In ".00" the first digit placeholder follows the point. Without this step the point would
    // land in Prefix and both zeros would count as integer digits.
    while (first > 0 && section[first - 1] == QLatin1Char('.'))
        --first;
    // Takes in a trailing point or comma, so that the one in "0." is not printed as suffix text.
    while (last + 1 < section.size() && IsPlaceholder(section[last + 1]))
        ++last;
    p.HasDigits = true;
    p.Prefix = Unquote(section.left(first));
    p.Suffix = Unquote(section.mid(last + 1));
    bool afterPoint = false;
    bool seenZero = false;
    for (int i = first; i <= last; ++i) {
        const QChar c = section[i];
        if (c == QLatin1Char('.')) {
            afterPoint = true;
        } else if (c == QLatin1Char(',')) {
            if (!afterPoint)
                p.Thousands = true;
        } else if (afterPoint) {
            ++p.MaxDec;
            // Each later '0' moves the minimum on, so in "0.0#0" all three places are required.
            if (c == QLatin1Char('0'))
                p.MinDec = p.MaxDec;
        } else if (c == QLatin1Char('0') || seenZero) {
            seenZero = true;
            ++p.MinInt;
        }
    }
    return p;
}

QString GroupThousands(const QString& digits) {
    QString out;
    const int n = digits.size();
    for (int i = 0; i < n; ++i) {
        // Counts the digits still to come: in "1234567" commas go before the 2 (six left) and the
        // 5 (three left). The test on i prevents a leading comma in "123".
        if (i > 0 && (n - i) % 3 == 0)
            out += QLatin1Char(',');
        out += digits[i];
    }
    return out;
}

// Expects a value without sign, since padding and grouping treat every character of the integer
// part as a digit.
QString FormatUnsigned(const TNumberPicture& p, double value) {
    QString text = QString::number(value, 'f', p.MaxDec);
    QString intPart = text, decPart;
    const int dot = text.indexOf(QLatin1Char('.'));
    if (dot >= 0) {
        intPart = text.left(dot);
        decPart = text.mid(dot + 1);
    }
    // Rounding to MaxDec came first; now optional zeros go. With "0.0#", 2.5 becomes "2.50" and
    // then "2.5", while 2 keeps one zero as "2.0".
    while (decPart.size() > p.MinDec && decPart.endsWith(QLatin1Char('0')))
        decPart.chop(1);
    // Without a required integer digit a lone zero vanishes: "#.##" shows 0.5 as ".5" and 0 as an
    // empty text.
    if (intPart == QLatin1String("0") && p.MinInt == 0)
        intPart.clear();
    if (intPart.size() < p.MinInt)
        intPart = intPart.rightJustified(p.MinInt, QLatin1Char('0'));
    // Grouping must follow the padding, so that added zeros are grouped too: "0,000" shows 12 as
    // "0,012".
    if (p.Thousands)
        intPart = GroupThousands(intPart);
    QString out = intPart;
    if (!decPart.isEmpty())
        out += QLatin1Char('.') + decPart;
    return out;
}
}  // namespace

namespace {
// The sections of a picture, parsed once: grids format every cell of a column with one picture.
const std::vector<TNumberPicture>& ParsedPicture(const QString& picture) {
    // Per-thread storage needs no lock. The returned reference holds the sections only until the
    // same thread asks for a different picture.
    thread_local QString lastPicture;
    thread_local std::vector<TNumberPicture> lastSections;
    if (picture != lastPicture || lastSections.empty()) {
        lastSections.clear();
        for (const QString& section : SplitSections(picture))
            lastSections.push_back(ParsePicture(section));
        lastPicture = picture;
    }
    return lastSections;
}
}  // namespace

QString FormatFloat(const QString& Picture, double Value) {
    if (Picture.isEmpty())
        return FloatToStr(Value);
    const std::vector<TNumberPicture>& sections = ParsedPicture(Picture);
    size_t index = 0;
    // An absent or empty section falls back to the first. With "0.00;;-", -1.5 uses the first
    // section and prints "-1.50", while 0 prints "-".
    if (Value < 0 && sections.size() > 1 && (sections[1].HasDigits || !sections[1].Prefix.isEmpty()))
        index = 1;
    else if (Value == 0 && sections.size() > 2 && (sections[2].HasDigits || !sections[2].Prefix.isEmpty()))
        index = 2;
    const TNumberPicture& p = sections[index];
    if (!p.HasDigits)
        return p.Prefix;
    // The sign is dropped because a negative section supplies its own marks: "0.00;(0.00)" shows
    // -1.5 as "(1.50)".
    QString number = FormatUnsigned(p, std::fabs(Value));
    // The formatted digits are checked, not Value, so -0.001 with "0.00" prints "0.00" without a
    // minus.
    bool roundsToZero = true;
    for (QChar c : number)
        if (c >= QLatin1Char('1') && c <= QLatin1Char('9'))
            roundsToZero = false;
    if (Value < 0 && index == 0 && !roundsToZero)
        number.prepend(QLatin1Char('-'));
    return p.Prefix + number + p.Suffix;
}

// ---- FormatDateTime ---------------------------------------------------------------------------

namespace {
int RunLength(const QString& s, int i) {
    const QChar c = s[i].toLower();
    int n = 1;
    while (i + n < s.size() && s[i + n].toLower() == c)
        ++n;
    return n;
}

QString Padded(int value, int width) {
    return QString::number(value).rightJustified(width, QLatin1Char('0'));
}
}  // namespace

// Works run by run: neighbouring equal letters, whatever their case, form one field whose length
// sets the padding.
QString FormatDateTime(const QString& Picture, const QDateTime& Value) {
    const TFormatSettings& fs = FormatSettings();
    const QDate d = Value.date();
    const QTime t = Value.time();
    QString out;
    // Tells minutes from months for 'm'. Literals leave it alone, so the ':' in "hh:mm" doesn't
    // break the link, and in "yyyy-mm-dd hh:mm" the first "mm" is the month and the second the
    // minutes.
    bool lastWasHour = false;
    for (int i = 0; i < Picture.size();) {
        const QChar c = Picture[i];
        const QChar lc = c.toLower();
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            // An unclosed quote makes the rest of the picture literal and ends the loop.
            const int end = Picture.indexOf(c, i + 1);
            out += Picture.mid(i + 1, end < 0 ? -1 : end - i - 1);
            i = end < 0 ? Picture.size() : end + 1;
            continue;
        }
        const int n = RunLength(Picture, i);
        if (lc == QLatin1Char('y')) {
            out += n <= 2 ? Padded(d.year() % 100, 2) : Padded(d.year(), 4);
            lastWasHour = false;
        } else if (lc == QLatin1Char('m')) {
            if (lastWasHour)
                out += Padded(t.minute(), n >= 2 ? 2 : 1);
            else
                out += Padded(d.month(), n >= 2 ? 2 : 1);
            lastWasHour = false;
        } else if (lc == QLatin1Char('d')) {
            out += Padded(d.day(), n >= 2 ? 2 : 1);
            lastWasHour = false;
        } else if (lc == QLatin1Char('h')) {
            out += Padded(t.hour(), n >= 2 ? 2 : 1);
            lastWasHour = true;
        } else if (lc == QLatin1Char('n')) {
            out += Padded(t.minute(), n >= 2 ? 2 : 1);
            lastWasHour = false;
        } else if (lc == QLatin1Char('s')) {
            out += Padded(t.second(), n >= 2 ? 2 : 1);
            lastWasHour = false;
        } else if (lc == QLatin1Char('z')) {
            out += Padded(t.msec(), n >= 3 ? 3 : 1);
        } else if (lc == QLatin1Char('c') && n == 1) {
            // DateTimeToStr comes back here with the pictures from FormatSettings, so those must
            // not contain a lone unquoted 'c', or the calls would never end.
            out += DateTimeToStr(Value);
        } else {
            const QChar literal = c == QLatin1Char('/') ? fs.DateSeparator : c == QLatin1Char(':') ? fs.TimeSeparator : c;
            out += QString(n, literal);
        }
        i += n;
    }
    return out;
}

QString DateToStr(const QDate& Value) {
    return FormatDateTime(FormatSettings().ShortDateFormat, QDateTime(Value, QTime(0, 0)));
}

QString DateTimeToStr(const QDateTime& Value) {
    QString text = DateToStr(Value.date());
    // The comparison includes milliseconds, so one millisecond past midnight still gets a time
    // part.
    if (Value.time() != QTime(0, 0))
        text += QLatin1Char(' ') + FormatDateTime(FormatSettings().LongTimeFormat, Value);
    return text;
}

/*
 * Turns the numbers of spreadsheet cells into texts. DateFormatKind judges a cell's number format,
 * and its answer tells the caller whether PlainNumberText or SerialDateText should make the text.
 * SerialDateText falls back to PlainNumberText for values outside the range it can date.
 */
#include "ExcelCellTextUnit.h"

#include <QDate>
#include <QTime>
#include <cmath>

QString PlainNumberText(double Value) {
    if (!std::isfinite(Value))
        return QString::number(Value);
    if (Value == 0)
        return QStringLiteral("0");
    // Below 2^53 a whole double converts to qint64 exactly, so it prints in full without an
    // exponent.
    if (std::trunc(Value) == Value && std::fabs(Value) < 9007199254740992.0)
        return QString::number(static_cast<qint64>(Value));
    // Fifteen significant digits hide the noise of binary fractions: 0.1 + 0.2 gives the digits
    // "3" and exponent -1, so point is 0 and the text 0.3. For 12.34 the digits are 1234 and point
    // is 2.
    const QString scientific = QString::number(std::fabs(Value), 'e', 14);  // d.dddddddddddddde±XX
    const qsizetype e = scientific.indexOf(QLatin1Char('e'));
    QString digits = scientific.left(e).remove(QLatin1Char('.'));
    const int exponent = scientific.mid(e + 1).toInt();
    while (digits.size() > 1 && digits.endsWith(QLatin1Char('0')))
        digits.chop(1);
    const int point = exponent + 1;  // digits before the decimal point
    QString out;
    if (point <= 0)
        out = QStringLiteral("0.") + QString(-point, QLatin1Char('0')) + digits;
    else if (point >= digits.size())
        out = digits + QString(point - digits.size(), QLatin1Char('0'));
    else
        out = digits.left(point) + QLatin1Char('.') + digits.mid(point);
    return Value < 0 ? QLatin1Char('-') + out : out;
}

namespace {
// The format code without quoted texts, escaped characters and bracketed sections, in lower case.
QString FormatLetters(const QString& code) {
    QString out;
    bool quoted = false;
    int bracket = 0;
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code[i];
        if (quoted) {
            quoted = c != QLatin1Char('"');
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == QLatin1Char('\\') || c == QLatin1Char('_') || c == QLatin1Char('*')) {
            ++i;
        } else if (c == QLatin1Char('[')) {
            // Bracketed colours and locales must not count: the d of [Red] would pass for a day.
            ++bracket;
        } else if (c == QLatin1Char(']')) {
            bracket = std::max(0, bracket - 1);
        } else if (bracket == 0) {
            out += c.toLower();
        }
    }
    return out;
}
}  // namespace

TDateFormatKind DateFormatKind(int FormatId, const QString& FormatCode) {
    if ((FormatId >= 14 && FormatId <= 17) || (FormatId >= 27 && FormatId <= 31) || (FormatId >= 34 && FormatId <= 36) ||
        (FormatId >= 50 && FormatId <= 58))
        return TDateFormatKind::Date;
    if (FormatId == 22)
        return TDateFormatKind::DateTime;
    if ((FormatId >= 18 && FormatId <= 21) || FormatId == 32 || FormatId == 33 || (FormatId >= 45 && FormatId <= 47))
        return TDateFormatKind::Time;
    if (FormatCode.isEmpty())
        return TDateFormatKind::NotDate;
    // The code of the first section (positive numbers) decides.
    const QString letters = FormatLetters(FormatCode.section(QLatin1Char(';'), 0, 0));
    // An m means minutes beside h or s and a month otherwise: h:mm is a time, yyyy-mm a date, and
    // m alone a date too.
    const bool time = letters.contains(QLatin1Char('h')) || letters.contains(QLatin1Char('s'));
    const bool date = letters.contains(QLatin1Char('y')) || letters.contains(QLatin1Char('d')) ||
                      (!time && letters.contains(QLatin1Char('m')));
    if (date)
        return time ? TDateFormatKind::DateTime : TDateFormatKind::Date;
    return time ? TDateFormatKind::Time : TDateFormatKind::NotDate;
}

QString SerialDateText(double Serial, bool Date1904, TDateFormatKind Kind) {
    if (!std::isfinite(Serial) || Serial < 0 || Serial > 2958466)  // up to 9999-12-31
        return PlainNumberText(Serial);
    double days = std::floor(Serial);
    qint64 seconds = std::llround((Serial - days) * 86400.0);
    // Rounding can reach a full day: 1.999999 leaves 86399.91 seconds, rounded to 86400, so it
    // becomes day 2 at 00:00:00.
    if (seconds >= 86400) {
        days += 1;
        seconds -= 86400;
    }
    const QString time = QTime(0, 0).addSecs(static_cast<int>(seconds)).toString(QStringLiteral("HH:mm:ss"));
    // The day count is dropped: 1.5 gives 12:00:00.
    if (Kind == TDateFormatKind::Time)
        return time;
    QString date;
    // Day 0 is 1904-01-01 in the 1904 system. In the 1900 system day 1 is 1900-01-01, and the base
    // moves back one day after day 60, so that 59 gives 1900-02-28 and 61 gives 1900-03-01.
    const auto whole = static_cast<qint64>(days);
    if (Date1904)
        date = QDate(1904, 1, 1).addDays(whole).toString(Qt::ISODate);
    else if (whole == 60)
        date = QStringLiteral("1900-02-29");  // the day the 1900 system counts but the calendar lacks
    else
        date = QDate(1899, 12, whole < 60 ? 31 : 30).addDays(whole).toString(Qt::ISODate);
    // Midnight is left out, so a DateTime at 00:00:00 reads as a bare date.
    if (Kind == TDateFormatKind::DateTime && seconds > 0)
        date += QLatin1Char(' ') + time;
    return date;
}

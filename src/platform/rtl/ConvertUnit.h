#pragma once
// Text conversions as the run time makes them: texts to numbers, dates and times (raising
// EConvertError with the run time's texts), and numbers and dates to texts by format pictures.
// The date settings are those the system sets at start: separator '-', short date format
// "yyyy-mm-dd", two-digit years within a window of 70 years before the current year.

#include <QDateTime>
#include <QString>
#include <optional>
#include <string>

struct TFormatSettings {
    QChar DateSeparator = QLatin1Char('-');
    QChar TimeSeparator = QLatin1Char(':');
    QString ShortDateFormat = QStringLiteral("yyyy-mm-dd");
    QString LongTimeFormat = QStringLiteral("hh:nn:ss");
    int TwoDigitYearCenturyWindow = 70;
    QString CurrencyString = QString(QChar(0xFFE5));
    int CurrencyDecimals = 2;
};

// The process-wide settings (the main window changes them once at start).
TFormatSettings& FormatSettings();

// "'x' is not a valid integer value"
qint64 StrToInt(const QString& S);
// "'x' is not a valid floating point value"; '.' is the decimal point, no thousands separators.
double StrToFloat(const QString& S);
std::optional<double> TryStrToFloat(const QString& S);
// Year, month and day in that order, separated by '-' or '/'; "'x' is not a valid date".
QDate StrToDate(const QString& S);
std::optional<QDate> TryStrToDate(const QString& S);
// A date, optionally followed by a time h:n[:s[.z]]; "'x' is not a valid date and time".
QDateTime StrToDateTime(const QString& S);
std::optional<QDateTime> TryStrToDateTime(const QString& S);
// h:n[:s[.z]]; "'x' is not a valid time".
QTime StrToTime(const QString& S);
std::optional<QTime> TryStrToTime(const QString& S);

// The shortest text that reads back as the same number (15 significant digits).
QString FloatToStr(double Value);
// The digits of a normal, finite Value taken to fifteen significant digits, when its shortest exact
// digits are fifteen or fewer (they are then the same): Digits without trailing zeros and the
// power of ten of the first. False for any other value.
bool FifteenDigits(double Value, std::string& Digits, int& Exponent);
// Pictures of the run time: '0' digit, '#' optional digit, '.' decimal point, ',' thousands
// separators, up to three sections "positive;negative;zero", text in quotes kept as it stands.
QString FormatFloat(const QString& Picture, double Value);
// Pictures of the run time: y yy yyyy, m mm (minutes right after an hour), d dd, h hh, n nn, s ss,
// z zzz, '/' date separator, ':' time separator, text in quotes kept as it stands.
QString FormatDateTime(const QString& Picture, const QDateTime& Value);
// The date in the short date format; with its time when the time is not midnight.
QString DateToStr(const QDate& Value);
QString DateTimeToStr(const QDateTime& Value);

#include "LedgerPeriodUnit.h"

#include <algorithm>
#include <cmath>

#include "MoneyFunUnit.h"
#include "SysOptionsUnit.h"
#include "SysUtilsUnit.h"

namespace {

const QString IsoFormat = QStringLiteral("yyyy-MM-dd");

QString MonthTextOf(const QDate& date) {
    return QStringLiteral("%1年%2月").arg(date.year(), 4, 10, QLatin1Char('0')).arg(date.month(), 2, 10, QLatin1Char('0'));
}

QDate DayOfMonth(const QDate& anyDayOfMonth, int day) {
    return QDate(anyDayOfMonth.year(), anyDayOfMonth.month(), std::min(day, anyDayOfMonth.daysInMonth()));
}

}  // namespace

QDate LedgerDate(const QString& DateText) {
    const QDate date = QDate::fromString(DateText.trimmed(), QStringLiteral("yyyy-M-d"));
    if (!date.isValid())
        throw EConvertError(QStringLiteral("'%1' is not a valid date").arg(DateText));
    return date;
}

QString LedgerMessageDate(const QString& IsoDate) {
    return QDate::fromString(IsoDate, IsoFormat).toString(QStringLiteral("MM'/'dd'/'yyyy"));
}

bool GetLedgerMonthPeriod(int CutDay, const QString& DateText, QString& MonthText, QString& StartDate,
                          QString& EndDate) {
    const QDate d = LedgerDate(DateText);
    const QDate first(d.year(), d.month(), 1);
    QDate month, start, end;
    if (CutDay <= 0 || CutDay > 31) {
        month = first;
        start = first;
        end = DayOfMonth(first, 31);
    } else if (d.day() > CutDay) {
        month = first.addMonths(1);
        start = QDate(d.year(), d.month(), CutDay).addDays(1);
        end = DayOfMonth(month, CutDay);
    } else {
        month = first;
        end = DayOfMonth(first, CutDay);
        const QDate previous = first.addMonths(-1);
        start = CutDay < previous.daysInMonth() ? QDate(previous.year(), previous.month(), CutDay).addDays(1) : first;
    }
    MonthText = MonthTextOf(month);
    StartDate = start.toString(IsoFormat);
    EndDate = end.toString(IsoFormat);
    return true;
}

int LedgerCutDay(const QString& OptionKey) {
    QString value;
    GetSysIDText(OptionKey, value);
    return static_cast<int>(std::lround(MoneyTextToFloat(value)));
}

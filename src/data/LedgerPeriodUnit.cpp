#include "LedgerPeriodUnit.h"

#include <algorithm>
#include <cmath>

#include "KVFunUnit.h"
#include "MoneyFunUnit.h"
#include "SysOptionsUnit.h"
#include "SysUtilsUnit.h"

namespace {

const QString IsoFormat = QStringLiteral("yyyy-MM-dd");
const QString CrLf = QStringLiteral("\r\n");

QString MonthTextOf(const QDate& date) {
    return QStringLiteral("%1年%2月")
        .arg(date.year(), 4, 10, QLatin1Char('0'))
        .arg(date.month(), 2, 10, QLatin1Char('0'));
}

QDate DayOfMonth(const QDate& anyDayOfMonth, int day) {
    return QDate(anyDayOfMonth.year(), anyDayOfMonth.month(), std::min(day, anyDayOfMonth.daysInMonth()));
}

QString MonthCondition(const TLedgerTable& ledger, const QString& op, const QString& monthText) {
    return ledger.MonthColumn + QLatin1Char(' ') + op + QLatin1Char(' ') + QuotedStr(monthText);
}

}  // namespace

QDate LedgerDate(const QString& DateText) {
    const QDate date = QDate::fromString(DateText.trimmed(), QStringLiteral("yyyy-M-d"));
    if (!date.isValid()) throw EConvertError(QStringLiteral("'%1' is not a valid date").arg(DateText));
    return date;
}

QString LedgerMessageDate(const QString& IsoDate) {
    return QDate::fromString(IsoDate, IsoFormat).toString(QStringLiteral("MM'/'dd'/'yyyy"));
}

QString LedgerStoredDate(const Variant& Value) {
    if (Value.type() == Variant::Type::DateTime) return Value.AsDateTime().date().toString(IsoFormat);
    return Value.AsString().left(10);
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

TLedgerMonth LedgerMonthOf(const QString& CutDayKey, const QString& BillDate) {
    TLedgerMonth month;
    const int cutDay = LedgerCutDay(CutDayKey);
    GetLedgerMonthPeriod(cutDay, BillDate, month.MonthText, month.StartDate, month.EndDate);
    month.Date = LedgerDate(BillDate).toString(IsoFormat);
    return month;
}

TLedgerRowsHolding FindLedgerRowsHolding(const TLedgerTable& Ledger, const QString& OwnRows, const QString& Date) {
    // date() reads a stored date with or without a time of day.
    const QString where = QStringLiteral(" FROM %1 WHERE %2 AND date(%3) <= %5 AND date(%4) >= %5")
                              .arg(Ledger.Table, OwnRows, Ledger.StartColumn, Ledger.EndColumn, QuotedStr(Date));
    TLedgerRowsHolding holding;
    holding.Count = static_cast<int>(SqlNumber(QStringLiteral("SELECT COUNT(*)") + where));
    if (holding.Count > 0) {
        Variant row;
        GetSqlRow(MainDatabaseName, QStringLiteral("SELECT %1,STATUS").arg(Ledger.MonthColumn) + where, row);
        if (row.IsArray()) {
            holding.MonthText = row[0].AsString();
            holding.Status = row[1].AsString();
        }
    }
    return holding;
}

QString LedgerManyRowsText(int Count) {
    return QStringLiteral("该日期包含在 ") + QString::number(Count) +
           QStringLiteral(" 个台帐记录里,请先修改这些台帐的起始和结束日期范围");
}

QString LedgerOtherMonthText(const QString& RowMonth) {
    return QStringLiteral("该帐款日期在台帐里记录包含在台帐年月 ") + RowMonth + QStringLiteral(" 里") + CrLf +
           QStringLiteral("请先修改台帐里的台帐年月");
}

QString LedgerOtherRangeText(const TLedgerTable& Ledger, const QString& OwnRows, const TLedgerMonth& Month) {
    Variant row;
    GetSqlRow(MainDatabaseName,
              QStringLiteral("SELECT %1,%2 FROM %3 WHERE %4 AND %5")
                  .arg(Ledger.StartColumn, Ledger.EndColumn, Ledger.Table, OwnRows,
                       MonthCondition(Ledger, QStringLiteral("="), Month.MonthText)),
              row);
    if (!row.IsArray()) return QString();
    const QString monthLine = QStringLiteral("台帐年月:") + Month.MonthText;
    return monthLine + CrLf + QStringLiteral("日期范围 ") + LedgerMessageDate(Month.StartDate) +
           QStringLiteral(" <----> ") + LedgerMessageDate(Month.EndDate) + CrLf + monthLine + CrLf +
           QStringLiteral("日期范围 ") + LedgerStoredDate(row[0]) + QStringLiteral(" <----> ") +
           LedgerStoredDate(row[1]) + CrLf +
           QStringLiteral("同一台帐年月,不同的日期范围,不能审核记录,请修改台帐里面的该台帐年月的日期范围");
}

namespace {

// ValueColumn of the nearest month of OwnRows on one side of MonthText ("<" before, ">" after).
bool NearestMonthValue(const TLedgerTable& ledger, const QString& ownRows, const QString& valueColumn,
                       const QString& monthText, bool before, double& value) {
    Variant row;
    GetSqlRow(MainDatabaseName,
              QStringLiteral("SELECT %1,%2 FROM %3 WHERE %4 AND %5 ORDER BY %2 %6 LIMIT 1")
                  .arg(valueColumn, ledger.MonthColumn, ledger.Table, ownRows,
                       MonthCondition(ledger, before ? QStringLiteral("<") : QStringLiteral(">"), monthText),
                       before ? QStringLiteral("DESC") : QStringLiteral("ASC")),
              row);
    if (!row.IsArray()) return false;
    value = MoneyTextToFloat(row[0].AsString());
    return true;
}

}  // namespace

bool LedgerPriorValue(const TLedgerTable& Ledger, const QString& OwnRows, const QString& ValueColumn,
                      const QString& MonthText, double& Value) {
    return NearestMonthValue(Ledger, OwnRows, ValueColumn, MonthText, true, Value);
}

bool LedgerNextValue(const TLedgerTable& Ledger, const QString& OwnRows, const QString& ValueColumn,
                     const QString& MonthText, double& Value) {
    return NearestMonthValue(Ledger, OwnRows, ValueColumn, MonthText, false, Value);
}

bool ShiftLaterMonths(const TLedgerTable& Ledger, const QString& OwnRows, const QString& MonthText,
                      const QStringList& Columns, const QString& Sign, const QString& Delta) {
    QStringList assignments;
    for (const QString& column : Columns)
        assignments << QStringLiteral("%1 = COALESCE(%1, 0) %2 (%3)").arg(column, Sign, Delta);
    return ExecSql(MainDatabaseName, QStringLiteral("UPDATE %1 SET %2 WHERE %3 AND %4")
                                         .arg(Ledger.Table, assignments.join(QLatin1Char(',')), OwnRows,
                                              MonthCondition(Ledger, QStringLiteral(">"), MonthText)));
}

QString LedgerDateLiteral(const QString& DateText) {
    return DateText.isEmpty() ? QStringLiteral("NULL") : QuotedStr(DateText);
}

int LedgerCutDay(const QString& OptionKey) {
    QString value;
    GetSysIDText(OptionKey, value);
    return static_cast<int>(std::lround(MoneyTextToFloat(value)));
}

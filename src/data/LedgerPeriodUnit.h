#pragma once
// Ledger months: a month of business ends on a cut-off day. Both monthly ledgers (payables per
// supplier, stock per product) share the period rule and the reads and shifts of their rows here.

#include <QDate>
#include <QString>
#include <QStringList>

class Variant;

inline const QString LedgerOpenStatus = QStringLiteral("未审核");
inline const QString LedgerClosedStatus = QStringLiteral("已审核");

// The ledger month that holds DateText ("YYYY-MM-DD") under CutDay (0 or above 31: calendar
// months): MonthText "2024年02月" and the period's first and last dates as "YYYY-MM-DD".
// A DateText that is no date raises EConvertError. Always True.
bool GetLedgerMonthPeriod(int CutDay, const QString& DateText, QString& MonthText, QString& StartDate,
                          QString& EndDate);

// A working-date text as a date; EConvertError when it is none.
QDate LedgerDate(const QString& DateText);
// "YYYY-MM-DD" as "MM/DD/YYYY", the form in which ledger messages show a computed period.
QString LedgerMessageDate(const QString& IsoDate);
// A stored date value as "YYYY-MM-DD".
QString LedgerStoredDate(const Variant& Value);

// A bill date with its ledger month under the cut-off day stored under CutDayKey.
struct TLedgerMonth {
    QString Date;  // the bill date, "YYYY-MM-DD"
    QString MonthText, StartDate, EndDate;
};
TLedgerMonth LedgerMonthOf(const QString& CutDayKey, const QString& BillDate);

// The columns that tell one ledger's rows apart.
struct TLedgerTable {
    QString Table, MonthColumn, StartColumn, EndColumn;
};

// The rows of OwnRows (an SQL condition) whose period holds the date: how many, and the month
// and status of the first.
struct TLedgerRowsHolding {
    int Count = 0;
    QString MonthText, Status;
};
TLedgerRowsHolding FindLedgerRowsHolding(const TLedgerTable& Ledger, const QString& OwnRows, const QString& Date);

// The refusal lines shared by both ledgers.
QString LedgerManyRowsText(int Count);
QString LedgerOtherMonthText(const QString& RowMonth);
// The refusal lines for a month that exists with another period; '' when OwnRows has no row of
// the month.
QString LedgerOtherRangeText(const TLedgerTable& Ledger, const QString& OwnRows, const TLedgerMonth& Month);

// ValueColumn of OwnRows' row with the greatest month below MonthText; False when there is none.
bool LedgerPriorValue(const TLedgerTable& Ledger, const QString& OwnRows, const QString& ValueColumn,
                      const QString& MonthText, double& Value);
// ValueColumn of OwnRows' row with the smallest month above MonthText; False when there is none.
bool LedgerNextValue(const TLedgerTable& Ledger, const QString& OwnRows, const QString& ValueColumn,
                     const QString& MonthText, double& Value);
// Moves Columns of every later month of OwnRows by Sign ("+" or "-") Delta, whatever their status.
bool ShiftLaterMonths(const TLedgerTable& Ledger, const QString& OwnRows, const QString& MonthText,
                      const QStringList& Columns, const QString& Sign, const QString& Delta);

// A working date as a statement literal; NULL when it is empty.
QString LedgerDateLiteral(const QString& DateText);

// The cut-off day stored under the option key (a whole number as text); 0 when missing.
int LedgerCutDay(const QString& OptionKey);

#pragma once
// Ledger months: a month of business ends on a cut-off day; both monthly ledgers use the rule.

#include <QDate>
#include <QString>

// The ledger month that holds DateText ("YYYY-MM-DD") under CutDay (0 or above 31: calendar
// months): MonthText "2024年02月" and the period's first and last dates as "YYYY-MM-DD".
// A DateText that is no date raises EConvertError. Always True.
bool GetLedgerMonthPeriod(int CutDay, const QString& DateText, QString& MonthText, QString& StartDate,
                          QString& EndDate);

// A working-date text as a date; EConvertError when it is none.
QDate LedgerDate(const QString& DateText);
// A date as the engine's date literal text "MM/DD/YYYY", as ledger messages show computed dates.
QString LedgerMessageDate(const QString& IsoDate);
// The cut-off day stored under the option key (a whole number as text); 0 when missing.
int LedgerCutDay(const QString& OptionKey);

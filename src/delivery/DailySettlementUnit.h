#pragma once
// The daily settlement: every checked-out delivery bill ("现金结账" or "水票结账") moves with its
// lines into the tables of the settlement year, under one settlement header with its totals and
// one row per product. The moving runs as one transaction; the dialogs around it come in through
// hooks, so the delivery list only wires them.

#include <QDate>
#include <QString>
#include <functional>

#include "SysUtilsUnit.h"

// A failed step of the settlement: Message() is the step's own text (may be empty).
ZZ_EXCEPTION_CLASS(ESettlementError, Exception)

// Makes the year's header and line tables from their templates; a table that exists is used as it
// is. False for a year that is not four digits or when making a table raised an error.
bool CreateYearTables(const QString& Year);
// Adds the year to KV_SUM_YEAR_TABLE when missing.
void AddSettlementYear(const QString& Year);
// The number of open bills a settlement would take.
int CheckedOutBillCount();
// The next settlement id of a computer day ("YYYYMMDD"): the day and a two-digit sequence one
// above the day's highest. Raises ESettlementError when the day's sequence is used up.
QString NextSettlementID(const QString& Day);
// The product row's DETAIL_RECORD_ID counter after Counter: 1 to 9999, then 0 again.
int NextProductCounter(int Counter);

struct TSettlementInput {
    QDate SettleDate;
    QString Day;  // computer day of the id, "YYYYMMDD"
    QString UserName;
    int MoneyDecimals = 2;
    QString MoneyRule;
    QString Note;
    // The second bar: Position of Max as the bills move (Max the bills), then as the product rows
    // are written (Max the products).
    std::function<void(int Position, int Max)> Progress;
};

struct TSettlementResult {
    QString SumRecordID;
    int Bills = 0;
};

// Copies the lines of the bills that the settlement's year headers hold, after removing any lines
// a previous run left for them. Raises ESettlementError.
void CopyBillLines(const QString& Year, const QString& SumRecordID);
// Moves every checked-out bill into the year of Input.SettleDate and writes the settlement header
// and product rows, all in one transaction: on ESettlementError nothing has changed. The year
// tables must exist.
TSettlementResult SettleBills(const TSettlementInput& Input);
// Removes bill-number reservations made 160 days or more before Today; under yearly numbering
// (BillNumberPeriod 2) Today's year keeps its highest reservation, which carries its sequence.
void PruneReservations(const QDate& Today, int BillNumberPeriod);

// What the delivery list supplies to one run.
struct TSettlementContext {
    QString Day;  // computer day the list was opened, "YYYYMMDD"
    QString UserName;
    int MoneyDecimals = 2;
    QString MoneyRule;
    QDate Today;
    int BillNumberPeriod = 0;
};

struct TSettlementHooks {
    // The date dialog, preset with DateText; false when it was closed without OK.
    std::function<bool(QString& DateText)> PickDate;
    // The note dialog; it cannot be cancelled.
    std::function<QString()> AskNote;
    std::function<void(int Bills)> ProgressStart;
    // The second bar's position and range while the settlement runs.
    std::function<void(int Position, int Max)> Progress;
    std::function<void()> ProgressFinish;
    // Reopens the delivery list after the bills have moved.
    std::function<void()> RefreshList;
    std::function<void(const QString& SumRecordID)> ShowSheet;
};

// The "日结" run: date, confirmation, year tables and row, the settlement, the sheet and the prune.
// True when bills were settled.
bool RunDailySettlement(const TSettlementContext& Context, const TSettlementHooks& Hooks);

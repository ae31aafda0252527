#pragma once
// The deletions of the purge window, one routine per option. Each option's rows (and per-year
// tables) go in one transaction on the database of that name: a failing statement raises and
// leaves everything as it was. Years and dates travel as parameters.

#include <QString>
#include <QStringList>

// The options of the purge window, numbered as it lists them.
enum class TPurgeOption {
    SettlementOfDate = 1,
    SettlementYear,
    PurchasesUpToYear,
    StockLedgerUpToYear,
    ProviderChangesUpToYear,
    CallsUpToYear,
    StocktakingUpToYear,
    AllEmployees,
    AllData,
};

// The settlement of one date ("YYYY-MM-DD") and the settlement rows left without a header.
void DeleteSettlementOfDate(const QString& DatabaseName, const QString& DateText);
// The per-year table pair of Year (none unless it is a settlement year) and its row of
// KV_SUM_YEAR_TABLE.
void DeleteSettlementYear(const QString& DatabaseName, const QString& Year);
// Options 3 to 7: the rows of Year and earlier; Year is the four-digit text typed.
void DeleteUpToYear(const QString& DatabaseName, TPurgeOption Option, const QString& Year);
void DeleteAllEmployees(const QString& DatabaseName);
// The per-year tables of every settlement year of KV_SUM_YEAR_TABLE and the rows of
// AllDataTables(), then the attachment folder DataFileFolder with everything in it when it is
// given (after the rows are gone; a failure to delete it raises).
void DeleteAllData(const QString& DatabaseName, const QString& DataFileFolder);

// The tables option 9 empties, in order.
const QStringList& AllDataTables();

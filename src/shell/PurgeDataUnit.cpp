/*
 * Deletes business data by building a list of SQL statements per option and running the list in
 * one transaction. All statements of a list share one set of values, and each binds only the
 * parameters it names. Statement order carries meaning, since some delete detail rows by looking
 * for headers already gone. Deleting everything also removes a folder, which happens after the
 * commit because a rollback could not bring files back.
 */
#include "PurgeDataUnit.h"

#include <QDir>

#include "ConvertUnit.h"
#include "DatabaseUnit.h"
#include "GeneralFunUnit.h"
#include "QueryUnit.h"
#include "SqliteUnit.h"
#include "SysUtilsUnit.h"
#include "YearTablesUnit.h"

namespace {

// A value given to every statement of an option: the year as a number (:YEAR_NUMBER, compared with
// the year of a date column) and as text (:YEAR_TEXT), or the date (:DATE_TEXT).
struct TPurgeValues {
    // Stays 0 for options that compare only text; their statements do not name :YEAR_NUMBER.
    qint64 YearNumber = 0;
    QString Text;
};

// Runs one statement, binding the values it names; raises on failure.
void Run(const QString& databaseName, const QString& sql, const TPurgeValues& values = {}) {
    TQuery query;
    query.SetDatabaseName(databaseName);
    query.SQL().SetText(sql);
    // A parameter the statement does not name gives null and is skipped, so one value set fits all
    // statements of a list.
    if (TParam* p = query.Params().FindParam(QStringLiteral("YEAR_NUMBER")))
        p->SetAsInteger(values.YearNumber);
    for (const char* name : {"YEAR_TEXT", "DATE_TEXT"})
        if (TParam* p = query.Params().FindParam(QString::fromLatin1(name)))
            p->SetAsString(values.Text);
    query.ExecSQL();
}

// Runs the statements in order, in one transaction.
void RunAll(const QString& databaseName, const QStringList& statements, const TPurgeValues& values = {}) {
    // A statement that raises skips Commit, so none of the list is kept.
    TKVTransaction tx(databaseName);
    for (const QString& sql : statements)
        Run(databaseName, sql, values);
    tx.Commit();
}

// Table names cannot be bound as parameters, so they are quoted into the text. IF EXISTS lets a
// year with only some of its tables pass.
QStringList DropYearTables(const QString& year) {
    QStringList statements;
    for (const QString& table : YearTableNames(year))
        statements << QStringLiteral("DROP TABLE IF EXISTS ") + Sqlite::QuoteName(table);
    return statements;
}

// The rows of a table whose date column lies in the given year or earlier.
QString YearAtMost(const char* table, const char* column) {
    // With year 2020, a row of 2019-12-31 gives 2019 and goes, while 2021-01-01 stays. A null or
    // unreadable date gives NULL, the comparison is not true, and the row is kept.
    return QStringLiteral("DELETE FROM %1 WHERE CAST(strftime('%Y', %2) AS INTEGER) <= :YEAR_NUMBER")
        .arg(QLatin1String(table), QLatin1String(column));
}

}  // namespace

// DeleteAllData empties every table named here but keeps the tables themselves; a name added to
// the list loses its rows there too.
const QStringList& AllDataTables() {
    static const QStringList tables = {
        "KV_SELL_SUM_MASTER_TABLE",         "KV_SELL_SUM_DETAIL_TABLE",          "KV_SUM_YEAR_TABLE",
        "KV_EMPLOYEE_TABLE",                "KV_STOCK_MASTER_TABLE",             "KV_STOCK_DETAIL_TABLE",
        "KV_STOCK_PAY_MONEY_TABLE",         "KV_ENDPRODUCT_MONTH_TABLE",         "KV_ENDPRODUCT_CHECK_TABLE",
        "KV_CLIENT_TABLE",                  "KV_PROVIDER_TABLE",                 "KV_CLIENT_MASTER_FILE_TABLE",
        "KV_CLIENT_MASTER_PICTURE_TABLE",   "KV_PROVIDER_MASTER_FILE_TABLE",     "KV_PROVIDER_MASTER_PICTURE_TABLE",
        "KV_STOCK_MONEY_MASTER_FILE_TABLE", "KV_ENDPRODUCT_MASTER_FILE_TABLE",   "KV_STOCK_MASTER_FILE_TABLE",
        "BOM_ENDPRODUCT_TABLE",             "KV_STOCK_MONEY_MONTH_TABLE",        "KV_CLIENT_PHONE_TABLE",
        "KV_PROVIDER_CHANGE_TABLE",         "KV_SELL_MASTER_TABLE",              "KV_SELL_DETAIL_TABLE",
        "KV_SELL_MASTER_ID_TABLE",
        // The attachments of employees and products go with their owners and the attachment folder.
        "KV_EMPLOYEE_MASTER_FILE_TABLE",    "KV_EMPLOYEE_MASTER_PICTURE_TABLE",  "KV_ENDPRODUCT_MASTER_PICTURE_TABLE",
        "KV_ENDPRODUCT_NOTE_TABLE",
    };
    return tables;
}

void DeleteSettlementOfDate(const QString& DatabaseName, const QString& DateText) {
    // The date is parsed and written back in ISO form, the text compared with SUM_DATE.
    const TPurgeValues date{0, StrToDate(DateText).toString(Qt::ISODate)};
    // The headers must go first: the second statement finds details by their missing header and
    // would leave this date's rows if run before it.
    RunAll(DatabaseName,
           {"DELETE FROM KV_SELL_SUM_MASTER_TABLE WHERE SUM_DATE = :DATE_TEXT",
            "DELETE FROM KV_SELL_SUM_DETAIL_TABLE WHERE SUM_RECORD_ID NOT IN "
            "(SELECT SUM_RECORD_ID FROM KV_SELL_SUM_MASTER_TABLE)"},
           date);
}

void DeleteSettlementYear(const QString& DatabaseName, const QString& Year) {
    // The year's row goes in the same transaction as its tables, so the list of years and the
    // tables stay in step.
    RunAll(DatabaseName, DropYearTables(Year) << "DELETE FROM KV_SUM_YEAR_TABLE WHERE SUM_YEAR = :YEAR_TEXT",
           {0, Year});
}

void DeleteUpToYear(const QString& DatabaseName, TPurgeOption Option, const QString& Year) {
    QStringList statements;
    switch (Option) {
    case TPurgeOption::PurchasesUpToYear:
        // Details follow their deleted headers, as they are found by the missing BILL_RECORD_ID.
        // Payments go by their own date: one made in 2021 for a 2020 purchase survives a purge up
        // to 2020.
        statements << YearAtMost("KV_STOCK_MASTER_TABLE", "BILL_DATE")
                   << "DELETE FROM KV_STOCK_DETAIL_TABLE WHERE BILL_RECORD_ID NOT IN "
                      "(SELECT BILL_RECORD_ID FROM KV_STOCK_MASTER_TABLE)"
                   << YearAtMost("KV_STOCK_PAY_MONEY_TABLE", "STOCK_PAY_DATE");
        break;
    case TPurgeOption::StockLedgerUpToYear:
        // Compares the first four characters as text, which orders correctly only when Year has
        // four digits.
        statements << "DELETE FROM KV_ENDPRODUCT_MONTH_TABLE WHERE substr(ENDPRODUCT_MONTH, 1, 4) <= :YEAR_TEXT";
        break;
    case TPurgeOption::ProviderChangesUpToYear:
        statements << YearAtMost("KV_PROVIDER_CHANGE_TABLE", "PROVIDER_CHANGE_DATE");
        break;
    case TPurgeOption::CallsUpToYear:
        statements << YearAtMost("KV_CLIENT_PHONE_TABLE", "PHONE_DATE");
        break;
    case TPurgeOption::StocktakingUpToYear:
        statements << YearAtMost("KV_ENDPRODUCT_CHECK_TABLE", "CHECK_DATE");
        break;
    // Options handled by other routines raise here, before any statement runs.
    default:
        throw ERangeError(QStringLiteral("No deletion up to a year for option %1").arg(static_cast<int>(Option)));
    }
    RunAll(DatabaseName, statements, {StrToInt(Year.trimmed()), Year});
}

void DeleteAllEmployees(const QString& DatabaseName) {
    RunAll(DatabaseName, {"DELETE FROM KV_EMPLOYEE_TABLE"});
}

void DeleteAllData(const QString& DatabaseName, const QString& DataFileFolder) {
    QStringList statements;
    {
        // The years are read before KV_SUM_YEAR_TABLE is emptied. The block ends the query before
        // the drops, since SQLite refuses to drop a table while a read is still active on the
        // connection.
        TQuery years;
        years.SetDatabaseName(DatabaseName);
        years.SQL().SetText(QStringLiteral("SELECT SUM_YEAR FROM KV_SUM_YEAR_TABLE"));
        years.Open();
        for (; !years.Eof(); years.Next())
            if (const QString year = years.Fields(0)->AsString(); IsSettlementYear(year))
                statements << DropYearTables(year);
    }
    for (const QString& table : AllDataTables())
        statements << QStringLiteral("DELETE FROM ") + table;
    RunAll(DatabaseName, statements);
    // The test for an empty path has to come first, because an empty QDir stands for the current
    // directory.
    if (!DataFileFolder.isEmpty() && QDir(DataFileFolder).exists() && !ShellDelete(DataFileFolder))
        throw Exception(QStringLiteral("Cannot delete folder \"%1\"").arg(DataFileFolder));
}

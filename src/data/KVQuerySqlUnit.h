#pragma once
// The statements TKVQuery builds: the key condition read from an update object's ModifySQL, the
// counter queries of generated insert values, and the literals that carry record values into them.
// Plain functions, so the rules can be tested without a dataset.

#include <QString>
#include <functional>

#include "KVFunUnit.h"

// ---- literals ---------------------------------------------------------------------------------

// A date text in the short date format ("2009-9-1", "2009/09/01") as "YYYY-MM-DD"; '' when the
// text is no valid date.
QString IsoDateText(const QString& Text);
// The ISO form of a date text; EConvertError with the run time's text when it is no valid date.
QString IsoDateOrRaise(const QString& Text);
// True when the trimmed text is a plain decimal number ("12", "-3.5", "1e3").
bool IsPlainNumber(const QString& Text);
// A number literal when the text is a plain number, else a quoted literal: a bare value never
// reaches a statement unless it is a number.
QString NumberLiteral(const QString& Text);

// The value NumberLiteral(Text) stands for: an integer or a real for a plain number, else the text.
Variant NumberValue(const QString& Text);

// A statement whose record values are bound parameters (":V0", ":V1", ... in its text), so that
// its text, and the prepared statement kept for it, stay the same from record to record.
struct TBoundSql {
    QString Sql;
    TSqlParams Params;
    // Adds a parameter for Value; its placeholder.
    QString Bind(const Variant& Value);
    // The text followed by the values: tells statements of different values apart.
    QString Identity() const;
};

// ---- key condition ------------------------------------------------------------------------------

// The key condition of a ModifySQL text (its lines joined with a blank before each): for each
// "FIELD = :OLD_FIELD" of the WHERE clause, the text up to and including "=" followed by
// FieldLiteral(FIELD), parts joined by " AND ". Empty when there is no " WHERE ".
QString BuildKeyCondition(const QString& ModifySqlText,
                          const std::function<QString(const QString& FieldName)>& FieldLiteral);

// ---- counters -----------------------------------------------------------------------------------

enum class TCounterKind { Plain, Year, Month, Day };

struct TCounterRequest {
    TCounterKind Kind = TCounterKind::Plain;
    QString FieldName;
    QString TableName;
    QString Prefix;
    int Length = 0;     // total length; the counter width follows from it by kind
    QString YearMonth;  // "YYYYMM"
    QString Day;        // "YYYYMMDD"
    QString Where;      // extra condition, may be empty
};

// The counter width: Length for plain counters, Length - 4, - 6, - 8 for year, month, day.
int CounterWidth(const TCounterRequest& Request);
// The period text put between the prefix and the counter ("" for plain counters).
QString CounterPeriod(const TCounterRequest& Request);
// The MAX statement over the stored values of the same prefix and period.
QString BuildCounterSql(const TCounterRequest& Request);

// The next counter from the stored maximum MaxText: for a plain counter without width the number
// one above it; else the width's leading characters of MaxText, right-filled with zeros, plus one,
// zero-padded to the width. False when the next counter does not fit the width.
bool NextCounterText(const TCounterRequest& Request, const QString& MaxText, QString& Counter);

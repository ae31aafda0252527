/*
 * Builds SQL text and the values that go with it, without touching a dataset or a database. Key
 * conditions are cut out of a modify statement by KeyParts and rebuilt by BuildKeyCondition, whose
 * callback supplies the right-hand sides, for instance placeholders from TBoundSql::Bind. For
 * counters, BuildCounterSql asks for the stored maximum and NextCounterText turns the answer into
 * the next number; both must be given the same request, since prefix, period and width have to
 * agree.
 */
#include "KVQuerySqlUnit.h"

#include <QHash>
#include <QRegularExpression>
#include <cmath>
#include <utility>
#include <vector>

#include "ConvertUnit.h"
#include "KVFunUnit.h"
#include "MoneyFunUnit.h"

// ---- literals ---------------------------------------------------------------------------------

QString IsoDateText(const QString& Text) {
    const auto date = TryStrToDate(Text);
    return date ? date->toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

QString IsoDateOrRaise(const QString& Text) { return StrToDate(Text).toString(QStringLiteral("yyyy-MM-dd")); }

bool IsPlainNumber(const QString& Text) {
    // "12.", ".5" and "-1e3" pass; an empty text, "1,000" and a lone "." do not.
    static const QRegularExpression pattern(QStringLiteral("^[-+]?(\\d+\\.?\\d*|\\.\\d+)([eE][-+]?\\d+)?$"));
    return pattern.match(Text.trimmed()).hasMatch();
}

QString NumberLiteral(const QString& Text) { return IsPlainNumber(Text) ? Text.trimmed() : QuotedStr(Text); }

Variant NumberValue(const QString& Text) {
    if (!IsPlainNumber(Text)) return Variant(Text);
    const QString number = Text.trimmed();
    bool whole = false;
    // "12" becomes the integer 12. "1e3" and "3.5" are no integers to toLongLong and go on as
    // reals, as does a whole number too long for 64 bits.
    const qint64 integer = number.toLongLong(&whole);
    if (whole) return Variant(integer);
    return Variant(number.toDouble());
}

QString TBoundSql::Bind(const Variant& Value) {
    // The name comes from the position the value is about to take, so it must be read before the
    // append: the first value is V0, the second V1.
    const QString name = QStringLiteral("V") + QString::number(Params.size());
    Params.emplace_back(name, Value);
    return QLatin1Char(':') + name;
}

QString TBoundSql::Identity() const {
    QString text = Sql;
    // The separator keeps the values "1" and "23" apart from "12" and "3".
    for (const auto& [name, value] : Params) text += QLatin1Char('\x1f') + value.AsString();
    return text;
}

// ---- key condition ------------------------------------------------------------------------------

namespace {
// The parts of a key condition: the text up to and including "=" and the field it compares.
using TKeyParts = std::vector<std::pair<QString, QString>>;

TKeyParts KeyParts(const QString& ModifySqlText) {
    TKeyParts parts;
    // Field names come out in upper case, so whoever gets them has to compare without regard to
    // case.
    const QString upper = ModifySqlText.toUpper();
    const QString where = QStringLiteral(" WHERE ");
    const qsizetype at = upper.indexOf(where);
    if (at < 0) return parts;
    QString rest = upper.mid(at + where.size());
    for (;;) {
        const qsizetype eq = rest.indexOf(QLatin1Char('='));
        if (eq < 0) break;
        // "WHERE ID = :OLD_ID AND NO = :OLD_NO" gives ("ID =", "ID") first. Skipping on leaves
        // "LD_ID AND NO = :OLD_NO", and the text after " AND " gives ("NO =", "NO").
        parts.emplace_back(rest.left(eq + 1), rest.left(eq).trimmed());
        rest = rest.mid(eq + 1 + 3);  // past "= :O"
        qsizetype next = rest.indexOf(QStringLiteral(" AND "));
        qsizetype skip = 5;
        if (next < 0) {
            next = rest.indexOf(QStringLiteral(" OR "));
            skip = 4;
        }
        if (next < 0) break;
        rest = rest.mid(next + skip);
    }
    return parts;
}
}  // namespace

QString BuildKeyCondition(const QString& ModifySqlText,
                          const std::function<QString(const QString& FieldName)>& FieldLiteral) {
    // A window saves through the same statement again and again: its parts are read once.
    thread_local QHash<QString, TKeyParts> known;
    auto kept = known.constFind(ModifySqlText);
    if (kept == known.constEnd()) {
        // The cache is emptied before the insert, so the iterator taken from the insert stays
        // good. FieldLiteral must not call BuildKeyCondition itself, because that could change the
        // hash while its parts are being walked.
        if (known.size() >= 256) known.clear();
        kept = known.insert(ModifySqlText, KeyParts(ModifySqlText));
    }
    QString condition;
    for (const auto& [text, fieldName] : *kept) {
        if (!condition.isEmpty()) condition += QStringLiteral(" AND ");
        // FieldLiteral runs once per part in text order, so bound values are numbered in the order
        // of their placeholders.
        condition += text + FieldLiteral(fieldName);
    }
    return condition;
}

// ---- counters -----------------------------------------------------------------------------------

int CounterWidth(const TCounterRequest& Request) {
    // Length counts period and counter but not the prefix: a Month counter of Length 10 has 4
    // digits. A Length of 6 leaves 0, which NextCounterText refuses.
    switch (Request.Kind) {
        case TCounterKind::Plain:
            return Request.Length;
        case TCounterKind::Year:
            return Request.Length - 4;
        case TCounterKind::Month:
            return Request.Length - 6;
        case TCounterKind::Day:
            return Request.Length - 8;
    }
    return Request.Length;
}

QString CounterPeriod(const TCounterRequest& Request) {
    switch (Request.Kind) {
        case TCounterKind::Plain:
            return {};
        case TCounterKind::Year:
            return Request.YearMonth.left(4);
        case TCounterKind::Month:
            return Request.YearMonth;
        case TCounterKind::Day:
            return Request.Day;
    }
    return {};
}

namespace {

QString Num(qsizetype n) { return QString::number(n); }

// The width of the period text: 4, 6 or 8.
int PeriodWidth(TCounterKind kind) {
    switch (kind) {
        case TCounterKind::Year:
            return 4;
        case TCounterKind::Month:
            return 6;
        case TCounterKind::Day:
            return 8;
        case TCounterKind::Plain:
            break;
    }
    return 0;
}

}  // namespace

QString BuildCounterSql(const TCounterRequest& Request) {
    const QString& f = Request.FieldName;
    const QString& t = Request.TableName;
    const qsizetype p = Request.Prefix.toUcs4().size();  // SQLite counts characters, not UTF-16 units
    const int n = Request.Length;
    QString sql;
    if (Request.Kind == TCounterKind::Plain && n == 0) {
        // Plain numbers: the numeric maximum, so 10 follows 9 in text columns as well.
        sql = QStringLiteral("SELECT MAX(CAST(%1 AS NUMERIC)) From %2").arg(f, t);
    } else if (Request.Kind == TCounterKind::Plain) {
        // Prefix "A" and Length 4 read substr(f, 2, 4) of the rows whose first character is 'A'.
        // The text maximum is also the numeric one because stored counters are padded with zeros.
        sql = QStringLiteral("SELECT MAX(substr(%1, %2, %3)) From %4").arg(f, Num(p + 1), Num(n), t);
        if (p > 0) sql += QStringLiteral(" WHERE substr(%1, 1, %2) = %3").arg(f, Num(p), QuotedStr(Request.Prefix));
    } else {
        const int w = PeriodWidth(Request.Kind);
        // For prefix "A" and kind Month the period is substr(f, 2, 6) and the counter starts at 8.
        // Up to Length characters are read from there; NextCounterText keeps only the counter's
        // width.
        sql = QStringLiteral("SELECT MAX(substr(%1, %2, %3)) From %4 WHERE substr(%1, %5, %6)= %7")
                  .arg(f, Num(p + w + 1), Num(n), t, Num(p + 1), Num(w), QuotedStr(CounterPeriod(Request)));
        if (p > 0) sql += QStringLiteral(" AND  substr(%1, 1, %2) = %3").arg(f, Num(p), QuotedStr(Request.Prefix));
    }
    if (!Request.Where.isEmpty())
        sql += (sql.contains(QStringLiteral(" WHERE ")) ? QStringLiteral(" AND ") : QStringLiteral(" WHERE ")) +
               Request.Where;
    return sql;
}

bool NextCounterText(const TCounterRequest& Request, const QString& MaxText, QString& Counter) {
    if (Request.Kind == TCounterKind::Plain && Request.Length == 0) {
        Counter = QString::number(std::llround(ParseMoneyValue(MaxText) + 1));
        return true;
    }
    const int w = CounterWidth(Request);
    if (w <= 0) return false;
    // With width 4 an empty maximum becomes "0000" and yields "0001"; a short "12" becomes "1200"
    // and yields "1201".
    const QString head = MaxText.left(w).leftJustified(w, QLatin1Char('0'));
    const long long next = std::llround(ParseMoneyValue(head) + 1);
    Counter = QString::number(next).rightJustified(w, QLatin1Char('0'));
    // rightJustified does not cut, so "9999" gives the five characters "10000" and the result is
    // false. Counter has been overwritten by then.
    return Counter.size() == w;
}

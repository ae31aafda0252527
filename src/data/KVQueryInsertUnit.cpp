/*
 * Fills the generated fields of the record being edited from the insert items of a TKVQuery.
 * ApplyInsertData walks the items for a new record and stops at the first failure, while
 * RegenerateInsertValue recomputes one field; both go through ApplyInsertItem, which picks the
 * work by the item's kind letter. Stamps and counters look at stored values first, then report
 * their result through NoteGeneratedValue, so the query can later tell a generated text from one
 * typed over it.
 */
#include "KVQueryInsertUnit.h"

#include <QDateTime>
#include <QSet>
#include <limits>

#include "ConvertUnit.h"
#include "KVFunUnit.h"
#include "KVQuerySqlUnit.h"
#include "KVQueryUnit.h"
#include "SysUtilsUnit.h"

namespace KVQueryInsert {

namespace {

bool IsRegenerable(const QString& kind) {
    return kind == QLatin1String("T") || kind == QLatin1String("C") || kind == QLatin1String("Y") ||
           kind == QLatin1String("M") || kind == QLatin1String("D");
}

// counterKind is written only when the result is true; for another letter it stays as the caller
// left it and must not be read.
bool CounterKindOf(const QString& kind, TCounterKind& counterKind) {
    if (kind == QLatin1String("C"))
        counterKind = TCounterKind::Plain;
    else if (kind == QLatin1String("Y"))
        counterKind = TCounterKind::Year;
    else if (kind == QLatin1String("M"))
        counterKind = TCounterKind::Month;
    else if (kind == QLatin1String("D"))
        counterKind = TCounterKind::Day;
    else
        return false;
    return true;
}

// A fixed value or switch: an empty value cancels the new record.
bool ApplyFixed(TKVQuery& query, const TInsertData& item, bool isSwitch) {
    if (item.Value.isEmpty()) {
        ShowWarning(item.Caption + QStringLiteral("字段需插入的值是空的"));
        query.CancelRecord();
        return false;
    }
    TField* field = query.FieldByName(item.FieldName);
    // Only the exact text "是" switches the field on; another non-empty text switches it off.
    if (isSwitch)
        field->SetAsBoolean(item.Value == QStringLiteral("是"));
    else
        field->SetAsString(item.Value);
    return true;
}

bool ApplyCounter(TKVQuery& query, const TInsertData& item, TCounterKind kind, bool regenerate) {
    // A counter for a field the query does not have counts as done, so ApplyInsertData goes on to
    // the next item.
    if (!query.HasField(item.FieldName)) return true;
    if (query.TableName().trimmed().isEmpty()) {
        ShowWarning(query.Name() + QStringLiteral("必须有一个表名"));
        return false;
    }
    if (kind == TCounterKind::Day && query.Day.trimmed().isEmpty()) {
        ShowWarning(QStringLiteral("没有Day值"));
        return false;
    }
    TCounterRequest request;
    request.Kind = kind;
    request.FieldName = item.FieldName;
    request.TableName = query.TableName();
    request.Prefix = item.Prefix;
    request.Length = item.Length;
    request.YearMonth = query.YearMonth;
    request.Day = query.Day;
    request.Where = item.Where;
    Variant stored;
    GetSqlValue(query.DatabaseName(), BuildCounterSql(request), stored);
    QString counter;
    if (!NextCounterText(request, stored.AsString(), counter)) {
        // Refused rather than wrapped round to a number that is taken.
        ShowWarning(item.Caption + QStringLiteral("编号已用完"));
        // A new record is cancelled, while one whose number is being regenerated stays in edit and
        // keeps what was typed. Abort ends the operation in both cases.
        if (!regenerate) query.CancelRecord();
        Abort();
    }
    // With prefix "A", kind Month, YearMonth "202403" and Length 10, the counter has 10 - 6 = 4
    // digits, so a stored maximum of "0007" gives "A2024030008".
    const QString value = item.Prefix + CounterPeriod(request) + counter;
    query.FieldByName(item.FieldName)->SetAsString(value);
    query.NoteGeneratedValue(item.FieldName, value);
    return true;
}

// Whether a stored row of the query's table holds exactly Value in Field.
bool StoredStamp(TKVQuery& query, const QString& field, const QString& value) {
    if (query.TableName().trimmed().isEmpty()) return false;
    TQuery stored(nullptr);
    stored.SetDatabaseName(query.DatabaseName());
    stored.SQL().SetText(QStringLiteral("SELECT %1 FROM %2 WHERE %1 = :STAMP").arg(field, query.TableName()));
    stored.ParamByName(QStringLiteral("STAMP"))->SetAsString(value);
    stored.Open();
    // The text is compared once more here, so a row that the database's "=" matches by a looser
    // rule does not count as taken.
    for (; !stored.Eof(); stored.Next())
        if (stored.Fields(0)->AsString() == value) return true;
    return false;
}

// The parts have a fixed width, so within a century stamps with the same prefix sort as text in
// time order. ApplyStamp relies on this when it asks for texts from its first candidate upwards.
const QString StampFormat = QStringLiteral("yymmddhhnnss");

// The local time of the present second and its stamp; local time is worked out once a second.
struct TSecondStamp {
    qint64 Second = std::numeric_limits<qint64>::min();
    QDateTime Moment;
    QString Text;
};
const TSecondStamp& CurrentSecondStamp() {
    // One copy per thread, overwritten in a later second: the reference returned is good only
    // until the next call, so ApplyStamp copies Moment before moving it on.
    thread_local TSecondStamp kept;
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    if (now != kept.Second) {
        kept.Second = now;
        kept.Moment = QDateTime::fromSecsSinceEpoch(now);
        kept.Text = FormatDateTime(StampFormat, kept.Moment);
    }
    return kept;
}

// Prefix + the stamp of the first second from now that neither a stored row of the table nor
// another row of the query holds.
void ApplyStamp(TKVQuery& query, const TInsertData& item) {
    const TSecondStamp& now = CurrentSecondStamp();
    QDateTime moment = now.Moment;
    const auto stamp = [&] { return item.Prefix + FormatDateTime(StampFormat, moment); };
    QString value = item.Prefix + now.Text;
    // Collected once before the loop: later candidates have the same length and are greater than
    // this first one, so the set covers them too.
    const QSet<QString> shown = query.OtherRecordValues(item.FieldName, static_cast<int>(value.size()), value);
    // If the stamp ending in 101559 is stored and the one ending in 101600 is in another row, the
    // result ends in 101601.
    while (shown.contains(value) || StoredStamp(query, item.FieldName, value)) {
        moment = moment.addSecs(1);
        value = stamp();
    }
    query.FieldByName(item.FieldName)->SetAsString(value);
    query.NoteGeneratedValue(item.FieldName, value);
}

}  // namespace

bool ApplyInsertItem(TKVQuery& Query, int Index, bool Regenerate) {
    // InsertData() must not be null here; both loops below check it before they call.
    const TInsertData& item = Query.InsertData()->at(static_cast<size_t>(Index));
    const QString kind = item.Kind.trimmed().toUpper();
    if (Regenerate && !IsRegenerable(kind)) return false;
    if (kind == QLatin1String("A")) return ApplyFixed(Query, item, false);
    if (kind == QLatin1String("L")) return ApplyFixed(Query, item, true);
    if (kind == QLatin1String("B")) {
        if (!item.DataSet) return false;
        Query.FieldByName(item.FieldName)->SetAsString(item.DataSet->FieldByName(item.Value)->AsString());
        return true;
    }
    if (kind == QLatin1String("T")) {
        ApplyStamp(Query, item);
        return true;
    }
    TCounterKind counterKind;
    if (CounterKindOf(kind, counterKind)) return ApplyCounter(Query, item, counterKind, Regenerate);
    // An unknown kind counts as a failure, so in ApplyInsertData it ends the whole run with the
    // error message.
    return false;
}

bool ApplyInsertData(TKVQuery& Query) {
    const TInsertDataArray* items = Query.InsertData();
    if (!items) return true;
    for (size_t i = 0; i < items->size(); ++i) {
        if (!ApplyInsertItem(Query, static_cast<int>(i), false)) {
            ShowError(QStringLiteral("数据插入错误"));
            return false;
        }
    }
    return true;
}

bool RegenerateInsertValue(TKVQuery& Query, const QString& FieldName) {
    const TInsertDataArray* items = Query.InsertData();
    if (!items) return false;
    bool result = false;
    for (size_t i = 0; i < items->size(); ++i) {
        // The name must match exactly, case included. Several items may fill one field; those that
        // yield nothing are passed over.
        if ((*items)[i].FieldName != FieldName) continue;
        result = ApplyInsertItem(Query, static_cast<int>(i), true);
        if (result) break;
    }
    return result;
}

}  // namespace KVQueryInsert

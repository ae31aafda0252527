/*
 * Builds what a bill query needs before it can be edited: the SQL texts of its update object, the
 * settings that route cached changes through that object, and the items and checks applied when a
 * record is saved. Stamp values are plain texts fixed when an item is built, so RefreshStampValues
 * has to run again before they are used for a later record.
 */
#include "BillQuerySetUpUnit.h"

#include "DataSetUnit.h"
#include "KVFunUnit.h"
#include "KVQueryUnit.h"
#include "SharedState.h"
#include "UpdateSqlUnit.h"

namespace {

// Column and parameter share one name: QTY gives "QTY = :QTY".
QString SetList(const QStringList& columns) {
    QStringList sets;
    for (const QString& c : columns) sets << QStringLiteral("  %1 = :%1").arg(c);
    return sets.join(QStringLiteral(",\n"));
}

// The OLD_ parameters carry the values from before the edit, so a row is still found when a key
// column itself was changed. Keys needs at least one name, or the where clause has no condition.
QString KeyList(const QStringList& keys) {
    QStringList parts;
    for (const QString& k : keys) parts << QStringLiteral("  %1 = :OLD_%1").arg(k);
    return parts.join(QStringLiteral(" and\n"));
}

}  // namespace

void FillBillStatements(TUpdateSQL& Update, const QString& Table, const QStringList& Columns, const QStringList& Keys,
                        bool ModifyOnly) {
    Update.ModifySQL().SetText(
        QStringLiteral("update %1\nset\n%2\nwhere\n%3").arg(Table, SetList(Columns), KeyList(Keys)));
    if (ModifyOnly) return;
    QStringList params;
    // Built in the order of Columns, so that each value stands at the place of its column in the
    // insert.
    for (const QString& c : Columns) params << QLatin1Char(':') + c;
    Update.InsertSQL().SetText(QStringLiteral("insert into %1\n  (%2)\nvalues\n  (%3)")
                                   .arg(Table, Columns.join(QStringLiteral(", ")), params.join(QStringLiteral(", "))));
    Update.DeleteSQL().SetText(QStringLiteral("delete from %1\nwhere\n%2").arg(Table, KeyList(Keys)));
}

void PrepareEditingQuery(TKVQuery& Query, const QString& Table, TUpdateSQL& Update) {
    Query.SetDatabaseName(MainDatabaseName);
    Query.SetCachedUpdates(true);
    Query.SetRequestLive(true);
    // The query is given the address of Update, which must therefore live as long as the query
    // uses it.
    Query.SetUpdateObject(&Update);
    Query.SetTableName(Table);
}

TInsertData BillInsertItem(const QString& Field, const QString& Kind, const QString& Value, int Length,
                           const QString& Prefix) {
    TInsertData item;
    item.FieldName = Field;
    item.Caption = Field;
    item.Kind = Kind;
    item.Value = Value;
    item.Length = Length;
    item.Prefix = Prefix;
    return item;
}

TEditDataArrayRef BillEditStamps() {
    auto edits = std::make_shared<TEditDataArray>();
    edits->push_back({QStringLiteral("EDIT_NAME"), QStringLiteral("EDIT_NAME"), CurrentUserName});
    edits->push_back({QStringLiteral("EDIT_DATE"), QStringLiteral("EDIT_DATE"), CurrentDateText});
    return edits;
}

// Either list may be null and is then skipped.
void RefreshStampValues(TInsertDataArray* Inserts, TEditDataArray* Edits) {
    if (Inserts) {
        for (TInsertData& item : *Inserts) {
            // Items of another kind keep their value, even under a name such as BILL_DATE.
            if (item.Kind != QLatin1String("A")) continue;
            if (item.FieldName == QLatin1String("CREATE_NAME")) item.Value = CurrentUserName;
            if (item.FieldName == QLatin1String("CREATE_DATE") || item.FieldName == QLatin1String("BILL_DATE"))
                item.Value = CurrentDateText;
        }
    }
    if (Edits) {
        // Any stamp not named EDIT_NAME receives the date, so the list may hold only user and date
        // stamps under the names BillEditStamps gives them.
        for (TEditData& stamp : *Edits)
            stamp.Value = stamp.FieldName == QLatin1String("EDIT_NAME") ? CurrentUserName : CurrentDateText;
    }
}

TCheckData BillDuplicateCheck(const QString& Prefix, const QString& Trigger, const QString& Message, bool InPreSave) {
    TCheckData check;
    check.SqlPrefix = Prefix;
    // The trigger field fills both names of the first pair; the remaining pairs keep their
    // defaults.
    check.Pairs[0] = {Trigger, Trigger, {}, {}, QStringLiteral("C")};
    check.TriggerField = Trigger;
    check.Message = Message;
    check.IsDuplicateCheck = true;
    check.CheckInPreSave = InPreSave;
    return check;
}

void AddCalculatedField(TDataSet& DataSet, const QString& Name) {
    // The lookup makes a repeated call harmless: a field already present under that name is kept,
    // whatever its type. As fkCalculated, the new field is passed over by DataFieldTexts when a
    // bill is copied.
    if (!DataSet.FindField(Name)) DataSet.AddField(Name, ftFloat, 0, fkCalculated);
}

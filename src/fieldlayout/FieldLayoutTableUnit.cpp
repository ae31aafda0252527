/*
 * Builds the SQL for a field layout table, fills the table when it is empty, and reads and writes
 * the row behind one designer slot. The kind passed in supplies the table name, field pool and
 * default rows, and no state is kept here between calls. ConfirmSlot runs its checks in a fixed
 * order, then hands over to ClearSlot or WriteSlot; refusals come back in a TSlotResult, while an
 * error during the post leaves WriteSlot as an exception. OpenSeededLayout and
 * OpenSeededLayoutRows fill the table before they open it.
 */
#include "FieldLayoutTableUnit.h"

#include "DatabaseUnit.h"
#include "KVFunUnit.h"
#include "KVQueryUnit.h"
#include "MoneyFunUnit.h"
#include "QueryUnit.h"
#include "SchemaUnit.h"

namespace {
const QString MsgKeyField = QStringLiteral("该字段是关键字段,必须输入字段名称");
const QString MsgNoField = QStringLiteral("必须选择一个字段");
const QString MsgNoMethod = QStringLiteral("必须选择输入方式");
const QString MsgWrongField = QStringLiteral("字段类别错误");
const QString MsgCaptionTaken = QStringLiteral("字段名称重复");
const QString MsgOpenFailed = QStringLiteral("数据库打开错误");
const QString MsgSaveFailed = QStringLiteral("设置保存错误");

// Done stays false and Written stays empty, so a caller tells a refusal from success by Done
// alone. Focus stays None where no single input is to blame, as after a database error.
TSlotResult Refused(const QString& text, TSlotFocus focus = TSlotFocus::None) {
    TSlotResult result;
    result.Refusal = text;
    result.Focus = focus;
    return result;
}

// Returns an open, editable result that the caller owns. Parameter parsing is off because the
// statement carries its values as quoted text, where a colon must stay a plain character.
std::unique_ptr<TQuery> OpenLiveQuery(const QString& sql) {
    auto query = std::make_unique<TQuery>();
    query->SetDatabaseName(MainDatabaseName);
    query->SetRequestLive(true);
    query->SetParamCheck(false);
    query->SQL().SetText(sql);
    query->Open();
    return query;
}

// Counts the other rows that already use the caption. Two rows are left out: the chosen field's
// own row, which is about to be overwritten, and the slot's present row, which is about to be
// replaced. If a slot moves from field A to field B under A's old caption, A's row is skipped and
// the count is 0.
int CaptionClashes(const TFieldLayoutKind& Kind, const QString& Caption, const QString& FieldName,
                   const QString& SlotFieldName) {
    TQuery query;
    query.SetDatabaseName(MainDatabaseName);
    // A table name cannot be a bound parameter, so it is put into the text; the caption and both
    // names are bound and need no quoting.
    query.SQL().SetText(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE FIELD_DISPLAY_NAME = :CAPTION"
                                       " AND FIELD_NAME <> :FIELD_NAME AND FIELD_NAME <> :SLOT_FIELD_NAME")
                            .arg(Kind.TableName));
    query.ParamByName(QStringLiteral("CAPTION"))->SetAsString(Caption);
    query.ParamByName(QStringLiteral("FIELD_NAME"))->SetAsString(FieldName);
    query.ParamByName(QStringLiteral("SLOT_FIELD_NAME"))->SetAsString(SlotFieldName);
    query.Open();
    return static_cast<int>(query.Fields(0)->AsInteger());
}

TSlotEntry EntryOf(const TDataSet& row) {
    TSlotEntry entry;
    entry.FieldName = row.FieldByName(QStringLiteral("FIELD_NAME"))->AsString();
    entry.Caption = row.FieldByName(QStringLiteral("FIELD_DISPLAY_NAME"))->AsString();
    entry.FieldType = row.FieldByName(QStringLiteral("FIELD_TYPE"))->AsString();
    entry.FieldWidth = row.FieldByName(QStringLiteral("FIELD_WIDTH"))->AsString();
    entry.DisplayWidth = row.FieldByName(QStringLiteral("FIELD_DISPLAY_WIDTH"))->AsString();
    entry.FindType = row.FieldByName(QStringLiteral("FIELD_FIND_TYPE"))->AsString();
    return entry;
}

// A built-in row holds its widths as numbers; they become text here so that both overloads fill
// the entry alike.
TSlotEntry EntryOf(const TLayoutRow& row) {
    return {row.FieldName,           row.Caption,
            row.FieldType,           QString::number(row.Width),
            QString::number(row.DisplayWidth), row.FindType};
}

// Sets the eight columns of the current row of a live query and posts it.
void PostSlotRow(TDataSet& row, const TSlotEntry& entry, bool sortKey, const QString& slotNumber) {
    // The caller must have put the row into edit or append state first, and must cancel it if the
    // post throws.
    row.FieldByName(QStringLiteral("FIELD_NAME"))->SetAsString(entry.FieldName);
    row.FieldByName(QStringLiteral("FIELD_DISPLAY_NAME"))->SetAsString(entry.Caption);
    row.FieldByName(QStringLiteral("FIELD_TYPE"))->SetAsString(entry.FieldType);
    row.FieldByName(QStringLiteral("FIELD_WIDTH"))->SetAsString(entry.FieldWidth);
    row.FieldByName(QStringLiteral("FIELD_DISPLAY_WIDTH"))->SetAsString(entry.DisplayWidth);
    // ReadSlotInput compares with this same word for a sort key and takes any other content as not
    // a key, so the two places have to change together.
    row.FieldByName(QStringLiteral("FIELD_ORDER_TYPE"))->SetAsString(sortKey ? QStringLiteral("是") : QStringLiteral("否"));
    row.FieldByName(QStringLiteral("FIELD_FIND_TYPE"))->SetAsString(entry.FindType);
    row.FieldByName(QStringLiteral("FIELD_ORDER"))->SetAsString(slotNumber);
    row.Post();
}

// Clearing removes the row of the field the slot held, found by field name and not by slot number.
// It is a single statement, so it opens no transaction of its own.
TSlotResult ClearSlot(const TFieldLayoutKind& Kind, const TSlotConfirm& Request) {
    if (Request.PoolLocked)
        return Refused(MsgKeyField, TSlotFocus::Caption);
    if (!ExecSql(MainDatabaseName, DeleteFieldSql(Kind, Request.SlotFieldName)))
        return Refused(MsgSaveFailed);
    TSlotResult result;
    result.Done = true;
    // The other members of Written stay empty, which leaves the dialog's caller with the
    // placeholder caption and no field.
    result.Written.Caption = UndefinedSlotText;
    return result;
}

// Puts the field into the slot in three steps: look for a row the field already has, delete the
// row of the field that held the slot before, then edit the found row or append one. Each return
// or exception before the commit leaves the transaction uncommitted, so the delete never stands
// without the write that replaces it.
TSlotResult WriteSlot(const TFieldLayoutKind& Kind, const TSlotConfirm& Request, const QString& Caption,
                      const TPoolField& Field) {
    TKVTransaction tx(MainDatabaseName);
    std::unique_ptr<TQuery> row;
    try {
        row = OpenLiveQuery(SlotByNameSql(Kind, Field.FieldName));
    } catch (const std::exception&) {
        return Refused(MsgOpenFailed);
    }
    // A field that already has a row in another slot is normally refused. For a kind that lets
    // fixed slots move, a fixed slot number takes the row over, and the post then changes its
    // FIELD_ORDER.
    const bool mayMove = Kind.FixedSlotsMayMove && Kind.IsFixedSlotNumber(Request.SlotNumber);
    // IsEmpty is tested first so that FIELD_ORDER is read only from a real row. The slot numbers
    // are compared as numbers, not as text.
    if (!row->IsEmpty() && !mayMove &&
        MoneyTextToFloat(row->FieldByName(QStringLiteral("FIELD_ORDER"))->AsString()) !=
            MoneyTextToFloat(Request.SlotNumber))
        return Refused(QStringLiteral("该字段已被定义为：") +
                       row->FieldByName(QStringLiteral("FIELD_DISPLAY_NAME"))->AsString() +
                       QStringLiteral("\r\n不能重复定义"));
    // With the same field kept in the slot, its row is edited below and must not be deleted. When
    // slot 5 changes from A to B, A's row goes here and B's row then takes order 5.
    if (Field.FieldName != Request.SlotFieldName &&
        !ExecSql(MainDatabaseName, DeleteFieldSql(Kind, Request.SlotFieldName)))
        return Refused(MsgSaveFailed);
    const TSlotEntry entry{Field.FieldName,
                           Caption,
                           Field.FieldType,
                           QString::number(Field.Width),
                           QString::number(Field.DisplayWidth),
                           StoredFindType(Field, Request.MethodText == ChooseInputText)};
    // FIELD_NAME is the primary key, so a field that already has a row must be edited; appending a
    // second row would break the key.
    if (row->IsEmpty())
        row->Append();
    else
        row->Edit();
    // The row is taken out of its edit state before the exception travels on to the caller.
    try {
        PostSlotRow(*row, entry, Request.SortKey, Request.SlotNumber);
    } catch (...) {
        row->Cancel();
        throw;
    }
    tx.Commit();
    TSlotResult result;
    result.Done = true;
    result.Written = entry;
    return result;
}
}  // namespace

QString LayoutTableCreateSql(const QString& TableName) {
    // The key on FIELD_NAME gives a field at most one slot. FIELD_ORDER has no such constraint, so
    // it is WriteSlot that removes the slot's former row before another field goes in.
    return QStringLiteral("CREATE TABLE %1 ("
                          " FIELD_NAME VARCHAR(30) NOT NULL PRIMARY KEY,"
                          " FIELD_DISPLAY_NAME VARCHAR(20),"
                          " FIELD_TYPE VARCHAR(10),"
                          " FIELD_WIDTH INTEGER,"
                          " FIELD_DISPLAY_WIDTH INTEGER,"
                          " FIELD_FIND_TYPE VARCHAR(10),"
                          " FIELD_ORDER_TYPE VARCHAR(10),"
                          " FIELD_ORDER INTEGER)")
        .arg(TableName);
}

// Each statement ends in a semicolon and stands on its own line; an empty Rows gives an empty
// string. An empty OrderType is stored as NULL and not as an empty text.
QString LayoutRowsInsertSql(const QString& TableName, const std::vector<TLayoutRow>& Rows) {
    QStringList statements;
    for (const TLayoutRow& r : Rows)
        statements << QStringLiteral("INSERT INTO %1 (FIELD_NAME, FIELD_DISPLAY_NAME, FIELD_TYPE, FIELD_WIDTH,"
                                     " FIELD_DISPLAY_WIDTH, FIELD_FIND_TYPE, FIELD_ORDER_TYPE, FIELD_ORDER)"
                                     " VALUES (%2, %3, %4, %5, %6, %7, %8, %9);")
                          // One pass: a value holding "%1" is never taken for a placeholder.
                          .arg(TableName, QuotedStr(r.FieldName), QuotedStr(r.Caption), QuotedStr(r.FieldType),
                               QString::number(r.Width), QString::number(r.DisplayWidth), QuotedStr(r.FindType),
                               r.OrderType.isEmpty() ? QStringLiteral("NULL") : QuotedStr(r.OrderType),
                               QString::number(r.Order));
    return statements.join(QLatin1Char('\n'));
}

void RegisterFieldLayoutTable(const TFieldLayoutKind& Kind) {
    // A kind that does not ship its rows registers an empty insert text, and its table gets rows
    // later through FillEmptyLayoutTable.
    SchemaCatalogue().Register(
        {Kind.TableName, LayoutTableCreateSql(Kind.TableName),
         Kind.ShipDefaultRows ? LayoutRowsInsertSql(Kind.TableName, Kind.DefaultRows) : QString(), false,
         Kind.TableSinceVersion});
}

// False means either that rows were already there or that the insert failed, and callers cannot
// tell which.
bool FillEmptyLayoutTable(const TFieldLayoutKind& Kind, const std::vector<TLayoutRow>& Rows) {
    TKVTransaction tx(MainDatabaseName);
    // Only a wholly empty table is filled, so a layout with a single row left is not topped up,
    // while one whose rows were all deleted gets the defaults again at its next opening.
    if (SqlNumber(QStringLiteral("SELECT COUNT(*) FROM %1").arg(Kind.TableName)) > 0)
        return false;
    if (!ExecSql(MainDatabaseName, LayoutRowsInsertSql(Kind.TableName, Rows)))
        return false;
    tx.Commit();
    return true;
}

bool PoolFieldStored(const TFieldLayoutKind& Kind, const QString& FieldName) {
    // A kind without a record table has nothing to check against, and display fields are accepted
    // before the database is asked.
    if (Kind.RecordTable.isEmpty() || Kind.DisplayFields.contains(FieldName))
        return true;
    const QString columns = QStringLiteral("SELECT COUNT(*) FROM pragma_table_info(%1)").arg(QuotedStr(Kind.RecordTable));
    if (SqlNumber(columns) == 0)
        return true;
    // The condition is added to the same count, which is now 1 for an existing column and 0 for a
    // missing one.
    return SqlNumber(columns + QStringLiteral(" WHERE name = %1").arg(QuotedStr(FieldName))) > 0;
}

QString SlotByOrderSql(const TFieldLayoutKind& Kind, int Slot) {
    return QStringLiteral("SELECT * FROM %1 WHERE FIELD_ORDER = %2").arg(Kind.TableName).arg(Slot);
}

QString SlotByNameSql(const TFieldLayoutKind& Kind, const QString& FieldName) {
    return QStringLiteral("SELECT * FROM %1 WHERE FIELD_NAME = %2").arg(Kind.TableName, QuotedStr(FieldName));
}

QString DeleteFieldSql(const TFieldLayoutKind& Kind, const QString& FieldName) {
    return QStringLiteral("DELETE FROM %1 WHERE FIELD_NAME = %2").arg(Kind.TableName, QuotedStr(FieldName));
}

// Looks in order for a stored row, the built-in row and the grid built-ins. SortKey can become
// true only from a stored row.
TSlotInput ReadSlotInput(const TFieldLayoutKind& Kind, int Slot, bool ReadRows, bool LayoutLoaded) {
    const TFixedSlot* fixed = Kind.FixedSlot(Slot);
    TSlotInput input;
    bool found = false;
    if (ReadRows) {
        // A fixed slot is looked up by its field name because its row may carry another slot
        // number when the kind lets fixed slots move.
        auto row = OpenSqlQuery(MainDatabaseName, fixed ? SlotByNameSql(Kind, fixed->BuiltIn.FieldName)
                                                        : SlotByOrderSql(Kind, Slot));
        if (!row->IsEmpty()) {
            found = true;
            input.Entry = EntryOf(*row);
            input.SortKey = row->FieldByName(QStringLiteral("FIELD_ORDER_TYPE"))->AsString() == QStringLiteral("是");
        }
    }
    // A fixed slot falls back to its built-in row whether or not rows were read. Another slot does
    // so only when nothing was read; after a read that found no row it stays empty here.
    if (!found && fixed)
        input.Entry = EntryOf(fixed->BuiltIn);
    else if (!ReadRows && !fixed && Kind.BuiltInRow(Slot))
        input.Entry = EntryOf(*Kind.BuiltInRow(Slot));
    // This runs after the fallback above and replaces only the caption and find type, so the
    // remaining values of a built-in row survive. When several entries match, the last one wins.
    if (!found && !fixed)
        for (const TGridBuiltIn& builtIn : Kind.GridBuiltIns)
            if (builtIn.Slot == Slot && builtIn.WhenLoaded == LayoutLoaded) {
                input.Entry.Caption = builtIn.Caption;
                input.Entry.FindType = QStringLiteral("T");
            }
    return input;
}

// The checks before WriteSlot only read, so a refusal among them changes nothing in the database.
TSlotResult ConfirmSlot(const TFieldLayoutKind& Kind, const TSlotConfirm& Request) {
    const QString caption = Request.CaptionText.trimmed();
    // This comes before the pool and method checks, so a slot can be cleared with both left blank.
    // A caption of spaces alone counts as empty.
    if (caption.isEmpty())
        return ClearSlot(Kind, Request);
    if (Request.PoolText.trimmed().isEmpty())
        return Refused(MsgNoField, TSlotFocus::PoolList);
    if (Request.MethodText.trimmed().isEmpty())
        return Refused(MsgNoMethod, TSlotFocus::InputMethod);
    const QString restricted = SlotRestrictionRefusal(Kind, Request.PoolText, Request.SlotNumber);
    if (!restricted.isEmpty())
        return Refused(restricted, TSlotFocus::PoolList);
    // The caption is checked before the field: a text that names no pool field still clashes.
    const QString fieldName = PoolFieldName(Kind, Request.PoolText);
    if (CaptionClashes(Kind, caption, fieldName, Request.SlotFieldName) > 0)
        return Refused(MsgCaptionTaken, TSlotFocus::Caption);
    const TPoolField* field = Kind.FindPoolField(fieldName);
    // The null test must stay first, since the second test reads the field.
    if (!field || !PoolFieldStored(Kind, field->FieldName))
        return Refused(MsgWrongField);
    return WriteSlot(Kind, Request, caption, *field);
}

void OpenSeededLayout(TKVQuery* Query, TUpdateSQL* Update, const TFieldLayoutKind& Kind) {
    OpenSeededLayout(Query, Update, Kind, Kind.DefaultRows);
}

void OpenSeededLayout(TKVQuery* Query, TUpdateSQL* Update, const TFieldLayoutKind& Kind,
                      const std::vector<TLayoutRow>& Rows) {
    // The result is ignored: the query is opened whether the rows were just written, were there
    // already or could not be written.
    FillEmptyLayoutTable(Kind, Rows);
    Query->SetDatabaseName(MainDatabaseName);
    Query->SetTableName(Kind.TableName);
    Query->SQL().SetText(Kind.LayoutSql);
    Query->SetUpdateObject(Update);
    Query->OpenQuery();
}

std::unique_ptr<TQuery> OpenSeededLayoutRows(const TFieldLayoutKind& Kind) {
    FillEmptyLayoutTable(Kind);
    return OpenSqlQuery(MainDatabaseName, Kind.LayoutSql);
}

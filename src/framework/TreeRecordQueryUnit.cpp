/*
 * Turns the column names of a tree table into what its record query needs: column descriptions,
 * duplicate checks, insert and edit items, three update statements and the refusals of a delete.
 * MakeTreeRecordArrays builds the arrays and ends in StampTreeRecordArrays, which can run again
 * later to refresh user and date. SetUpTreeRecordQuery then hands the arrays and the statements to
 * the query, so it has to come after the making.
 */
#include "TreeRecordQueryUnit.h"

#include "KVQueryUnit.h"
#include "KVTreeViewUnit.h"
#include "SharedState.h"
#include "UpdateSqlUnit.h"

namespace {

TFieldsData Column(const QString& name, const QString& caption, bool required, const char* type = "C",
                   const char* find = "") {
    TFieldsData d;
    d.FieldName = name;
    d.Caption = caption;
    d.Required = required;
    d.DataType = QString::fromLatin1(type);
    d.FindType = QString::fromLatin1(find);
    return d;
}

// The query text stops after WHERE; the pairs name the columns whose values complete it. The order
// check pairs PRIOR_ID with ORDER_ID, so order number 3 may stand once under each parent, while
// the code check has a single pair and holds for the whole table.
TCheckData Duplicate(const TNodeTable& table, const QStringList& fields, const QString& trigger,
                     const QString& message) {
    TCheckData check;
    check.SqlPrefix = QStringLiteral("SELECT %1 FROM %2 WHERE ").arg(table.IdColumn, table.Table);
    for (int i = 0; i < fields.size(); ++i)
        check.Pairs[static_cast<size_t>(i)] = {fields[i], fields[i], {}, {}, QStringLiteral("C")};
    check.TriggerField = trigger;
    check.Message = message;
    check.IsDuplicateCheck = true;
    return check;
}

}  // namespace

TTreeRecordArrays MakeTreeRecordArrays(const TNodeTable& Table, const QString& NameCaption) {
    const QString order = QStringLiteral("ORDER_ID");
    TTreeRecordArrays a;
    a.Fields = std::make_shared<TFieldsDataArray>(TFieldsDataArray{
        Column(order, QStringLiteral("纪录编号"), true),
        Column(Table.IdColumn, QStringLiteral("纪录编号"), false),
        Column(Table.NameColumn, NameCaption, true, "C", "T"),
        Column(QStringLiteral("NOTE"), QStringLiteral("备注"), false),
        Column(QStringLiteral("CREATE_NAME"), QStringLiteral("建档人员"), false),
        Column(QStringLiteral("CREATE_DATE"), QStringLiteral("建档日期"), false, "D"),
        Column(QStringLiteral("EDIT_NAME"), QStringLiteral("修改人员"), false),
        Column(QStringLiteral("EDIT_DATE"), QStringLiteral("修改日期"), false, "D"),
    });
    a.Checks = std::make_shared<TCheckDataArray>(TCheckDataArray{
        Duplicate(Table, {QStringLiteral("PRIOR_ID"), order}, order, QStringLiteral("序号重复")),
        Duplicate(Table, {Table.IdColumn}, Table.IdColumn, QStringLiteral("纪录编号重复")),
    });
    // Both arrays must exist before the stamping, which writes through these pointers and starts
    // by reading the inserts.
    a.Inserts = std::make_shared<TInsertDataArray>();
    a.Edits = std::make_shared<TEditDataArray>();
    StampTreeRecordArrays(a, Table.IdColumn);
    return a;
}

void StampTreeRecordArrays(TTreeRecordArrays& a, const QString& IdColumn) {
    // A copy, because the assignment below replaces the array, and with it the prefix and
    // condition that aimed the counters at a parent.
    const TInsertDataArray kept = *a.Inserts;
    *a.Inserts = {ChildCodeItem(IdColumn), FixedInsertValue("CREATE_NAME", CurrentUserName),
                  FixedInsertValue("CREATE_DATE", CurrentDateText), ChildOrderItem()};
    for (const TInsertData& old : kept)
        for (TInsertData& item : *a.Inserts)
            if (item.FieldName == old.FieldName && item.Kind == QLatin1String("C")) {
                // Prefix and condition are carried over for kind C items alone; the user and date
                // items take their fresh values from the list above.
                item.Prefix = old.Prefix;
                item.Where = old.Where;
            }
    *a.Edits = {{QStringLiteral("EDIT_NAME"), {}, CurrentUserName}, {QStringLiteral("EDIT_DATE"), {}, CurrentDateText}};
}

// The multi-argument arg fills the numbered places in one pass, and a place used twice gets the
// same name: for a code column X_ID, "%2 = :OLD_%2" becomes "X_ID = :OLD_X_ID". Matching on the
// old value finds the row even when the edit changes the code itself.
void SetUpTreeRecordQuery(TKVQuery* Query, TUpdateSQL* Update, const TNodeTable& Table,
                          const TTreeRecordArrays& Arrays) {
    const QString& id = Table.IdColumn;
    const QString& name = Table.NameColumn;
    Query->SetTableName(Table.Table);
    Update->InsertSQL().SetText(
        QStringLiteral("INSERT INTO %1 (%2, PRIOR_ID, %3, ORDER_ID, NOTE, EDIT_NAME, EDIT_DATE, CREATE_NAME, "
                       "CREATE_DATE) VALUES (:%2, :PRIOR_ID, :%3, :ORDER_ID, :NOTE, :EDIT_NAME, :EDIT_DATE, "
                       ":CREATE_NAME, :CREATE_DATE)")
            .arg(Table.Table, id, name));
    Update->ModifySQL().SetText(
        QStringLiteral("UPDATE %1 SET %2 = :%2, PRIOR_ID = :PRIOR_ID, %3 = :%3, ORDER_ID = :ORDER_ID, "
                       "NOTE = :NOTE, EDIT_NAME = :EDIT_NAME, EDIT_DATE = :EDIT_DATE, CREATE_NAME = :CREATE_NAME, "
                       "CREATE_DATE = :CREATE_DATE WHERE %2 = :OLD_%2")
            .arg(Table.Table, id, name));
    Update->DeleteSQL().SetText(QStringLiteral("DELETE FROM %1 WHERE %2 = :OLD_%2").arg(Table.Table, id));
    Query->SetUpdateObject(Update);
    Query->SetCachedUpdates(true);
    Query->SetDataArrays(Arrays.Fields, Arrays.Checks, Arrays.Inserts, Arrays.Edits);
}

QString TreeRecordDeleteRefusal(const TTreeNode* Node, const QString& Code, const QString& NoNodeText,
                                const QString& ChildrenText, const std::vector<TNodeUseCount>& Counts) {
    // This test comes first because the next ones read the node. The counts come last: they query
    // the database, and the cheaper refusals spare that.
    if (!Node)
        return NoNodeText;
    if (Node->Level() == 0)
        return QStringLiteral("根节点不能删除");
    if (NodeHasChildren(Node))
        return ChildrenText;
    return NodeUseRefusal(Counts, Code);
}

/*
 * Holds the data rules of the product-type table: its columns, duplicate checks, insert and edit
 * values, SQL statements and the reasons to refuse a delete. MakeTypeArrays builds the arrays and
 * SetUpTypeQuery hands them to a query. StampTypeArrays can refill the user and date values later
 * without losing what was set on the code items.
 */
#include "EndproductTypeRulesUnit.h"

#include "KVQueryUnit.h"
#include "ProductsArraysUnit.h"
#include "SharedState.h"
#include "UpdateSqlUnit.h"

namespace {

// Each field is compared with the record's own value of the same name. The number of fields must
// not exceed the size of Pairs, which is filled by index without a check.
TCheckData Duplicate(const QStringList& fields, const char* trigger, const char* message) {
    TCheckData check;
    check.SqlPrefix = QStringLiteral("SELECT ENDPRODUCT_TYPE_ID FROM BOM_ENDPRODUCT_TYPE_TABLE WHERE ");
    for (int i = 0; i < fields.size(); ++i)
        check.Pairs[static_cast<size_t>(i)] = {fields[i], fields[i], {}, {}, QStringLiteral("C")};
    check.TriggerField = QString::fromLatin1(trigger);
    check.Message = QString::fromUtf8(message);
    check.IsDuplicateCheck = true;
    return check;
}

const QString IdColumn = QStringLiteral("ENDPRODUCT_TYPE_ID");

}  // namespace

const TNodeTable& EndproductTypeTable() {
    static const TNodeTable table{QStringLiteral("BOM_ENDPRODUCT_TYPE_TABLE"), IdColumn,
                                  QStringLiteral("ENDPRODUCT_TYPE_NAME")};
    return table;
}

TTypeArrays MakeTypeArrays() {
    TTypeArrays a;
    a.Fields = std::make_shared<TFieldsDataArray>(TFieldsDataArray{
        ProductColumn("ORDER_ID", "纪录编号", true),
        ProductColumn("ENDPRODUCT_TYPE_ID", "纪录编号", false),
        ProductColumn("ENDPRODUCT_TYPE_NAME", "产品类别", true, "C", "T"),
        ProductColumn("NOTE", "备注", false),
        ProductColumn("CREATE_NAME", "建档人员", false),
        ProductColumn("CREATE_DATE", "建档日期", false, "D"),
        ProductColumn("EDIT_NAME", "修改人员", false),
        ProductColumn("EDIT_DATE", "修改日期", false, "D"),
    });
    // The order number is checked together with the parent: 3 may occur under two different
    // parents but not twice under one. The type ID must be unique in the whole table.
    a.Checks = std::make_shared<TCheckDataArray>(TCheckDataArray{
        Duplicate({QStringLiteral("PRIOR_ID"), QStringLiteral("ORDER_ID")}, "ORDER_ID", "序号重复"),
        Duplicate({IdColumn}, "ENDPRODUCT_TYPE_ID", "纪录编号重复"),
    });
    // Both arrays must exist, even empty, because StampTypeArrays writes through their pointers.
    a.Inserts = std::make_shared<TInsertDataArray>();
    a.Edits = std::make_shared<TEditDataArray>();
    StampTypeArrays(a);
    return a;
}

// Refills the arrays in place, so whoever shares the pointers sees the new user and date. The old
// items are copied first, since the assignment overwrites them.
void StampTypeArrays(TTypeArrays& a) {
    const TInsertDataArray kept = *a.Inserts;
    *a.Inserts = {ChildCodeItem(IdColumn), FixedInsertValue("CREATE_NAME", CurrentUserName), FixedInsertValue("CREATE_DATE", CurrentDateText),
                  ChildOrderItem()};
    for (const TInsertData& old : kept)
        for (TInsertData& item : *a.Inserts)
            if (item.FieldName == old.FieldName && item.Kind == QLatin1String("C")) {
                // Prefix and Where of a "C" item are not known here, so they are carried over from
                // the old item of the same field. On the first call there is none.
                item.Prefix = old.Prefix;
                item.Where = old.Where;
            }
    *a.Edits = EditStamps();
}

void SetUpTypeQuery(TKVQuery* Query, TUpdateSQL* Update, const TTypeArrays& Arrays) {
    Query->SetTableName(EndproductTypeTable().Table);
    Update->InsertSQL().SetText(QStringLiteral(
        "INSERT INTO BOM_ENDPRODUCT_TYPE_TABLE (ENDPRODUCT_TYPE_ID, PRIOR_ID, ENDPRODUCT_TYPE_NAME, ORDER_ID, NOTE, "
        "EDIT_NAME, EDIT_DATE, CREATE_NAME, CREATE_DATE) VALUES (:ENDPRODUCT_TYPE_ID, :PRIOR_ID, "
        ":ENDPRODUCT_TYPE_NAME, :ORDER_ID, :NOTE, :EDIT_NAME, :EDIT_DATE, :CREATE_NAME, :CREATE_DATE)"));
    // The row is found by the ID it had before the edit, so a changed ID still updates the right
    // record.
    Update->ModifySQL().SetText(QStringLiteral(
        "UPDATE BOM_ENDPRODUCT_TYPE_TABLE SET ENDPRODUCT_TYPE_ID = :ENDPRODUCT_TYPE_ID, PRIOR_ID = :PRIOR_ID, "
        "ENDPRODUCT_TYPE_NAME = :ENDPRODUCT_TYPE_NAME, ORDER_ID = :ORDER_ID, NOTE = :NOTE, EDIT_NAME = :EDIT_NAME, "
        "EDIT_DATE = :EDIT_DATE, CREATE_NAME = :CREATE_NAME, CREATE_DATE = :CREATE_DATE "
        "WHERE ENDPRODUCT_TYPE_ID = :OLD_ENDPRODUCT_TYPE_ID"));
    Update->DeleteSQL().SetText(
        QStringLiteral("DELETE FROM BOM_ENDPRODUCT_TYPE_TABLE WHERE ENDPRODUCT_TYPE_ID = :OLD_ENDPRODUCT_TYPE_ID"));
    Query->SetUpdateObject(Update);
    // Posted changes stay in the cache until they are applied, and then go through the statements
    // set above.
    Query->SetCachedUpdates(true);
    Query->SetFieldsData(Arrays.Fields);
    Query->SetCheckData(Arrays.Checks);
    Query->SetInsertData(Arrays.Inserts);
    Query->SetEditData(Arrays.Edits);
}

// The null test comes first because the next ones use the node. The product lookup comes last, so
// a type with both subtypes and products is refused for its subtypes.
QString TypeDeleteRefusal(const TTreeNode* Node, const QString& Code) {
    if (!Node)
        return TypeNoNodeText;
    if (Node->Level() == 0)
        return QStringLiteral("根节点不能删除");
    if (NodeHasChildren(Node))
        return QStringLiteral("请先删除该产品类别的下级产品类别");
    return NodeUseRefusal({{QStringLiteral("BOM_ENDPRODUCT_TABLE"), IdColumn, TypeProductsText}}, Code);
}

#include "ClientRegionRulesUnit.h"

#include "KVQueryUnit.h"
#include "SharedState.h"
#include "UpdateSqlUnit.h"

namespace {

TFieldsData Column(const char* name, const char* caption, bool required, const char* type = "C",
                   const char* find = "") {
    TFieldsData d;
    d.FieldName = QString::fromLatin1(name);
    d.Caption = QString::fromUtf8(caption);
    d.Required = required;
    d.DataType = QString::fromLatin1(type);
    d.FindType = QString::fromLatin1(find);
    return d;
}

TCheckData Duplicate(std::initializer_list<const char*> fields, const char* trigger, const char* message) {
    TCheckData check;
    check.SqlPrefix = QStringLiteral("SELECT CLIENT_REGION_ID FROM KV_CLIENT_REGION_TABLE WHERE ");
    int i = 0;
    for (const char* f : fields) {
        const QString name = QString::fromLatin1(f);
        check.Pairs[static_cast<size_t>(i++)] = {name, name, {}, {}, QStringLiteral("C")};
    }
    check.TriggerField = QString::fromLatin1(trigger);
    check.Message = QString::fromUtf8(message);
    check.IsDuplicateCheck = true;
    return check;
}

TInsertData Fixed(const char* field, const QString& value) {
    TInsertData d;
    d.FieldName = QString::fromLatin1(field);
    d.Kind = QStringLiteral("A");
    d.Value = value;
    return d;
}

}  // namespace

const TNodeTable& ClientRegionTable() {
    static const TNodeTable table{QStringLiteral("KV_CLIENT_REGION_TABLE"), QStringLiteral("CLIENT_REGION_ID"),
                                  QStringLiteral("CLIENT_REGION_NAME")};
    return table;
}

TRegionArrays MakeRegionArrays() {
    TRegionArrays a;
    a.Fields = std::make_shared<TFieldsDataArray>(TFieldsDataArray{
        Column("ORDER_ID", "纪录编号", true),
        Column("CLIENT_REGION_ID", "纪录编号", false),
        Column("CLIENT_REGION_NAME", "客户区域", true, "C", "T"),
        Column("NOTE", "备注", false),
        Column("CREATE_NAME", "建档人员", false),
        Column("CREATE_DATE", "建档日期", false, "D"),
        Column("EDIT_NAME", "修改人员", false),
        Column("EDIT_DATE", "修改日期", false, "D"),
    });
    a.Checks = std::make_shared<TCheckDataArray>(TCheckDataArray{
        Duplicate({"PRIOR_ID", "ORDER_ID"}, "ORDER_ID", "序号重复"),
        Duplicate({"CLIENT_REGION_ID"}, "CLIENT_REGION_ID", "纪录编号重复"),
    });
    a.Inserts = std::make_shared<TInsertDataArray>();
    a.Edits = std::make_shared<TEditDataArray>();
    StampRegionArrays(a);
    return a;
}

void StampRegionArrays(TRegionArrays& a) {
    const TInsertDataArray kept = *a.Inserts;
    *a.Inserts = {ChildCodeItem(QStringLiteral("CLIENT_REGION_ID")), Fixed("CREATE_NAME", CurrentUserName),
                  Fixed("CREATE_DATE", CurrentDateText), ChildOrderItem()};
    // The counters keep the parent they were aimed at.
    for (const TInsertData& old : kept)
        for (TInsertData& item : *a.Inserts)
            if (item.FieldName == old.FieldName && item.Kind == QLatin1String("C")) {
                item.Prefix = old.Prefix;
                item.Where = old.Where;
            }
    *a.Edits = {{QStringLiteral("EDIT_NAME"), {}, CurrentUserName}, {QStringLiteral("EDIT_DATE"), {}, CurrentDateText}};
}

void SetUpRegionQuery(TKVQuery* Query, TUpdateSQL* Update, const TRegionArrays& Arrays) {
    Query->SetTableName(ClientRegionTable().Table);
    const QString columns = QStringLiteral(
        "CLIENT_REGION_ID, PRIOR_ID, CLIENT_REGION_NAME, ORDER_ID, NOTE, EDIT_NAME, EDIT_DATE, CREATE_NAME, "
        "CREATE_DATE");
    Update->InsertSQL().SetText(QStringLiteral("INSERT INTO KV_CLIENT_REGION_TABLE (%1) VALUES (:CLIENT_REGION_ID, "
                                               ":PRIOR_ID, :CLIENT_REGION_NAME, :ORDER_ID, :NOTE, :EDIT_NAME, "
                                               ":EDIT_DATE, :CREATE_NAME, :CREATE_DATE)")
                                    .arg(columns));
    Update->ModifySQL().SetText(QStringLiteral(
        "UPDATE KV_CLIENT_REGION_TABLE SET CLIENT_REGION_ID = :CLIENT_REGION_ID, PRIOR_ID = :PRIOR_ID, "
        "CLIENT_REGION_NAME = :CLIENT_REGION_NAME, ORDER_ID = :ORDER_ID, NOTE = :NOTE, EDIT_NAME = :EDIT_NAME, "
        "EDIT_DATE = :EDIT_DATE, CREATE_NAME = :CREATE_NAME, CREATE_DATE = :CREATE_DATE "
        "WHERE CLIENT_REGION_ID = :OLD_CLIENT_REGION_ID"));
    Update->DeleteSQL().SetText(
        QStringLiteral("DELETE FROM KV_CLIENT_REGION_TABLE WHERE CLIENT_REGION_ID = :OLD_CLIENT_REGION_ID"));
    Query->SetUpdateObject(Update);
    Query->SetCachedUpdates(true);
    Query->SetFieldsData(Arrays.Fields);
    Query->SetCheckData(Arrays.Checks);
    Query->SetInsertData(Arrays.Inserts);
    Query->SetEditData(Arrays.Edits);
}

TNodeUseCount RegionClientCount(const QString& Text) {
    return {QStringLiteral("KV_CLIENT_TABLE"), QStringLiteral("CLIENT_REGION_ID"), Text};
}

TNodeUseCount RegionBillCount(const QString& Text) {
    return {QStringLiteral("KV_SELL_MASTER_TABLE"), QStringLiteral("CLIENT_REGION_ID"), Text};
}

QString RegionWindowDeleteRefusal(const TTreeNode* Node, const QString& Code) {
    if (!Node)
        return RegionNoNodeText;
    if (Node->Level() == 0)
        return QStringLiteral("根节点不能删除");
    if (NodeHasChildren(Node))
        return QStringLiteral("请先删除该客户区域的下级客户区域");
    return NodeUseRefusal({RegionClientCount(RegionClientsText), RegionBillCount(RegionBillsText)}, Code);
}

/*
 * Assembles the client layout once and hands the same object to its readers and to the schema
 * registration. MakeClient starts from the kind that MakeArchiveKind returns, appends client
 * entries to its pool, sets slots, rules and default rows, and lets SetArchiveDesigner complete
 * the designer settings.
 */
#include "ClientFieldLayoutUnit.h"

#include "ArchiveFieldLayoutUnit.h"
#include "FieldLayoutTableUnit.h"
#include "SparePoolFieldsUnit.h"

namespace {
using namespace PoolFieldTypes;
// ClientValueListTable spells the same prefix out itself, so a change has to be made in both
// places.
const QString Prefix = QStringLiteral("CLIENT_");

TFieldLayoutKind MakeClient() {
    TFieldLayoutKind k =
        MakeArchiveKind(Prefix, QStringLiteral("SYS_CLIENT_FIELD_TABLE"), QStringLiteral("KV_CLIENT_TABLE"));
    // Completed before push_back, which stores a copy; later changes to this variable would not
    // reach the pool.
    TPoolField category = PoolField(QStringLiteral("客户类别字段"), QStringLiteral("CLIENT_KIND_NAME"), S, 20, 20, DT, mlChoose);
    category.ShownCaption = QStringLiteral("客户类别");
    category.PreviewDT = pkButton;
    category.EditorLefts = true;
    k.Pool.push_back(category);
    for (int n = 7; n <= 12; ++n)
        k.Pool.push_back(TypedSpareField(Prefix, "字符字段", "TEXT_FIELD", n, S, 50, T, pkNone));
    k.Pool.push_back(TypedSpareField(Prefix, "日期字段", "DATE_FIELD", 4, D, 0, DD, pkDate));
    // Number field 4 gets no preview, 5 and 6 get a plain one.
    for (int n = 4; n <= 6; ++n)
        k.Pool.push_back(TypedSpareField(Prefix, "数据字段", "NUMBER_FIELD", n, F, 0, T, n > 4 ? pkPlain : pkNone));
    k.PoolListEndsEmpty = true;

    k.FixedSlots = ArchiveFixedSlots(Prefix, QStringLiteral("客户编号"), QStringLiteral("客户名称"),
                                     QStringLiteral("客户地址"), QStringLiteral("客户备注"));
    k.FixedSlotsMayMove = true;
    k.PoolRules = {
        {false, {QStringLiteral("日期字段")}, true, {}},
        {false, {QStringLiteral("数据字段")}, false, {}},
        {true,
         {QStringLiteral("编号字段"), QStringLiteral("名称字段"), QStringLiteral("备注字段"), QStringLiteral("电话字段"),
          QStringLiteral("地址字段"), QStringLiteral("联系人员字段"), QStringLiteral("主管员工字段")},
         false,
         {}},
        {true, {QStringLiteral("客户类别字段")}, true, QStringLiteral("客户类别")},
    };
    // The last value is the row's order. Orders 3 and 6 stay free, and the address and note follow
    // at 21 and 22.
    k.DefaultRows = {
        {QStringLiteral("CLIENT_ID"), QStringLiteral("客户编号"), S, 20, 13, T, Yes, 1},
        {QStringLiteral("CLIENT_NAME"), QStringLiteral("客户名称"), S, 50, 30, T, Yes, 2},
        {QStringLiteral("CLIENT_RELATION_NAME"), QStringLiteral("联系人员"), S, 20, 20, T, {}, 4},
        {QStringLiteral("CLIENT_PHONE"), QStringLiteral("联系电话"), S, 60, 20, T, {}, 5},
        {QStringLiteral("CLIENT_EMPLOYEE_NAME"), QStringLiteral("主管员工"), S, 20, 20, DT, Yes, 7},
        {QStringLiteral("CLIENT_ADD"), QStringLiteral("客户地址"), S, 120, 60, DT, Yes, 21},
        {QStringLiteral("CLIENT_TEXT_NOTE"), QStringLiteral("客户备注"), S, 160, 80, T, {}, 22},
    };
    k.ShipDefaultRows = false;
    k.TableSinceVersion = 2;

    SetArchiveDesigner(k, Prefix, QStringLiteral("客户资料字段设置窗口"));
    return k;
}
}  // namespace

// Built on the first call and kept until the program ends, so callers may hold the reference.
const TFieldLayoutKind& ClientFieldLayout() {
    static const TFieldLayoutKind kind = MakeClient();
    return kind;
}

// The limit 6 is lower than the highest spare text field in the pool: CLIENT_TEXT_FIELD7 to 12
// have no value list and give ''.
QString ClientValueListTable(const QString& FieldName) {
    return SpareValueListTable(FieldName, QStringLiteral("CLIENT_"), 6);
}

void RegisterClientFieldLayoutSchema() {
    RegisterFieldLayoutTable(ClientFieldLayout());
}

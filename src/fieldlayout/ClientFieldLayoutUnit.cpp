#include "ClientFieldLayoutUnit.h"

#include "FieldLayoutTableUnit.h"
#include "SparePoolFieldsUnit.h"

namespace {
const QString S = QStringLiteral("String");
const QString D = QStringLiteral("Date");
const QString F = QStringLiteral("Float");
const QString T = QStringLiteral("T");
const QString DT = QStringLiteral("DT");
const QString DD = QStringLiteral("D");
const QString Yes = QStringLiteral("是");

TPoolField Field(const QString& label, const QString& name, const QString& type, int width, int displayWidth,
                 const QString& find, TMethodLock lock) {
    return PoolField(label, name, type, width, displayWidth, find, lock);
}

TPoolField Spare(const char* kind, const char* column, int n, const QString& type, int width, const QString& find,
                 TMethodLock lock) {
    return SparePoolField(QStringLiteral("CLIENT_"), kind, column, n, type, width, find, lock);
}

TFieldLayoutKind MakeClient() {
    TFieldLayoutKind k;
    k.TableName = QStringLiteral("SYS_CLIENT_FIELD_TABLE");
    k.LayoutSql = QStringLiteral("SELECT  *  FROM  SYS_CLIENT_FIELD_TABLE ORDER BY FIELD_ORDER");
    k.RecordTable = QStringLiteral("KV_CLIENT_TABLE");
    AddSpareFamilies(k.Pool, QStringLiteral("CLIENT_"), mlDirect);
    const auto key = [](TPoolField f) {
        f.PoolLocked = true;
        return f;
    };
    k.Pool.push_back(key(Field(QStringLiteral("编号字段"), QStringLiteral("CLIENT_ID"), S, 20, 13, T, mlDirect)));
    k.Pool.push_back(key(Field(QStringLiteral("名称字段"), QStringLiteral("CLIENT_NAME"), S, 50, 50, T, mlDirect)));
    TPoolField phone = Field(QStringLiteral("电话字段"), QStringLiteral("CLIENT_PHONE"), S, 60, 20, T, mlDirect);
    phone.PreviewT = pkPlain;
    k.Pool.push_back(phone);
    k.Pool.push_back(key(Field(QStringLiteral("地址字段"), QStringLiteral("CLIENT_ADD"), S, 120, 80, T, mlDirect)));
    TPoolField note = key(Field(QStringLiteral("备注字段"), QStringLiteral("CLIENT_TEXT_NOTE"), S, 160, 80, T, mlDirect));
    note.EditorSuffix = QStringLiteral("TEXT_NOTE");
    k.Pool.push_back(note);
    TPoolField relation =
        Field(QStringLiteral("联系人员字段"), QStringLiteral("CLIENT_RELATION_NAME"), S, 20, 20, T, mlDirect);
    relation.PreviewT = pkPlain;
    k.Pool.push_back(relation);
    TPoolField employee =
        Field(QStringLiteral("主管员工字段"), QStringLiteral("CLIENT_EMPLOYEE_NAME"), S, 20, 20, DT, mlDirect);
    employee.PreviewDT = pkButton;
    k.Pool.push_back(employee);
    TPoolField category = Field(QStringLiteral("客户类别字段"), QStringLiteral("CLIENT_KIND_NAME"), S, 20, 20, DT, mlChoose);
    category.ShownCaption = QStringLiteral("客户类别");
    category.PreviewDT = pkButton;
    category.EditorLefts = true;
    k.Pool.push_back(category);
    // Reached only by typing the entry into the pool list.
    const auto typed = [](TPoolField f) {
        f.Listed = false;
        f.MethodLock = mlFree;
        return f;
    };
    for (int n = 7; n <= 12; ++n)
        k.Pool.push_back(typed(Spare("字符字段", "TEXT_FIELD", n, S, 50, T, mlFree)));
    TPoolField date4 = typed(Spare("日期字段", "DATE_FIELD", 4, D, 0, DD, mlFree));
    date4.PreviewD = pkDate;
    k.Pool.push_back(date4);
    for (int n = 4; n <= 6; ++n) {
        TPoolField f = typed(Spare("数据字段", "NUMBER_FIELD", n, F, 0, T, mlFree));
        if (n > 4)
            f.PreviewT = pkPlain;
        k.Pool.push_back(f);
    }
    k.PoolListEndsEmpty = true;

    k.FixedSlots = {
        {1, {QStringLiteral("CLIENT_ID"), QStringLiteral("客户编号"), S, 20, 13, T, {}, 0}, {}, 0, true},
        {2, {QStringLiteral("CLIENT_NAME"), QStringLiteral("客户名称"), S, 50, 50, T, {}, 0}, {}, 0, true},
        {21, {QStringLiteral("CLIENT_ADD"), QStringLiteral("客户地址"), S, 120, 80, T, {}, 0}, {}, 0, true},
        {22, {QStringLiteral("CLIENT_TEXT_NOTE"), QStringLiteral("客户备注"), S, 160, 80, T, {}, 0}, {}, 26, true},
    };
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
    k.SlotRestrictions = {
        {QStringLiteral("编号字段"), QStringLiteral("1"), QStringLiteral("第一个字段才能是\"编号字段\"")},
        {QStringLiteral("名称字段"), QStringLiteral("2"), QStringLiteral("第二个字段才能是\"名称字段\"")},
        {QStringLiteral("备注字段"), QStringLiteral("26"), QStringLiteral("最后一个字段才能是\"备注字段\"")},
    };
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

    k.Look = {QStringLiteral("客户资料字段设置窗口"), 252, 182,
              QStringLiteral("字符字段6、地址字段和备注字段 可以输入160英文字符,其他字符字段可以输入50个英文字符"), 159,
              156};
    k.LineButtons = {{21, 110}, {22, 130}};
    k.DisabledButtons = {1, 2};
    k.StandingEditors = {
        {QStringLiteral("CLIENT_ID"), 1, 64, 10, 135},
        {QStringLiteral("CLIENT_NAME"), 2, 264, 10, 135},
        {QStringLiteral("CLIENT_ADD"), 21, 63, 110, 738},
        {QStringLiteral("CLIENT_TEXT_NOTE"), 22, 63, 130, 738},
    };
    k.PlainPrefix = QStringLiteral("KVDBEdit_");
    k.ButtonPrefix = QStringLiteral("KVDBComboEdit_");
    k.FirstGridSlot = 3;
    return k;
}
}  // namespace

const TFieldLayoutKind& ClientFieldLayout() {
    static const TFieldLayoutKind kind = MakeClient();
    return kind;
}

QString ClientValueListTable(const QString& FieldName) {
    return SpareValueListTable(FieldName, QStringLiteral("CLIENT_"), 6);
}

void RegisterClientFieldLayoutSchema() {
    RegisterFieldLayoutTable(ClientFieldLayout());
}

/*
 * Assembles the layout of call records and derives two default row sets from it. MakeClientPhone
 * builds the kind once; CallLogDefaultRows exposes its default rows directly, while
 * IncomingCallDefaultRows adjusts a private copy. Registration and both row sets therefore rest on
 * the same object, and an edit to the default rows reaches both call windows.
 */
#include "ClientPhoneFieldLayoutUnit.h"

#include "FieldLayoutTableUnit.h"
#include "SparePoolFieldsUnit.h"

namespace {
using namespace PoolFieldTypes;

// Fixes the type to S, as the five named entries of this pool are all text.
TPoolField Field(const QString& label, const QString& name, int width, int displayWidth, const QString& find,
                 TMethodLock lock) {
    return PoolField(label, name, S, width, displayWidth, find, lock);
}

TFieldLayoutKind MakeClientPhone() {
    TFieldLayoutKind k;
    k.TableName = QStringLiteral("SYS_CLIENT_PHONE_FIELD_TABLE");
    k.LayoutSql = QStringLiteral("SELECT  *  FROM  SYS_CLIENT_PHONE_FIELD_TABLE ORDER BY FIELD_ORDER");
    k.RecordTable = QStringLiteral("KV_CLIENT_PHONE_TABLE");
    // The name is searched with DT and previews a button editor for it; contact and phone use T
    // and preview a plain editor.
    TPoolField name = Field(QStringLiteral("客户名称字段"), QStringLiteral("CLIENT_NAME"), 50, 50, DT, mlChoose);
    name.PreviewDT = pkButton;
    TPoolField relation = Field(QStringLiteral("联系人员字段"), QStringLiteral("CLIENT_RELATION_NAME"), 20, 20, T, mlDirect);
    relation.PreviewT = pkPlain;
    TPoolField phone = Field(QStringLiteral("客户电话字段"), QStringLiteral("CLIENT_PHONE"), 60, 20, T, mlDirect);
    phone.PreviewT = pkPlain;
    TPoolField address = Field(QStringLiteral("客户地址字段"), QStringLiteral("CLIENT_ADD"), 120, 80, T, mlDirect);
    address.PoolLocked = true;
    TPoolField note = Field(QStringLiteral("备注字段"), QStringLiteral("PHONE_TEXT_NOTE"), 160, 80, T, mlDirect);
    note.PoolLocked = true;
    // The note gets a short editor suffix in place of its full column name PHONE_TEXT_NOTE.
    note.EditorSuffix = QStringLiteral("TEXT_NOTE");
    // This assignment replaces the whole pool, so the spare families must be appended after it.
    k.Pool = {name, relation, phone, address, note};
    AddSpareFamilies(k.Pool, QStringLiteral("PHONE_"), mlFree);

    // Slots 21 and 22 come back in the slot restrictions, the default rows, the line buttons and
    // the standing editors below. Moving the address or note means changing all of them together.
    k.FixedSlots = {
        {21, {QStringLiteral("CLIENT_ADD"), QStringLiteral("客户地址"), S, 120, 80, T, {}, 0}, {}, 0, false},
        {22, {QStringLiteral("PHONE_TEXT_NOTE"), QStringLiteral("备注"), S, 160, 80, T, {}, 0}, {}, 0, false},
    };
    k.PoolRules = {
        {false, {QStringLiteral("日期字段")}, true, {}},
        {false, {QStringLiteral("数据字段")}, false, {}},
        {true, {QStringLiteral("客户名称字段")}, true, {}},
        {true,
         {QStringLiteral("备注字段"), QStringLiteral("客户地址字段"), QStringLiteral("联系人员字段"),
          QStringLiteral("客户电话字段")},
         false,
         {}},
    };
    k.SlotRestrictions = {
        {QStringLiteral("客户地址字段"), QStringLiteral("21"), QStringLiteral("最后第2个字段才能是\"客户地址字段\"")},
        {QStringLiteral("备注字段"), QStringLiteral("22"), QStringLiteral("最后一个字段才能是\"备注字段\"")},
    };
    // Order 2 is left free here. IncomingCallDefaultRows finds its rows by field name, so renaming
    // a field in this list would silently drop the adjustment made there.
    k.DefaultRows = {
        {QStringLiteral("CLIENT_NAME"), QStringLiteral("客户名称"), S, 50, 30, DT, Yes, 1},
        {QStringLiteral("CLIENT_RELATION_NAME"), QStringLiteral("联系人员"), S, 20, 20, T, {}, 3},
        {QStringLiteral("CLIENT_PHONE"), QStringLiteral("联系电话"), S, 60, 20, T, {}, 4},
        {QStringLiteral("PHONE_TEXT_FIELD6"), QStringLiteral("来电内容"), S, 50, 10, DT, {}, 5},
        {QStringLiteral("CLIENT_ADD"), QStringLiteral("客户地址"), S, 120, 60, T, Yes, 21},
        {QStringLiteral("PHONE_TEXT_NOTE"), QStringLiteral("来电备注"), S, 160, 80, T, {}, 22},
    };
    k.ShipDefaultRows = false;
    k.TableSinceVersion = 2;

    k.Look = {QStringLiteral("客户来电资料字段设置窗口"), 288, 218,
              QStringLiteral("地址字段、备注字段、字符字段6 可以输入160英文字符,其他字符字段可以输入50个英文字符"), 158,
              156};
    k.LineButtons = {{21, 110}, {22, 130}};
    k.StandingEditors = {
        {QStringLiteral("CLIENT_ADD"), 21, 63, 111, 738},
        {QStringLiteral("PHONE_TEXT_NOTE"), 22, 63, 130, 738},
    };
    k.PlainPrefix = QStringLiteral("KVDBEdit_");
    k.ButtonPrefix = QStringLiteral("KVDBComboEdit_");
    return k;
}
}  // namespace

const TFieldLayoutKind& ClientPhoneFieldLayout() {
    static const TFieldLayoutKind kind = MakeClientPhone();
    return kind;
}

// Refers into the kind's own static object, so the rows stay valid until the program ends and no
// copy is made.
const std::vector<TLayoutRow>& CallLogDefaultRows() {
    return ClientPhoneFieldLayout().DefaultRows;
}

const std::vector<TLayoutRow>& IncomingCallDefaultRows() {
    // The lambda runs once, on the first call. It works on a copy because the original rows belong
    // to the kind and also serve the call log.
    static const std::vector<TLayoutRow> rows = [] {
        std::vector<TLayoutRow> out = CallLogDefaultRows();
        for (TLayoutRow& row : out) {
            // Contact moves from 3 to 2 and phone from 4 to 3, giving the orders 1, 2, 3, 5, 21,
            // 22. The rows are still ascending, so no sort is needed, and order 4 becomes the free
            // one.
            if (row.FieldName == QLatin1String("CLIENT_RELATION_NAME"))
                row.Order = 2;
            else if (row.FieldName == QLatin1String("CLIENT_PHONE"))
                row.Order = 3;
            else if (row.FieldName == QLatin1String("CLIENT_ADD"))
                row.FindType = DT;
        }
        return out;
    }();
    return rows;
}

// Covers PHONE_TEXT_FIELD6 too, which the default rows show as "来电内容" with find type DT.
QString PhoneValueListTable(const QString& FieldName) {
    return SpareValueListTable(FieldName, QStringLiteral("PHONE_"), 6);
}

void RegisterClientPhoneFieldLayoutSchema() {
    RegisterFieldLayoutTable(ClientPhoneFieldLayout());
}

#include "ProviderFieldLayoutUnit.h"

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
const QString Prefix = QStringLiteral("PROVIDER_");

TPoolField Named(const char* label, const char* name, int width, int displayWidth, const QString& find,
                 TPreviewKind preview = pkNone) {
    TPoolField f = PoolField(QString::fromUtf8(label), QString::fromLatin1(name), S, width, displayWidth, find, mlDirect);
    if (find == DT)
        f.PreviewDT = preview;
    else
        f.PreviewT = preview;
    return f;
}

TPoolField Key(TPoolField f) {
    f.PoolLocked = true;
    return f;
}

// Reached only by typing the entry into the pool list.
TPoolField Typed(const char* kind, const char* column, int n, const QString& type, int width, const QString& find,
                 TPreviewKind preview) {
    TPoolField f = SparePoolField(Prefix, kind, column, n, type, width, find, mlFree);
    f.Listed = false;
    f.PreviewT = f.PreviewDT = f.PreviewD = pkNone;
    if (find == DD)
        f.PreviewD = preview;
    else
        f.PreviewT = preview;
    return f;
}

TFieldLayoutKind MakeProvider() {
    TFieldLayoutKind k;
    k.TableName = QStringLiteral("SYS_PROVIDER_FIELD_TABLE");
    k.LayoutSql = QStringLiteral("SELECT  *  FROM  SYS_PROVIDER_FIELD_TABLE ORDER BY FIELD_ORDER");
    k.RecordTable = QStringLiteral("KV_PROVIDER_TABLE");
    AddSpareFamilies(k.Pool, Prefix, mlDirect);
    k.Pool.push_back(Key(Named("编号字段", "PROVIDER_ID", 20, 13, T)));
    k.Pool.push_back(Key(Named("名称字段", "PROVIDER_NAME", 50, 50, T)));
    k.Pool.push_back(Named("电话字段", "PROVIDER_PHONE", 60, 20, T, pkPlain));
    k.Pool.push_back(Key(Named("地址字段", "PROVIDER_ADD", 120, 80, T)));
    TPoolField note = Key(Named("备注字段", "PROVIDER_TEXT_NOTE", 160, 80, T));
    note.EditorSuffix = QStringLiteral("TEXT_NOTE");
    k.Pool.push_back(note);
    k.Pool.push_back(Named("联系人员字段", "PROVIDER_RELATION_NAME", 20, 20, T, pkPlain));
    k.Pool.push_back(Named("主管员工字段", "PROVIDER_EMPLOYEE_NAME", 20, 20, DT, pkButton));
    k.Pool.push_back(Typed("日期字段", "DATE_FIELD", 4, D, 0, DD, pkDate));
    for (int n = 7; n <= 12; ++n)
        k.Pool.push_back(Typed("字符字段", "TEXT_FIELD", n, S, 50, T, pkNone));
    for (int n = 4; n <= 6; ++n)
        k.Pool.push_back(Typed("数据字段", "NUMBER_FIELD", n, F, 0, T, n > 4 ? pkPlain : pkNone));
    k.PoolListEndsEmpty = true;

    k.FixedSlots = {
        {1, {QStringLiteral("PROVIDER_ID"), QStringLiteral("厂商编号"), S, 20, 13, T, {}, 0}, {}, 0, true},
        {2, {QStringLiteral("PROVIDER_NAME"), QStringLiteral("厂商名称"), S, 50, 50, T, {}, 0}, {}, 0, true},
        {21, {QStringLiteral("PROVIDER_ADD"), QStringLiteral("厂商地址"), S, 120, 80, T, {}, 0}, {}, 0, true},
        {22, {QStringLiteral("PROVIDER_TEXT_NOTE"), QStringLiteral("备注"), S, 160, 80, T, {}, 0}, {}, 26, true},
    };
    k.EmptyLayoutCaptions = {{4, QStringLiteral("PROVIDER_TEXT_FIELD1")},
                             {5, QStringLiteral("往来日期")},
                             {6, QStringLiteral("联系人员")},
                             {7, QStringLiteral("联系电话")},
                             {8, QStringLiteral("邮编")}};
    k.PoolRules = {
        {false, {QStringLiteral("日期字段")}, true, {}},
        {false, {QStringLiteral("数据字段")}, false, {}},
        {true, {QStringLiteral("编号字段"), QStringLiteral("名称字段"), QStringLiteral("备注字段")}, false, {}},
    };
    k.SlotRestrictions = {
        {QStringLiteral("编号字段"), QStringLiteral("1"), QStringLiteral("第一个字段才能是\"编号字段\"")},
        {QStringLiteral("名称字段"), QStringLiteral("2"), QStringLiteral("第二个字段才能是\"名称字段\"")},
        {QStringLiteral("备注字段"), QStringLiteral("26"), QStringLiteral("最后一个字段才能是\"备注字段\"")},
    };
    k.DefaultRows = {
        {QStringLiteral("PROVIDER_ID"), QStringLiteral("厂商编号"), S, 20, 13, T, Yes, 1},
        {QStringLiteral("PROVIDER_NAME"), QStringLiteral("厂商名称"), S, 50, 30, T, Yes, 2},
        {QStringLiteral("PROVIDER_REGION_NAME"), QStringLiteral("厂商区域"), S, 20, 20, T, {}, 3},
        {QStringLiteral("PROVIDER_RELATION_NAME"), QStringLiteral("联系人员"), S, 20, 20, T, {}, 4},
        {QStringLiteral("PROVIDER_PHONE"), QStringLiteral("联系电话"), S, 60, 20, T, {}, 5},
        {QStringLiteral("PROVIDER_TEXT_FIELD4"), QStringLiteral("邮编"), S, 50, 10, T, {}, 6},
        {QStringLiteral("PROVIDER_TEXT_FIELD1"), QStringLiteral("厂商类别"), S, 50, 20, DT, Yes, 7},
        {QStringLiteral("PROVIDER_EMPLOYEE_NAME"), QStringLiteral("主管员工"), S, 20, 20, DT, Yes, 8},
        {QStringLiteral("PROVIDER_ADD"), QStringLiteral("厂商地址"), S, 120, 60, DT, Yes, 21},
        {QStringLiteral("PROVIDER_TEXT_NOTE"), QStringLiteral("厂商备注"), S, 160, 80, T, {}, 26},
    };
    k.ShipDefaultRows = false;
    k.TableSinceVersion = 3;

    k.Look = {QStringLiteral("厂商资料字段设置窗口"), 252, 182,
              QStringLiteral("字符字段6、地址字段和备注字段 可以输入160英文字符,其他字符字段可以输入50个英文字符"), 159,
              156};
    k.LineButtons = {{21, 110}, {22, 130}};
    k.DisabledButtons = {1, 2};
    k.StandingEditors = {
        {QStringLiteral("PROVIDER_ID"), 1, 64, 10, 135},
        {QStringLiteral("PROVIDER_NAME"), 2, 264, 10, 135},
        {QStringLiteral("PROVIDER_ADD"), 21, 63, 110, 738},
        {QStringLiteral("PROVIDER_TEXT_NOTE"), 22, 63, 130, 738},
    };
    k.PlainPrefix = QStringLiteral("KVDBEdit_");
    k.ButtonPrefix = QStringLiteral("KVDBComboEdit_");
    k.FirstGridSlot = 3;
    return k;
}
}  // namespace

const TFieldLayoutKind& ProviderFieldLayout() {
    static const TFieldLayoutKind kind = MakeProvider();
    return kind;
}

void RegisterProviderFieldLayoutSchema() { RegisterFieldLayoutTable(ProviderFieldLayout()); }

#include "ProviderFieldLayoutUnit.h"

#include "ArchiveFieldLayoutUnit.h"
#include "FieldLayoutTableUnit.h"
#include "SparePoolFieldsUnit.h"

namespace {
using namespace PoolFieldTypes;
const QString Prefix = QStringLiteral("PROVIDER_");

TFieldLayoutKind MakeProvider() {
    TFieldLayoutKind k =
        MakeArchiveKind(Prefix, QStringLiteral("SYS_PROVIDER_FIELD_TABLE"), QStringLiteral("KV_PROVIDER_TABLE"));
    k.Pool.push_back(TypedSpareField(Prefix, "日期字段", "DATE_FIELD", 4, D, 0, DD, pkDate));
    for (int n = 7; n <= 12; ++n)
        k.Pool.push_back(TypedSpareField(Prefix, "字符字段", "TEXT_FIELD", n, S, 50, T, pkNone));
    for (int n = 4; n <= 6; ++n)
        k.Pool.push_back(TypedSpareField(Prefix, "数据字段", "NUMBER_FIELD", n, F, 0, T, n > 4 ? pkPlain : pkNone));
    k.PoolListEndsEmpty = true;

    k.FixedSlots = ArchiveFixedSlots(Prefix, QStringLiteral("厂商编号"), QStringLiteral("厂商名称"),
                                     QStringLiteral("厂商地址"), QStringLiteral("备注"));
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

    SetArchiveDesigner(k, Prefix, QStringLiteral("厂商资料字段设置窗口"));
    return k;
}
}  // namespace

const TFieldLayoutKind& ProviderFieldLayout() {
    static const TFieldLayoutKind kind = MakeProvider();
    return kind;
}

void RegisterProviderFieldLayoutSchema() { RegisterFieldLayoutTable(ProviderFieldLayout()); }

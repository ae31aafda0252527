#include "StockPayMoneyFieldLayoutUnit.h"

#include "FieldLayoutTableUnit.h"
#include "SparePoolFieldsUnit.h"

namespace {
using namespace PoolFieldTypes;
const QString Prefix = QStringLiteral("STOCK_PAY_");

TPoolField Own(const char* label, const char* name, const QString& type, int width, int displayWidth,
               const QString& find, TMethodLock lock, TPreviewKind preview) {
    TPoolField f = PoolField(QString::fromUtf8(label), QLatin1String(name), type, width, displayWidth, find, lock);
    (find == DD ? f.PreviewD : find == DT ? f.PreviewDT : f.PreviewT) = preview;
    return f;
}

TFieldLayoutKind MakeStockPayMoney() {
    TFieldLayoutKind k;
    k.TableName = QStringLiteral("SYS_STOCK_PAY_MONEY_FIELD_TABLE");
    k.LayoutSql = QStringLiteral("SELECT  *  FROM  SYS_STOCK_PAY_MONEY_FIELD_TABLE ORDER BY FIELD_ORDER");
    k.RecordTable = QStringLiteral("KV_STOCK_PAY_MONEY_TABLE");
    for (int n = 1; n <= 4; ++n) {
        TPoolField f = SparePoolField(Prefix, "字符字段", "TEXT_FIELD", n, S, 50, T, mlFree);
        f.EditorSuffix.clear();
        f.PreviewT = pkPlain;
        f.PreviewDT = pkButton;
        k.Pool.push_back(f);
    }
    for (int n = 1; n <= 2; ++n) {
        TPoolField f = SparePoolField(Prefix, "日期字段", "DATE_FIELD", n, D, 0, DD, mlPreselected);
        f.EditorSuffix.clear();
        f.PreviewD = pkDate;
        k.Pool.push_back(f);
    }
    for (int n = 1; n <= 3; ++n) {
        TPoolField f = SparePoolField(Prefix, "数据字段", "NUMBER_FIELD", n, F, 0, T, mlFree);
        f.EditorSuffix.clear();
        f.PreviewT = pkPlain;
        k.Pool.push_back(f);
    }
    k.Pool.push_back(Own("付款编号字段", "STOCK_PAY_ID", S, 20, 16, T, mlDirect, pkPlain));
    k.Pool.push_back(Own("付款日期字段", "STOCK_PAY_DATE", D, 0, 10, DD, mlPreselected, pkDate));
    k.Pool.push_back(Own("付款金额字段", "STOCK_PAY_MONEY", F, 0, 10, T, mlFree, pkPlain));
    k.Pool.push_back(Own("人员字段", "STOCK_PAY_EMPLOYEE_NAME", S, 20, 20, DT, mlChoose, pkButton));
    TPoolField note = Own("备注字段", "STOCK_PAY_TEXT_NOTE", S, 160, 80, T, mlDirect, pkPlain);
    note.PoolLocked = true;
    k.Pool.push_back(note);

    TFixedSlot noteSlot{21, {QStringLiteral("STOCK_PAY_TEXT_NOTE"), QStringLiteral("备注"), S, 160, 80, T, {}, 0}, {}};
    noteSlot.CaptionAtShow = true;
    k.FixedSlots = {noteSlot};
    k.GridBuiltIns = {
        {2, QStringLiteral("帐款日期"), true},
        {6, QStringLiteral("结束时间"), false},
        {9, QStringLiteral("处理结果"), false},
    };
    k.PoolRules = {
        {false, {QStringLiteral("日期字段")}, true},
        {false, {QStringLiteral("数据字段")}, false},
        {true, {QStringLiteral("付款编号字段"), QStringLiteral("备注字段")}, false},
        {true, {QStringLiteral("人员字段")}, true},
    };
    k.SlotRestrictions = {
        {QStringLiteral("备注字段"), QStringLiteral("21"), QStringLiteral("最后一个字段才能是\"备注字段\"")},
    };
    k.DefaultRows = {
        {QStringLiteral("STOCK_PAY_ID"), QStringLiteral("付款编号"), S, 20, 13, T, {}, 1},
        {QStringLiteral("STOCK_PAY_DATE"), QStringLiteral("付款日期"), D, 17, 17, DD, {}, 2},
        {QStringLiteral("STOCK_PAY_TEXT_FIELD1"), QStringLiteral("摘要"), S, 50, 30, DT, {}, 3},
        {QStringLiteral("STOCK_PAY_MONEY"), QStringLiteral("付款金额"), F, 0, 10, T, {}, 5},
        {QStringLiteral("STOCK_PAY_EMPLOYEE_NAME"), QStringLiteral("经办人员"), S, 20, 20, DT, {}, 6},
        {QStringLiteral("STOCK_PAY_TEXT_NOTE"), QStringLiteral("备注"), S, 160, 80, T, {}, 21},
    };
    k.ShipDefaultRows = false;
    k.TableSinceVersion = 3;

    k.Look = {QStringLiteral("采购付款资料字段设置窗口"), 233, 163, QString()};
    k.PlainPrefix = QStringLiteral("KVDBEdit_");
    k.ButtonPrefix = QStringLiteral("KVDBComboEdit_");
    k.NoteField = QStringLiteral("STOCK_PAY_TEXT_NOTE");
    k.NotePlainWidth = 740;
    k.NoteAnySlot = true;
    return k;
}
}  // namespace

const TFieldLayoutKind& StockPayMoneyFieldLayout() {
    static const TFieldLayoutKind kind = MakeStockPayMoney();
    return kind;
}

QString StockPayValueListTable(const QString& FieldName) {
    return SpareValueListTable(FieldName, Prefix, 4);
}

void RegisterStockPayMoneyFieldLayoutSchema() {
    RegisterFieldLayoutTable(StockPayMoneyFieldLayout());
}

/*
 * Builds the month ledger's layout once, as plain data, and hands out one shared read-only
 * instance. Small helpers make pool entries with common lock and preview settings; the builder
 * adjusts a few of them, copies them into the pool and adds slots, rules, default rows and window
 * measures. Schema registration reads the same instance, so field names, button numbers and stored
 * orders have to agree across all the lists.
 */
#include "EndproductMonthFieldLayoutUnit.h"

#include "FieldLayoutTableUnit.h"

namespace {
using namespace PoolFieldTypes;

TPoolField Field(const char* label, const char* name, const QString& type, int width, int displayWidth,
                 TMethodLock lock = mlPreselected) {
    // A date starts with find type "D" and any other field with "T". Only the preview for that one
    // find type is set below, so PreviewFor gives pkNone for the others until a caller adds them.
    TPoolField f{QString::fromUtf8(label), QLatin1String(name), type, width, displayWidth,
                 type == D ? DD : T, false, lock};
    if (type == D)
        f.PreviewD = pkDate;
    else
        f.PreviewT = pkPlain;
    return f;
}

// A product field: shown by its editor with a button, for "DT" only.
TPoolField ProductField(const char* label, const char* name, int width, int displayWidth) {
    // The default find type stays "T" from Field; StoredFindType turns it into "DT" when "选择输入" is
    // chosen, and that is the one value with a preview here.
    TPoolField f = Field(label, name, S, width, displayWidth);
    f.PreviewT = pkNone;
    f.PreviewDT = pkButton;
    return f;
}

// Keeps the plain preview for "T" and adds the button one for "DT", so HasBothEditors is true and
// two preview editors are made for the field.
TPoolField SpareText(const char* label, const char* name) {
    TPoolField f = Field(label, name, S, 50, 20, mlFree);
    f.PreviewDT = pkButton;
    return f;
}

TFieldLayoutKind MakeEndproductMonth() {
    TFieldLayoutKind k;
    k.TableName = QStringLiteral("SYS_ENDPRODUCT_MONTH_FIELD_TABLE");
    k.LayoutSql = QStringLiteral("SELECT  *  FROM  SYS_ENDPRODUCT_MONTH_FIELD_TABLE   ORDER BY FIELD_ORDER");
    k.RecordTable = QStringLiteral("KV_ENDPRODUCT_MONTH_TABLE");
    // The pool below takes copies of these three entries, so every adjustment has to come before
    // k.Pool is assigned.
    TPoolField month = Field("台帐年月字段", "ENDPRODUCT_MONTH", S, 12, 10);
    month.PoolLocked = true;
    month.PreviewT = pkNone;
    month.PlainUnderButtonName = true;  // the standing editor carries the month picker's name
    TPoolField unit = ProductField("产品单位字段", "ENDPRODUCT_UNIT", 10, 10);
    unit.PreviewDT = pkPlain;  // one plain editor under the unit picker's name
    unit.PlainUnderButtonName = true;
    TPoolField note = Field("备注字段", "NOTE", S, 160, 80, mlDirect);
    note.PoolLocked = true;
    note.EditorSuffix = QStringLiteral("TEXT_NOTE");
    k.Pool = {
        month,
        ProductField("产品编号字段", "ENDPRODUCT_ID", 50, 20),
        ProductField("产品名称字段", "ENDPRODUCT_NAME", 50, 20),
        unit,
        Field("起始日期字段", "BILL_START_DATE", D, 0, 10),
        Field("终止日期字段", "BILL_END_DATE", D, 0, 10),
        Field("前月结转数量字段", "PRIOR_NUMBER", F, 0, 10),
        Field("本月采购数量字段", "STOCK_INTO_NUMBER", F, 0, 10),
        Field("本月销售数量字段", "SELL_OUT_NUMBER", F, 0, 10),
        Field("本月结存数量字段", "TODAY_NUMBER", F, 0, 10),
        SpareText("1字符字段", "MONTH_TEXT_FIELD1"),
        SpareText("2字符字段", "MONTH_TEXT_FIELD2"),
        Field("1数据字段", "MONTH_NUMBER_FIELD1", F, 0, 10),
        Field("2数据字段", "MONTH_NUMBER_FIELD2", F, 0, 10),
        Field("3数据字段", "MONTH_NUMBER_FIELD3", F, 0, 10),
        Field("4数据字段", "MONTH_NUMBER_FIELD4", F, 0, 10),
        note,
    };
    // Button 1 shows its built-in caption while the table is empty. Button 25 does not, but at
    // show it takes the NOTE row's caption even if that row carries another order.
    k.FixedSlots = {
        {1, {QStringLiteral("ENDPRODUCT_MONTH"), QStringLiteral("台帐年月"), S, 12, 10, T, {}, 1}, {}, 0, true},
        {25, {QStringLiteral("NOTE"), QStringLiteral("备注"), S, 160, 80, T, {}, 25}, {}, 0, false, true},
    };
    // The first match wins: "起始日期字段" contains "日期字段" and "产品单位字段" contains "单位字段", so both get
    // "选择输入", while "1字符字段" matches nothing and PoolRuleMethod gives -1.
    k.PoolRules = {
        {false, {QStringLiteral("日期字段")}, true},
        {false, {QStringLiteral("数据字段")}, false},
        {true, {QStringLiteral("产品编号字段"), QStringLiteral("产品名称字段")}, false},
        {false, {QStringLiteral("数量字段")}, false},
        {false, {QStringLiteral("单位字段")}, true},
        {true, {QStringLiteral("备注字段")}, false},
    };
    k.SlotRestrictions = {
        {QStringLiteral("备注字段"), QStringLiteral("25"), QStringLiteral("最后一个字段才能是\"备注字段\"")},
    };
    // Orders 1 to 10 and 25 are taken, which leaves slots 11 to 24 undefined.
    k.DefaultRows = {
        {QStringLiteral("ENDPRODUCT_MONTH"), QStringLiteral("台账年月"), S, 10, 10, T, {}, 1},
        {QStringLiteral("ENDPRODUCT_ID"), QStringLiteral("产品编号"), S, 50, 20, DT, {}, 2},
        {QStringLiteral("ENDPRODUCT_NAME"), QStringLiteral("产品名称"), S, 50, 20, DT, {}, 3},
        {QStringLiteral("ENDPRODUCT_UNIT"), QStringLiteral("单位"), S, 10, 4, DT, {}, 4},
        {QStringLiteral("PRIOR_NUMBER"), QStringLiteral("前月结转"), F, 0, 10, T, {}, 5},
        {QStringLiteral("STOCK_INTO_NUMBER"), QStringLiteral("采购入库"), F, 0, 10, T, {}, 6},
        {QStringLiteral("SELL_OUT_NUMBER"), QStringLiteral("销售出库"), F, 0, 10, T, {}, 7},
        {QStringLiteral("TODAY_NUMBER"), QStringLiteral("本月结存"), F, 0, 10, T, {}, 8},
        {QStringLiteral("BILL_START_DATE"), QStringLiteral("起始日期"), D, 0, 10, DD, {}, 9},
        {QStringLiteral("BILL_END_DATE"), QStringLiteral("终止日期"), D, 0, 10, DD, {}, 10},
        {QStringLiteral("NOTE"), QStringLiteral("备注"), S, 160, 80, T, {}, 25},
    };
    k.ShipDefaultRows = false;
    k.TableSinceVersion = 3;

    k.Look = {QStringLiteral("产品进出平衡台帐字段设置窗口"), 255, 185,
              QStringLiteral("字符字段1、字符字段2、备注字段可以输入160英文字符"), 258, 164};
    // 24 grid slots and one line button make ButtonCount 25. The note's fixed slot, slot
    // restriction, default order and NoteButton all use that 25, so a change to the grid size has
    // to reach each of them.
    k.GridSlots = 24;
    k.LineButtons = {{25, 130}};
    k.PreviewLastSlot = 25;
    // Slot 1 belongs to the standing month editor, so grid placement starts at 2 and button 1 is
    // disabled.
    k.FirstGridSlot = 2;
    k.DisabledButtons = {1};
    k.StandingEditors = {{QStringLiteral("ENDPRODUCT_MONTH"), 1, 63, 10, 135, true}};
    k.PlainPrefix = QStringLiteral("KVDBEdit_");
    k.ButtonPrefix = QStringLiteral("KVDBComboEdit_");
    k.NoteField = QStringLiteral("NOTE");
    k.NoteButton = 25;
    k.NoteTop = 130;
    k.NotePlainWidth = 740;
    k.NoteAnySlot = true;
    k.PreviewHidesTwin = false;
    k.WideSlotDialog = true;
    return k;
}
}  // namespace

const TFieldLayoutKind& EndproductMonthFieldLayout() {
    // Built on the first call and kept until the program ends, so a form may hold the reference,
    // and pointers into its pool stay valid.
    static const TFieldLayoutKind kind = MakeEndproductMonth();
    return kind;
}

void RegisterEndproductMonthFieldLayoutSchema() {
    RegisterFieldLayoutTable(EndproductMonthFieldLayout());
}

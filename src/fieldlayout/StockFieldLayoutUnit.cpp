/*
 * Describes the two purchase-bill layouts, header and line, as one TFieldLayoutKind each. Small
 * makers turn literals into pool entries and rows, and MakeStockMaster and MakeStockDetail
 * assemble these with the table names, rules and default rows. The accessors build each kind on
 * first use and then return the same object, which registration passes on to
 * RegisterFieldLayoutTable.
 */
#include "StockFieldLayoutUnit.h"

#include "FieldLayoutTableUnit.h"
#include "NumberLengthsUnit.h"
#include "PoolFieldMakersUnit.h"

namespace {
using namespace PoolFieldTypes;

// An entry with a plain editor and find type T. Labels are decoded as UTF-8 because they are
// Chinese, while field names are plain Latin-1.
TPoolField Plain(const char* label, const char* name, const QString& type, int width, int displayWidth,
                 TMethodLock lock, bool key = false, const char* suffix = "") {
    // Filled by position, so the values must follow the member order of TPoolField; a member
    // inserted there shifts them.
    TPoolField f{QString::fromUtf8(label), QLatin1String(name), type, width, displayWidth, T, key, lock,
                 pkPlain, pkNone, pkNone};
    f.EditorSuffix = QLatin1String(suffix);
    return f;
}
// A string field edited through a button, with no plain editor. The caller gives the find type:
// the header's choices pass DT, those of the line pass T.
TPoolField Choice(const char* label, const char* name, int width, int displayWidth, const QString& find,
                  TMethodLock lock, bool key = false) {
    return {QString::fromUtf8(label), QLatin1String(name), S, width, displayWidth, find, key, lock,
            pkNone, pkButton, pkNone};
}
// A text field with both editors: plain for "T", with a button for "DT".
TPoolField Text(const char* label, const char* name, int width, int displayWidth, bool key = false,
                const char* suffix = "") {
    TPoolField f = PoolTextField(QString::fromUtf8(label), QLatin1String(name), width, displayWidth, key);
    f.EditorSuffix = QLatin1String(suffix);
    return f;
}
// Takes no width or type, as PoolDateField is left to supply them; just the lock, key flag and
// editor suffix vary.
TPoolField Date(const char* label, const char* name, TMethodLock lock, bool key = false, const char* suffix = "") {
    TPoolField f = PoolDateField(QString::fromUtf8(label), QLatin1String(name), lock, key);
    f.EditorSuffix = QLatin1String(suffix);
    return f;
}
// An amount shown under its computed name (N...), its editors named after the stored column.
TPoolField Amount(const char* label, const char* name, TMethodLock lock = mlDirect) {
    // name + 1 skips the first character, so NBILL_STOCK_MONEY gets the suffix BILL_STOCK_MONEY.
    // Use this for names with the leading N alone; another name would lose a real letter.
    return Plain(label, name, F, 0, 10, lock, false, name + 1);
}
// The empty braces leave the member between find type and order at its default.
TLayoutRow Row(const char* name, const char* caption, const QString& type, int width, int displayWidth,
               const QString& find, int order) {
    return {QLatin1String(name), QString::fromUtf8(caption), type, width, displayWidth, find, {}, order};
}

TFieldLayoutKind MakeStockMaster() {
    TFieldLayoutKind k;
    k.TableName = QStringLiteral("SYS_STOCK_MASTER_FIELD_TABLE");
    k.LayoutSql = QStringLiteral("SELECT  *  FROM  SYS_STOCK_MASTER_FIELD_TABLE  ORDER BY FIELD_ORDER");
    k.RecordTable = QStringLiteral("KV_STOCK_MASTER_TABLE");
    // The N names of the Amount entries in the pool below are listed here as well, so keep both
    // lists in step when adding an amount.
    k.DisplayFields = {"PROVIDER_ID",      "PROVIDER_NAME",       "PROVIDER_RELATION_NAME",     "PROVIDER_PHONE",
                       "PROVIDER_ADD",     "PROVIDER_REGION_NAME", "NBILL_STOCK_MONEY",         "NBILL_STOCK_KICKBACK_MONEY",
                       "NBILL_STOCK_SHOULD_MONEY", "NBILL_STOCK_TAX_MONEY", "NBILL_STOCK_TAX_SHOULD_MONEY",
                       "NBILL_STOCK_PAY_MONEY",    "NBILL_STOCK_OWE_MONEY"};
    // The hint tells users that text field 4 and the note take 160 characters and the other text
    // fields 50. It repeats the widths of the BILL_TEXT_ entries in the pool, so change them
    // together.
    k.Look = {QStringLiteral("产品采购单据表头字段设置窗口"), 237, 167,
              QStringLiteral("字符字段4、备注字段 可以输入160英文字符,其他字符字段可以输入50个英文字符"), 188, 136};
    // The entries that pass true as key, BILL_ID, BILL_DATE and BILL_TEXT_NOTE, are the same three
    // fields that FixedSlots pins below.
    k.Pool = {
        Plain("单据编号字段", "BILL_ID", S, 20, 13, mlDirect, true),
        Date("单据日期字段", "BILL_DATE", mlChoose, true),
        Choice("厂商名称字段", "PROVIDER_NAME", 50, 20, DT, mlChoose),
        Plain("厂商编号字段", "PROVIDER_ID", S, 20, 13, mlDirect),
        Plain("厂商电话字段", "PROVIDER_PHONE", S, 60, 20, mlDirect),
        Plain("厂商地址字段", "PROVIDER_ADD", S, 160, 80, mlDirect),
        Plain("厂商区域字段", "PROVIDER_REGION_NAME", S, 20, 20, mlChoose),
        Amount("产品金额字段", "NBILL_STOCK_MONEY"),
        Amount("优惠金额字段", "NBILL_STOCK_KICKBACK_MONEY"),
        Amount("实售金额字段", "NBILL_STOCK_SHOULD_MONEY"),
        Amount("纳税金额字段", "NBILL_STOCK_TAX_MONEY"),
        Amount("应付金额字段", "NBILL_STOCK_TAX_SHOULD_MONEY"),
        Amount("已付金额字段", "NBILL_STOCK_PAY_MONEY"),
        Amount("未付金额字段", "NBILL_STOCK_OWE_MONEY"),
        Choice("经办人员字段", "BILL_EMPLOYEE_NAME", 20, 10, DT, mlChoose),
        Text("单据备注字段", "BILL_TEXT_NOTE", 160, 80, true),
        Text("1附加字符字段", "BILL_TEXT_FIELD1", 50, 20),
        Text("2附加字符字段", "BILL_TEXT_FIELD2", 50, 20),
        Text("3附加字符字段", "BILL_TEXT_FIELD3", 50, 20),
        Text("4附加字符字段", "BILL_TEXT_FIELD4", 160, 60),
        Date("1附加日期字段", "BILL_DATE_FIELD1", mlChoose),
        Date("2附加日期字段", "BILL_DATE_FIELD2", mlChoose),
        Plain("1附加数据字段", "BILL_NUMBER_FIELD1", F, 0, 10, mlDirect),
        Plain("2附加数据字段", "BILL_NUMBER_FIELD2", F, 0, 10, mlDirect),
    };
    // The leading number is the slot. The rows themselves carry order 0, unlike those in
    // DefaultRows, where the order is filled in.
    k.FixedSlots = {
        {1, Row("BILL_ID", "单据编号", S, 20, 13, T, 0), QStringLiteral("单据编号")},
        {2, Row("BILL_DATE", "单据日期", D, 0, 10, DD, 0), QStringLiteral("单据日期")},
        {21, Row("BILL_TEXT_NOTE", "备注", S, 160, 80, T, 0), QStringLiteral("单据备注")},
    };
    // The strings refer to the pool's Chinese labels. Rules starting with true list whole labels
    // such as 厂商电话字段, the others a part such as 日期, so renaming a pool label means checking these
    // rules too.
    k.PoolRules = {
        {false, {QStringLiteral("日期")}, true},
        {false, {QStringLiteral("数据")}, false},
        {false, {QStringLiteral("编号")}, false},
        {false, {QStringLiteral("名称")}, true},
        {false, {QStringLiteral("金额")}, false},
        {true, {QStringLiteral("厂商电话字段"), QStringLiteral("厂商地址字段"), QStringLiteral("厂商区域字段")}, false},
    };
    // Orders 1, 2 and 21 agree with the fixed slots above; 4 is left out, so the employee comes at
    // 5.
    k.DefaultRows = {
        Row("BILL_ID", "单据编号", S, 20, StockBillNumberLength(), T, 1),
        Row("BILL_DATE", "单据日期", D, 0, 10, DD, 2),
        Row("PROVIDER_NAME", "厂商名称", S, 20, 20, DT, 3),
        Row("BILL_EMPLOYEE_NAME", "经办人员", S, 20, 10, DT, 5),
        Row("BILL_TEXT_NOTE", "备注", S, 160, 80, T, 21),
    };
    k.ShipDefaultRows = false;
    k.TableSinceVersion = 3;
    k.PlainPrefix = QStringLiteral("KVDBEdit_");
    k.ButtonPrefix = QStringLiteral("KVDBComboEdit_");
    k.NumberFirstGridSlot = 3;
    k.NoteField = QStringLiteral("BILL_TEXT_NOTE");
    // The span of four slot columns: 3 * 201 + 135 = 738, the same width ParkSlotEditors gives the
    // note editor.
    k.NotePlainWidth = 738;
    return k;
}

TFieldLayoutKind MakeStockDetail() {
    TFieldLayoutKind k;
    k.TableName = QStringLiteral("SYS_STOCK_DETAIL_FIELD_TABLE");
    k.LayoutSql = QStringLiteral("SELECT  *  FROM  SYS_STOCK_DETAIL_FIELD_TABLE   ORDER BY FIELD_ORDER");
    k.RecordTable = QStringLiteral("KV_STOCK_DETAIL_TABLE");
    // As in the header, the N names of the line's Amount entries appear here too, next to fields
    // such as DETAIL_REAL_STOCK_PRICE that the pool builds with Plain.
    k.DisplayFields = {"ENDPRODUCT_STANDARD",         "NDETAIL_STOCK_NUMBER",       "NDETAIL_STOCK_NUMBER_NEW",
                       "NDETAIL_STOCK_MONEY",         "NDETAIL_STOCK_KICKBACK_MONEY", "NDETAIL_STOCK_SHOULD_MONEY",
                       "NDETAIL_STOCK_TAX_MONEY",     "NDETAIL_STOCK_TAX_SHOULD_MONEY", "DETAIL_REAL_STOCK_PRICE",
                       "DETAIL_STOCK_KICKBACK_RATE"};
    k.Look = {QStringLiteral("产品采购明细资料字段设置窗口"), 216, 146, QString()};
    // Built ahead of the list because Plain puts the plain editor under T, while the unit needs it
    // under DT, the find type its default row uses.
    TPoolField unit = Plain("产品单位字段", "ENDPRODUCT_UNIT", S, 10, 10, mlDirect);
    unit.PreviewT = pkNone;
    unit.PreviewDT = pkPlain;
    TPoolField price = Plain("产品价格字段", "DETAIL_STOCK_PRICE", F, 0, 10, mlDirect);
    // The price keeps find type T but gets a button there instead of a plain editor. Both changes
    // must be made before the pool list below copies the entries.
    price.PreviewT = pkButton;
    // The spare and note fields pass an explicit editor suffix because their editors are not named
    // after the field: STOCK_NOTE goes with STOCK_ENDPRODUCT_NOTE. Amount entries derive theirs by
    // dropping the N.
    k.Pool = {
        Plain("排列序号字段", "DETAIL_RECORD_ID", F, 0, 5, mlDirect, true),
        Choice("产品编号字段", "ENDPRODUCT_ID", 50, 20, T, mlChoose, true),
        Choice("产品名称字段", "ENDPRODUCT_NAME", 50, 20, T, mlChoose),
        Choice("产品规格字段", "ENDPRODUCT_STANDARD", 50, 20, T, mlChoose),
        unit,
        Amount("1产品数量字段", "NDETAIL_STOCK_NUMBER"),
        Amount("2产品数量字段", "NDETAIL_STOCK_NUMBER_NEW"),
        price,
        Amount("产品金额字段", "NDETAIL_STOCK_MONEY"),
        Plain("优惠折扣字段", "DETAIL_STOCK_KICKBACK_RATE", F, 0, 10, mlDirect),
        Amount("优惠金额字段", "NDETAIL_STOCK_KICKBACK_MONEY"),
        Plain("实售价格字段", "DETAIL_REAL_STOCK_PRICE", F, 0, 10, mlDirect),
        Amount("实售金额字段", "NDETAIL_STOCK_SHOULD_MONEY"),
        Plain("纳税比率字段", "DETAIL_STOCK_TAX_RATE", F, 0, 10, mlDirect),
        Amount("纳税金额字段", "NDETAIL_STOCK_TAX_MONEY"),
        Amount("应付金额字段", "NDETAIL_STOCK_TAX_SHOULD_MONEY"),
        Text("产品备注字段", "STOCK_NOTE", 160, 80, true, "STOCK_ENDPRODUCT_NOTE"),
        Text("1附加字符字段", "STOCK_TEXT_FIELD1", 50, 20, false, "STOCK_ENDPRODUCT_TEXT_FIELD1"),
        Text("2附加字符字段", "STOCK_TEXT_FIELD2", 50, 20, false, "STOCK_ENDPRODUCT_TEXT_FIELD2"),
        Date("1附加日期字段", "STOCK_DATE_FIELD1", mlPreselected, false, "STOCK_ENDPRODUCT_DATE_FIELD1"),
        Plain("1附加数据字段", "STOCK_NUMBER_FIELD1", F, 0, 10, mlPreselected, false, "STOCK_ENDPRODUCT_NUMBER_FIELD1"),
        Plain("2附加数据字段", "STOCK_NUMBER_FIELD2", F, 0, 10, mlPreselected, false, "STOCK_ENDPRODUCT_NUMBER_FIELD2"),
    };
    // Only the note is pinned here; unlike in the header, slots 1 and 2 have no fixed field.
    k.FixedSlots = {
        {21, Row("STOCK_NOTE", "备注", S, 160, 80, T, 0), QString()},
    };
    // Same form as the header's rules. The fragment 数量字段 occurs in both quantity labels, 1产品数量字段
    // and 2产品数量字段, so one rule names the pair.
    k.PoolRules = {
        {false, {QStringLiteral("日期")}, true},
        {false, {QStringLiteral("数据")}, false},
        {false, {QStringLiteral("序号")}, false},
        {false, {QStringLiteral("产品编号")}, false},
        {true,
         {QStringLiteral("产品名称字段"), QStringLiteral("产品规格字段"), QStringLiteral("产品价格字段"),
          QStringLiteral("优惠折扣字段"), QStringLiteral("实售价格字段")},
         false},
        {false, {QStringLiteral("数量字段")}, false},
        {false, {QStringLiteral("单位字段")}, true},
        {true, {QStringLiteral("产品备注字段")}, false},
    };
    // Orders run from 1 to 12 without a gap, and the note takes 21, its fixed slot. Each name here
    // also has an entry in the pool, so a renamed field must be changed in both places.
    k.DefaultRows = {
        Row("DETAIL_RECORD_ID", "序号", F, 0, 5, T, 1),
        Row("ENDPRODUCT_ID", "产品编号", S, 50, 20, DT, 2),
        Row("ENDPRODUCT_NAME", "产品名称", S, 50, 20, DT, 3),
        Row("ENDPRODUCT_UNIT", "单位", S, 10, 4, DT, 4),
        Row("NDETAIL_STOCK_NUMBER", "产品数量", F, 0, 10, T, 5),
        Row("DETAIL_STOCK_PRICE", "产品单价", F, 0, 10, T, 6),
        Row("NDETAIL_STOCK_MONEY", "产品金额", F, 0, 10, T, 7),
        Row("NDETAIL_STOCK_KICKBACK_MONEY", "优惠金额", F, 0, 10, T, 8),
        Row("NDETAIL_STOCK_SHOULD_MONEY", "实售金额", F, 0, 10, T, 9),
        Row("DETAIL_STOCK_TAX_RATE", "税率", F, 0, 10, T, 10),
        Row("NDETAIL_STOCK_TAX_MONEY", "纳税金额", F, 0, 10, T, 11),
        Row("NDETAIL_STOCK_TAX_SHOULD_MONEY", "应付金额", F, 0, 10, T, 12),
        Row("STOCK_NOTE", "备注", S, 160, 80, T, 21),
    };
    k.ShipDefaultRows = false;
    k.TableSinceVersion = 3;
    k.PlainPrefix = QStringLiteral("KVDBEdit_");
    k.ButtonPrefix = QStringLiteral("KVDBComboEdit_");
    // The note settings that MakeStockMaster assigns directly are left to this call, which gets
    // the kind after its other members are filled.
    UseLineLayoutNote(k, QStringLiteral("STOCK_NOTE"));
    return k;
}
}  // namespace

const TFieldLayoutKind& StockMasterFieldLayout() {
    // Built on the first call; C++ makes this initialisation happen once even with several
    // threads. The returned reference stays valid until static objects are destroyed at exit, so
    // callers need no copy.
    static const TFieldLayoutKind kind = MakeStockMaster();
    return kind;
}

const TFieldLayoutKind& StockDetailFieldLayout() {
    static const TFieldLayoutKind kind = MakeStockDetail();
    return kind;
}

// Calling the accessors builds both kinds if nothing has done so yet. What StockBillNumberLength()
// relies on must therefore be ready before this runs.
void RegisterStockFieldLayoutSchema() {
    RegisterFieldLayoutTable(StockMasterFieldLayout());
    RegisterFieldLayoutTable(StockDetailFieldLayout());
}

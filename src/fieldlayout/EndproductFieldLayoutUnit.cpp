/*
 * Assembles the product layout once and shares it between its readers and the schema registration.
 * Spare and Business build the pool entries, and MakeEndproduct then corrects two of them by
 * position before setting slots, rules, default rows and designer settings. The product number
 * holds slot 1 and the note slot 25, outside the 24 grid slots.
 */
#include "EndproductFieldLayoutUnit.h"

#include "FieldLayoutTableUnit.h"
#include "SparePoolFieldsUnit.h"

namespace {
using namespace PoolFieldTypes;

// The suffix serves twice: "TEXT_FIELD1" gives the column ENDPRODUCT_TEXT_FIELD1 and is also kept
// as the editor suffix. It is set before GiveUsualEditors, which thus receives the entry complete.
TPoolField Spare(const char* label, const char* suffix, const QString& type, int width, int displayWidth,
                 const QString& find, TMethodLock lock) {
    // The values are matched to TPoolField by position; the false stands where Business passes its
    // key flag.
    TPoolField f{QString::fromUtf8(label), QStringLiteral("ENDPRODUCT_") + QLatin1String(suffix), type, width,
                 displayWidth, find, false, lock};
    f.EditorSuffix = QLatin1String(suffix);
    GiveUsualEditors(f);
    return f;
}

// Searches with T and previews a plain editor unless changed afterwards. Here the key flag is set
// for the product number and the note.
TPoolField Business(const char* label, const char* name, const QString& type, int width, int displayWidth,
                    TMethodLock lock = mlDirect, bool key = false) {
    TPoolField f{QString::fromUtf8(label), QLatin1String(name), type, width, displayWidth, T, key, lock};
    f.PreviewT = pkPlain;
    return f;
}

TFieldLayoutKind MakeEndproduct() {
    TFieldLayoutKind k;
    k.TableName = QStringLiteral("SYS_ENDPRODUCT_FIELD_TABLE");
    k.LayoutSql = QStringLiteral("SELECT  *  FROM  SYS_ENDPRODUCT_FIELD_TABLE  ORDER BY FIELD_ORDER");
    k.RecordTable = QStringLiteral("BOM_ENDPRODUCT_TABLE");
    // The order is part of the contract: the unit is reached below as index 10 and the note as
    // index 14. An entry inserted earlier in the list shifts both, and the corrections would land
    // on the wrong fields.
    k.Pool = {
        Spare("1字符字段", "TEXT_FIELD1", S, 50, 20, T, mlFree),
        Spare("2字符字段", "TEXT_FIELD2", S, 50, 20, T, mlFree),
        Spare("1日期字段", "DATE_FIELD1", D, 0, 10, DD, mlPreselected),
        Spare("2日期字段", "DATE_FIELD2", D, 0, 10, DD, mlPreselected),
        Spare("1数据字段", "NUMBER_FIELD1", F, 0, 10, T, mlPreselected),
        Spare("2数据字段", "NUMBER_FIELD2", F, 0, 10, T, mlPreselected),
        Business("产品编号字段", "ENDPRODUCT_ID", S, 50, 20, mlDirect, true),
        Business("产品名称字段", "ENDPRODUCT_NAME", S, 50, 20),
        Business("产品价格字段", "ENDPRODUCT_SELL_PRICE", F, 0, 10),
        Business("库存数量字段", "ENDPRODUCT_NUMBER", F, 0, 10),
        Business("产品单位字段", "ENDPRODUCT_UNIT", S, 10, 10, mlChoose),
        Business("库存下限字段", "ENDPRODUCT_MIN_NUMBER", F, 0, 10),
        Business("库存上限字段", "ENDPRODUCT_MAX_NUMBER", F, 0, 10),
        Business("单价水票字段", "ENDPRODUCT_PAPER_NUMBER", F, 0, 10),
        Business("产品备注字段", "ENDPRODUCT_TEXT_NOTE", S, 160, 80, mlDirect, true),
    };
    // The unit takes its values from the unit table: one editor, shown for "DT" only.
    TPoolField& unit = k.Pool[10];
    // Takes back the plain preview for T that Business gave the entry.
    unit.PreviewT = pkNone;
    unit.PreviewDT = pkPlain;
    unit.PlainUnderButtonName = true;
    k.Pool[14].EditorSuffix = QStringLiteral("TEXT_NOTE");

    k.FixedSlots = {
        {1, {QStringLiteral("ENDPRODUCT_ID"), QStringLiteral("产品编号"), S, 20, 13, T, {}, 0}, {}},
        {25, {QStringLiteral("ENDPRODUCT_TEXT_NOTE"), QStringLiteral("备注"), S, 160, 80, T, {}, 0}, {}, 0, false, true},
    };
    // Rules starting with true name whole pool labels, such as "产品编号字段". Those starting with false
    // name a part of labels: "日期字段" occurs in "1日期字段" and "2日期字段", and "库存" in the stock quantity,
    // lower limit and upper limit entries. A new label containing such a part should be checked
    // against these rules.
    k.PoolRules = {
        {false, {QStringLiteral("日期字段")}, true},
        {false, {QStringLiteral("数据字段")}, false},
        {true, {QStringLiteral("产品编号字段"), QStringLiteral("产品名称字段"), QStringLiteral("产品价格字段")}, false},
        {false, {QStringLiteral("数量字段"), QStringLiteral("水票字段"), QStringLiteral("库存")}, false},
        {false, {QStringLiteral("单位字段")}, true},
        {true, {QStringLiteral("产品备注字段")}, false},
    };
    // The slots 1 and 25 repeat those in FixedSlots and have to stay equal to them.
    k.SlotRestrictions = {
        {QStringLiteral("产品编号字段"), QStringLiteral("1"), QStringLiteral("第一个字段才能是\"产品编号字段\"")},
        {QStringLiteral("产品备注字段"), QStringLiteral("25"), QStringLiteral("最后一个字段才能是\"备注字段\"")},
    };
    // Orders 1 to 6 are filled without a gap and the note stands at 25. The spare fields and the
    // two stock limits have no default row.
    k.DefaultRows = {
        {QStringLiteral("ENDPRODUCT_ID"), QStringLiteral("产品编号"), S, 50, 20, T, {}, 1},
        {QStringLiteral("ENDPRODUCT_NAME"), QStringLiteral("产品名称"), S, 50, 20, T, {}, 2},
        {QStringLiteral("ENDPRODUCT_UNIT"), QStringLiteral("单位"), S, 10, 4, DT, {}, 3},
        {QStringLiteral("ENDPRODUCT_SELL_PRICE"), QStringLiteral("销售价格"), F, 0, 10, T, {}, 4},
        {QStringLiteral("ENDPRODUCT_PAPER_NUMBER"), QStringLiteral("单价水票数"), F, 0, 10, T, {}, 5},
        {QStringLiteral("ENDPRODUCT_NUMBER"), QStringLiteral("库存数量"), F, 0, 10, T, {}, 6},
        {QStringLiteral("ENDPRODUCT_TEXT_NOTE"), QStringLiteral("备注"), S, 160, 80, T, {}, 25},
    };
    k.ShipDefaultRows = false;
    k.TableSinceVersion = 2;

    k.Look = {QStringLiteral("产品字段设置窗口"), 257, 187, QString()};
    // The grid's 24 slots end just before the note, so the line button, the last preview slot and
    // NoteButton all name 25. Changing the grid size means revisiting those three, the fixed slot
    // and its restriction.
    k.GridSlots = 24;
    k.LineButtons = {{25, 130}};
    k.PreviewLastSlot = 25;
    // Slot 1 is left out of the grid because the product number has the standing editor set on the
    // next line.
    k.FirstGridSlot = 2;
    k.StandingEditors = {{QStringLiteral("ENDPRODUCT_ID"), 1, 63, 10, 135, true}};
    k.PlainPrefix = QStringLiteral("KVDBEdit_");
    k.ButtonPrefix = QStringLiteral("KVDBComboEdit_");
    k.NoteField = QStringLiteral("ENDPRODUCT_TEXT_NOTE");
    k.NoteButton = 25;
    k.NoteTop = 130;
    k.NotePlainWidth = 740;
    k.NoteAnySlot = true;
    k.NoteStartTop = 129;
    return k;
}
}  // namespace

// The first call builds the object; later calls return the same one, so the positional corrections
// run once.
const TFieldLayoutKind& EndproductFieldLayout() {
    static const TFieldLayoutKind kind = MakeEndproduct();
    return kind;
}

// The limit 2 matches the two spare text fields in the pool and has to grow with them.
QString EndproductValueListTable(const QString& FieldName) {
    return SpareValueListTable(FieldName, QStringLiteral("ENDPRODUCT_"), 2);
}

void RegisterEndproductFieldLayoutSchema() {
    RegisterFieldLayoutTable(EndproductFieldLayout());
}

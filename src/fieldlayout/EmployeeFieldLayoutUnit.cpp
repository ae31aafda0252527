/*
 * Assembles the employee layout once and shares it between its readers and the schema
 * registration. Small helpers build the pool entries and rows, and MakeEmployee combines them into
 * pool, fixed slots, built-in slots, rules, default rows and designer settings. Slot numbers tie
 * these parts together: 1 and 2 are the number and name, 21 is the fixed slot of the note.
 */
#include "EmployeeFieldLayoutUnit.h"

#include "FieldLayoutTableUnit.h"
#include "SparePoolFieldsUnit.h"

namespace {
using namespace PoolFieldTypes;
const QString Prefix = QStringLiteral("EMPLOYEE_");

// A spare field whose editors carry its whole name ("KVDBEdit_EMPLOYEE_TEXT_FIELD1").
TPoolField Spare(const char* kind, const char* column, int n, const QString& type, int width, const QString& find,
                 TMethodLock lock) {
    // The suffix is emptied before GiveUsualEditors runs, so that call already sees the entry in
    // its final naming.
    TPoolField f = SparePoolField(Prefix, kind, column, n, type, width, find, lock);
    f.EditorSuffix.clear();
    GiveUsualEditors(f);
    return f;
}

// A column with a meaning of its own: locked in the pool, searched with T and previewed with a
// plain editor. The label is UTF-8, while the column name must be plain ASCII.
TPoolField Key(const char* label, const char* name, int width, int displayWidth) {
    TPoolField f = PoolField(QString::fromUtf8(label), QLatin1String(name), S, width, displayWidth, T, mlDirect);
    f.PoolLocked = true;
    f.PreviewT = pkPlain;
    return f;
}

// Lets the tables below use plain literals. The values follow the member order of TLayoutRow, so a
// change to that type has to be matched here.
TLayoutRow Row(const char* name, const char* caption, const QString& type, int width, int displayWidth,
               const QString& find, const QString& orderType, int order) {
    return {QLatin1String(name), QString::fromUtf8(caption), type, width, displayWidth, find, orderType, order};
}

TFieldLayoutKind MakeEmployee() {
    TFieldLayoutKind k;
    k.TableName = QStringLiteral("SYS_EMPLOYEE_FIELD_TABLE");
    k.LayoutSql = QStringLiteral("SELECT  *  FROM  SYS_EMPLOYEE_FIELD_TABLE ORDER BY FIELD_ORDER");
    k.RecordTable = QStringLiteral("KV_EMPLOYEE_TABLE");
    // The pool takes 12 text, 4 date and 6 number fields and then the 3 key entries, 25 in all.
    // Dates carry width 0 and are preselected, while text and number fields are free.
    for (int n = 1; n <= 12; ++n)
        k.Pool.push_back(Spare("字符字段", "TEXT_FIELD", n, S, 50, T, mlFree));
    for (int n = 1; n <= 4; ++n)
        k.Pool.push_back(Spare("日期字段", "DATE_FIELD", n, D, 0, DD, mlPreselected));
    for (int n = 1; n <= 6; ++n)
        k.Pool.push_back(Spare("数据字段", "NUMBER_FIELD", n, F, 0, T, mlFree));
    k.Pool.push_back(Key("编号字段", "EMPLOYEE_ID", 20, 13));
    k.Pool.push_back(Key("名称字段", "EMPLOYEE_NAME", 20, 20));
    k.Pool.push_back(Key("备注字段", "EMPLOYEE_TEXT_NOTE", 160, 80));

    // The rows carry order 0; their place is given by the slot number in front.
    k.FixedSlots = {
        {1, Row("EMPLOYEE_ID", "员工编号", S, 20, 13, T, {}, 0), {}, 0, true},
        {2, Row("EMPLOYEE_NAME", "员工姓名", S, 20, 20, T, {}, 0), {}, 0, true},
        {21, Row("EMPLOYEE_TEXT_NOTE", "备注", S, 160, 80, T, {}, 0), {}, 0, true},
    };
    k.FixedSlotsMayMove = true;
    // A set separate from the default rows, with captions of its own: EMPLOYEE_TEXT_FIELD2 is
    // "工作职业" in slot 5 here but "身份证号" at order 5 below. Neither list can be derived from the
    // other. Each row's order here equals its slot.
    k.BuiltInSlots = {
        {3, Row("EMPLOYEE_TEXT_FIELD1", "性别", S, 50, 20, T, {}, 3)},
        {4, Row("EMPLOYEE_DATE_FIELD1", "出生日期", D, 0, 10, DD, {}, 4)},
        {5, Row("EMPLOYEE_TEXT_FIELD2", "工作职业", S, 50, 20, DT, {}, 5)},
        {6, Row("EMPLOYEE_TEXT_FIELD3", "身份证号", S, 50, 20, T, {}, 6)},
        {7, Row("EMPLOYEE_TEXT_FIELD4", "联系电话", S, 50, 20, T, {}, 7)},
        {8, Row("EMPLOYEE_TEXT_FIELD5", "房产类别", S, 50, 20, DT, {}, 8)},
        {9, Row("EMPLOYEE_TEXT_FIELD6", "房型", S, 50, 20, DT, {}, 9)},
        {10, Row("EMPLOYEE_NUMBER_FIELD1", "建筑面积", F, 0, 10, T, {}, 10)},
        {11, Row("EMPLOYEE_NUMBER_FIELD2", "套内面积", F, 0, 10, T, {}, 11)},
        {12, Row("EMPLOYEE_DATE_FIELD2", "入住日期", D, 0, 10, DD, {}, 12)},
    };
    k.PoolRules = {
        {false, {QStringLiteral("日期字段")}, true, {}},
        {false, {QStringLiteral("数据字段")}, false, {}},
        {true, {QStringLiteral("编号字段"), QStringLiteral("名称字段"), QStringLiteral("备注字段")}, false, {}},
    };
    // Binds the three key entries to the slots they hold in FixedSlots, so the numbers in both
    // lists must change together.
    k.SlotRestrictions = {
        {QStringLiteral("编号字段"), QStringLiteral("1"), QStringLiteral("第一个字段才能是\"编号字段\"")},
        {QStringLiteral("名称字段"), QStringLiteral("2"), QStringLiteral("第二个字段才能是\"名称字段\"")},
        {QStringLiteral("备注字段"), QStringLiteral("21"), QStringLiteral("最后一个字段才能是\"备注字段\"")},
    };
    // After the number and name, orders 3 to 12 take six text, two date and two number fields. The
    // other spare columns stay in the pool without a default row.
    k.DefaultRows = {
        Row("EMPLOYEE_ID", "员工编号", S, 13, 10, T, Yes, 1),
        Row("EMPLOYEE_NAME", "员工姓名", S, 20, 10, T, Yes, 2),
        Row("EMPLOYEE_TEXT_FIELD1", "性别", S, 50, 4, DT, {}, 3),
        Row("EMPLOYEE_DATE_FIELD1", "出生日期", D, 0, 10, DD, Yes, 4),
        Row("EMPLOYEE_TEXT_FIELD2", "身份证号", S, 50, 20, T, {}, 5),
        Row("EMPLOYEE_TEXT_FIELD3", "文化水平", S, 50, 20, DT, {}, 6),
        Row("EMPLOYEE_TEXT_FIELD4", "技术职称", S, 50, 20, DT, {}, 7),
        Row("EMPLOYEE_TEXT_FIELD5", "工作职务", S, 50, 20, DT, {}, 8),
        Row("EMPLOYEE_DATE_FIELD2", "任职日期", D, 0, 10, DD, Yes, 9),
        Row("EMPLOYEE_TEXT_FIELD6", "联系电话", S, 50, 20, T, {}, 10),
        Row("EMPLOYEE_NUMBER_FIELD1", "养老保险", F, 0, 10, T, Yes, 11),
        Row("EMPLOYEE_NUMBER_FIELD2", "医疗保险", F, 0, 10, T, Yes, 12),
        Row("EMPLOYEE_TEXT_NOTE", "备注", S, 160, 80, T, {}, 22),
    };
    k.ShipDefaultRows = false;

    k.Look = {QStringLiteral("员工资料字段设置窗口"), 230, 160,
              QStringLiteral("备注字段和字符字段12可以输入160英文字符,其他字符字段可以输入50个英文字符"), 188, 138};
    k.LineButtons = {{21, 110}};
    // The grid starts at 3 because slots 1 and 2 have the standing editors listed next.
    k.FirstGridSlot = 3;
    k.StandingEditors = {
        {QStringLiteral("EMPLOYEE_ID"), 1, 63, 10, 135},
        {QStringLiteral("EMPLOYEE_NAME"), 2, 264, 10, 135},
    };
    k.PlainPrefix = QStringLiteral("KVDBEdit_");
    k.ButtonPrefix = QStringLiteral("KVDBComboEdit_");
    // The note is not among the standing editors; its position, tab order and width are set here
    // instead. NoteButton names slot 21, the same slot that has a line button above.
    k.NoteField = QStringLiteral("EMPLOYEE_TEXT_NOTE");
    k.NoteButton = 21;
    k.NoteTop = 109;
    k.NoteTabOrder = 22;
    k.NotePlainWidth = 740;
    k.NoteAnySlot = true;
    k.NoteStartTop = 109;
    return k;
}
}  // namespace

// The object is built on the first call and then shared, so changes in MakeEmployee reach the list
// and the schema alike.
const TFieldLayoutKind& EmployeeFieldLayout() {
    static const TFieldLayoutKind kind = MakeEmployee();
    return kind;
}

void RegisterEmployeeFieldLayoutSchema() { RegisterFieldLayoutTable(EmployeeFieldLayout()); }

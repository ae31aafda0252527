/*
 * Builds the field layout description shared by archive records that differ in column prefix,
 * table and captions. MakeArchiveKind sets the statements and fills the pool with spare fields
 * followed by the key fields; SetArchiveDesigner then adds the designer's rules and positions to
 * the same kind. Slot numbers tie the parts together: 1 and 2 for number and name, 21 and 22 for
 * the address and note lines.
 */
#include "ArchiveFieldLayoutUnit.h"

#include "SparePoolFieldsUnit.h"

namespace {
using namespace PoolFieldTypes;

// Makes a directly listed pool field and stores the preview under the find type it belongs to:
// PreviewDT for DT, PreviewT otherwise. The employee field, with DT and pkButton, therefore sets
// PreviewDT.
TPoolField Named(const char* Label, const QString& Name, int Width, int DisplayWidth, const QString& Find,
                 TPreviewKind Preview = pkNone) {
    TPoolField f = PoolField(QString::fromUtf8(Label), Name, S, Width, DisplayWidth, Find, mlDirect);
    if (Find == DT)
        f.PreviewDT = Preview;
    else
        f.PreviewT = Preview;
    return f;
}

// Works on its own copy and returns it marked as locked in the pool.
TPoolField Key(TPoolField f) {
    f.PoolLocked = true;
    return f;
}
}  // namespace

TFieldLayoutKind MakeArchiveKind(const QString& Prefix, const QString& Table, const QString& RecordTable) {
    TFieldLayoutKind k;
    k.TableName = Table;
    k.LayoutSql = QStringLiteral("SELECT  *  FROM  %1 ORDER BY FIELD_ORDER").arg(Table);
    k.RecordTable = RecordTable;
    // The spare families go in first, so the key fields stand after them in the pool.
    AddSpareFamilies(k.Pool, Prefix, mlDirect);
    AddArchiveKeyFields(k.Pool, Prefix);
    return k;
}

// Appends to the pool without clearing it. Number, name, address and note are locked; phone,
// contact and employee are not.
void AddArchiveKeyFields(std::vector<TPoolField>& Pool, const QString& Prefix) {
    const auto col = [&](const char* name) { return Prefix + QLatin1String(name); };
    Pool.push_back(Key(Named("编号字段", col("ID"), 20, 13, T)));
    Pool.push_back(Key(Named("名称字段", col("NAME"), 50, 50, T)));
    Pool.push_back(Named("电话字段", col("PHONE"), 60, 20, T, pkPlain));
    Pool.push_back(Key(Named("地址字段", col("ADD"), 120, 80, T)));
    TPoolField note = Key(Named("备注字段", col("TEXT_NOTE"), 160, 80, T));
    // The suffix leaves out the record prefix, so it is the same for every archive kind.
    note.EditorSuffix = QStringLiteral("TEXT_NOTE");
    Pool.push_back(note);
    Pool.push_back(Named("联系人员字段", col("RELATION_NAME"), 20, 20, T, pkPlain));
    Pool.push_back(Named("主管员工字段", col("EMPLOYEE_NAME"), 20, 20, DT, pkButton));
}

TPoolField TypedSpareField(const QString& Prefix, const char* Kind, const char* Column, int N,
                           const QString& FieldType, int Width, const QString& FindType, TPreviewKind Preview) {
    TPoolField f = SparePoolField(Prefix, Kind, Column, N, FieldType, Width, FindType, mlFree);
    f.Listed = false;
    // Clears the previews first, so that at most one is set afterwards: PreviewD for find type D,
    // PreviewT for another type.
    f.PreviewT = f.PreviewDT = f.PreviewD = pkNone;
    if (FindType == QLatin1String("D"))
        f.PreviewD = Preview;
    else
        f.PreviewT = Preview;
    return f;
}

// Describes the four standing columns; the caller supplies their captions. The slot numbers must
// agree with those in SetArchiveDesigner.
std::vector<TFixedSlot> ArchiveFixedSlots(const QString& Prefix, const QString& IdCaption, const QString& NameCaption,
                                          const QString& AddressCaption, const QString& NoteCaption) {
    return {
        {1, {Prefix + QStringLiteral("ID"), IdCaption, S, 20, 13, T, {}, 0}, {}, 0, true},
        {2, {Prefix + QStringLiteral("NAME"), NameCaption, S, 50, 50, T, {}, 0}, {}, 0, true},
        {21, {Prefix + QStringLiteral("ADD"), AddressCaption, S, 120, 80, T, {}, 0}, {}, 0, true},
        {22, {Prefix + QStringLiteral("TEXT_NOTE"), NoteCaption, S, 160, 80, T, {}, 0}, {}, 26, true},
    };
}

void SetArchiveDesigner(TFieldLayoutKind& Kind, const QString& Prefix, const QString& Caption) {
    // The labels here repeat the pool labels of AddArchiveKeyFields, so changing one means
    // changing the other.
    Kind.SlotRestrictions = {
        {QStringLiteral("编号字段"), QStringLiteral("1"), QStringLiteral("第一个字段才能是\"编号字段\"")},
        {QStringLiteral("名称字段"), QStringLiteral("2"), QStringLiteral("第二个字段才能是\"名称字段\"")},
        {QStringLiteral("备注字段"), QStringLiteral("26"), QStringLiteral("最后一个字段才能是\"备注字段\"")},
    };
    Kind.Look = {Caption, 252, 182,
                 QStringLiteral("字符字段6、地址字段和备注字段 可以输入160英文字符,其他字符字段可以输入50个英文字符"), 159,
                 156};
    // The tops 110 and 130 match those of the address and note editors below, keeping button and
    // editor on one line.
    Kind.LineButtons = {{21, 110}, {22, 130}};
    Kind.DisabledButtons = {1, 2};
    Kind.StandingEditors = {
        {Prefix + QStringLiteral("ID"), 1, 64, 10, 135},
        {Prefix + QStringLiteral("NAME"), 2, 264, 10, 135},
        {Prefix + QStringLiteral("ADD"), 21, 63, 110, 738},
        {Prefix + QStringLiteral("TEXT_NOTE"), 22, 63, 130, 738},
    };
    Kind.PlainPrefix = QStringLiteral("KVDBEdit_");
    Kind.ButtonPrefix = QStringLiteral("KVDBComboEdit_");
    // Slots 1 and 2 are taken by number and name, so the grid starts at 3.
    Kind.FirstGridSlot = 3;
}

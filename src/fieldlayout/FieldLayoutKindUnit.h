#pragma once
// The description of one record type's field layout: its layout table, the pool of fields that may
// be laid out with their storage values, locks and preview editors, the fixed slots, the pool-change
// rules of the input method and the rows an empty table starts with. The designer, the slot dialog
// and the table routines are driven by it alone.

#include <QString>
#include <QStringList>
#include <vector>

// Captions of the slot dialog's input methods (index 0 and 1).
inline const QString DirectInputText = QStringLiteral("直接输入");
inline const QString ChooseInputText = QStringLiteral("选择输入");
// Caption of a slot without a field.
inline const QString UndefinedSlotText = QStringLiteral("未定义");

constexpr int SlotCount = 21;
constexpr int NoteSlot = 21;

// How the input method is set when the slot dialog opens on a field.
enum TMethodLock {
    mlFree,         // free, as preselected from the stored find type
    mlDirect,       // locked at "直接输入"
    mlChoose,       // locked at "选择输入"
    mlPreselected,  // locked, as preselected
};

// The preview editor a field gets for one find type.
enum TPreviewKind { pkNone, pkPlain, pkButton, pkDate };

struct TPoolField {
    QString Label;
    QString FieldName;
    QString FieldType;  // "String", "Date" or "Float"
    int Width = 0;
    int DisplayWidth = 0;
    QString FindType;  // default: "T", "DT" or "D"
    bool PoolLocked = false;
    TMethodLock MethodLock = mlFree;
    TPreviewKind PreviewT = pkNone;
    TPreviewKind PreviewDT = pkNone;
    TPreviewKind PreviewD = pkNone;
    // The preview editor for a find type (pkNone for another).
    TPreviewKind PreviewFor(const QString& findType) const;
    // Whether one of the find types gets that preview editor.
    bool HasPreview(TPreviewKind kind) const { return PreviewT == kind || PreviewDT == kind || PreviewD == kind; }
    // A field with a plain edit and an edit with a button: placing one hides the other.
    bool HasBothEditors() const;
};

// One row of a layout table.
struct TLayoutRow {
    QString FieldName;
    QString Caption;
    QString FieldType;
    int Width = 0;
    int DisplayWidth = 0;
    QString FindType;
    QString OrderType;  // "是", "否" or empty (stored as null)
    int Order = 0;
};

// A slot that always opens on one field, read by name; its built-in row serves while the table has
// none. LoadCaption, when set, places the field at loading before the rows are placed.
struct TFixedSlot {
    int Slot = 0;
    TLayoutRow BuiltIn;
    QString LoadCaption;
};

// A rule of the pool-change: the first rule that matches the pool list's text sets and locks the
// input method.
struct TPoolRule {
    bool WholeText = false;  // the text is one of Texts; otherwise it contains one of them
    QStringList Texts;
    bool Choose = false;  // "选择输入", else "直接输入"
    bool Matches(const QString& text) const;
};

struct TFieldLayoutKind {
    QString TableName;
    QString LayoutSql;  // the whole layout in slot order, as owners open it
    std::vector<TPoolField> Pool;
    std::vector<TFixedSlot> FixedSlots;
    std::vector<TPoolRule> PoolRules;
    std::vector<TLayoutRow> DefaultRows;
    // The note field: placed in the note slot only, at the note position with its own widths.
    QString NoteField;
    int NotePlainWidth = 0;
    int NoteButtonWidth = 135;
    // The note row is shown in the note slot whatever slot number it carries.
    bool NoteAnySlot = false;
    // Placing the note moves its editor of the other kind out of sight, as for the spare text fields.
    bool NoteHidesOther = true;
    bool SortKeyVisible = true;

    const TPoolField* FindPoolField(const QString& fieldName) const;
    const TFixedSlot* FixedSlot(int slot) const;
    QStringList PoolLabels() const;
};

// FIELD_NAME of a pool label, exact match; empty for any other text.
QString PoolFieldName(const TFieldLayoutKind& Kind, const QString& Label);
// The pool's values of FieldName; False for a name outside the pool.
bool PoolFieldDefaults(const TFieldLayoutKind& Kind, const QString& FieldName, QString& FieldType, int& Width,
                       int& DisplayWidth, QString& FindType);
// The input method the pool-change rules give a pool list text: 0 direct, 1 choose, -1 no rule.
int PoolRuleMethod(const TFieldLayoutKind& Kind, const QString& PoolText);
// The find type stored for a pool field: "DT" for a text field shown with "选择输入", else the default.
QString StoredFindType(const TPoolField& Field, bool ChooseInput);

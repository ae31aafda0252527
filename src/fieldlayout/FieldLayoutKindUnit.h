#pragma once
// The description of one record type's field layout: its layout table and record table, the pool of
// fields that may be laid out with their storage values, locks and preview editors, the fixed slots,
// the pool-change and slot rules, the rows an empty table starts with, and the designer's shape
// (window measures, slot buttons, standing editors). The designer, the slot dialog and the table
// routines are driven by it alone; a new layout adds data only.

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

// Captions of the slot dialog's input methods (index 0 and 1).
inline const QString DirectInputText = QStringLiteral("直接输入");
inline const QString ChooseInputText = QStringLiteral("选择输入");
// Caption of a slot without a field.
inline const QString UndefinedSlotText = QStringLiteral("未定义");

// The field types, find types and sort mark the layouts write their fields and rows with.
namespace PoolFieldTypes {
inline const QString S = QStringLiteral("String");
inline const QString D = QStringLiteral("Date");
inline const QString F = QStringLiteral("Float");
inline const QString T = QStringLiteral("T");
inline const QString DT = QStringLiteral("DT");
inline const QString DD = QStringLiteral("D");
inline const QString Yes = QStringLiteral("是");
}  // namespace PoolFieldTypes

// The slots of a designer's grid (the line buttons come after them), and the Top of hidden editors.
constexpr int GridSlotCount = 20;
constexpr int PreviewHiddenTop = 1000;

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
    // Recognised when typed into the pool list but not listed there.
    bool Listed = true;
    // Shown in the caption edit instead of the slot's caption when the dialog opens on the field.
    QString ShownCaption = {};
    // The name part of its preview editors after the kind's prefixes ('' for FieldName).
    QString EditorSuffix = {};
    // Placed at the record editor's column Lefts and kept at its own width in the preview.
    bool EditorLefts = false;
    // Its plain preview editor carries the name of an editor with a button.
    bool PlainUnderButtonName = false;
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
// none. LoadCaption, when set, places the field at loading before the rows are placed. Slot is the
// button; StoredSlot the FIELD_ORDER its dialog writes (0: the button's number).
struct TFixedSlot {
    int Slot = 0;
    TLayoutRow BuiltIn;
    QString LoadCaption;
    int StoredSlot = 0;
    // The button shows the built-in caption while the table has no row at all.
    bool EmptyCaption = false;
    // At show the button takes the caption of the field's row, wherever the row places its editor.
    bool CaptionAtShow = false;
    int SlotNumber() const { return StoredSlot ? StoredSlot : Slot; }
};

// A grid slot's built-in row: its dialog opens on it, and its button shows its caption, while the
// table had no row when the designer was shown.
struct TBuiltInSlot {
    int Slot = 0;
    TLayoutRow Row;
};

// The row a grid slot's dialog opens on when no row is read for it, its button keeping "未定义": a
// caption with "T", used by the layout state at show (WhenLoaded: the layout had rows).
struct TGridBuiltIn {
    int Slot = 0;
    QString Caption;
    bool WhenLoaded = false;
};

// A slot button below the grid: its Top.
struct TLineButton {
    int Button = 0;
    int Top = 0;
};

// A preview editor that stands in its slot from the start and never moves; its button takes the
// caption of the field's row.
struct TStandingEditor {
    QString FieldName;
    int Button = 0;
    int Left = 0;
    int Top = 0;
    int Width = 0;
    // Out of sight until the layout shown has the field's row, which moves it into its place.
    bool AtShow = false;
};

// A pool entry accepted in one slot only.
struct TSlotRestriction {
    QString Label;
    QString SlotNumber;
    QString Refusal;
};

// The designer window's own measures.
struct TFieldLayoutFormLook {
    QString Caption;
    int ClientHeight = 0;
    int UpperHeight = 0;
    QString Hint;  // the red hint line ('' for none)
    int HintLeft = 156;
    int HintTop = 136;
};

// A rule of the pool-change: the first rule that matches the pool list's text sets and locks the
// input method.
struct TPoolRule {
    bool WholeText = false;  // the text is one of Texts; otherwise it contains one of them
    QStringList Texts;
    bool Choose = false;  // "选择输入", else "直接输入"
    QString Caption = {};  // set into the caption edit when not empty
    bool Matches(const QString& text) const;
};

struct TFieldLayoutKind {
    QString TableName;
    QString LayoutSql;  // the whole layout in slot order, as owners open it
    // The record table whose columns the pool names, and the fields its owner's query adds to them
    // (lookups, calculated fields): a pool entry on neither is refused.
    QString RecordTable;
    QStringList DisplayFields;
    std::vector<TPoolField> Pool;
    // The pool list ends with an empty entry, which counts as no choice.
    bool PoolListEndsEmpty = false;
    std::vector<TFixedSlot> FixedSlots;
    // Captions of further slot buttons while the table has no row at all (slot, caption).
    std::vector<std::pair<int, QString>> EmptyLayoutCaptions;
    std::vector<TGridBuiltIn> GridBuiltIns;
    std::vector<TPoolRule> PoolRules;
    std::vector<TSlotRestriction> SlotRestrictions;
    // A fixed slot's field may be confirmed there whatever slot its row stands in.
    bool FixedSlotsMayMove = false;
    std::vector<TBuiltInSlot> BuiltInSlots;
    // The rows an empty table starts with: shipped with the table, or with ShipDefaultRows off
    // written by the first window that reads it (FillEmptyLayoutTable).
    std::vector<TLayoutRow> DefaultRows;
    bool ShipDefaultRows = true;
    // The database version that brought the layout table.
    int TableSinceVersion = 1;

    TFieldLayoutFormLook Look;
    // Slot buttons: the grid's (four a row) and the buttons of the lines below it.
    int GridSlots = GridSlotCount;
    std::vector<TLineButton> LineButtons = {{21, 110}};
    // The last slot the preview places a field in (0: the last grid slot).
    int PreviewLastSlot = 0;
    std::vector<int> DisabledButtons;
    std::vector<TStandingEditor> StandingEditors;
    // Preview editor names: prefix + the field's EditorSuffix (or its name).
    QString PlainPrefix = QStringLiteral("DBEdit_");
    QString ButtonPrefix = QStringLiteral("DBComboEdit_");
    // The first grid slot the preview places (the slots before it hold standing editors).
    int FirstGridSlot = 1;
    // The first grid slot the preview places a number in (0: FirstGridSlot).
    int NumberFirstGridSlot = 0;
    // Preview column Lefts, and the record editor's for the fields that use them.
    int PreviewLefts[4] = {63, 264, 466, 668};
    int EditorLefts[4] = {63, 264, 465, 666};

    // The note field: placed on the note line only, at the note position with its own widths.
    QString NoteField;
    int NoteButton = 21;
    int NoteTop = 110;
    int NotePlainWidth = 0;
    int NoteButtonWidth = 135;
    int NoteTabOrder = 0;  // 0: the note button's number
    // The note row is shown in the note slot whatever slot number it carries.
    bool NoteAnySlot = false;
    // The Top the note's plain editor is shown at before any row places it (0: out of sight).
    int NoteStartTop = 0;
    // Placing the note moves its editor of the other kind out of sight, as for the spare text fields.
    bool NoteHidesOther = true;
    // Placing a spare text field's editor moves its twin out of sight in the preview.
    bool PreviewHidesTwin = true;
    bool SortKeyVisible = true;
    // The slot dialog's wide variant (426 wide, a wider pool list): for long pool labels.
    bool WideSlotDialog = false;

    const TPoolField* FindPoolField(const QString& fieldName) const;
    const TFixedSlot* FixedSlot(int slot) const;
    const TLayoutRow* BuiltInRow(int slot) const;
    // Whether a slot number (as the dialog holds it) is one a fixed slot writes.
    bool IsFixedSlotNumber(const QString& slotNumber) const;
    QStringList PoolLabels() const;  // the listed entries, in order
    int ButtonCount() const { return GridSlots + static_cast<int>(LineButtons.size()); }
    bool ButtonDisabled(int button) const;
    QString PlainEditorName(const TPoolField& field) const;
    QString ButtonEditorName(const TPoolField& field) const;
};

// FIELD_NAME of a pool entry (listed or typed-only), exact match; empty for any other text.
QString PoolFieldName(const TFieldLayoutKind& Kind, const QString& Label);
// The pool's values of FieldName; False for a name outside the pool.
bool PoolFieldDefaults(const TFieldLayoutKind& Kind, const QString& FieldName, QString& FieldType, int& Width,
                       int& DisplayWidth, QString& FindType);
// The first pool-change rule matching a pool list text; nullptr when none does.
const TPoolRule* PoolRuleFor(const TFieldLayoutKind& Kind, const QString& PoolText);
// The input method the pool-change rules give a pool list text: 0 direct, 1 choose, -1 no rule.
int PoolRuleMethod(const TFieldLayoutKind& Kind, const QString& PoolText);
// The refusal of a pool entry outside its one slot; '' when it may stand in SlotNumber.
QString SlotRestrictionRefusal(const TFieldLayoutKind& Kind, const QString& PoolText, const QString& SlotNumber);
// The find type stored for a pool field: "DT" for a text field shown with "选择输入", else the default.
QString StoredFindType(const TPoolField& Field, bool ChooseInput);

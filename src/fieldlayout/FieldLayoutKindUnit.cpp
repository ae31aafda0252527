/*
 * Answers lookups over a layout kind's lists: which field, slot, row or rule applies, and what
 * name or find type follows from it. The searches are linear and take the first match, so the
 * order of the lists matters. Returned pointers lead into the kind's own vectors and hold only
 * while those stay unchanged.
 */
#include "FieldLayoutKindUnit.h"

#include <algorithm>

// Any other text, the empty one included, has no preview.
TPreviewKind TPoolField::PreviewFor(const QString& findType) const {
    if (findType == QLatin1String("T"))
        return PreviewT;
    if (findType == QLatin1String("DT"))
        return PreviewDT;
    if (findType == QLatin1String("D"))
        return PreviewD;
    return pkNone;
}

bool TPoolField::HasBothEditors() const {
    return HasPreview(pkPlain) && HasPreview(pkButton);
}

// Comparison is case-sensitive. With WholeText off, "前月结转数量字段" matches "数量字段"; with it on, only
// the identical text does.
bool TPoolRule::Matches(const QString& text) const {
    for (const QString& t : Texts)
        if (WholeText ? text == t : text.contains(t))
            return true;
    return false;
}

const TPoolField* TFieldLayoutKind::FindPoolField(const QString& fieldName) const {
    for (const TPoolField& field : Pool)
        if (field.FieldName == fieldName)
            return &field;
    return nullptr;
}

// Searches by button number; IsFixedSlotNumber compares the stored number instead, and the two
// differ when StoredSlot is set.
const TFixedSlot* TFieldLayoutKind::FixedSlot(int slot) const {
    for (const TFixedSlot& fixed : FixedSlots)
        if (fixed.Slot == slot)
            return &fixed;
    return nullptr;
}

const TLayoutRow* TFieldLayoutKind::BuiltInRow(int slot) const {
    for (const TBuiltInSlot& builtIn : BuiltInSlots)
        if (builtIn.Slot == slot)
            return &builtIn.Row;
    return nullptr;
}

bool TFieldLayoutKind::IsFixedSlotNumber(const QString& slotNumber) const {
    for (const TFixedSlot& fixed : FixedSlots)
        if (slotNumber == QString::number(fixed.SlotNumber()))
            return true;
    return false;
}

// Unlisted entries are left out, so an index in this list need not be the index in Pool.
QStringList TFieldLayoutKind::PoolLabels() const {
    QStringList labels;
    for (const TPoolField& field : Pool)
        if (field.Listed)
            labels << field.Label;
    return labels;
}

bool TFieldLayoutKind::ButtonDisabled(int button) const {
    return std::find(DisabledButtons.begin(), DisabledButtons.end(), button) != DisabledButtons.end();
}

// In the month ledger NOTE gives "KVDBEdit_TEXT_NOTE", and ENDPRODUCT_MONTH gives
// "KVDBComboEdit_ENDPRODUCT_MONTH". PlainUnderButtonName suits only a field without a button
// editor, as both would get the same name.
QString TFieldLayoutKind::PlainEditorName(const TPoolField& field) const {
    return (field.PlainUnderButtonName ? ButtonPrefix : PlainPrefix) + (field.EditorSuffix.isEmpty() ? field.FieldName : field.EditorSuffix);
}

QString TFieldLayoutKind::ButtonEditorName(const TPoolField& field) const {
    return ButtonPrefix + (field.EditorSuffix.isEmpty() ? field.FieldName : field.EditorSuffix);
}

QString PoolFieldName(const TFieldLayoutKind& Kind, const QString& Label) {
    for (const TPoolField& field : Kind.Pool)
        if (field.Label == Label)
            return field.FieldName;
    return {};
}

bool PoolFieldDefaults(const TFieldLayoutKind& Kind, const QString& FieldName, QString& FieldType, int& Width,
                       int& DisplayWidth, QString& FindType) {
    const TPoolField* field = Kind.FindPoolField(FieldName);
    // The output arguments keep their old values on this path.
    if (!field)
        return false;
    FieldType = field->FieldType;
    Width = field->Width;
    DisplayWidth = field->DisplayWidth;
    FindType = field->FindType;
    return true;
}

const TPoolRule* PoolRuleFor(const TFieldLayoutKind& Kind, const QString& PoolText) {
    for (const TPoolRule& rule : Kind.PoolRules)
        if (rule.Matches(PoolText))
            return &rule;
    return nullptr;
}

int PoolRuleMethod(const TFieldLayoutKind& Kind, const QString& PoolText) {
    const TPoolRule* rule = PoolRuleFor(Kind, PoolText);
    return rule ? (rule->Choose ? 1 : 0) : -1;
}

// Slot numbers are compared as text. For the month ledger "备注字段" in "7" returns the refusal, and
// in "25" an empty string. Two restrictions with different slots for one label would refuse every
// slot.
QString SlotRestrictionRefusal(const TFieldLayoutKind& Kind, const QString& PoolText, const QString& SlotNumber) {
    for (const TSlotRestriction& rule : Kind.SlotRestrictions)
        if (PoolText == rule.Label && SlotNumber != rule.SlotNumber)
            return rule.Refusal;
    return {};
}

// A date keeps "D" even with ChooseInput, since only text fields switch to "DT".
QString StoredFindType(const TPoolField& Field, bool ChooseInput) {
    if (ChooseInput && Field.FieldType == QLatin1String("String"))
        return QStringLiteral("DT");
    return Field.FindType;
}

#include "FieldLayoutKindUnit.h"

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

const TFixedSlot* TFieldLayoutKind::FixedSlot(int slot) const {
    for (const TFixedSlot& fixed : FixedSlots)
        if (fixed.Slot == slot)
            return &fixed;
    return nullptr;
}

QStringList TFieldLayoutKind::PoolLabels() const {
    QStringList labels;
    for (const TPoolField& field : Pool)
        labels << field.Label;
    return labels;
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
    if (!field)
        return false;
    FieldType = field->FieldType;
    Width = field->Width;
    DisplayWidth = field->DisplayWidth;
    FindType = field->FindType;
    return true;
}

int PoolRuleMethod(const TFieldLayoutKind& Kind, const QString& PoolText) {
    for (const TPoolRule& rule : Kind.PoolRules)
        if (rule.Matches(PoolText))
            return rule.Choose ? 1 : 0;
    return -1;
}

QString StoredFindType(const TPoolField& Field, bool ChooseInput) {
    if (ChooseInput && Field.FieldType == QLatin1String("String"))
        return QStringLiteral("DT");
    return Field.FindType;
}

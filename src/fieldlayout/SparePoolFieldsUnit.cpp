/*
 * Builds pool entries for record layouts. PoolField fills the common members, SparePoolField
 * derives names and label from a family and number, and AddSpareFamilies adds preview editors
 * before appending each entry. SpareValueListTable maps a spare text field back to its list table.
 */
#include "SparePoolFieldsUnit.h"

namespace {
using namespace PoolFieldTypes;
}  // namespace

TPoolField PoolField(const QString& Label, const QString& FieldName, const QString& FieldType, int Width,
                     int DisplayWidth, const QString& FindType, TMethodLock Lock) {
    TPoolField f;
    f.Label = Label;
    f.FieldName = FieldName;
    f.FieldType = FieldType;
    f.Width = Width;
    f.DisplayWidth = DisplayWidth;
    f.FindType = FindType;
    f.MethodLock = Lock;
    return f;
}

TPoolField SparePoolField(const QString& Prefix, const char* Kind, const char* Column, int N,
                          const QString& FieldType, int Width, const QString& FindType, TMethodLock Lock) {
    const QString suffix = QStringLiteral("%1%2").arg(QLatin1String(Column)).arg(N);
    // With Prefix "BILL_", Column "TEXT_FIELD" and N 2, the suffix is TEXT_FIELD2 and the field
    // BILL_TEXT_FIELD2. Kind is decoded as UTF-8 because it holds Chinese text.
    TPoolField f = PoolField(QString::number(N) + QString::fromUtf8(Kind), Prefix + suffix, FieldType, Width,
                             FieldType == S ? 20 : 10, FindType, Lock);
    f.EditorSuffix = suffix;
    return f;
}

void GiveUsualEditors(TPoolField& Field) {
    // Sets just the previews that suit the type and leaves the others as they were.
    if (Field.FieldType == S) {
        Field.PreviewT = pkPlain;
        Field.PreviewDT = pkButton;
    } else if (Field.FieldType == D) {
        Field.PreviewD = pkDate;
    } else {
        Field.PreviewT = pkPlain;
    }
}

void AddSpareFamilies(std::vector<TPoolField>& Pool, const QString& Prefix, TMethodLock NumberLock) {
    for (int n = 1; n <= 6; ++n) {
        TPoolField f = SparePoolField(Prefix, "字符字段", "TEXT_FIELD", n, S, n == 6 ? 160 : 50, T, mlFree);
        // Must come before push_back, which stores a copy.
        GiveUsualEditors(f);
        Pool.push_back(f);
    }
    for (int n = 1; n <= 3; ++n) {
        TPoolField f = SparePoolField(Prefix, "日期字段", "DATE_FIELD", n, QStringLiteral("Date"), 0,
                                      QStringLiteral("D"), mlPreselected);
        GiveUsualEditors(f);
        Pool.push_back(f);
    }
    for (int n = 1; n <= 3; ++n) {
        TPoolField f = SparePoolField(Prefix, "数据字段", "NUMBER_FIELD", n, QStringLiteral("Float"), 0, T, NumberLock);
        GiveUsualEditors(f);
        Pool.push_back(f);
    }
}

QString SpareValueListTable(const QString& FieldName, const QString& Prefix, int Count) {
    for (int n = 1; n <= Count; ++n)
        if (FieldName == QStringLiteral("%1TEXT_FIELD%2").arg(Prefix).arg(n))
            return QStringLiteral("KV_%1TEXT_FIELD%2_TABLE").arg(Prefix).arg(n);
    return {};
}

#pragma once
// Named parameters of a statement (:NAME), their values, and the parsing that finds them outside
// string literals, quoted names and comments.

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "FieldsUnit.h"
#include "RecordStoreUnit.h"
#include "VariantUnit.h"

class TParam {
public:
    explicit TParam(const QString& name) : FName(name) {}

    const QString& Name() const { return FName; }
    TFieldType DataType() const { return FDataType; }
    void SetDataType(TFieldType type) { FDataType = type; }
    const Variant& Value() const { return FValue; }
    void SetValue(const Variant& value);
    bool IsNull() const { return FValue.IsNullOrEmpty(); }
    // A value was assigned (Clear counts as assigning null).
    bool Bound() const { return FBound; }

    QString AsString() const { return FValue.AsString(); }
    qint64 AsInteger() const { return FValue.AsInteger(); }
    double AsFloat() const { return FValue.AsFloat(); }
    bool AsBoolean() const { return FValue.AsBoolean(); }
    QDateTime AsDateTime() const { return FValue.AsDateTime(); }

    void SetAsString(const QString& value) { Assign(ftString, Variant(value)); }
    void SetAsInteger(qint64 value) { Assign(ftInteger, Variant(value)); }
    void SetAsFloat(double value) { Assign(ftFloat, Variant(value)); }
    void SetAsCurrency(double value) { Assign(ftCurrency, Variant(value)); }
    void SetAsBoolean(bool value) { Assign(ftBoolean, Variant(value)); }
    void SetAsDate(const QDate& value) { Assign(ftDate, value.isValid() ? Variant(QDateTime(value, QTime(0, 0))) : Variant::Null()); }
    // A date-time at midnight binds as the date alone, so it matches DATE columns.
    void SetAsDateTime(const QDateTime& value) { Assign(ftDateTime, value.isValid() ? Variant(value) : Variant::Null()); }
    void Clear() { Assign(FDataType, Variant::Null()); }

    // The value in the form it is bound: dates as ISO text, Booleans as 1 and 0.
    TCellValue Cell() const;

private:
    void Assign(TFieldType type, const Variant& value);

    QString FName;
    TFieldType FDataType = ftUnknown;
    Variant FValue;
    bool FBound = false;
};

class TParams {
public:
    int Count() const { return static_cast<int>(FItems.size()); }
    TParam* Items(int index) const { return FItems.at(static_cast<size_t>(index)).get(); }
    TParam* FindParam(const QString& name) const;
    // Raises EDatabaseError "Parameter 'X' not found".
    TParam* ParamByName(const QString& name) const;
    TParam* CreateParam(const QString& name);
    void Clear() { FItems.clear(); }
    // Takes the values of the parameters of the same names.
    void AssignValues(const TParams& other);

private:
    std::vector<std::unique_ptr<TParam>> FItems;
};

// Rewrites each :NAME outside literals, quoted names and comments as ?N (N the 1-based position of
// the name among the distinct names, case-insensitive) and lists the names; "::" stands for ":".
QString ParseSqlParams(const QString& sql, QStringList& names);

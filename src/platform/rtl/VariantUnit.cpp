/*
 * Implements a value that holds one of several types and converts on request. Text conversions go
 * through ConvertUnit, so malformed text raises the same EConvertError as a direct call. Arrays
 * refuse every scalar conversion, while empty and null values give an empty text, zero, False or
 * an invalid date-time. Dates and numbers convert into each other as days counted from 1899-12-30.
 */
#include "VariantUnit.h"

#include <cmath>

#include "ConvertUnit.h"
#include "SysUtilsUnit.h"

// The items sit in a shared constant vector, so copies of an array value share them and none can
// change them for another.
Variant::Variant(std::vector<Variant> items)
    : FValue(std::make_shared<const std::vector<Variant>>(std::move(items))) {}

Variant Variant::Null() {
    Variant v;
    v.FValue = NullTag{};
    return v;
}

Variant::Type Variant::type() const {
    // The alternatives of FValue and the members of Type must stay in the same order, since the
    // index is cast directly.
    return static_cast<Type>(FValue.index());
}


QString Variant::AsString() const {
    switch (type()) {
    case Type::Empty:
    case Type::Null:
        return {};
    case Type::Bool:
        return std::get<bool>(FValue) ? QStringLiteral("True") : QStringLiteral("False");
    case Type::Int:
        return QString::number(std::get<qint64>(FValue));
    case Type::Float:
        return FloatToStr(std::get<double>(FValue));
    case Type::String:
        return std::get<QString>(FValue);
    case Type::DateTime:
        return DateTimeToStr(std::get<QDateTime>(FValue));
    case Type::Array:
        throw EConvertError(QStringLiteral("Could not convert variant of type (Array) into type (String)"));
    }
    return {};
}

qint64 Variant::AsInteger() const {
    switch (type()) {
    case Type::Bool:
        // True is -1 as a number, here and in AsFloat, so don't compare the result with 1.
        return std::get<bool>(FValue) ? -1 : 0;
    case Type::Int:
        return std::get<qint64>(FValue);
    case Type::Float:
        // Rounds halves away from zero: 2.5 gives 3 and -2.5 gives -3. The text "2.5", by
        // contrast, raises in StrToInt.
        return static_cast<qint64>(std::llround(std::get<double>(FValue)));
    case Type::String:
        return StrToInt(std::get<QString>(FValue));
    case Type::DateTime:
        // The cast drops the time of day: 1900-01-01 18:00 is 2.75 and gives 2.
        return static_cast<qint64>(AsFloat());
    case Type::Array:
        throw EConvertError(QStringLiteral("Could not convert variant of type (Array) into type (Integer)"));
    default:
        return 0;
    }
}

double Variant::AsFloat() const {
    switch (type()) {
    case Type::Bool:
        return std::get<bool>(FValue) ? -1 : 0;
    case Type::Int:
        return static_cast<double>(std::get<qint64>(FValue));
    case Type::Float:
        return std::get<double>(FValue);
    case Type::String:
        return StrToFloat(std::get<QString>(FValue));
    case Type::DateTime: {
        // Days since 1899-12-30, the class library's date-time number.
        const QDateTime& dt = std::get<QDateTime>(FValue);
        const QDateTime base(QDate(1899, 12, 30), QTime(0, 0));
        // Milliseconds divided by those in a day: noon on 1899-12-31 gives 1.5.
        return static_cast<double>(base.msecsTo(dt)) / 86400000.0;
    }
    case Type::Array:
        throw EConvertError(QStringLiteral("Could not convert variant of type (Array) into type (Double)"));
    default:
        return 0;
    }
}

bool Variant::AsBoolean() const {
    switch (type()) {
    case Type::Bool:
        return std::get<bool>(FValue);
    case Type::Int:
        return std::get<qint64>(FValue) != 0;
    case Type::Float:
        return std::get<double>(FValue) != 0;
    case Type::String: {
        // "true" and "false" match in any case, a blank text is False, and other text must be a
        // number: "0" is False, "2.5" True.
        const QString s = std::get<QString>(FValue).trimmed();
        if (s.compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0)
            return true;
        if (s.compare(QStringLiteral("false"), Qt::CaseInsensitive) == 0 || s.isEmpty())
            return false;
        bool ok = false;
        double d = s.toDouble(&ok);
        if (!ok)
            throw EConvertError(QStringLiteral("'%1' is not a valid boolean value").arg(s));
        return d != 0;
    }
    case Type::Array:
        throw EConvertError(QStringLiteral("Could not convert variant of type (Array) into type (Boolean)"));
    default:
        return false;
    }
}

QDateTime Variant::AsDateTime() const {
    switch (type()) {
    case Type::DateTime:
        return std::get<QDateTime>(FValue);
    case Type::String:
        return StrToDateTime(std::get<QString>(FValue));
    case Type::Int:
    case Type::Float: {
        const QDateTime base(QDate(1899, 12, 30), QTime(0, 0));
        // Rounds to the nearest millisecond, because most times of day have no exact binary
        // fraction and a plain cast could land one millisecond low.
        return base.addMSecs(static_cast<qint64>(std::llround(AsFloat() * 86400000.0)));
    }
    case Type::Array:
        throw EConvertError(QStringLiteral("Could not convert variant of type (Array) into type (Date)"));
    // Empty, null and boolean values give an invalid QDateTime and don't raise.
    default:
        return {};
    }
}

int Variant::Count() const {
    if (!IsArray())
        return 0;
    return static_cast<int>(std::get<Items>(FValue)->size());
}

const Variant& Variant::operator[](int index) const {
    // Count is 0 for anything but an array, and indexing such a value raises ERangeError just as a
    // bad index does.
    if (!IsArray() || index < 0 || index >= Count())
        throw ERangeError(QStringLiteral("Range check error"));
    return (*std::get<Items>(FValue))[static_cast<size_t>(index)];
}

bool Variant::operator==(const Variant& other) const {
    // Arrays are compared item by item, nested ones included; comparing FValue would only tell
    // whether both share the same vector.
    if (IsArray() && other.IsArray()) {
        if (Count() != other.Count())
            return false;
        for (int i = 0; i < Count(); ++i)
            if ((*this)[i] != other[i])
                return false;
        return true;
    }
    const bool numeric = (type() == Type::Int || type() == Type::Float);
    const bool otherNumeric = (other.type() == Type::Int || other.type() == Type::Float);
    // Int and Float compare by value, so 1 equals 1.0.
    if (numeric && otherNumeric)
        return AsFloat() == other.AsFloat();
    // Different types are unequal here: the text "1" doesn't equal the number 1, nor empty equal
    // null.
    return FValue == other.FValue;
}

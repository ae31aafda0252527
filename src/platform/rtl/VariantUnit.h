#pragma once
// A variant value as the class library passes it: unassigned, null, a Boolean, an integer, a
// floating-point number, a text, a date-time, or an array of variants.

#include <QDateTime>
#include <QString>
#include <memory>
#include <variant>
#include <vector>

class Variant {
public:
    enum class Type { Empty, Null, Bool, Int, Float, String, DateTime, Array };

    Variant() = default;
    Variant(bool v) : FValue(v) {}
    Variant(int v) : FValue(static_cast<qint64>(v)) {}
    Variant(qint64 v) : FValue(v) {}
    Variant(double v) : FValue(v) {}
    Variant(const QString& v) : FValue(v) {}
    Variant(const char* v) : FValue(QString::fromUtf8(v)) {}
    Variant(const QDateTime& v) : FValue(v) {}
    Variant(std::vector<Variant> items);

    static Variant Null();
    static Variant Array(std::vector<Variant> items) { return Variant(std::move(items)); }

    Type type() const;
    bool IsEmpty() const { return type() == Type::Empty; }
    bool IsNull() const { return type() == Type::Null; }
    bool IsNullOrEmpty() const { return IsEmpty() || IsNull(); }
    bool IsArray() const { return type() == Type::Array; }

    // Conversions as the run time makes them; null and unassigned give '', 0, False.
    QString AsString() const;
    qint64 AsInteger() const;
    double AsFloat() const;
    bool AsBoolean() const;
    QDateTime AsDateTime() const;

    // Array access; an index outside the array raises ERangeError.
    int Count() const;
    const Variant& operator[](int index) const;

    bool operator==(const Variant& other) const;
    bool operator!=(const Variant& other) const { return !(*this == other); }

private:
    struct NullTag {
        bool operator==(const NullTag&) const { return true; }
    };
    using Items = std::shared_ptr<const std::vector<Variant>>;
    std::variant<std::monostate, NullTag, bool, qint64, double, QString, QDateTime, Items> FValue;
};

inline bool VarIsNull(const Variant& v) { return v.IsNull(); }
inline bool VarIsEmpty(const Variant& v) { return v.IsEmpty(); }
inline bool VarIsArray(const Variant& v) { return v.IsArray(); }
inline QString VarToStr(const Variant& v) { return v.AsString(); }

#pragma once
// Run-time exceptions and formatting the system relies on: the exception classes with their class
// names (shown by the global exception handler), the silent abort, and Format over an argument list.

#include <QString>
#include <exception>
#include <typeinfo>
#include <string>
#include <vector>

#include "VariantUnit.h"

class Exception : public std::exception {
public:
    explicit Exception(QString message) : FMessage(std::move(message)), FUtf8(FMessage.toStdString()) {}
    ~Exception() override = default;
    const QString& Message() const { return FMessage; }
    virtual QString ClassName() const { return QStringLiteral("Exception"); }
    const char* what() const noexcept override { return FUtf8.c_str(); }

private:
    QString FMessage;
    std::string FUtf8;
};

#define ZZ_EXCEPTION_CLASS(Name, Base)                                        \
    class Name : public Base {                                                \
    public:                                                                   \
        using Base::Base;                                                     \
        QString ClassName() const override { return QStringLiteral(#Name); } \
    };

// The silent abort: ends the operation that raised it without any message.
ZZ_EXCEPTION_CLASS(EAbort, Exception)
// A text that is no valid number or date.
ZZ_EXCEPTION_CLASS(EConvertError, Exception)
// An index or value outside its range.
ZZ_EXCEPTION_CLASS(ERangeError, Exception)
// A list index outside the list.
ZZ_EXCEPTION_CLASS(EListError, Exception)

// The readable name of a C++ type ("std::runtime_error", "TEdit" without namespaces when Bare).
QString DemangledTypeName(const std::type_info& type, bool Bare = false);

// Raises the silent abort.
[[noreturn]] void Abort();

// Format with %s, %d, %f, %.Nf, %x and %% over a list of values (the run time's Format).
// A directive that does not fit its argument raises EConvertError with the run time's text.
QString Format(const QString& fmt, const std::vector<Variant>& args);

/*
 * Supplies type names for display, the silent abort, and Format, which fills a picture from a list
 * of Variants. Format walks the text once and takes one argument per directive, in order; a bad
 * directive, a missing argument or a wrong type ends in BadFormat, which throws EConvertError.
 */
#include "SysUtilsUnit.h"

#include <cxxabi.h>
#include <cstdlib>
#include <memory>

QString DemangledTypeName(const std::type_info& type, bool Bare) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence free as the deleter. When it fails,
    // the raw name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    QString name = QString::fromLatin1(status == 0 && demangled ? demangled.get() : type.name());
    if (Bare) {
        const int colon = name.lastIndexOf(QLatin1String("::"));
        if (colon >= 0)
            name = name.mid(colon + 2);
    }
    return name;
}

void Abort() {
    throw EAbort(QStringLiteral("Operation aborted"));
}

namespace {
// Being noreturn, it lets callers carry on without a return or break after the call.
[[noreturn]] void BadFormat(const QString& fmt) {
    throw EConvertError(QStringLiteral("Format '%1' invalid or incompatible with argument").arg(fmt));
}

// Width and precision digits beyond this raise EConvertError instead of overflowing or asking
// for a text of gigabytes.
constexpr int MaxFormatDigits = 9999;

// Reads the digits at fmt[j]; *value stays 0 when there are none.
void ReadCount(const QString& fmt, int& j, int* value) {
    *value = 0;
    while (j < fmt.size() && fmt[j].isDigit()) {
        *value = *value * 10 + fmt[j++].digitValue();
        // Checked after every digit, so the value never passes 99999 before the throw and can't
        // overflow.
        if (*value > MaxFormatDigits)
            BadFormat(fmt);
    }
}

bool IsNumber(const Variant& v) {
    return v.type() == Variant::Type::Int || v.type() == Variant::Type::Float;
}
}  // namespace

QString Format(const QString& fmt, const std::vector<Variant>& args) {
    QString out;
    size_t next = 0;
    const int n = fmt.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = fmt[i];
        if (c != QLatin1Char('%')) {
            out += c;
            continue;
        }
        if (i + 1 < n && fmt[i + 1] == QLatin1Char('%')) {
            out += QLatin1Char('%');
            ++i;
            continue;
        }
        // %[-][width][.prec]type
        int j = i + 1;
        bool left = false;
        if (j < n && fmt[j] == QLatin1Char('-')) {
            left = true;
            ++j;
        }
        int width = 0;
        ReadCount(fmt, j, &width);
        // -1 means no precision was given; a bare "." yields 0, because ReadCount always writes a
        // number.
        int prec = -1;
        if (j < n && fmt[j] == QLatin1Char('.')) {
            ++j;
            ReadCount(fmt, j, &prec);
        }
        // Catches a directive cut off by the end of the text, and one with no argument left.
        // Surplus arguments are ignored.
        if (j >= n || next >= args.size())
            BadFormat(fmt);
        const Variant& arg = args[next++];
        QString piece;
        switch (fmt[j].toLower().unicode()) {
        case 's':
            if (arg.IsArray())
                BadFormat(fmt);
            piece = arg.AsString();
            // For text the precision is a maximum length: "%.3s" shows "abcdef" as "abc".
            if (prec >= 0)
                piece = piece.left(prec);
            break;
        case 'd':
            if (arg.type() != Variant::Type::Int)
                BadFormat(fmt);
            piece = QString::number(arg.AsInteger());
            // For integers it is a minimum digit count: "%.5d" shows 42 as "00042".
            if (prec > 0 && piece.size() < prec)
                piece = piece.rightJustified(prec, QLatin1Char('0'));
            break;
        case 'x':
            if (arg.type() != Variant::Type::Int)
                BadFormat(fmt);
            piece = QString::number(arg.AsInteger(), 16).toUpper();
            break;
        case 'f':
        case 'n':
            if (!IsNumber(arg))
                BadFormat(fmt);
            piece = QString::number(arg.AsFloat(), 'f', prec < 0 ? 2 : prec);
            break;
        default:
            BadFormat(fmt);
        }
        // Width only pads and never cuts; '-' puts the blanks on the right.
        if (piece.size() < width)
            piece = left ? piece.leftJustified(width) : piece.rightJustified(width);
        out += piece;
        // j stands on the type letter, and the loop's own increment steps past it.
        i = j;
    }
    return out;
}

/*
 * Holds statement parameters and turns :NAME marks into SQLite's numbered ones. ParseSqlParams
 * gives the rewritten text and the distinct names in order of first use, so the name at index i
 * belongs to ?i+1. TParam::Cell later gives the value to bind at that number.
 */
#include "ParamsUnit.h"

#include <QHash>

#include "DBErrorsUnit.h"

void TParam::Assign(TFieldType type, const Variant& value) {
    FDataType = type;
    FValue = value;
    FBound = true;
}

void TParam::SetValue(const Variant& value) {
    FValue = value;
    FBound = true;
}

TCellValue TParam::Cell() const {
    if (FValue.IsNullOrEmpty())
        return {};
    TFieldType type = FDataType;
    // An untyped parameter takes its type from the value only for Booleans and date-times; others
    // go on as ftUnknown.
    if (type == ftUnknown) {
        switch (FValue.type()) {
        case Variant::Type::Bool:
            type = ftBoolean;
            break;
        case Variant::Type::DateTime:
            type = ftDateTime;
            break;
        default:
            break;
        }
    }
    // Untyped date-times get here as well, since the switch has just made them ftDateTime. A value
    // at 12:30 keeps its time.
    if (type == ftDateTime && FValue.type() == Variant::Type::DateTime && FValue.AsDateTime().time() == QTime(0, 0))
        type = ftDate;
    return CellFromVariant(type, FValue);
}

TParam* TParams::FindParam(const QString& name) const {
    for (const auto& p : FItems)
        if (p->Name().compare(name, Qt::CaseInsensitive) == 0)
            return p.get();
    return nullptr;
}

TParam* TParams::ParamByName(const QString& name) const {
    if (TParam* p = FindParam(name))
        return p;
    throw EDatabaseError(QStringLiteral("Parameter '%1' not found").arg(name));
}

TParam* TParams::CreateParam(const QString& name) {
    FItems.push_back(std::make_unique<TParam>(name));
    return FItems.back().get();
}

void TParams::AssignValues(const TParams& other) {
    // The whole parameter is copied: type, bound flag and the source's spelling of the name. An
    // unbound source leaves the target as it is.
    for (const auto& p : FItems)
        if (TParam* source = other.FindParam(p->Name()); source && source->Bound())
            *p = *source;
}

namespace {
bool IsNameChar(QChar c) {
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

// Index just past a literal, quoted name or comment starting at i, or i when none starts there.
int SkipQuoted(const QString& sql, int i) {
    const int n = sql.size();
    const QChar c = sql[i];
    if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('[')) {
        const QChar close = c == QLatin1Char('[') ? QLatin1Char(']') : c;
        int j = i + 1;
        while (j < n) {
            if (sql[j] == close) {
                // A doubled quote stays inside the literal, so 'it''s :x' is skipped as one piece.
                // Brackets have no doubling: the first ] closes them. Without a closing mark the
                // rest of the text is skipped.
                if (close != QLatin1Char(']') && j + 1 < n && sql[j + 1] == close) {
                    j += 2;
                    continue;
                }
                return j + 1;
            }
            ++j;
        }
        return n;
    }
    if (c == QLatin1Char('-') && i + 1 < n && sql[i + 1] == QLatin1Char('-')) {
        const int end = sql.indexOf(QLatin1Char('\n'), i);
        return end < 0 ? n : end;
    }
    if (c == QLatin1Char('/') && i + 1 < n && sql[i + 1] == QLatin1Char('*')) {
        const int end = sql.indexOf(QLatin1String("*/"), i + 2);
        return end < 0 ? n : end + 2;
    }
    return i;
}
}  // namespace

QString ParseSqlParams(const QString& sql, QStringList& names) {
    // The same texts come again and again (a query opened anew, an update object's statements):
    // each is parsed once. The kept texts are dropped together when there are many.
    struct TParsed {
        QString Text;
        QStringList Names;
    };
    // Each thread has its own table, so no lock is needed.
    thread_local QHash<QString, TParsed> parsed;
    if (const auto kept = parsed.constFind(sql); kept != parsed.constEnd()) {
        names = kept->Names;
        return kept->Text;
    }
    names.clear();
    QString out;
    out.reserve(sql.size());
    const int n = sql.size();
    int i = 0;
    while (i < n) {
        const int skipped = SkipQuoted(sql, i);
        if (skipped > i) {
            out += QStringView(sql).mid(i, skipped - i);
            i = skipped;
            continue;
        }
        const QChar c = sql[i];
        // This comes before the name test, so x::name becomes x:name and gives no parameter.
        if (c == QLatin1Char(':') && i + 1 < n && sql[i + 1] == QLatin1Char(':')) {
            out += QLatin1Char(':');
            i += 2;
            continue;
        }
        // For example, a=:Id OR b=:ID OR c=:x becomes a=?1 OR b=?1 OR c=?2, with the names Id and
        // x. A colon with no name character after it is copied as it stands.
        if (c == QLatin1Char(':') && i + 1 < n && IsNameChar(sql[i + 1])) {
            int j = i + 1;
            while (j < n && IsNameChar(sql[j]))
                ++j;
            const QString name = sql.mid(i + 1, j - i - 1);
            int index = -1;
            for (int k = 0; k < names.size(); ++k)
                if (names[k].compare(name, Qt::CaseInsensitive) == 0)
                    index = k;
            if (index < 0) {
                names << name;
                index = static_cast<int>(names.size()) - 1;
            }
            out += QLatin1Char('?') + QString::number(index + 1);
            i = j;
            continue;
        }
        out += c;
        ++i;
    }
    if (parsed.size() >= 512)
        parsed.clear();
    parsed.insert(sql, {out, names});
    return out;
}

/*
 * Builds LIKE conditions in which the user's text matches itself and just the caller's prefix and
 * suffix act as wildcards.
 */
#include "SqlLikeUnit.h"

#include "KVFunUnit.h"

namespace {
// Both condition builders append this, since EscapeLikeText relies on the backslash being the
// escape character.
const QString EscapeClause = QStringLiteral(" ESCAPE '\\'");
}  // namespace

QString EscapeLikeText(const QString& Text) {
    // A single pass, so added backslashes are not escaped again: 5%_a becomes 5\%\_a.
    QString out;
    out.reserve(Text.size());
    for (QChar ch : Text) {
        if (ch == QLatin1Char('\\') || ch == QLatin1Char('%') || ch == QLatin1Char('_'))
            out += QLatin1Char('\\');
        out += ch;
    }
    return out;
}

QString LikeBindPattern(const QString& Prefix, const QString& Text, const QString& Suffix) {
    return Prefix + EscapeLikeText(Text) + Suffix;
}

QString LikeCondition(const QString& Column, const QString& Prefix, const QString& Text, const QString& Suffix) {
    return Column + QStringLiteral(" LIKE ") + QuotedStr(LikeBindPattern(Prefix, Text, Suffix)) + EscapeClause;
}

QString LikeParamCondition(const QString& Column, const QString& Param) {
    return Column + QStringLiteral(" LIKE :") + Param + EscapeClause;
}

#include "PhoneMatchUnit.h"

#include "SqlLikeUnit.h"

TPhoneMatch PhoneMatchCondition(const QString& Column, const QString& Number, const QString& Param) {
    const QString number = Number.trimmed();
    const QString word = Param + QLatin1Char('1');
    const QString last = Param + QLatin1Char('2');
    TPhoneMatch match;
    match.Condition = QLatin1Char('(') + LikeParamCondition(Column, word) + QStringLiteral(" OR ") +
                      LikeParamCondition(Column, last) + QLatin1Char(')');
    match.Params = {{word, Variant(LikeBindPattern(QStringLiteral("% "), number, QStringLiteral(" %")))},
                    {last, Variant(LikeBindPattern(QStringLiteral("% "), number, QString()))}};
    return match;
}

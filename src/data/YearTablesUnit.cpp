/*
 * Checks a year text character by character and builds the two settlement table names from it, or
 * an empty list when the check fails.
 */
#include "YearTablesUnit.h"

bool IsSettlementYear(const QString& Year) {
    if (Year.size() != 4)
        return false;
    for (QChar ch : Year)
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
            return false;
    return true;
}

QStringList YearTableNames(const QString& Year) {
    if (!IsSettlementYear(Year))
        return {};
    return {QStringLiteral("KV_%1_SELL_MASTER_TABLE").arg(Year), QStringLiteral("KV_%1_SELL_DETAIL_TABLE").arg(Year)};
}

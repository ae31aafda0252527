/*
 * Moves a provider's stored purchase and payment totals by the given amounts in a single UPDATE
 * and reports failure as a return value.
 */
#include "ProviderTotalsUnit.h"

#include <exception>

#include "KVFunUnit.h"
#include "QueryUnit.h"

// With 1000 bought and 400 paid stored, Bought 200 and Paid 50 give 1200 bought, 450 paid and 1000
// + 200 - 400 - 50 = 750 owed.
bool AddProviderTotals(const QString& ProviderRecordID, int Bills, double Bought, double Paid,
                       const QString& FailureText) {
    // The right-hand sides read the row as it was before the statement.
    static const QString sql = QStringLiteral(
        "UPDATE KV_PROVIDER_TABLE SET"
        " PROVIDER_STOCK_NUMBER = IFNULL(PROVIDER_STOCK_NUMBER, 0) + :BILLS,"
        " PROVIDER_STOCK_MONEY = IFNULL(PROVIDER_STOCK_MONEY, 0) + :BOUGHT,"
        " PROVIDER_PAY_MONEY = IFNULL(PROVIDER_PAY_MONEY, 0) + :PAID,"
        " PROVIDER_OWE_MONEY = IFNULL(PROVIDER_STOCK_MONEY, 0) + :BOUGHT - IFNULL(PROVIDER_PAY_MONEY, 0) - :PAID"
        " WHERE PROVIDER_RECORD_ID = :PROVIDER");
    try {
        ExecParamSql(sql, {{QStringLiteral("BILLS"), Variant(Bills)},
                           {QStringLiteral("BOUGHT"), Variant(Bought)},
                           {QStringLiteral("PAID"), Variant(Paid)},
                           {QStringLiteral("PROVIDER"), Variant(ProviderRecordID)}});
    } catch (const std::exception&) {
        // The exception ends here and nothing is rolled back, so the caller must act on False
        // itself.
        ShowError(FailureText);
        return false;
    }
    return true;
}

/*
 * Turns a stored amount's sign for display when the bill is a return.
 */
#include "SellBillTypesUnit.h"

#include "MoneyFunUnit.h"

double SellDisplayValue(const QString& BillType, const QString& StoredText) {
    const double value = MoneyTextToFloat(StoredText);
    return BillType == SellBillTypeReturn ? -value : value;
}

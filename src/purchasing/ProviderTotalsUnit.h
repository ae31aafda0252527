#pragma once
// The running totals of a provider that verification changes: the count of verified purchase
// bills, the money bought, the money paid and the money owed (bought minus paid).

#include <QString>

// Adds Bills, Bought and Paid to the provider's totals and sets the owed money from the new
// totals, in one statement; an empty total counts as 0. False after a failed statement, with
// FailureText shown as an error; joins the caller's transaction.
bool AddProviderTotals(const QString& ProviderRecordID, int Bills, double Bought, double Paid,
                       const QString& FailureText);

#pragma once
// Posting of purchase amounts and payments to the monthly payables ledger of a supplier
// (KV_STOCK_MONEY_MONTH_TABLE): the month's row and the balances of every later month.

#include <QString>

// Adds (Post) or removes the amounts of a bill or payment dated BillDate ("YYYY-MM-DD") in the
// supplier's ledger month; creates the month when needed. ProviderID and ProviderName are shown in
// the refusals. IntoMoney and OutMoney are plain decimal texts. All statements run in one
// transaction: a refusal or a failed statement leaves the ledger as it was and gives False.
// A BillDate that gives no ledger month is refused with "台帐年月数据错误".
bool PostStockMoneyMonth(const QString& BillDate, const QString& ProviderID, const QString& ProviderName,
                         const QString& ProviderRecordID, const QString& IntoMoney, const QString& OutMoney, bool Post);

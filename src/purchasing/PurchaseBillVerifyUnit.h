#pragma once
// The posting of a purchase bill when it is verified, and its reversal: every line into the
// product's stock and stock ledger month, the bill's payable with tax into the supplier's payables
// ledger month, and the supplier's bill count, purchase money and owed money. It joins the
// caller's transaction and changes no status; the caller rolls back on False or an error.

#include <QString>

class TDataSet;

// What the posting reads of the bill's header row.
struct TPurchaseBillPosting {
    QString BillRecordID;
    QString BillDate;  // "YYYY-MM-DD"
    QString ProviderRecordID;
    QString ProviderID;
    QString ProviderName;
    QString PayableWithTax;  // BILL_STTAX_SHOULD_MONEY as text
};

// The header row's values (BILL_RECORD_ID, BILL_DATE, PROVIDER_RECORD_ID, PROVIDER_ID,
// PROVIDER_NAME, BILL_STTAX_SHOULD_MONEY).
TPurchaseBillPosting PurchaseBillPostingOf(TDataSet* Header);

// The unit cost a line posts: its payable with tax, else before tax, over its quantity, rounded by
// the price decimals and rule; "0" for a quantity of 0.
QString PurchaseLineUnitCost(const QString& PayableWithTax, const QString& PayableBeforeTax, const QString& Quantity,
                             int PriceDecimals, const QString& PriceRule);

// Posts (Post) or reverses the bill's lines in table order, its payables and the supplier's
// totals. False after the first refusal (the ledger's own message) or a failed supplier update
// ("修改厂商资料里的采购金额、未付金额发生错误"); the steps before it stay for the caller to roll back.
bool PostPurchaseBillVerify(const TPurchaseBillPosting& Bill, int PriceDecimals, const QString& PriceRule, bool Post);

#pragma once
// Verifying a payment to a provider and its reversal: the amount as money out in the provider's
// payables ledger month of the payment date, and the provider's paid and owed totals; and the
// status change of a payment row that writes the status and posts as one unit of work.

#include <QString>

class TDataSet;
class TKVQuery;
class TUpdateSQL;

inline const QString PaymentUnverified = QStringLiteral("未审核");
inline const QString PaymentVerified = QStringLiteral("已审核");

// What the posting reads of the payment row.
struct TPaymentPosting {
    QString PayDate;  // "YYYY-MM-DD"
    QString ProviderRecordID;
    QString ProviderID;
    QString ProviderName;
    QString Money;  // STOCK_PAY_MONEY as text
};

// The STOCK_PAY_DATE, PROVIDER_RECORD_ID, PROVIDER_ID, PROVIDER_NAME and STOCK_PAY_MONEY of a
// payment row.
TPaymentPosting PaymentPostingOf(TDataSet* Payment);

// Posts (Post) or reverses the payment in the ledger, then the provider's totals. False after the
// ledger's refusal (its own message) or a failed provider update ("修改厂商资料单里的已付金额、未付金额
// 发生错误"); joins the caller's transaction, which rolls back on False.
bool PostPaymentVerify(const TPaymentPosting& Payment, bool Post);

enum class TPaymentVerifyResult { Unchanged, Stored, Refused };

// Stores Chosen as the status of the query's current payment through the status statements and
// posts the change, in one transaction; the record statements are in use afterwards. The stored
// payment is read inside the transaction, and its status decides and its date, amount and provider
// are posted, whatever the row shows: the same status writes nothing, a payment no longer in the
// table is reported and nothing is posted. A refusal or failure rolls all back, its message shown
// after the rollback; then the old status is written back with new verifier stamps. The row shows
// the payment as stored afterwards. An error is raised after that.
TPaymentVerifyResult VerifyPayment(TKVQuery* Query, TUpdateSQL* StatusSQL, TUpdateSQL* RecordSQL,
                                   const QString& Chosen);

// The 审核 button of the payment windows: nothing on an empty query; the status chooser preset with
// the row's status; a confirmed other status goes through VerifyPayment.
void RunPaymentVerifyButton(TKVQuery* Query, TUpdateSQL* StatusSQL, TUpdateSQL* RecordSQL);

/*
 * Changes the status of a payment and carries its amount into the provider's ledger month and
 * totals. The button handler takes the chosen status and hands it to VerifyPayment, which reads
 * the payment again from the table, writes the status and posts within one unit of work. Any step
 * that returns false makes the whole unit fail, and the old status is then written again outside
 * it. The unit must be finished before that restoring write, and the outcome is reported as
 * stored, unchanged or refused.
 */
#include "PaymentVerifyUnit.h"

#include "DataSetUnit.h"
#include "FormsUnit.h"
#include "KVEditUnit.h"
#include "ModalDialogUnit.h"
#include "SetStatusFormUnit.h"
#include "KVFunUnit.h"
#include "KVQueryUnit.h"
#include "MoneyFunUnit.h"
#include "PayablesLedgerUnit.h"
#include "ProviderTotalsUnit.h"
#include "QueryUnit.h"
#include "BillUnitOfWorkUnit.h"
#include "StatusStatementsUnit.h"

namespace {
const QString DeletedMeanwhileText = QStringLiteral("该记录已被其它用户删除或在其它窗口被删除");

QString Text(TDataSet* Row, const char* Name) { return Row->FieldByName(QString::fromLatin1(Name))->AsString(); }

// The row's payment as stored, with its provider's columns as the lists join them; empty when the
// payment is no longer stored.
std::unique_ptr<TQuery> StoredPayment(TKVQuery* Query) {
    // The left join keeps a payment whose provider row is gone, so an empty result means that the
    // payment itself is no longer stored.
    return OpenParamQuery(
        QStringLiteral("SELECT B.PROVIDER_ID,B.PROVIDER_NAME,B.PROVIDER_RELATION_NAME,B.PROVIDER_PHONE,B.PROVIDER_ADD,"
                       "A.* FROM KV_STOCK_PAY_MONEY_TABLE A LEFT JOIN KV_PROVIDER_TABLE B ON A.PROVIDER_RECORD_ID = "
                       "B.PROVIDER_RECORD_ID WHERE A.PROVIDER_RECORD_ID = :PROVIDER AND A.STOCK_PAY_RECORD_ID = :PAY"),
        {{QStringLiteral("PROVIDER"), Variant(Text(Query, "PROVIDER_RECORD_ID"))},
         {QStringLiteral("PAY"), Variant(Text(Query, "STOCK_PAY_RECORD_ID"))}});
}

// The row shows the payment as stored.
void ShowStoredPayment(TKVQuery* Query) {
    // When the payment is gone the row is left as it was.
    if (const auto stored = StoredPayment(Query); !stored->IsEmpty()) Query->ShowStoredRow(*stored);
}
}  // namespace

TPaymentPosting PaymentPostingOf(TDataSet* Payment) {
    return {Text(Payment, "STOCK_PAY_DATE"), Text(Payment, "PROVIDER_RECORD_ID"), Text(Payment, "PROVIDER_ID"),
            Text(Payment, "PROVIDER_NAME"), Text(Payment, "STOCK_PAY_MONEY")};
}

// The ledger takes the amount unsigned with Post giving the direction, while the totals take a
// signed amount: a payment of 500 adds 500 when posted and -500 when reversed. A ledger refusal
// returns before the totals are touched. The caller must hold the transaction, since a failed
// totals update leaves the ledger entry to be rolled back.
bool PostPaymentVerify(const TPaymentPosting& Payment, bool Post) {
    const double money = MoneyTextToFloat(Payment.Money);
    if (!PostStockMoneyMonth(Payment.PayDate, Payment.ProviderID, Payment.ProviderName, Payment.ProviderRecordID,
                             QStringLiteral("0"), ShortestFloatText(money), Post))
        return false;
    return AddProviderTotals(Payment.ProviderRecordID, 0, 0, Post ? money : -money,
                             QStringLiteral("修改厂商资料单里的已付金额、未付金额发生错误"));
}

TPaymentVerifyResult VerifyPayment(TKVQuery* Query, TUpdateSQL* StatusSQL, TUpdateSQL* RecordSQL,
                                   const QString& Chosen) {
    if (!Query || !Query->Active() || Query->IsEmpty())
        return TPaymentVerifyResult::Unchanged;
    TStatusStatements statements(Query, StatusSQL, RecordSQL);
    QString old;
    // Both cases below leave the unit by returning false, just as a failure does; these flags tell
    // them apart afterwards.
    bool unchanged = false, missing = false;
    TBillUnitOfWork unit(Query);
    const bool stored = unit.Run([&] {
        // The status and every posted value come from the stored payment, never from the row shown.
        const auto payment = StoredPayment(Query);
        if (payment->IsEmpty()) {
            missing = true;
            ShowWarning(DeletedMeanwhileText);
            return false;
        }
        old = Text(payment.get(), "STATUS");
        if (old == Chosen) {
            unchanged = true;
            return false;
        }
        // The posted values are copied out before the status write, so they stay those that were
        // read along with the old status.
        const TPaymentPosting posting = PaymentPostingOf(payment.get());
        Query->VerifyRecord(Chosen);
        if (!Query->Succeeded)
            return false;
        // Only a move into or out of "已审核" posts; an empty status counts as unverified.
        if ((old == PaymentVerified) == (Chosen == PaymentVerified))
            return true;
        // From "未审核" to "已审核" the comparison above is false == true, so the amount is posted; the
        // way back is true == false and reverses it.
        return PostPaymentVerify(posting, Chosen == PaymentVerified);
    });
    if (stored || unchanged) {
        ShowStoredPayment(Query);
        unit.Finish(true);
        return stored ? TPaymentVerifyResult::Stored : TPaymentVerifyResult::Unchanged;
    }
    // The rollback has to come first, or the status written below would be undone with it.
    unit.Finish(false);
    // The old status goes back with new verifier stamps, as a status change of its own.
    try {
        // A missing payment has no row to take the old status back.
        if (!missing) {
            Query->VerifyRecord(old);
            ShowStoredPayment(Query);
        }
    } catch (...) {
        // When the unit itself failed, an error from this restoring step is dropped so that it
        // does not hide the first one. After a plain refusal it goes on to the caller.
        if (!unit.Failed())
            throw;
    }
    if (unit.Failed())
        unit.Finish(true);
    return TPaymentVerifyResult::Refused;
}

void RunPaymentVerifyButton(TKVQuery* Query, TUpdateSQL* StatusSQL, TUpdateSQL* RecordSQL) {
    if (!Query || !Query->Active() || Query->IsEmpty())
        return;
    auto* chooser = CreateForm<TSetStatusForm>(nullptr);
    chooser->KVComboBox1->Items().Add(PaymentUnverified);
    chooser->KVComboBox1->Items().Add(PaymentVerified);
    const QString current = Query->FieldByName(QStringLiteral("STATUS"))->AsString();
    chooser->CurrentStatus = current;
    QString chosen;
    ExecuteDialog(chooser, [&] { chosen = chooser->KVComboBox1->Text(); });
    // The text stays empty unless the dialog ran the callback. This compares with the row shown;
    // VerifyPayment compares again with the stored status.
    if (chosen.isEmpty() || chosen == current)
        return;
    VerifyPayment(Query, StatusSQL, RecordSQL, chosen);
}

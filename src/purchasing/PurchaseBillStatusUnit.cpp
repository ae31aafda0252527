#include "PurchaseBillStatusUnit.h"

#include "BillUnitOfWorkUnit.h"
#include "FormsUnit.h"
#include "KVFunUnit.h"
#include "KVQueryUnit.h"
#include "ModalDialogUnit.h"
#include "PurchaseBillVerifyUnit.h"
#include "QueryUnit.h"
#include "SetStatusFormUnit.h"
#include "StockBillRecordsUnit.h"

namespace {

// The bill as stored, with its supplier's columns as the lists join them; empty when the bill is no
// longer stored.
std::unique_ptr<TQuery> StoredBill(const QString& BillRecordID) {
    return OpenParamQuery(
        QStringLiteral("SELECT A.*,B.PROVIDER_ID,B.PROVIDER_NAME,B.PROVIDER_RELATION_NAME,B.PROVIDER_PHONE,"
                       "B.PROVIDER_ADD FROM KV_STOCK_MASTER_TABLE A LEFT JOIN KV_PROVIDER_TABLE B ON "
                       "A.PROVIDER_RECORD_ID = B.PROVIDER_RECORD_ID WHERE A.BILL_RECORD_ID = :ID"),
        {{QStringLiteral("ID"), Variant(BillRecordID)}});
}

// The row shows the bill as stored.
void ShowStoredBill(TKVQuery* Bills, const QString& BillRecordID) {
    if (const auto stored = StoredBill(BillRecordID); !stored->IsEmpty()) Bills->ShowStoredRow(*stored);
}

}  // namespace

bool ChangePurchaseBillStatus(const TPurchaseBillStatusInputs& Inputs, const QString& Status) {
    TKVQuery* bills = Inputs.Bills;
    if (!bills || !bills->Active() || bills->IsEmpty() || Status.isEmpty())
        return false;
    TStatusStatements statements(bills, Inputs.StatusSQL, Inputs.BillSQL);
    if (bills->FieldByName(QStringLiteral("STATUS"))->AsString() == Status)
        return false;
    const QString recordId = bills->FieldByName(QStringLiteral("BILL_RECORD_ID"))->AsString();
    TBillUnitOfWork unit(bills);
    const bool stored = unit.Run([&] {
        // The stored bill decides and is posted, whatever the row shows: a retry after a refusal
        // never posts twice, and a bill changed in another window posts its stored date, supplier
        // and payable (its lines are read from the table by the posting).
        const auto bill = StoredBill(recordId);
        if (bill->IsEmpty()) {
            ShowWarning(QStringLiteral("该记录已被其它用户删除或在其它窗口被删除"));
            return false;
        }
        const QString current = bill->FieldByName(QStringLiteral("STATUS"))->AsString();
        if (current.isEmpty() || current == Status) return false;
        if (!PostPurchaseBillVerify(PurchaseBillPostingOf(bill.get()), Inputs.PriceDecimals, Inputs.PriceRule,
                                    Status == StockStatusVerified))
            return false;
        bills->VerifyRecord(Status);
        return bills->Succeeded;
    });
    ShowStoredBill(bills, recordId);
    if (const QString error = unit.ErrorText(); !error.isEmpty())
        ShowError(error);
    unit.Finish(false);
    return stored;
}

bool ChoosePurchaseBillStatus(const QString& Current, QString& Chosen) {
    auto* chooser = CreateForm<TSetStatusForm>(nullptr);
    for (const QString& item : {StockStatusOpen, StockStatusVerified})
        chooser->KVComboBox1->Items().Add(item);
    chooser->CurrentStatus = Current;
    return ExecuteDialog(chooser, [&] { Chosen = chooser->KVComboBox1->Text(); });
}

bool RunPurchaseBillStatusChange(const TPurchaseBillStatusInputs& Inputs, const TPurchaseStatusChooser& Choose) {
    TKVQuery* bills = Inputs.Bills;
    if (!bills || !bills->Active() || bills->IsEmpty())
        return false;
    QString chosen;
    {
        TStatusStatements statements(bills, Inputs.StatusSQL, Inputs.BillSQL);
        if (!Choose(bills->FieldByName(QStringLiteral("STATUS"))->AsString(), chosen))
            return false;
    }
    return ChangePurchaseBillStatus(Inputs, chosen);
}

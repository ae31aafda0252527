#include "PurchaseBillStatusUnit.h"

#include "BillUnitOfWorkUnit.h"
#include "FormsUnit.h"
#include "KVFunUnit.h"
#include "KVQueryUnit.h"
#include "ModalDialogUnit.h"
#include "PurchaseBillVerifyUnit.h"
#include "SetStatusFormUnit.h"
#include "StockBillRecordsUnit.h"

bool ChangePurchaseBillStatus(const TPurchaseBillStatusInputs& Inputs, const QString& Status) {
    TKVQuery* bills = Inputs.Bills;
    if (!bills || !bills->Active() || bills->IsEmpty() || Status.isEmpty())
        return false;
    TStatusStatements statements(bills, Inputs.StatusSQL, Inputs.BillSQL);
    if (bills->FieldByName(QStringLiteral("STATUS"))->AsString() == Status)
        return false;
    const TPurchaseBillPosting posting = PurchaseBillPostingOf(bills);
    TBillUnitOfWork unit(bills);
    const bool stored = unit.Run([&] {
        // The stored status decides, so a retry after a refusal never posts twice.
        Variant current;
        GetSqlValueParam(QStringLiteral("SELECT STATUS FROM KV_STOCK_MASTER_TABLE WHERE BILL_RECORD_ID = :ID"),
                         {{QStringLiteral("ID"), Variant(posting.BillRecordID)}}, current);
        if (current.IsNullOrEmpty() || current.AsString() == Status)
            return false;
        if (!PostPurchaseBillVerify(posting, Inputs.PriceDecimals, Inputs.PriceRule, Status == StockStatusVerified))
            return false;
        bills->VerifyRecord(Status);
        return bills->Succeeded;
    });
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

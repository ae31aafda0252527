#include "PurchaseBillStatusUnit.h"

#include "BillUnitOfWorkUnit.h"
#include "FormsUnit.h"
#include "KVQueryUnit.h"
#include "ModalDialogUnit.h"
#include "PurchaseBillVerifyUnit.h"
#include "SetStatusFormUnit.h"
#include "StockBillRecordsUnit.h"

namespace {
const QString StatusVerified = QStringLiteral("已审核");
}

bool ChangePurchaseBillStatus(const TPurchaseBillStatusInputs& Inputs, const QString& Status) {
    TKVQuery* bills = Inputs.Bills;
    if (!bills || !bills->Active() || bills->IsEmpty())
        return false;
    TStatusStatements statements(bills, Inputs.StatusSQL, Inputs.BillSQL);
    if (bills->FieldByName(QStringLiteral("STATUS"))->AsString() == Status)
        return false;
    const TPurchaseBillPosting posting = PurchaseBillPostingOf(bills);
    TBillUnitOfWork unit(bills);
    const bool stored = unit.Run([&] {
        if (!PostPurchaseBillVerify(posting, Inputs.PriceDecimals, Inputs.PriceRule, Status == StatusVerified))
            return false;
        bills->VerifyRecord(Status);
        return bills->Succeeded;
    });
    unit.Finish(true);
    return stored;
}

bool ChoosePurchaseBillStatus(const QString& Current, QString& Chosen) {
    auto* chooser = CreateForm<TSetStatusForm>(nullptr);
    for (const QString& item : {StockStatusOpen, StatusVerified})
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

/*
 * Carries a bill from one delivery status to another and keeps stock in step with it.
 * RunDeliveryStatusChange checks the right, asks for the new status and then takes one of two
 * paths: ChangeDeliveryStatus for the plain statuses, or the checkout hook for the settled choice.
 * Both writers, ChangeDeliveryStatus and WriteCheckout, take the stock direction from
 * DeliveryStockMove and do posting and row update inside one unit of work, so a false from either
 * step fails both.
 */
#include "DeliveryStatusUnit.h"

#include <exception>

#include "BillUnitOfWorkUnit.h"
#include "DatabaseUnit.h"
#include "DeliveryStockUnit.h"
#include "KVFunUnit.h"
#include "KVQueryUnit.h"
#include "StatusStatementsUnit.h"
#include "SellBillRecordsUnit.h"
#include "SharedState.h"

namespace {

QString Text(TKVQuery* Query, const char* Name) { return Query->FieldByName(QString::fromLatin1(Name))->AsString(); }

bool PostStock(const TDeliveryBill& Bill, bool Out) {
    return PostDeliveryBillStock(Text(Bill.Query, "BILL_RECORD_ID"), Text(Bill.Query, "BILL_DATE"), Bill.PriceDecimals,
                                 Bill.PriceRule, Out);
}

}  // namespace

bool IsSettledStatus(const QString& Status) { return Status == SellStatusCash || Status == SellStatusTickets; }

// Only entering or leaving "未派送" moves goods. From "未派送" to "已结账" gives 1, from "现金结账" back to
// "未派送" gives -1, and from "已派送" to "已结账" gives 0 because the goods went out at delivery. Equal
// statuses must be tested first, or "未派送" to itself would post goods out.
int DeliveryStockMove(const QString& Old, const QString& New) {
    if (Old == New)
        return 0;
    if (Old == SellStatusOpen)
        return 1;
    if (New == SellStatusOpen)
        return -1;
    return 0;
}

bool ChangeDeliveryStatus(const TDeliveryBill& Bill, const QString& New) {
    TKVQuery* query = Bill.Query;
    // Worked out before the unit runs, while the row still holds the old status.
    const int move = DeliveryStockMove(Text(query, "STATUS"), New);
    TBillUnitOfWork unit(query);
    const bool stored = unit.Run([&] {
        if (move != 0 && !PostStock(Bill, move > 0))
            return false;
        query->VerifyRecord(New);
        return query->Succeeded;
    });
    unit.Finish(true);
    return stored;
}

TCheckoutResult WriteCheckout(const TDeliveryBill& Bill, const QString& OldStatus, const TCheckoutValues& Values) {
    TKVQuery* query = Bill.Query;
    // Run returns false for a failed save and for a refused posting alike; this flag tells them
    // apart for the message and the result.
    bool refused = false;
    TBillUnitOfWork unit(query);
    const bool stored = unit.Run([&] {
        query->InternalChange = true;
        if (query->State() != dsEdit && query->State() != dsInsert)
            query->EditRecord();
        const auto set = [query](const char* name, const QString& value) {
            query->FieldByName(QString::fromLatin1(name))->SetAsString(value);
        };
        set("BILL_SELL_PAY_MONEY", Values.PayMoney);
        set("BILL_PAY_PAPER_NUMBER", Values.PayPaper);
        set("BILL_TEXT_NOTE", Values.Note);
        set("BILL_EMPLOYEE_NAME", Values.Collector);
        set("STATUS", Values.Status);
        set("VERIFY_NAME", CurrentUserName);
        set("VERIFY_DATE", CurrentDateText);
        query->InternalChange = true;
        query->SaveRecord();
        if (!query->Succeeded)
            return false;
        // The row's STATUS already holds the settled value here, so the direction has to come from
        // the caller's OldStatus.
        if (DeliveryStockMove(OldStatus, SellStatusSettledChoice) > 0 && !PostStock(Bill, true)) {
            refused = true;
            return false;
        }
        return true;
    });
    unit.Finish(false);
    if (stored)
        return TCheckoutResult::Stored;
    if (refused) {
        ShowWarning(CheckoutStockErrorText);
        return TCheckoutResult::Refused;
    }
    ShowWarning(CheckoutSaveErrorText);
    return TCheckoutResult::Failed;
}

void RunDeliveryStatusChange(const TStatusChangeInput& Input, const TStatusChangeHooks& Hooks) {
    TKVQuery* query = Input.Bill.Query;
    if (!query || !query->Active() || query->IsEmpty())
        return;
    const QString old = Text(query, "STATUS");
    if (IsSettledStatus(old) && !Input.Manage) {
        ShowWarning(SettledBillRightsText);
        return;
    }
    QString chosen;
    const bool confirmed = Hooks.ChooseStatus && Hooks.ChooseStatus(old, chosen);
    if (Hooks.Refresh)
        Hooks.Refresh();
    // A settled bill passes this test when "已结账" is chosen, since its stored word differs; the
    // checkout then opens again, and with a stock move of 0 no goods are posted a second time.
    if (!confirmed || chosen.isEmpty() || chosen == old)
        return;
    // Refreshes on every exit from here on, exceptions included. Being declared before the
    // statements block, it runs after the ordinary statements are back, and after the print when
    // there is one.
    struct TRefresh {
        const TStatusChangeHooks& H;
        ~TRefresh() {
            if (H.Refresh)
                H.Refresh();
        }
    } refresh{Hooks};
    bool settled = false;
    {
        // The block ends the swap before printing, so the bill is printed with the ordinary
        // statements attached.
        TStatusStatements statements(query, Input.StatusSQL, Input.HeaderSQL);
        if (chosen != SellStatusSettledChoice) {
            ChangeDeliveryStatus(Input.Bill, chosen);
            return;
        }
        settled = Hooks.Checkout && Hooks.Checkout(old);
    }
    if (settled && Input.PrintAfterCheckout && Hooks.PrintBill)
        Hooks.PrintBill();
}

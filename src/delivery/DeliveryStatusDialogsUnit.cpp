/*
 * Supplies the real windows for a status change and hands the run itself to
 * RunDeliveryStatusChange. The bill window's inputs are split into the data of the run and the
 * hooks it calls back, and the checkout hook builds its setup only when the run reaches it. Hooks
 * hold Inputs by reference, which works because they are used only while RunStatusChangeDialogs is
 * on the stack.
 */
#include "DeliveryStatusDialogsUnit.h"

#include "FormsUnit.h"
#include "ModalDialogUnit.h"
#include "POSPayFormUnit.h"
#include "SelectEmployeeFormUnit.h"
#include "SellBillRecordsUnit.h"
#include "SetStatusFormUnit.h"
#include "SharedState.h"

bool ChooseDeliveryStatus(const QString& Current, QString& Chosen) {
    auto* chooser = CreateForm<TSetStatusForm>(nullptr);
    // The list holds one settled choice, while a settled bill stores "现金结账" or "水票结账"; Current can
    // therefore be a status that is not among the items.
    for (const QString& item : {SellStatusOpen, SellStatusDelivered, SellStatusSettledChoice})
        chooser->KVComboBox1->Items().Add(item);
    chooser->CurrentStatus = Current;
    return ExecuteDialog(chooser, [&] { Chosen = chooser->KVComboBox1->Text(); });
}

void RunStatusChangeDialogs(const TStatusWindowInputs& Inputs, const std::function<void()>& PrintBill,
                            const std::function<void()>& Refresh) {
    TStatusChangeInput input;
    input.Bill = Inputs.Bill;
    input.StatusSQL = Inputs.StatusSQL;
    input.HeaderSQL = Inputs.HeaderSQL;
    input.Manage = Inputs.Manage;
    input.PrintAfterCheckout = PrintBillOnCheckout && Inputs.Print;
    TStatusChangeHooks hooks;
    hooks.ChooseStatus = ChooseDeliveryStatus;
    hooks.Checkout = [&Inputs](const QString& OldStatus) {
        TSelectEmployeeForm* picker = nullptr;
        // EmployeePicker points at the window's own slot: an empty slot is filled once and reused
        // by later checkouts, and a null pointer leaves the checkout without a picker.
        if (Inputs.EmployeePicker) {
            if (!*Inputs.EmployeePicker)
                *Inputs.EmployeePicker = CreateForm<TSelectEmployeeForm>(Application);
            picker = *Inputs.EmployeePicker;
        }
        TCheckoutSetup setup;
        setup.Bill = Inputs.Bill;
        setup.MoneyDecimals = Inputs.MoneyDecimals;
        setup.MoneyRule = Inputs.MoneyRule;
        setup.OldStatus = OldStatus;
        setup.PrintFields = Inputs.PrintFields;
        setup.PrintBinding = Inputs.PrintBinding;
        setup.EmployeePicker = picker;
        return ShowCheckoutWindow(setup);
    };
    hooks.PrintBill = PrintBill;
    hooks.Refresh = Refresh;
    RunDeliveryStatusChange(input, hooks);
}

#pragma once
// The dialogs the bill windows' status changes show: the status chooser and the checkout window on
// the bill, with the employee picker kept by the window.

#include <QString>

#include "DeliveryStatusUnit.h"
#include "FieldsDataUnit.h"

class TSelectEmployeeForm;

// "状态选择窗口" offering "未派送", "已派送" and "已结账", preset with Current; false when closed.
bool ChooseDeliveryStatus(const QString& Current, QString& Chosen);

// What a bill window hands its status changes.
struct TStatusWindowInputs {
    TDeliveryBill Bill;
    TUpdateSQL* StatusSQL = nullptr;
    TUpdateSQL* HeaderSQL = nullptr;
    bool Manage = false;
    bool Print = false;  // the print right
    int MoneyDecimals = 1;
    QString MoneyRule;
    TPrintFieldsArray PrintFields;
    QString PrintBinding;
    // The window's kept employee picker, created here on first need (owner: the application).
    TSelectEmployeeForm** EmployeePicker = nullptr;
};

// RunDeliveryStatusChange with the chooser and the checkout window; PrintBill and Refresh are the
// window's print action and title label.
void RunStatusChangeDialogs(const TStatusWindowInputs& Inputs, const std::function<void()>& PrintBill,
                            const std::function<void()>& Refresh);

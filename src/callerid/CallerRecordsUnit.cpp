/*
 * Opens the client list or the bill list for the caller of the current call. Both functions ask
 * the pick services for a list, do nothing more if none is provided, hand it the window's queries
 * and pickers from TCallerRecords, and run it. The bill list also depends on the user's rights and
 * receives the call query itself, so that query's statements are restored afterwards.
 */
#include "CallerRecordsUnit.h"

#include <memory>

#include "CallRulesUnit.h"
#include "FindValuePickerUnit.h"
#include "KVChildUnit.h"
#include "KVFunUnit.h"
#include "KVQueryUnit.h"
#include "PickServiceUnit.h"
#include "SharedState.h"
#include "UpdateSqlUnit.h"

namespace {
// Reads the number from the query's current row, trimmed, so the query must stand on the call in
// question.
QString CallerNumber(const TCallerRecords& Records) {
    return Records.Call->FieldByName(QStringLiteral("PHONE_NUMBER"))->AsString().trimmed();
}
}  // namespace

void ShowCallerClients(const TCallerRecords& Records) {
    std::unique_ptr<ICallerClientList> list = CreatePickService<ICallerClientList>(Records.Owner);
    if (!list)
        return;
    const QString number = CallerNumber(Records);
    const TCallerPhoneCondition match = CallerPhoneCondition(number);
    list->SetLayoutQuery(Records.ClientLayout);
    list->SetRegionQuery(Records.Regions);
    list->SetRegionPicker(Records.RegionPicker);
    list->SetEmployeePicker(Records.EmployeePicker);
    list->SetFindCondition(match.Condition, match.Params);
    list->SetFindCaption(QStringLiteral("联系电话 等于 ") + number);
    list->Execute();
}

// The browse right is checked before anything is created, so a refused user gets the message and
// Busy is not called. Busy may be an empty function.
void ShowCallerBills(const TCallerRecords& Records, const std::function<void(bool)>& Busy) {
    TProgramRights rights;
    Records.Child->GetProgramRights(QStringLiteral("送水管理"), QStringLiteral("送水单据录入编辑"), CurrentUserID, rights);
    if (!rights.Browse) {
        ShowWarningOwned(nullptr, QStringLiteral("您没有在程序\"送水单据录入编辑\"中的权限"));
        return;
    }
    std::unique_ptr<ICallerBillList> list = CreatePickService<ICallerBillList>(Records.Owner);
    if (!list)
        return;
    // Restores the call query on return and on an exception alike. It is declared after the list
    // and therefore runs before the list is destroyed, and before Busy(true) so that the pair is
    // always closed. It keeps references to the arguments, which outlive it.
    struct TRestore {
        const TCallerRecords& R;
        const std::function<void(bool)>& Busy;
        ~TRestore() {
            R.Call->SetUpdateObject(R.CallStatements);
            SetCallUpdateSql(R.CallStatements);
            if (Busy)
                Busy(false);
        }
    } restore{Records, Busy};
    if (Busy)
        Busy(true);
    const QString number = CallerNumber(Records);
    list->SetRegionQuery(Records.Regions);
    list->SetClientLayoutQuery(Records.ClientLayout);
    list->SetCallerRecord(Records.Call);
    list->SetEmployeePicker(Records.EmployeePicker);
    list->SetProductPicker(Records.ProductPicker);
    list->SetProductTypePicker(Records.ProductTypePicker);
    list->SetRegionPicker(Records.RegionPicker);
    list->SetLabelText(QStringLiteral("联系电话 等于 ") + number);
    // The Literal form goes with an empty parameter list, unlike ShowCallerClients, which passes
    // Condition together with its Params.
    list->SetCallerSelectSql(QStringLiteral("SELECT * FROM KV_SELL_MASTER_TABLE WHERE ") +
                                 CallerPhoneCondition(number).Literal,
                             {});
    list->SetRights(rights);
    list->Execute();
}

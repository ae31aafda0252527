/*
 * Maps a field name to its value list and lets that list fill Value and ID. Bill and line texts go
 * to picker functions along with the shared caption of their field, while employee and region use
 * forms created once and reused.
 */
#include "BillFindPickersUnit.h"

#include "FindValuePickerUnit.h"
#include "FormsUnit.h"
#include "SelectClientRegionFormUnit.h"
#include "SelectEmployeeFormUnit.h"
#include "SharedState.h"

TSelectEmployeeForm* TBillFindPickers::EmployeePicker() {
    if (!FEmployee)
        FEmployee = CreateForm<TSelectEmployeeForm>(FOwner);
    return FEmployee;
}

void TBillFindPickers::Pick(QString& Value, QString& ID, const QString& FieldName) {
    using TPicker = void (*)(QString&, QString&, const QString&);
    static const TPicker bills[] = {PickSellBillTextField1, PickSellBillTextField2, PickSellBillTextField3,
                                    PickSellBillTextField4, PickSellBillTextField5, PickSellBillTextField6};
    const QString* billCaptions[] = {&SellBillTextField1Caption, &SellBillTextField2Caption,
                                     &SellBillTextField3Caption, &SellBillTextField4Caption,
                                     &SellBillTextField5Caption, &SellBillTextField6Caption};
    // The field number is the index plus one: BILL_TEXT_FIELD3 uses entry 2 of both arrays, so
    // their order must match.
    for (int i = 0; i < 6; ++i)
        if (FieldName == QStringLiteral("BILL_TEXT_FIELD%1").arg(i + 1))
            bills[i](Value, ID, *billCaptions[i]);
    if (FieldName == QLatin1String("SELL_TEXT_FIELD1")) {
        PickSellTextField1(Value, ID, SellTextField1Caption);
    } else if (FieldName == QLatin1String("SELL_TEXT_FIELD2")) {
        PickSellTextField2(Value, ID, SellTextField2Caption);
    } else if (FieldName == QLatin1String("BILL_EMPLOYEE_NAME")) {
        PickEmployeeFilter(EmployeePicker(), Value, ID);
    } else if (FieldName == QLatin1String("CLIENT_REGION_NAME")) {
        if (!FRegion)
            FRegion = CreateForm<TSelectClientRegionForm>(FOwner);
        // The tree is loaded only while it has no nodes, so reopening the picker reuses them.
        if (FRegion->KVTreeView->Items().Count() == 0)
            FRegion->LoadTree();
        if (FRegion->ShowModal() == mrOk) {
            Value = FRegion->SelectedNodeName;
            // The region is passed on by name alone; ID is a fixed "0".
            ID = QStringLiteral("0");
        }
    }
}

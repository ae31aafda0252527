/*
 * Runs the provider picker modally on queries and sub-pickers lent by the caller and hands the
 * chosen row back as texts keyed by column name. PickProviderWithPicker only unpacks its inputs;
 * RunProviderPicker does the work and reads the row while the picker still lives.
 */
#include "ProviderPickUnit.h"

#include <memory>

#include "DataSetUnit.h"
#include "KVFunUnit.h"
#include "SelectProviderFormUnit.h"

const QStringList& PickedProviderColumns() {
    static const QStringList columns = {"PROVIDER_RECORD_ID", "PROVIDER_ID",  "PROVIDER_NAME",      "PROVIDER_RELATION_NAME",
                                        "PROVIDER_PHONE",     "PROVIDER_ADD", "PROVIDER_REGION_ID", "PROVIDER_REGION_NAME"};
    return columns;
}

bool RunProviderPicker(TKVQuery* LayoutQuery, TKVQuery* RegionQuery, TSelectProviderRegionForm* RegionPicker,
                       TSelectEmployeeForm* EmployeePicker, std::map<QString, QString>& Picked) {
    std::unique_ptr<TSelectProviderForm> picker(CreateForm<TSelectProviderForm>(nullptr));
    if (LayoutQuery)
        picker->LayoutQuery = LayoutQuery;
    if (RegionQuery)
        picker->SetRegionQuery(RegionQuery);
    picker->RegionPicker = RegionPicker;
    picker->EmployeePicker = EmployeePicker;
    picker->FindProviders();
    ForceWindowFocus(picker.get());
    // OK on an empty list counts as no pick. Picked is cleared only after this test, so a
    // cancelled pick leaves the caller's earlier values in place.
    if (picker->ShowModal() != mrOk || picker->ListEmpty())
        return false;
    Picked.clear();
    // A column the picker's query lacks gets no entry in the map.
    for (const QString& column : PickedProviderColumns())
        if (TField* field = picker->Query->FindField(column))
            Picked[column] = field->AsString();
    return true;
}

bool PickProviderWithPicker(const TProviderPickInputs& Inputs, std::map<QString, QString>& Picked) {
    return RunProviderPicker(Inputs.LayoutQuery, dynamic_cast<TKVQuery*>(Inputs.RegionQuery), Inputs.RegionPicker,
                             Inputs.EmployeePicker, Picked);
}

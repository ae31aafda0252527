#include "ProviderPickUnit.h"

#include <memory>

#include "KVFunUnit.h"
#include "SelectProviderFormUnit.h"

const char* const PickedProviderColumns[8] = {"PROVIDER_RECORD_ID",     "PROVIDER_ID",    "PROVIDER_NAME",
                                              "PROVIDER_RELATION_NAME", "PROVIDER_PHONE", "PROVIDER_ADD",
                                              "PROVIDER_REGION_ID",     "PROVIDER_REGION_NAME"};

bool PickProviderWithPicker(const TProviderPickInputs& Inputs, std::map<QString, QString>& Picked) {
    std::unique_ptr<TSelectProviderForm> picker(CreateForm<TSelectProviderForm>(nullptr));
    picker->LayoutQuery = Inputs.LayoutQuery;
    if (auto* regions = dynamic_cast<TKVQuery*>(Inputs.RegionQuery))
        picker->SetRegionQuery(regions);
    picker->RegionPicker = Inputs.RegionPicker;
    picker->EmployeePicker = Inputs.EmployeePicker;
    picker->FindProviders();
    ForceWindowFocus(picker.get());
    if (picker->ShowModal() != mrOk)
        return false;
    for (const char* column : PickedProviderColumns) {
        const QString name = QLatin1String(column);
        if (TField* field = picker->Query->FindField(name))
            Picked[name] = field->AsString();
    }
    return true;
}

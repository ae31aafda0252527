#pragma once
// Running the provider picker for a caller: the caller's layout and region queries and its kept
// region and employee pickers handed in, the find step, then the picker modally.

#include <QString>
#include <QStringList>
#include <map>

#include "SelectStockEndproductDetailFormUnit.h"

class TKVQuery;
class TSelectEmployeeForm;
class TSelectProviderRegionForm;

// The eight provider columns a pick gives back, in their order.
const QStringList& PickedProviderColumns();

// Creates the picker without owner on the inputs, runs its find step, focuses and shows it
// modally; True on OK with the chosen provider's columns by name in Picked. The picker is freed on
// every path.
bool RunProviderPicker(TKVQuery* LayoutQuery, TKVQuery* RegionQuery, TSelectProviderRegionForm* RegionPicker,
                       TSelectEmployeeForm* EmployeePicker, std::map<QString, QString>& Picked);

// The purchase bill entry window's provider pick.
bool PickProviderWithPicker(const TProviderPickInputs& Inputs, std::map<QString, QString>& Picked);

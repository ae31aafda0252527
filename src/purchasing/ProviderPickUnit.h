#pragma once
// Running the provider picker for a caller: the caller's layout and region queries and its kept
// region and employee pickers handed in, the find step, then the picker modally.

#include <QString>
#include <QStringList>
#include <map>

class TKVQuery;
class TSelectEmployeeForm;
class TSelectProviderRegionForm;

// The provider columns a pick gives back.
const QStringList& PickedProviderColumns();

// True on OK, with the chosen provider's columns by name in Picked; the picker is freed either way.
bool RunProviderPicker(TKVQuery* LayoutQuery, TKVQuery* RegionQuery, TSelectProviderRegionForm* RegionPicker,
                       TSelectEmployeeForm* EmployeePicker, std::map<QString, QString>& Picked);

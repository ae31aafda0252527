#pragma once
// The provider pick of the purchase bill entry window through the provider picker.

#include <map>

#include "SelectStockEndproductDetailFormUnit.h"

// The eight provider columns a pick hands back, in their order.
extern const char* const PickedProviderColumns[8];

// Creates the picker without owner on the inputs (layout and region queries, region and employee
// pickers), runs its find step, focuses and shows it modally; on OK the eight columns of its current
// row as text into Picked. The picker is freed on every path.
bool PickProviderWithPicker(const TProviderPickInputs& Inputs, std::map<QString, QString>& Picked);

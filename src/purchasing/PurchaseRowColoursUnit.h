#pragma once
// The row colours of the read-only purchase popups, by the bill's status and type.

#include <QString>

#include "GraphicsUnit.h"

// Colours a cell; Brush comes in as the highlight colour when the cell is drawn selected.
void PurchaseRowColours(const QString& Status, const QString& BillType, TColor& Brush, TColor& Font);

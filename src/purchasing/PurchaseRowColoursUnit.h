#pragma once
// The row colours of the purchase bill lists and popups, by the bill's status and type.

#include <QString>

#include "GraphicsUnit.h"

class TCanvas;
class TField;

// Colours a cell; Brush comes in as the highlight colour when the cell is drawn selected.
void PurchaseRowColours(const QString& Status, const QString& BillType, TColor& Brush, TColor& Font);
// The same for a grid cell, by its row's STATUS and BILL_TYPE; nothing for a cell without a row.
void PurchaseCellColours(TField* Field, TCanvas* Canvas);

#pragma once
// The fields of a delivery bill line as the read-only line lists declare them on their queries, and
// the colours of their rows.

#include <QString>
#include <vector>

#include "GraphicsUnit.h"
#include "ListFieldArraysUnit.h"

// The line's fields, from DETAIL_RECORD_ID to DETAIL_SELL_PAPER_NUMBER, in their design order.
const std::vector<TListField>& SellLineListFields();
// Head, then the line's fields, then Tail.
std::vector<TListField> SellLineListFieldsAround(std::vector<TListField> Head, const std::vector<TListField>& Tail);

// Colours a cell with C: only its font when it is drawn selected, else its background with the text
// in the window-text colour.
void ColourCell(TColor C, bool Selected, TColor& Brush, TColor& Font);
// Colours a cell of a settled line; Brush comes in as the highlight colour when drawn selected.
void ProductLineRowColours(const QString& Status, const QString& BillType, TColor& Brush, TColor& Font);

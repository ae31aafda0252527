#pragma once
// The fields of a delivery bill line as the read-only line lists declare them on their queries, and
// the colours of their rows and of the delivery bill lists' rows.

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
// Marks a bill row that still owes: a cash bill with money or a ticket bill with tickets owing gets
// yellow text when drawn selected, else red text on light purple. Other rows keep their colours.
void ColourOwingBill(const QString& Status, const QString& OweMoney, const QString& OwePaper, bool Selected,
                     TColor& Brush, TColor& Font);

#pragma once
// The purchase bill windows' header panel laid out from the header field layout: which editor each
// layout row puts into which of the 21 slots, with its caption, tab order and label colour, and the
// tidy pass (free labels hidden, editors widened over free neighbours, the note row moved up or, in
// the display window, its caption moved into the first free row, and the panel height). Pure
// functions over the placement records of the field-layout engine; the window applies the result
// to its controls.

#include <QString>
#include <map>
#include <vector>

#include "StockSlotFieldUnit.h"

struct TStockHeaderLayout {
    TStockPanelVariant Variant = TStockPanelVariant::Entry;
    TFieldPlacement P;  // editors by name, labels 1..21, HeaderSlotEditors
    std::map<int, TStockLabelColor> LabelColors;
    int Panel5Height = 152;
};

// The header editors unbound and out of view, Label1 "单据编号", the others "未定义".
TStockHeaderLayout StartStockHeaderLayout(TStockPanelVariant Variant);
const std::vector<QString>& StockHeaderEditorNames(TStockPanelVariant Variant);

// Each returns the editor it bound, or '' when it does not know the (field, input method) pair.
QString PlaceDateEditor(TStockHeaderLayout& L, const QString& FieldName, const QString& FindType,
                        const QString& Caption, double Slot);
QString PlaceChoiceEditor(TStockHeaderLayout& L, const QString& FieldName, const QString& FindType,
                          const QString& Caption, double Slot);
QString PlaceTextEditor(TStockHeaderLayout& L, const QString& FieldName, const QString& FindType,
                        const QString& Caption, double Slot);
QString PlaceNumberEditor(TStockHeaderLayout& L, const QString& FieldName, const QString& FindType,
                          const QString& Caption, double Slot);
// The four steps in order, up to the first that takes the row.
QString PlaceFieldEditor(TStockHeaderLayout& L, const QString& FieldName, const QString& FindType,
                         const QString& Caption, double Slot);
void TidyFieldLayout(TStockHeaderLayout& L);
// The bill number, date and note by name, every row through PlaceFieldEditor (FIELD_ORDER through
// MoneyTextToFloat), then the tidy pass and, in the display window, its panel height.
TStockHeaderLayout ApplyFieldLayout(const std::vector<TPlacedRow>& Rows, TStockPanelVariant Variant);

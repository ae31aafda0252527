#pragma once
// The bill entry window's line panel laid out from the line field layout: the placement of the line
// editors into the 21 slots (labels Label101 .. Label121), the tidy pass with the unbound amount
// editors laid over their bound twins, and the line panel's height. Pure functions; the window
// applies the result to its controls.

#include <QString>
#include <map>
#include <vector>

#include "FieldPlacementUnit.h"
#include "SellHeaderLayoutUnit.h"

inline constexpr int LineLabelBase = 100;

struct TSellLineLayout {
    TFieldPlacement P;                      // editors by name, labels 101..121, LineSlotEditors
    std::map<int, TSlotColor> LabelColors;  // by label number
    int LineTabCounter = 0;
    int Panel3Height = 68;
};

// The 25 line editors out of view (the unit and product code bound from the start), Label101
// "产品名称", the others "未定义".
TSellLineLayout StartSellLineLayout();
const std::vector<QString>& SellLineEditorNames();
// The unbound editor laid over each bound amount editor, in the tidy pass's order.
const std::vector<std::pair<QString, QString>>& SellLineOverlayPairs();

QString PlaceLineDateEditor(TSellLineLayout& L, const QString& FieldName, const QString& FindType,
                            const QString& Caption, double Slot);
QString PlaceLineChoiceEditor(TSellLineLayout& L, const QString& FieldName, const QString& FindType,
                              const QString& Caption, double Slot);
QString PlaceLineTextEditor(TSellLineLayout& L, const QString& FieldName, const QString& FindType,
                            const QString& Caption, double Slot);
QString PlaceLineNumberEditor(TSellLineLayout& L, const QString& FieldName, const QString& FindType,
                              const QString& Caption, double Slot);
QString PlaceLineFieldEditor(TSellLineLayout& L, const QString& FieldName, const QString& FindType,
                             const QString& Caption, double Slot);
void TidyLineFieldLayout(TSellLineLayout& L);
TSellLineLayout LayOutSellLines(const std::vector<TPlacedRow>& Rows);

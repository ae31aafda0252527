#pragma once
// The purchase bill windows' line panel laid out from the line field layout: the placement of the
// line editors into the 21 slots (labels Label101 .. Label121), the tidy pass with the unbound money
// editors laid over their data-aware partners, the panel height, and which of each pair a line's
// state shows. Pure functions; the window applies the result to its controls.

#include <QString>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "StockSlotFieldUnit.h"

inline constexpr int StockLineLabelBase = 100;

struct TStockLineLayout {
    TStockPanelVariant Variant = TStockPanelVariant::Entry;
    TFieldPlacement P;  // editors by name, labels 101..121, LineSlotEditors
    std::map<int, TStockLabelColor> LabelColors;  // by label number
    std::set<QString> Shown;  // editors hidden until placed that a row made visible
    int Panel3Height = 165;
};

TStockLineLayout StartStockLineLayout(TStockPanelVariant Variant);
const std::vector<QString>& StockLineEditorNames(TStockPanelVariant Variant);
// The pairs of a data-aware line editor and the unbound editor that takes the typing in its place.
const std::vector<std::pair<QString, QString>>& StockLineEditorPairs();

QString PlaceLineDateEditor(TStockLineLayout& L, const QString& FieldName, const QString& FindType,
                            const QString& Caption, double Slot);
QString PlaceLineChoiceEditor(TStockLineLayout& L, const QString& FieldName, const QString& FindType,
                              const QString& Caption, double Slot);
QString PlaceLineTextEditor(TStockLineLayout& L, const QString& FieldName, const QString& FindType,
                            const QString& Caption, double Slot);
QString PlaceLineNumberEditor(TStockLineLayout& L, const QString& FieldName, const QString& FindType,
                              const QString& Caption, double Slot);
QString PlaceLineFieldEditor(TStockLineLayout& L, const QString& FieldName, const QString& FindType,
                             const QString& Caption, double Slot);
void TidyLineFieldLayout(TStockLineLayout& L);
// The line number, product number and note by name, every row through PlaceLineFieldEditor, then
// the tidy pass and, in the display window, its panel height.
TStockLineLayout ApplyLineFieldLayout(const std::vector<TPlacedRow>& Rows, TStockPanelVariant Variant);

// Which editor of each pair a line in State shows (True: the unbound one), given the data-aware
// editors' Tops: the entry window switches only pairs whose partner a row placed (Top < 120) and
// all eight, the display window six without that test.
struct TLinePairShown {
    QString Bound, Unbound;
    bool UnboundShown;
};
std::vector<TLinePairShown> ShowLineAmountEditors(TStockPanelVariant Variant, bool Typing,
                                                  const std::map<QString, int>& BoundTops);

#pragma once
// Applies a field placement to a window's controls and reads the layout rows it is made from.

#include <QString>
#include <vector>

#include "FieldPlacementUnit.h"

class TComponent;
class TDataSet;
class TDataSource;
class TLabel;

// The rows of an open layout query from its first row on, in its order.
std::vector<TPlacedRow> ReadPlacedRows(TDataSet& LayoutQuery);

// Each editor, found among Owner's components by name (a TKVDBEdit or TKVDBComboEdit), takes its
// bounds, tab order and tab stop, and a bound one its column on Source; the editors are brought to
// the front in the order they were placed. Each label LabelPrefix + n found takes caption, Top and
// visibility (a right-aligned caption longer than the room left of its box is drawn smaller, so that
// it shows whole); with an empty LabelPrefix labels are left alone.
void ApplyPlacementToControls(const TFieldPlacement& P, TComponent* Owner, TDataSource* Source,
                              const QString& LabelPrefix = QStringLiteral("Label"));

// A right-aligned, auto-sized caption longer than the room left of its box (the panel's edge, or the
// end of another shown control on its line) is drawn smaller, down to a least size, so that it shows
// whole; for a window that changes its boxes after the placement.
void FitCaptionToRoom(TLabel* Label);

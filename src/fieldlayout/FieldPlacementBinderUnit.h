#pragma once
// Applies a field placement to a window's controls and reads the layout rows it is made from.

#include <QString>
#include <vector>

#include "FieldPlacementUnit.h"

class TComponent;
class TDataSet;
class TDataSource;

// The rows of an open layout query from its first row on, in its order.
std::vector<TPlacedRow> ReadPlacedRows(TDataSet& LayoutQuery);

// Each editor, found among Owner's components by name (a TKVDBEdit or TKVDBComboEdit), takes its
// bounds, tab order and tab stop, and a bound one its column on Source; the editors are brought to
// the front in the order they were placed. Each label LabelPrefix + n found takes caption, Top and
// visibility; with an empty LabelPrefix labels are left alone.
void ApplyPlacementToControls(const TFieldPlacement& P, TComponent* Owner, TDataSource* Source,
                              const QString& LabelPrefix = QStringLiteral("Label"));

#pragma once
// The editors a layout-driven record panel carries for its placement set, created before the
// placement moves them.

#include "FieldPlacementUnit.h"

class QWidget;
class TComponent;

// Creates on Parent, owned by Owner, every editor and twin the parameter set names that Owner lacks:
// a name starting "KVDBComboEdit_" gives a box with a button (a date box for a date step), any other
// a plain box (a number box for a number step, NumberMaxLength long when set); each stands out of
// sight without a tab stop.
void AddPlacementEditors(TComponent* Owner, QWidget* Parent, const TPlacementParams& Params,
                         int NumberMaxLength = 0);

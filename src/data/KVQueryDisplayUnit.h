#pragma once
// How TKVQuery shows its fields: the user's saved grid layout folded into the field descriptions
// before an open and its column order applied after it, captions, widths, formats and visibility after it, the bound grids enabled only
// while browsing, and the focus and focus colour of the window's controls.

#include <QString>

class TKVQuery;
struct TKVGridLayoutLists;

namespace KVQueryDisplay {

// Before an open: loads the saved layout, sorts it by position and folds the widths into the
// field descriptions.
void PrepareGridLayout(TKVQuery& Query);
// After an open (the fields made at open exist only then): moves the fields into the saved order.
void ApplyLayoutOrder(TKVQuery& Query);
void ApplyFieldsData(TKVQuery& Query);
void UpdateGridsEnabled(TKVQuery& Query);
void FocusActiveControl(TKVQuery& Query);
void HighlightActiveControl(TKVQuery& Query);
void FocusFieldControl(TKVQuery& Query, const QString& FieldName);

// The display width in characters of a saved column width in pixels.
int WidthFromPixels(double Pixels);
// Sorts the layout rows by their position, compared as numbers; equal positions keep their order.
void SortLayoutByOrder(TKVGridLayoutLists& Lists);

}  // namespace KVQueryDisplay

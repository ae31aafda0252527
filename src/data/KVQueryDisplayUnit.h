#pragma once
// How TKVQuery shows its fields: the user's saved grid layout folded into the field descriptions
// before an open, captions, widths, formats and visibility after it, the bound grids enabled only
// while browsing, and the focus and focus colour of the window's controls.

#include <QString>

class TKVQuery;
struct TKVGridLayoutLists;

namespace KVQueryDisplay {

void PrepareGridLayout(TKVQuery& Query);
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

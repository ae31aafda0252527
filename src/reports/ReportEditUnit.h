#pragma once
// The editing operations of TReportControl (declared with the control): new table, lines, cells,
// merging and splitting, styles of the selected cells, pictures, and widths written back from a
// preview page. The rules that need no control are here.

#include <vector>

// Widths of the side-by-side pieces of a cell Width wide split into at most Count pieces (each about
// 12 units or more), left to right: the split cell, then the remainder piece, then the others.
std::vector<int> VSplitWidths(int Width, int Count);

#pragma once
// The frame of a list window over a code tree: the tree on the left, the find condition above the
// grid, and under it a centred row of speed buttons, 137 pixels each.

#include <initializer_list>

class TKVDForm;
class TKVNDBGrid;
class TKVTreeView;
class TLabel;
class TPanel;
class TSpeedButton;

// The window's members the frame's controls go into.
struct TTreeListFrame {
    TKVTreeView*& Tree;  // "KVTreeView"
    TPanel*& Panel2;
    TLabel*& Label;      // "KV3DLabel1", "查找条件："
    TPanel*& Panel6;     // the strip under the grid
    TPanel*& Panel7;     // the row of speed buttons
    TKVNDBGrid*& Grid;   // "DBGrid1" on the form's DS, one footer row summing, empty rows filled
};

struct TSpeedButtonItem {
    TSpeedButton*& Button;
    const char* Name;
    const char* Caption;
};

// Adds the frame's controls to Form's Panel1 in their creation order, the speed buttons in their
// order after Panel7; Flat speed buttons when asked.
void AddTreeListFrame(TKVDForm* Form, const TTreeListFrame& Frame, std::initializer_list<TSpeedButtonItem> Buttons,
                      bool Flat = false);

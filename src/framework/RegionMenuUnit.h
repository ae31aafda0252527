#pragma once
// The region operations of a list window's tree menu (client list, provider list): add a region
// under the selected node, change its order number and name, and delete it. They work on the list's
// region lookup query (set up as a tree record query) and its tree; after a stored change the kept
// region picker's tree is cleared, so the picker reads the regions again at its next showing.

#include <QString>
#include <vector>

#include "TreeNodeStepsUnit.h"
#include "TreeRecordQueryUnit.h"

class TComponent;
class TKVQuery;
class TKVTreeView;
class TSelectCodeTreeForm;
class TSetRegionForm;
class TTreeNode;

struct TRegionMenuContext {
    TComponent* Owner = nullptr;            // owner of the region dialog
    TKVQuery* Lookup = nullptr;             // every region, set up as a region query
    TTreeRecordArrays* Arrays = nullptr;    // the lookup query's arrays
    TKVTreeView* Tree = nullptr;
    TTreeNode* Node = nullptr;              // the selected node
    QString Code;                           // its code
    TSelectCodeTreeForm* Picker = nullptr;  // the kept region picker
    bool RightAdd = false;
};

// What differs between the lists' region menus.
struct TRegionMenuKind {
    const TNodeTable& (*Table)();
    QString Noun;       // "客户区域", "厂商区域": every text of the menu names it
    QString LevelText;  // the refusal of a fifth level; '' when the menu sets no level limit
    std::vector<TNodeUseCount> DeleteCounts;  // the guards of a delete after the children
    TSetRegionForm* (*Dialog)(TComponent* Owner);
};

void MenuAddRegion(const TRegionMenuKind& Kind, TRegionMenuContext& Context);
void MenuEditRegion(const TRegionMenuKind& Kind, TRegionMenuContext& Context);
void MenuDeleteRegion(const TRegionMenuKind& Kind, TRegionMenuContext& Context);

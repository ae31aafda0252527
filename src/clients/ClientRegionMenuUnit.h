#pragma once
// The region operations of the client list's tree menu: add a region under the selected node,
// change its order number and name, and delete it. They work on the list's region lookup query
// (set up by SetUpRegionQuery) and its tree; after a stored change the kept region picker's tree is
// cleared, so the picker reads the regions again at its next showing.

#include <QString>

#include "ClientRegionRulesUnit.h"

class TComponent;
class TKVQuery;
class TKVTreeView;
class TSelectClientRegionForm;
class TTreeNode;

struct TRegionMenuContext {
    TComponent* Owner = nullptr;    // owner of the region dialog
    TKVQuery* Lookup = nullptr;     // every region, set up as a region query
    TRegionArrays* Arrays = nullptr;  // the lookup query's arrays
    TKVTreeView* Tree = nullptr;
    TTreeNode* Node = nullptr;      // CurrentRegionNode
    QString Code;                   // CurrentRegionCode
    TSelectClientRegionForm* Picker = nullptr;
    bool RightAdd = false;
};

// "增加客户区域", "修改客户区域", "删除客户区域".
void MenuAddClientRegion(TRegionMenuContext& Context);
void MenuEditClientRegion(TRegionMenuContext& Context);
void MenuDeleteClientRegion(TRegionMenuContext& Context);

#pragma once
// The region operations of the client list's tree menu on the shared region menu steps.

#include "ClientRegionRulesUnit.h"
#include "RegionMenuUnit.h"

// "增加客户区域", "修改客户区域", "删除客户区域".
void MenuAddClientRegion(TRegionMenuContext& Context);
void MenuEditClientRegion(TRegionMenuContext& Context);
void MenuDeleteClientRegion(TRegionMenuContext& Context);

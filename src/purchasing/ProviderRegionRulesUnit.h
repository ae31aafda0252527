#pragma once
// The provider-region table as its windows edit it: the guards of a deleted region in the region
// window and in the provider list's tree menu, the menu's kind, and the texts they show.

#include <QString>
#include <vector>

#include "RegionMenuUnit.h"
#include "TreeNodeStepsUnit.h"

class TTreeNode;

inline const QString ProviderRegionLevelText = QStringLiteral("厂商区域只能有四级");
inline const QString ProviderRegionNoNodeText = QStringLiteral("必须选择一个节点");

// The counts that keep a region: its providers, purchase bills and payments, with the region
// window's texts.
std::vector<TNodeUseCount> ProviderRegionUseCounts();
// The region window's delete guards for the selected node, in order ('' when it may go).
QString ProviderRegionDeleteRefusal(const TTreeNode* Node, const QString& Code);
// The provider list's region menu: no level limit; a delete is refused, as in the region window,
// while providers, purchase bills or payments name the region.
const TRegionMenuKind& ProviderRegionMenu();

#pragma once
// The client-region table as its windows edit it: the description arrays of the region queries
// (the region window's and the client list's region lookup), their update statements, the guards
// of an added or deleted region, and the texts they show.

#include <QString>

#include "FieldsDataUnit.h"
#include "SelectNodeFormUnit.h"
#include "TreeNodeStepsUnit.h"
#include "TreeRecordQueryUnit.h"

class TKVQuery;
class TUpdateSQL;

const TNodeTable& ClientRegionTable();

inline const QString RegionLevelText = QStringLiteral("客户区域只能有四级");
inline const QString RegionNoNodeText = QStringLiteral("必须选择一个节点");
inline const QString RegionClientsText = QStringLiteral("客户资料管理窗口里有该客户区域下的客户资料,不能删除该客户区域");
inline const QString RegionBillsText =
    QStringLiteral("产品销售资料管理窗口里有该客户区域下的产品销售资料,不能删除该客户区域");

// The column, check, insert and edit arrays of a region query.
using TRegionArrays = TTreeRecordArrays;
TRegionArrays MakeRegionArrays();
// The edit stamps and the creator items with the current user and working date.
void StampRegionArrays(TRegionArrays& Arrays);
// Binds a region query to the table: its table name, the update statements (all nine columns, the
// row by its old code) and the arrays.
void SetUpRegionQuery(TKVQuery* Query, TUpdateSQL* Update, const TRegionArrays& Arrays);

// The region window's delete guards for the selected node, in order ('' when it may go): no node,
// the root, children in the tree (an unread child too), clients, then delivery bills in the region.
QString RegionWindowDeleteRefusal(const TTreeNode* Node, const QString& Code);
// The counts of clients and of delivery bills naming a region.
TNodeUseCount RegionClientCount(const QString& Text);
TNodeUseCount RegionBillCount(const QString& Text);

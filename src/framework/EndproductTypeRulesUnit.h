#pragma once
// The product-type tree BOM_ENDPRODUCT_TYPE_TABLE as its window edits it: the description arrays and
// update statements of the type query, the guards of an added or deleted type, and their texts.

#include <QString>

#include "FieldsDataUnit.h"
#include "SelectNodeFormUnit.h"
#include "TreeNodeStepsUnit.h"
#include "TreeRecordQueryUnit.h"

class TKVQuery;
class TUpdateSQL;

const TNodeTable& EndproductTypeTable();

inline const QString TypeLevelText = QStringLiteral("产品类别只能有四级");
inline const QString TypeNoNodeText = QStringLiteral("必须选择一个节点");
inline const QString TypeProductsText = QStringLiteral("该产品类别下有产品资料,不能删除该产品类别");

// The column, check, insert and edit arrays of the type query.
using TTypeArrays = TTreeRecordArrays;
TTypeArrays MakeTypeArrays();
// The edit stamps and the creator items with the current user and working date; the counters keep
// the parent they were aimed at.
void StampTypeArrays(TTypeArrays& Arrays);
// Binds the type query to the table: its table name, the update statements (the row by its old
// code) and the arrays.
void SetUpTypeQuery(TKVQuery* Query, TUpdateSQL* Update, const TTypeArrays& Arrays);

// The delete guards for the selected node, in order ('' when it may go): no node, the root,
// children in the tree (an unread child too), then products of the type.
QString TypeDeleteRefusal(const TTreeNode* Node, const QString& Code);

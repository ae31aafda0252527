#pragma once
// The record query of a code-tree table (client regions, product types, supplier regions,
// departments): its column, check, insert and edit arrays, its update statements, and the delete
// guards of its window.

#include <QString>
#include <vector>

#include "FieldsDataUnit.h"
#include "SelectNodeFormUnit.h"
#include "TreeNodeStepsUnit.h"

class TKVQuery;
class TTreeNode;
class TUpdateSQL;

// The column, check, insert and edit arrays of a tree record query.
struct TTreeRecordArrays {
    TFieldsDataArrayRef Fields;
    TCheckDataArrayRef Checks;
    TInsertDataArrayRef Inserts;
    TEditDataArrayRef Edits;
};

// The arrays of Table's query: the order number, code, name (captioned NameCaption, found by text),
// note and stamp columns, and the duplicate checks of the order among siblings and of the code.
TTreeRecordArrays MakeTreeRecordArrays(const TNodeTable& Table, const QString& NameCaption);
// The edit stamps and the creator items with the current user and working date; the counters keep
// the parent they were aimed at.
void StampTreeRecordArrays(TTreeRecordArrays& Arrays, const QString& IdColumn);
// Binds Query to Table: its table name, the update statements (all nine columns, the row by its
// old code) and the arrays.
void SetUpTreeRecordQuery(TKVQuery* Query, TUpdateSQL* Update, const TNodeTable& Table,
                          const TTreeRecordArrays& Arrays);

// The delete guards for the selected node, in order ('' when it may go): no node (NoNodeText), the
// root, children in the tree (ChildrenText, an unread child too), then the first of Counts above 0.
QString TreeRecordDeleteRefusal(const TTreeNode* Node, const QString& Code, const QString& NoNodeText,
                                const QString& ChildrenText, const std::vector<TNodeUseCount>& Counts);

#pragma once
// The steps the code-tree windows share (client regions, supplier regions, product types,
// departments): the code and order counters of a new child, the refusals of a new child and of a
// delete, the tree after a save, and the printed list of a subtree with its indents and outline
// numbers.

#include <QString>
#include <QStringList>
#include <functional>
#include <utility>
#include <vector>

#include "FieldsDataUnit.h"
#include "SelectNodeFormUnit.h"

class TDataSet;
class TKVQuery;
class TKVTreeView;
class TTreeNode;

inline const QString TreeRootCode = QStringLiteral("G001");
// Codes take three digits a level; a tree has at most four levels below its root.
constexpr int TreeCodeDigits = 3;
constexpr int TreeMaxLevel = 4;

// The condition of a child counter: "  PRIOR_ID = 'ParentCode'".
QString ChildCondition(const QString& ParentCode);
// Aims the code item of IdColumn (prefix: ParentCode, '' for the root) and the ORDER_ID item at the
// children of ParentCode.
void SetChildCounters(TInsertDataArray& Items, const QString& IdColumn, const QString& ParentCode);
// The code counter (kind C, three digits) and the order counter (kind C, plain maximum).
TInsertData ChildCodeItem(const QString& IdColumn);
TInsertData ChildOrderItem();

// Before saving a new node: its ORDER_ID, proposed or typed, counts as generated, so a number a
// sibling holds already is replaced by the next free one instead of refusing the save.
void TakeOrderAsGenerated(TKVQuery* Query);

// Why no child may be added under the node at Level ('' when it may): LevelText at the fourth
// level, and a parent whose highest child code is already 999 (the next one would take four
// digits and break every code-prefix lookup below it).
QString NewChildRefusal(const TNodeTable& Table, int Level, const QString& ParentCode, const QString& ParentName,
                        const QString& LevelText);

// A count that refuses a delete: "SELECT Count(*) FROM <table> WHERE <column> = :CODE" above 0
// gives Text.
struct TNodeUseCount {
    QString Table;
    QString Column;
    QString Text;
};
// Whether the node has children in the tree, a placeholder of unread children included.
bool NodeHasChildren(const TTreeNode* Node);
// The first count above 0 for Code, '' when none; errors of the counts propagate.
QString NodeUseRefusal(const std::vector<TNodeUseCount>& Counts, const QString& Code);

// The tree after a stored save of the record SavedCode named Name: a new record becomes a child of
// Current (shown at its first opening when Current is unread), a changed one takes the new caption
// on every node of its code, or, being the selected node, its caption and stored name.
void ShowSavedNode(TKVTreeView* Tree, TTreeNode* Current, const QString& CurrentCode, bool WasInsert,
                   const QString& SavedCode, const QString& Name);

// The code of a tree record window's node: the root code for the root node and for a node without
// a code; False, and the root code, without a node.
bool ReadRecordNodeCode(TKVTreeView* Tree, TTreeNode* Node, QString& Code);
// A collapsed node shows its closed image again.
void ShowNodeCollapsed(TTreeNode* Node);
// The delete of a tree record window: Refusal shown when there is one; else Delete runs and, when it
// stored the delete, Node leaves the tree.
void DeleteRecordNode(TKVTreeView* Tree, TTreeNode* Node, const QString& Refusal, const std::function<bool()>& Delete);

// The blanks after the outline number Number among Siblings that line up the siblings' names.
QString OutlineFiller(int Number, int Siblings);
// Fills List (open, with the fields Table.IdColumn, Table.NameColumn and NOTE) depth first from
// StartCode: a node's own row first (its name and remark, no indent) unless StartCode is the root,
// then its children indented by two blanks a level, Numbered with their outline number among their
// siblings; a node's children are the rows whose PRIOR_ID = its code as stored (its bytes and their
// type), and a code met again below itself is listed without its children. The table is read
// once. Each column of Carried is copied as it stands into the list's field of that name.
void BuildTreePrintList(const TNodeTable& Table, const QString& StartCode, bool Numbered, TDataSet& List,
                        const QStringList& Carried = {});

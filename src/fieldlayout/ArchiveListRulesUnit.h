#pragma once
// The rules the client and provider lists build alike over their tables (<Prefix>... columns): the
// update statements, the region lookup, the leading and trailing list entries, the duplicate
// checks, the query and find dialog set-up, insert defaults and stamps, the advice of the editor
// buttons and of a move, and the phone search column.

#include <QString>
#include <QStringList>

#include "FieldsDataUnit.h"
#include "ListFieldArraysUnit.h"

class TDataSet;
class TField;
class TFindFormDialog;
class TKVQuery;
class TKVTreeView;
class TUpdateSQL;

// Update, insert and delete of the named columns of Table, the row by its old <Prefix>RECORD_ID.
void SetArchiveStatements(TUpdateSQL* Update, const QString& Table, const QString& Prefix, const QStringList& Names);
// <Prefix>REGION_NAME added to Query, looked up in Regions by <Prefix>REGION_ID.
TField* AddRegionLookup(TKVQuery* Query, const QString& Prefix, TDataSet* Regions);

// The leading entries: the status (found among "未审核;已审核", footed "合计") and the region name.
void AddStatusAndRegionColumns(TListFieldArrays& Arrays, const QString& Prefix, const QString& RegionCaption);
// From entry First on: the region name not found, the number counted, the phone found by "BS".
void MarkArchiveColumns(TFieldsDataArray& Columns, const QString& Prefix, size_t First);
// The trailing entries: the stamps, then the hidden record id, region id and phone search column.
void AddArchiveTrailingColumns(TListFieldArrays& Arrays, const QString& Prefix);

// The number, name and record-id duplicate checks on Table, the name's asking to continue; the
// record id's message "纪录编号重复", the others' left to the caller.
TCheckDataArray MakeArchiveChecks(const QString& Prefix, const QString& Table);
// Checks (from Made), insert defaults and edit stamps made and given to Query with Table and its
// status lock.
void SetUpArchiveQuery(TKVQuery* Query, const QString& Table, TCheckDataArray Made, TCheckDataArrayRef& Checks,
                       TInsertDataArrayRef& Inserts, TEditDataArrayRef& Edits);
// The find dialog over Query under Caption, with the colours and Table for its all-data button.
void SetUpArchiveFindDialog(TFindFormDialog* Dialog, TKVQuery* Query, const QString& Caption, const QString& Table);
// Record id, creator, creation date and the status "未审核" of a new row.
TInsertDataArray ArchiveInsertDefaults(const QString& Prefix);
// EDIT_NAME and EDIT_DATE := the current user and date.
TEditDataArray ArchiveEditStamps();

enum class TArchiveEditorButton { Add, Edit, DoubleClick };
// What the region tree offers when an editor button is pressed.
struct TArchiveTreeState {
    bool OnlyRoot = false;  // the tree holds the root and nothing else
    bool HasNode = false;   // a node is selected
    bool RootSelected = false;
    bool EmptyList = false;
};
// The state of the region tree: only the root while Regions (every region) is closed or empty, and
// its selected node.
TArchiveTreeState ReadArchiveTreeState(const TKVTreeView* Tree, const TDataSet* Regions, bool EmptyList);
// The advice shown instead of opening the editor of a Kind ("客户", "厂商"), '' when it opens.
QString ArchiveEditorRefusal(const QString& Kind, TArchiveEditorButton Button, const TArchiveTreeState& State);
// "没有<Kind>记录" or the status refusal of a move, '' when the record may be moved.
QString ArchiveMoveRefusal(const QString& Kind, const QString& RegionCode, const QString& Status);

// " " + Phone + " ": the column the phone finds and the caller match search.
QString ArchivePhoneSearchText(const QString& Phone);
// <Prefix>PHONE_NEW := the search text of <Prefix>PHONE, before a row is stored.
void StorePhoneSearchText(TDataSet* DataSet, const QString& Prefix);

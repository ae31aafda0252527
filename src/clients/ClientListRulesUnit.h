#pragma once
// The rules of the client list window that need no window: its column, print and sort arrays from
// the client field layout, its duplicate checks, its statement, which advice the editor buttons
// give, the refusals of a move and the phone search column.

#include <QString>

#include "ArchiveListRulesUnit.h"
#include "FieldsDataUnit.h"
#include "GraphicsUnit.h"
#include "ListFieldArraysUnit.h"

class TCanvas;
class TDataSet;
class TField;
class TFindFormDialog;
class TKVQuery;
class TUpdateSQL;

inline const QString ClientSelectHead = QStringLiteral("SELECT * FROM KV_CLIENT_TABLE ");
inline const QString ClientDefaultOrder = QStringLiteral(" ORDER BY CLIENT_ID ");
inline const QString ClientFindCaptionHead = QStringLiteral("查找条件：");

// ClientIDCaption, ClientNameCaption or ClientTextField1Caption ... 6Caption := Caption by field.
void SetClientFieldCaption(const QString& FieldName, const QString& Caption);

// The fixed leading entries, the layout's entries, the fixed trailing entries and the sort keys.
void BuildClientListArrays(TDataSet* Layout, TListFieldArrays& Arrays, bool DateDescending);

// The three duplicate checks of a client row (number, name, record id); their messages carry the
// current ClientIDCaption and ClientNameCaption.
TCheckDataArray MakeClientChecks();
void SetClientCheckMessages(TCheckDataArray& Checks);

// The list statement: region filter at Level > 0, then the find condition; without Order.
QString ClientListStatement(const QString& FindCondition, const QString& RegionCode, int Level);

using TClientEditorButton = TArchiveEditorButton;
using TClientTreeState = TArchiveTreeState;
// The advice shown instead of opening the editor, '' when it opens.
QString ClientEditorRefusal(TClientEditorButton Button, const TClientTreeState& State);

// "没有客户记录" or the status refusal of a move, '' when the client may be moved.
QString ClientMoveRefusal(const QString& RegionCode, const QString& Status);

// " " + Phone + " ": the column the phone finds and the caller match search.
QString ClientPhoneSearchText(const QString& Phone);

// The stored columns of a client row, in the order the query binds them.
QStringList ClientStoredColumns();
// Update, insert and delete of the named columns of KV_CLIENT_TABLE, the row by its old record id.
void SetClientStatements(TUpdateSQL* Update, const QStringList& Names);
// The client columns as the list's fields, and CLIENT_REGION_NAME looked up in Regions.
void BindClientListQuery(TKVQuery* Query, TDataSet* Regions);

// The shared arrays of a client query (checks, insert defaults, edit stamps), made and given to
// Query with its table and status lock.
void SetUpClientQuery(TKVQuery* Query, TCheckDataArrayRef& Checks, TInsertDataArrayRef& Inserts,
                      TEditDataArrayRef& Edits);
// The client find dialog over Query: caption "客户资料", the colours and the all-data button.
void SetUpClientFindDialog(TFindFormDialog* Dialog, TKVQuery* Query);
// The insert defaults of a new client (record id, creator, date, status, and with AutoNumber the
// client number of the year) and the edit stamps, for the current user and date.
TInsertDataArray ClientInsertDefaults(bool AutoNumber);
TEditDataArray ClientEditStamps();
// Draws a row still "未审核": Background behind the text in the window-text colour, or, on the
// highlighted cell, the text in HighlightText.
void DrawUnverifiedClientRow(TField* Field, TCanvas* Canvas, TColor Background, TColor HighlightText);

#pragma once
// The rules of the provider list and picker that need no window: the provider columns and update
// statements, the column, print and sort arrays from the provider field layout, the order of the
// query's fields, the duplicate checks, insert defaults and edit stamps, the list statement, the
// advice of the editor buttons, the delete guards, the move to another region, the phone search
// column, the row colours and the postings of the running totals.

#include <QString>
#include <QStringList>

#include "ArchiveListRulesUnit.h"
#include "FieldsDataUnit.h"
#include "GraphicsUnit.h"
#include "ListFieldArraysUnit.h"
#include "SelectNodeFormUnit.h"

class TAttachmentSweep;
class TCanvas;
class TDataSet;
class TField;
class TFindFormDialog;
class TKVQuery;
class TUpdateSQL;

inline const QString ProviderSelectHead = QStringLiteral("SELECT * FROM KV_PROVIDER_TABLE ");
inline const QString ProviderDefaultOrder = QStringLiteral(" ORDER BY PROVIDER_ID ");
inline const QString ProviderFindCaptionHead = QStringLiteral("查找条件：");

// The provider region tree's table.
const TNodeTable& ProviderRegionTable();

// The caption global of a provider field (ProviderIDCaption ... ProviderNumberField3Caption).
void SetProviderFieldCaption(const QString& FieldName, const QString& Caption);
// Empties every provider caption global.
void ClearProviderFieldCaptions();

// The columns of a provider list: status, region name, one entry per layout row the query has a
// field for (the phone found by "BS", the region not found, the number counted), an empty entry,
// the four totals, the stamps, the hidden keys; the captions into the caption globals.
void BuildProviderColumns(TDataSet* Layout, const TDataSet* Query, TListFieldArrays& Arrays, bool DateDescending);
// The grid's order: the layout's fields from position 2, the four totals in front of the field
// before the note; Query is closed first.
void OrderProviderFields(TKVQuery* Query, TDataSet* Layout);

// The stored columns but the four totals, and the totals, as the query binds them.
QStringList ProviderStoredColumns();
QStringList ProviderTotalColumns();
QStringList ProviderStatusColumns();
// Update, insert and delete of the named columns of KV_PROVIDER_TABLE, the row by its record id.
void SetProviderStatements(TUpdateSQL* Update, const QStringList& Names);
// The provider columns as the query's fields, and PROVIDER_REGION_NAME looked up in Regions.
void BindProviderListQuery(TKVQuery* Query, TDataSet* Regions);

// The number, name and record-id duplicate checks, their messages from the caption globals.
TCheckDataArray MakeProviderChecks();
// Checks, insert defaults and edit stamps made and given to Query with its table and status lock.
void SetUpProviderQuery(TKVQuery* Query, TCheckDataArrayRef& Checks, TInsertDataArrayRef& Inserts,
                        TEditDataArrayRef& Edits);
void SetUpProviderFindDialog(TFindFormDialog* Dialog, TKVQuery* Query);
// Record id, creator, date, status, the totals at 0 and with AutoNumber the number of the year.
TInsertDataArray ProviderInsertDefaults(bool AutoNumber);
TEditDataArray ProviderEditStamps();

// The list statement: the find condition and, at Level > 0, the region filter; without order.
QString ProviderListStatement(const QString& FindCondition, const QString& RegionCode, int Level);

using TProviderEditorButton = TArchiveEditorButton;
using TProviderTreeState = TArchiveTreeState;
// The advice shown instead of opening the editor, '' when it opens.
QString ProviderEditorRefusal(TProviderEditorButton Button, const TProviderTreeState& State);
// "没有厂商记录" or the status refusal of a move, '' when the provider may be moved.
QString ProviderMoveRefusal(const QString& RegionCode, const QString& Status);

inline const QString ProviderPaymentRefusal = QStringLiteral("有该厂商的付款资料,不能删除该厂商资料");
inline const QString PickerPaymentRefusal = QStringLiteral("有给该厂商的付款资料,不能删除该厂商资料");
inline const QString ProviderBillRefusal = QStringLiteral("有该厂商产品采购单据,不能删除该厂商资料");
// The refusal of a delete: PaymentText with payments, then the bill refusal with purchase bills.
QString ProviderDeleteRefusal(const QString& RecordID, const QString& PaymentText);
// The before-delete step of a provider list: a refused delete is told (PaymentText for payments) and
// aborted, else the provider's attachment rows are swept (aborted when that fails).
void GuardProviderDelete(TDataSet* DataSet, TAttachmentSweep& Sweep, const QString& PaymentText);

// Moves the current provider of Query to Region with its purchase bills and payments, in one
// transaction; a failure rolls every part back, cancels the edit and propagates.
void MoveProviderRegion(TKVQuery* Query, const QString& Region);

// " " + Phone + " ".
QString ProviderPhoneSearchText(const QString& Phone);

// The unverified row colours, then, on a cell not selected, the owed-money font.
void DrawProviderRow(TField* Field, TCanvas* Canvas);
constexpr TColor UnverifiedProviderColor = 0xDCFFD0;
constexpr TColor OwingProviderColor = 0x0036A8;

// Adds to a provider's totals (bills: Count 1 and the amount; payments: the paid money; negative
// to take back), an empty total counting as 0; the owed money becomes purchased less paid.
void PostProviderTotals(const QString& RecordID, double Count, double StockMoney, double PayMoney);

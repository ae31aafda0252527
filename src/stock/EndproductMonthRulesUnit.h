#pragma once
// The rules of the monthly stock ledger (KV_ENDPRODUCT_MONTH_TABLE) as its list and row editor
// apply them, without windows: the query's statements, checks, insert items and stamps, the
// columns built from the ledger layout, the list statement with its node filter, the status
// re-read, the closing quantity, the row editor's save checks and its field placement.

#include <QString>
#include <map>
#include <vector>

#include "GraphicsUnit.h"
#include "FieldPlacementUnit.h"
#include "FieldsDataUnit.h"
#include "ListFieldArraysUnit.h"

class TDataSet;
class TUpdateSQL;

inline const QString LedgerStatusOpen = QStringLiteral("未审核");
inline const QString LedgerStatusVerified = QStringLiteral("已审核");
inline const QString LedgerTypeRoot = QStringLiteral("G001");
// The condition of a find dialog closed without OK: no row meets it.
inline const QString LedgerNoneCondition = QStringLiteral("ENDPRODUCT_TYPE_ID ='ENDPRODUCT_TYPE_ID'");
inline const QString LedgerDefaultOrder = QStringLiteral(" ORDER BY ENDPRODUCT_MONTH,ENDPRODUCT_ID,ENDPRODUCT_NAME");
inline const QString LedgerSelectHead = QStringLiteral("SELECT * FROM KV_ENDPRODUCT_MONTH_TABLE  ");

// The row query's fields in their order, the type name looked up in Types by ENDPRODUCT_TYPE_ID.
void BindLedgerFields(TDataSet* Query, TDataSet* Types);
// The row statements (every column) and the status statements (the four key columns, STATUS,
// VERIFY_NAME, VERIFY_DATE), both keyed by the old values of the four key columns.
void SetLedgerStatements(TUpdateSQL* Rows, TUpdateSQL* Status);
// The product must exist; the month, number and name must not repeat.
TCheckDataArray LedgerChecks();
TInsertDataArray LedgerInsertItems(const QString& UserName, const QString& WorkDate);
TEditDataArray LedgerEditStamps(const QString& UserName, const QString& WorkDate);

// The columns of the list from the open ledger layout: the status, the type name (not shown), one
// column per layout row (number, name and unit found as typed text, "@Count" under the month,
// "@Sum" under numbers, sort keys of the rows marked "是", dates descending with
// DateSortDescending) and the six stamps; a print entry of data set "D" for each.
void BuildLedgerColumns(TDataSet* Layout, TListFieldArrays& Arrays, bool DateSortDescending, bool FinancialFormat);
// The layout rows' part of BuildLedgerColumns.
void AddLedgerLayoutColumns(TDataSet* Layout, TListFieldArrays& Arrays, bool DateSortDescending, bool FinancialFormat);
// Every field of the closed Query hidden but STATUS; the layout's fields from position 1 in its
// order, the type name straight before the product name; STATUS and the six stamps shown.
void ArrangeLedgerFields(TDataSet* Query, TDataSet* Layout);

// The node filter of a load: the subtree's code prefix, only when the rows were loaded before for
// another node and the node selected is below the root.
QString LedgerNodeFilter(const QString& LoadedCode, const QString& SelectedCode, int Level);
QString LedgerListStatement(const QString& FindCondition, const QString& NodeFilter);

// STATUS of the stored row, read by its id, month and product number (bound); '' without a row.
QString StoredLedgerStatus(const QString& RowID, const QString& Month, const QString& ProductID);
// The refusal of deleting a row whose stored status is Stored ('' when it may go).
QString LedgerDeleteRefusal(const QString& Stored);
// The refusal of verifying a row listed as RowStatus whose stored status is Stored.
QString LedgerVerifyRefusal(const QString& RowStatus, const QString& Stored);

// The closing quantity: in + opening - out, rounded to the unit's decimal places.
QString LedgerClosingText(const QString& Prior, const QString& Into, const QString& Out, const QString& Unit);

// The first refusal of a row about to be saved and the editor it focuses.
enum class TLedgerFocus { None, Month, ProductID, Unit };
struct TLedgerSaveRefusal {
    QString Text;
    TLedgerFocus Focus = TLedgerFocus::None;
};
struct TLedgerSaveInput {
    QString Month, ProductID, Unit, StartDate, EndDate, TypeID;
};
TLedgerSaveRefusal LedgerSaveRefusal(const TLedgerSaveInput& Input, const QString& IDCaption,
                                     const QString& UnitCaption);

// The row editor's placement: 25 slots (six rows of four and slot 25 below), the month fixed in
// slot 1 and widened over free neighbours, the note at slot 25, the slot-25 field pulled up below
// the last used row.
const TPlacementParams& EndproductMonthEditorPlacement();
// The placement of the layout rows with the editor's own rules on top of the engine's: Label1 and
// Label2 stay visible, every editor the layout does not bind stays out of sight.
TFieldPlacement PlaceLedgerFields(const std::vector<TPlacedRow>& Rows);
// The colour each slot label takes from its placed row (labels not named keep theirs).
std::map<int, TColor> LedgerLabelColours(const std::vector<TPlacedRow>& Rows);
// The quantity fields the editor copies from their editors at save, with their editors' names.
struct TLedgerQuantity {
    QString Field;
    QString Editor;
};
const std::vector<TLedgerQuantity>& LedgerQuantities();

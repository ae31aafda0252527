#pragma once
// The rules of the monthly payables ledger (KV_STOCK_MONEY_MONTH_TABLE) as its list window and row
// editor apply them, without windows: the query's fields and statements, the field, print, check,
// insert and stamp arrays, the list statement with its region rule, the two drill-downs of a row,
// the layout rows the window seeds, the provider captions, the closing balance and the editor's
// save checks.

#include <QString>
#include <vector>

#include "FieldLayoutKindUnit.h"
#include "FieldsDataUnit.h"
#include "KVFunUnit.h"
#include "ListFieldArraysUnit.h"
#include "SelectNodeFormUnit.h"

class TDataSet;
class TUpdateSQL;

// The condition of a find dialog closed without OK: no row meets it.
inline const QString PayablesNoneCondition = QStringLiteral("A.PROVIDER_RECORD_ID ='PROVIDER_REGION_ID'");
inline const QString PayablesBaseSql =
    QStringLiteral("SELECT B.PROVIDER_ID,B.PROVIDER_NAME,B.PROVIDER_REGION_ID,A.* FROM KV_STOCK_MONEY_MONTH_TABLE A,"
                   "KV_PROVIDER_TABLE B WHERE A.PROVIDER_RECORD_ID = B.PROVIDER_RECORD_ID ");
inline const QString PayablesOrder = QStringLiteral(" ORDER BY B.PROVIDER_ID,A.MONEY_MONTH");

// The row query's fields in their order.
void BindPayablesFields(TDataSet* Query);
// The row statements (the sixteen ledger columns) and the status statements (month, supplier,
// STATUS, VERIFY_NAME, VERIFY_DATE), both keyed by the old month and supplier.
void SetPayablesStatements(TUpdateSQL* Rows, TUpdateSQL* Status);
// The eighteen column entries and the seventeen print entries (data set "D"); with FinancialFormat
// the four amounts in twelve digit boxes, 21 characters wide.
void BuildPayablesArrays(TListFieldArrays& Arrays, bool FinancialFormat);
// One month row per supplier.
TCheckDataArray PayablesChecks();
TInsertDataArray PayablesInsertItems(const QString& UserName, const QString& WorkDate);
TEditDataArray PayablesEditStamps(const QString& UserName, const QString& WorkDate);

// The region filter of a load: the subtree's code prefix, only when the rows were loaded before for
// another node and the node selected is below the root.
QString PayablesRegionFilter(const QString& LoadedCode, const QString& SelectedCode, int Level);
QString PayablesListStatement(const QString& FindCondition, const QString& RegionFilter);

// A popup's rows behind a ledger row: its statement without order, the values of its parameters
// and the text of its title label.
struct TPayablesDrillDown {
    QString BaseSQL;
    TSqlParams Params;
    QString Title;
};
// The row's supplier and date range as the drill-downs read them.
struct TPayablesRowRange {
    QString ProviderRecordID, ProviderID, ProviderName;
    QString StartDate, EndDate;  // "YYYY-MM-DD"
};
// The verified payments of the supplier dated in the range, both ends included.
TPayablesDrillDown PaymentDetailsDrillDown(const TPayablesRowRange& Row);
// The verified purchase bills of the supplier dated in the range, both ends included.
TPayablesDrillDown PurchaseBillsDrillDown(const TPayablesRowRange& Row);

// The rows the window writes into each empty layout table.
const std::vector<TLayoutRow>& PayablesPaymentLayoutRows();
const std::vector<TLayoutRow>& PayablesMasterLayoutRows();
const std::vector<TLayoutRow>& PayablesDetailLayoutRows();
const std::vector<TLayoutRow>& PayablesProviderLayoutRows();

// The provider caption of an empty provider layout; '' for a name without one.
QString BuiltInProviderCaption(const QString& FieldName);

// The closing balance: opening + purchases - payments, two decimals, halves away from zero.
QString PayablesClosingText(const QString& Prior, const QString& Into, const QString& Out);

// The row editor's first refusal of a save and the editor it concerns.
enum class TPayablesFocus { None, Month, StartDate, EndDate };
struct TPayablesSaveInput {
    QString Month, StartDate, EndDate, ProviderRecordID, RegionID;
};
struct TPayablesSaveRefusal {
    QString Text;
    TPayablesFocus Focus = TPayablesFocus::None;
};
TPayablesSaveRefusal PayablesSaveRefusal(const TPayablesSaveInput& Input);

// The editor's title: the region path, then the supplier number and name, two blanks apart.
QString PayablesProviderTitle(const QString& RegionPath, const QString& ProviderID, const QString& ProviderName);

#pragma once
// The payment list's query and arrays: the join of each payment with its provider, its statements
// (every column by the key pair; the status-only one), the region lookup and the return amount,
// the insert defaults, checks and edit stamps, the column, print and sort entries built from the
// payment layout, the provider captions and the list statement.

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "FieldsDataUnit.h"
#include "KVLayoutShowPopFormUnit.h"
#include "ListFieldArraysUnit.h"

class TAttachmentSweep;
class TDataSet;
class TKVNDBGrid;
class TKVQuery;
class TSelectEmployeeForm;
class TUpdateSQL;
struct TLayoutRow;

// The join, ending in one blank.
inline const QString PaymentJoinSql = QStringLiteral(
    "SELECT B.PROVIDER_ID,B.PROVIDER_NAME,B.PROVIDER_RELATION_NAME,B.PROVIDER_PHONE,B.PROVIDER_ADD,A.* FROM "
    "KV_STOCK_PAY_MONEY_TABLE A,KV_PROVIDER_TABLE B WHERE A.PROVIDER_RECORD_ID = B.PROVIDER_RECORD_ID ");
inline const QString PaymentDefaultOrder = QStringLiteral(" ORDER BY A.STOCK_PAY_DATE,A.STOCK_PAY_ID");
// The find condition of a cancelled find: no payment matches it.
inline const QString PaymentNoRowsCondition = QStringLiteral("STOCK_PAY_RECORD_ID ='STOCK_PAY_RECORD_ID'");
inline const QString PaymentNoRowsOrder = QStringLiteral(" ORDER BY STOCK_PAY_DATE,STOCK_PAY_ID");
inline const QString PaymentNumberOption = QStringLiteral("采购付款编号");

// The 25 columns of a payment, in the order of its update statement.
const QStringList& PaymentColumns();
// The six stamp fields.
const QStringList& PaymentStampFields();

// The statements, the query's table and state lock ("未审核"), the region lookup on Regions and the
// calculated STOCK_RETURN_MONEY; the working date is read again before an insert or an edit.
void SetUpPaymentQuery(TKVQuery& Query, TUpdateSQL& UpdateSQL1, TUpdateSQL& UpStatus, TDataSet* Regions);

// The insert defaults (the payment number by year when AutoNumber), the checks and the edit stamps
// with the current user and working date.
struct TPaymentArrays {
    TInsertDataArrayRef Inserts;
    TCheckDataArrayRef Checks;
    TEditDataArrayRef Edits;
};
TPaymentArrays PaymentQueryArrays(bool AutoNumber);
void GivePaymentArrays(TKVQuery& Query, const TPaymentArrays& Arrays);

// The amount of a negative payment, else 0.
double PaymentReturnMoney(const QString& Money);

// STATUS, one entry per layout row (behind the amount the provider number, name and region), the
// six stamps; print entries of data set "D", with "退款金额" behind the amount. Only STATUS for an
// empty layout. Caption globals are cleared and set from the rows.
void BuildPaymentFieldArrays(TDataSet* Layout, const QString& ProviderIDCaption,
                             const QString& ProviderNameCaption, TListFieldArrays& Arrays);

// Hides every field but STATUS, puts the layout's fields behind it in slot order, the provider
// name and number behind the payment date, and shows STATUS and the stamps.
void ArrangePaymentFields(TDataSet* Query, TDataSet* Layout);

// The join, " AND " + the find condition, " AND " + the region filter, then Order.
QString PaymentListSql(const QString& FindCondition, const QString& RegionFilter, const QString& Order);

// The default rows of the provider layout the payment list writes into its empty table.
const std::vector<TLayoutRow>& PaymentListProviderLayoutRows();
// Writes them when SYS_PROVIDER_FIELD_TABLE holds no row; True when written.
bool FillEmptyProviderLayout();

// The before-delete step of a payment: its document rows go, and the copies of theirs and of the
// documents whose payment is gone are noted in Sweep; aborts after the sweep's message.
void SweepPaymentDocuments(TDataSet* Payment, TAttachmentSweep& Sweep);
// Deletes the current payment with UpdateSQL1 attached (asking as the query's delete does), whose
// before-delete step runs SweepPaymentDocuments with the same Sweep: rows in one transaction, the
// copies after it; messages are shown once it has ended.
void DeletePayment(TKVQuery* Query, TUpdateSQL* UpdateSQL1, TAttachmentSweep& Sweep);

// The value lists of the payment find dialogs: STOCK_PAY_TEXT_FIELD1 to 4 from their lists under
// their caption globals, STOCK_PAY_EMPLOYEE_NAME from the employee picker; False for other fields.
bool PickPaymentFindValue(QString& Value, QString& ID, const QString& FieldName,
                          const std::function<TSelectEmployeeForm*()>& Employees);

// A payment list's print: the template chooser under PrintIndex and Title with the print fields,
// its Excel export of Query under ReportName without the return column, with the grid's footers
// of the number and money columns; nothing on an empty list.
void PrintPaymentList(TKVQuery* Query, TKVNDBGrid* Grid, const TPrintFieldsArray& Print, const QString& PrintIndex,
                      const QString& Title, const QString& ReportName);

// The paid amount's entry in the financial look: numeric, found as typed, summed, shown as money.
void PaymentMoneyLook(TFieldsData& Entry);

#pragma once
// The rules of the provider change records that need no window: the columns of the per-provider
// window and of the change list, their print fields, the duplicate check and insert defaults, the
// update statements, the statements of both lists, a new record's values, the shown date and time,
// and the verification that writes a record's after-values into its provider's totals.

#include <QString>
#include <QStringList>

#include "FieldsDataUnit.h"

class TDataSet;
class TFindFormDialog;
class TKVQuery;
class TUpdateSQL;

inline const QString ProviderChangeTable = QStringLiteral("KV_PROVIDER_CHANGE_TABLE");
inline const QString ProviderChangeDefaultOrder = QStringLiteral(" ORDER BY PROVIDER_CHANGE_ID");
inline const QString ChangedSinceText = QStringLiteral("该厂商的金额在该更改记录之后已有变动,请重新录入更改记录");
// The sort keys of both lists.
inline const QStringList ProviderChangeSortCaptions = {QStringLiteral("更改编号"), QStringLiteral("更改日期")};
inline const QStringList ProviderChangeSortFields = {QStringLiteral("PROVIDER_CHANGE_ID"),
                                                     QStringLiteral("PROVIDER_CHANGE_DATE")};

// The per-provider window's columns (grid, save rules, find fields) and print fields.
TFieldsDataArray ProviderChangeFields();
TPrintFieldsArray ProviderChangePrintFields();
// The change list's columns and print fields (positions 0 to 16).
TFieldsDataArray ProviderChangeListFields();
TPrintFieldsArray ProviderChangeListPrintFields();
// The unique change number ("更改编号重复").
TCheckDataArray ProviderChangeChecks();
// Creator, date, the yearly change number and "未审核".
TInsertDataArray ProviderChangeInsertDefaults();

// The find dialog of a change list: Caption, the provider windows' colours, 全部数据 offered, the
// searchable Fields.
void SetUpChangeFindDialog(TFindFormDialog* Dialog, const QString& Caption, TKVQuery* Query,
                           const TFieldsDataArrayRef& Fields);

// Insert, update and delete of the whole change row, keyed by its old provider and change number.
void SetProviderChangeStatements(TUpdateSQL* Update);
// The change columns as persistent fields and the calculated CHANGE_DATE_TIME; with Joined the
// provider's PROVIDER_ID and PROVIDER_NAME as data fields of the join, else as calculated fields.
void AddProviderChangeFields(TKVQuery* Query, bool Joined);

// The rows of one provider: "SELECT * FROM KV_PROVIDER_CHANGE_TABLE WHERE PROVIDER_RECORD_ID = '<id>'".
QString ProviderChangeRowsSql(const QString& RecordID);
// RowsSql with the find condition, and the order.
QString ProviderChangeStatement(const QString& RowsSql, const QString& FindCondition, const QString& SortOrder);
// The change list's join with the find and region conditions, without order: records without
// their provider are not listed.
QString ProviderChangeListStatement(const QString& FindCondition, const QString& RegionCondition);

// A new record of Provider: its date, Time, the provider's id and its four totals as the before-
// and after-values.
void FillNewProviderChange(TDataSet* Change, const TDataSet* Provider, const QString& Date, const QString& Time);
// The date and time shown together: "YYYY-MM-DD hh:nn".
QString ChangeDateTimeText(const TDataSet* Change);

// Whether the provider's stored totals still equal the record's before-values (as numbers, empty
// as 0); read on the main database.
bool ProviderTotalsUnchanged(const QString& RecordID, const TDataSet* Change);
// Verifies the current record of Change as Status: in one transaction the totals of Provider's
// current row (through its present update statement) become the record's after-values and the
// record takes the status. Refused with ChangedSinceText when the totals moved since the record was
// made. On any failure nothing stays written, both datasets show their rows as before, and the
// error propagates (a refusal as EAbort after its message).
void VerifyProviderChange(TKVQuery* Provider, TKVQuery* Change, const QString& Status);

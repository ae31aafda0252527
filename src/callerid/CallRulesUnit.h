#pragma once
// The rules every window that adds or edits calls of KV_CLIENT_PHONE_TABLE puts on its query: the
// number scheme, the defaults, the edit stamps, the status lock, the duplicate check of PHONE_ID,
// the phone search column, the write-back statements and the two derived fields.

#include <QString>
#include <QStringList>

class QWidget;
class TDataSet;
class TKVQuery;
class TUpdateSQL;

// The call statuses.
extern const QString CallOpenStatus;       // "未处理"
extern const QString CallHandledStatus;    // "已处理"
extern const QString CallCancelledStatus;  // "已取消"

// The thirty columns, in the order the insert statements write them.
const QStringList& CallColumns();
// Insert, update and delete statements; a row is addressed by its old PHONE_ID and PHONE_NUMBER.
void SetCallUpdateSql(TUpdateSQL* Update);
// The persistent fields of a call query: the thirty columns, PHONE_DATE_TIME (calculated) and
// CLIENT_REGION_NAME (looked up in Regions, a dataset over KV_CLIENT_REGION_TABLE; none: left empty).
// The query must be closed; its OnCalcFields fills PHONE_DATE_TIME. Order: the fields' order (all
// 32 names; empty: the columns, then the two derived fields).
void AddCallFields(TDataSet* Query, TDataSet* Regions, const QStringList& Order = {});
// "yyyy-mm-dd hh:mm" of a call's date and time.
QString CallDateTimeText(TDataSet* Call);
// CLIENT_PHONE_NEW := " " + CLIENT_PHONE + " " + PHONE_NUMBER + " ".
void FillCallPhoneSearch(TDataSet* Call);
// Registers the rules on Query (table name, insert data, edit stamps, status lock, PHONE_ID
// check focusing PhoneIdControl, phone search column before every post, ahead of the query's
// BeforePost handler set so far).
void RegisterCallRules(TKVQuery* Query, QWidget* PhoneIdControl = nullptr);

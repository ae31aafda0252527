#pragma once
// The rules of the call log list: its column entries, print fields, sort keys and caption globals
// from the call-record layout, the order of its query's fields, the list statement, the status
// statements, the status chooser of a call and the move of a call to another region.

#include <QString>
#include <QStringList>

#include "FieldsDataUnit.h"

class TComponent;
class TDataSet;
class TKVQuery;
class TUpdateSQL;

inline constexpr int CallListColumnCount = 38;
inline const QString ClientPhoneSelectHead = QStringLiteral("SELECT * FROM KV_CLIENT_PHONE_TABLE ");
inline const QString ClientPhoneDefaultOrder = QStringLiteral(" ORDER BY PHONE_ID ");
// The condition of a list opened without a find: it matches no call.
inline const QString ClientPhoneNoRowsCondition = QStringLiteral("PHONE_ID = 'PHONE_ID'");

struct TCallListColumns {
    TFieldsDataArray Columns;       // at most CallListColumnCount entries
    TPrintFieldsArray PrintFields;  // STATUS to EDIT_DATE at the columns' positions, data set "M"
    QStringList SortCaptions;
    QStringList SortKeys;
};

// The columns from the open layout (read from its first row in the order it returns them): status,
// number, call time and the hidden call date first, one entry a layout row with the region name
// after the client name, then the stamps, the record number and the two hidden columns. Sets the
// caption globals of the layout's fields.
TCallListColumns ResetCallColumns(TDataSet* Layout, bool DateSortDescending);
// The caption global of a call field, when it has one (the client name and the six spare texts).
void KeepCallFieldCaption(const QString& FieldName, const QString& Caption);

// The list query's fields in their design order.
const QStringList& ClientPhoneQueryFields();
// Hides every field but the first, moves the field of the n-th layout row to position n + 5 and
// shows the client name and three stamps. The query must be closed.
void OrderCallFields(TDataSet* Query, TDataSet* Layout);
// The fields shown again after every rebuild, whatever the layout.
const QStringList& ClientPhoneRebuildShownFields();

// The list statement: the base SELECT, " WHERE " + the find condition when there is one, Order.
QString ClientPhoneStatement(const QString& FindCondition, const QString& Order);
// Whether a rebuild asks for the sort order: only with two sort keys or more.
bool CallListAsksSortOrder(const QStringList& SortCaptions);

// The status statements: the update writes only STATUS, VERIFY_NAME and VERIFY_DATE; a row is
// addressed by its old PHONE_ID and PHONE_NUMBER, as by the ordinary statements.
void SetCallStatusUpdateSql(TUpdateSQL* Update);

// The status chooser over the three call statuses with Current preset; Chosen is the choice on OK
// and stays empty when the chooser was closed.
void ChooseCallStatus(TComponent* Owner, const QString& Current, QString& Chosen);
// The chooser on the current call of Query; another status than the current one is stored through
// the query's current statements.
void VerifyCurrentCall(TComponent* Owner, TKVQuery* Query);

// Moves the current call of Query to the region Code as a program-driven change. A refused or failed
// write cancels the pending change and leaves the call as it was; its message is shown (the query's
// own, or the error's). True when the region was stored.
bool MoveCallToRegion(TKVQuery* Query, const QString& Code);

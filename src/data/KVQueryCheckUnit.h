#pragma once
// Record validation of TKVQuery before a save: required fields, number and date texts, and the
// window's uniqueness and existence checks against the database, with one regeneration of a clashing
// generated number, ask-to-continue and filling fields from a found row.

#include <QString>

#include "KVQuerySqlUnit.h"

class QWidget;
class TKVQuery;

namespace KVQueryCheck {

// True when the record may be stored; on False one message has been shown and the focus moved.
bool ValidateRecord(TKVQuery& Query);
// The statement of check Index ('' when it does not run) and whether its compared values changed.
void BuildCheckSql(TKVQuery& Query, bool& Changed, int Index, QString& Sql);
// The same statement with its values bound, so that its text is the same from record to record.
TBoundSql BuildBoundCheckSql(TKVQuery& Query, bool& Changed, int Index);
// Empties the OldValue of every pair of every check.
void ClearCheckOldValues(TKVQuery& Query);
// The text a window control holds ('' for a control without text).
QString ControlText(const QWidget* Control);

}  // namespace KVQueryCheck

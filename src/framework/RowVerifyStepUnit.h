#pragma once
// The verify step of a ledger list and its row editor on the list query's current row.

#include <QString>
#include <functional>

class TKVQuery;
class TUpdateSQL;

// The status chooser over "未审核" and "已审核" for Rows' current row, the status other than the row's
// preselected when Preselect is set. A status other than the row's
// is stored through StatusSQL, unless Refusal (given the row's status) names a refusal, which is
// shown. RecordSQL is Rows' update object afterwards, also after an error; a missing statement
// object leaves the one in use.
void VerifyCurrentRow(TKVQuery* Rows, TUpdateSQL* StatusSQL, TUpdateSQL* RecordSQL,
                      const std::function<QString(const QString& Status)>& Refusal = {}, bool Preselect = true);

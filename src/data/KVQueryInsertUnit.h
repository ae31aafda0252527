#pragma once
// Generated insert values of TKVQuery: fixed values, switches, values copied from another dataset,
// the time as a record id (the first second from now whose id no row holds yet), and counters one above the largest number stored in the table, per
// prefix and optionally per year, month or day.

#include <QString>

class TKVQuery;

namespace KVQueryInsert {

// Applies every insert item in order; at the first failure shows "数据插入错误" and returns False.
bool ApplyInsertData(TKVQuery& Query);
// Computes and writes one item; in regenerate mode only the time and counter kinds act.
bool ApplyInsertItem(TKVQuery& Query, int Index, bool Regenerate);
// Regenerates the first item of that field that yields a value; False when none does.
bool RegenerateInsertValue(TKVQuery& Query, const QString& FieldName);

}  // namespace KVQueryInsert

#pragma once
// Reopens a query on a new statement behind the progress window and tells how many rows it found.

#include <QString>

class TKVQuery;

// Closes Query, gives it Sql, opens it, and shows "共找到 N 个符合条件的纪录" or
// "没有找到符合条件的纪录". Errors of the open propagate after the progress window is gone.
void OpenQueryWithCount(TKVQuery* Query, const QString& Sql);

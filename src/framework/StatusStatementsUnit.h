#pragma once
// The swap to a list query's status-only update statement for a status change, and back to its
// ordinary one afterwards on every path.

class TKVQuery;
class TUpdateSQL;

// Attaches the status statements for its lifetime and the ordinary ones again after it.
class TStatusStatements {
public:
    TStatusStatements(TKVQuery* Query, TUpdateSQL* Status, TUpdateSQL* Record);
    ~TStatusStatements();
    TStatusStatements(const TStatusStatements&) = delete;
    TStatusStatements& operator=(const TStatusStatements&) = delete;

private:
    TKVQuery* FQuery;
    TUpdateSQL* FRecord;
};

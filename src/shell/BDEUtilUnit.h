#pragma once
// TBDEUtil: the table utility's session for the repair window; every failure raises the engine
// error.

#include "TableUtilUnit.h"

class TBDEUtil {
public:
    TBDEUtil();
    // Closes the session (it cannot fail on a session this object opened).
    ~TBDEUtil();
    TBDEUtil(const TBDEUtil&) = delete;
    TBDEUtil& operator=(const TBDEUtil&) = delete;

    hTUses Session() const { return FSession; }
    // Closes the session and opens a new one.
    void Reopen();
    // The utility reports no progress through the engine, so there is no progress callback to clear.
    void ClearProgressCallback() {}
    // Raises the engine error of a failed call (Result other than 0).
    void Check(int Result) const;

private:
    hTUses FSession = 0;
    bool FOpen = false;
};

#pragma once
// The layout query of a list window that only reads its layout.

class TKVQuery;
struct TFieldLayoutKind;

// Layout opened on the kind's layout rows in the main database, the default rows written first
// into an empty table.
void OpenListLayout(TKVQuery* Layout, const TFieldLayoutKind& Kind);

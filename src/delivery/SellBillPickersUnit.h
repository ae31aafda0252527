#pragma once
// The plain part of the bill entry window's pickers: the find conditions its client and product
// lookups hand to the pickers, the product picker's label, and the value lists of the spare text
// fields of the header and the lines. Typed texts never change the shape of a condition.

#include <QString>

#include "KVFunUnit.h"

struct TSellFindCondition {
    QString Condition;
    TSqlParams Params;
};

// The clients the client lookup lists for the text of the client-name editor: the caller's client
// search; without a text, every client that has a name.
TSellFindCondition SellClientFindCondition(const QString& Text);

// The product picker's condition and label for a lookup of the line's product by code (equal) or
// by name (containing). Without a text, or with Filter off, no condition and the bare label.
struct TSellProductLookup {
    TSellFindCondition Find;
    QString Label;
};
TSellProductLookup SellProductLookup(bool ByName, const QString& Text, bool Filter);

// A value list: the field it fills, the caption of its window and its table (with the trailing
// blank the value list window is given).
struct TSellValueList {
    QString Field;
    QString Caption;
    QString Table;
};
// The header's spare text N (1 to 6), captioned by the header layout's caption.
TSellValueList BillTextValueList(int N);
// The line's spare text N (1 or 2), captioned by the line layout's caption.
TSellValueList LineTextValueList(int N);

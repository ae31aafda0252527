#pragma once
// Reading a data grid's footer total, as windows show it beside a list or write it under an
// exported sheet.

#include <QString>

class TKVNDBGrid;

// The summed value of the footer of the first column showing FieldName, in its shortest decimal
// form; '' for a grid with at most one column, without such a column, or whose footer holds no value.
void GetGridFooterValue(TKVNDBGrid* Grid, const QString& FieldName, QString& Value);

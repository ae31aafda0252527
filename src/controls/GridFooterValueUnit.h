#pragma once
// Reading a data grid's footer total, as windows show it beside a list or write it under an
// exported sheet.

#include <QString>

#include "FieldsDataUnit.h"

class TKVNDBGrid;

// The summed value of the footer of the first column showing FieldName, in its shortest decimal
// form; '' for a grid with at most one column, without such a column, or whose footer holds no value.
void GetGridFooterValue(TKVNDBGrid* Grid, const QString& FieldName, QString& Value);

// One footer cell per Excel column: the grid's footer value under the columns whose field name
// holds "_MONEY" or "_NUMBER", empty under the others.
TExcelFieldArray GridExcelFooter(TKVNDBGrid* Grid, const TExcelFieldArray& Fields);

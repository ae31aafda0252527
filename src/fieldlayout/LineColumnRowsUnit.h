#pragma once
// A line field layout's rows as the bill windows build their line columns from them.

#include <QString>
#include <vector>

class TDataSet;

struct TLineColumnRow {
    QString FieldName, Caption, DisplayWidth, FieldType, FindType;
};
// The rows of an open line layout query from its first row on.
std::vector<TLineColumnRow> ReadLineColumnRows(TDataSet& LineLayoutQuery);

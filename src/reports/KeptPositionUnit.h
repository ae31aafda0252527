#pragma once
// While a dataset is walked for an export or a print: its controls are disabled and its current
// record is taken back afterwards (when its bookmark is still valid), on every path out.

#include "DataSetUnit.h"

class TKeptPosition {
public:
    explicit TKeptPosition(TDataSet& DataSet);
    ~TKeptPosition();
    TKeptPosition(const TKeptPosition&) = delete;
    TKeptPosition& operator=(const TKeptPosition&) = delete;

private:
    TDataSet& FDataSet;
    TBookmark FBookmark;
};

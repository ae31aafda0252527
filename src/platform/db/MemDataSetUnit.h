#pragma once
// A dataset held in memory only: opened empty from its field definitions (or its persistent
// fields), filled by Append and Post, never written anywhere. For result grids, print scratch
// sets and exports.

#include "DataSetUnit.h"

class TMemDataSet : public TDataSet {
public:
    explicit TMemDataSet(TComponent* AOwner = nullptr);
    ~TMemDataSet() override;

    // Opens the dataset empty.
    void CreateDataSet() { Open(); }
    // Field definitions copied from the fields of another dataset (this one must be closed).
    void CopyStructure(const TDataSet& source);
    // Removes every record.
    void EmptyDataSet();

protected:
    void InternalOpen() override;
    bool WritesRecords() const override { return false; }
};

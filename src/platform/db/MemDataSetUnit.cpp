/*
 * Copies field definitions between datasets and empties the record store without writing anything.
 */
#include "MemDataSetUnit.h"

TMemDataSet::TMemDataSet(TComponent* AOwner) : TDataSet(AOwner) {}

TMemDataSet::~TMemDataSet() {
    Destroying();
}

void TMemDataSet::CopyStructure(const TDataSet& source) {
    CheckInactive();
    FieldDefs().Clear();
    for (int i = 0; i < source.FieldCount(); ++i) {
        const TField* f = source.Fields(i);
        FieldDefs().Add(f->FieldName(), f->DataType(), f->Size());
    }
}

void TMemDataSet::InternalOpen() {
    // Definitions already present win over the fields. Without them, only data fields give one.
    if (FieldDefs().Count() > 0)
        return;
    for (int i = 0; i < FieldCount(); ++i) {
        const TField* f = Fields(i);
        if (f->FieldKind() == fkData)
            FieldDefs().Add(f->FieldName(), f->DataType(), f->Size());
    }
}

void TMemDataSet::EmptyDataSet() {
    CheckActive();
    // A pending edit is cancelled before the records are cleared.
    Cancel();
    ClearRecords();
}

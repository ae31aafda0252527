#pragma once
// The texts of one column of a record store that have a given length, kept in step with the
// store's changes: after the first reading only the records added or changed since are read
// again, so finding the values from a given text on does not read every record.

#include <QSet>
#include <QString>
#include <map>
#include <unordered_map>

#include "FieldsUnit.h"
#include "RecordStoreUnit.h"

class TLengthTextIndex {
public:
    // Brings the index up to the store: the texts of Column (of type Type) that are Length
    // characters long, read anew when the store began a new epoch or the column, type or length
    // differ from the last call's.
    void Follow(const TRecordStore& Store, int Column, TFieldType Type, int Length);
    // The texts not below From, each once, of the records other than Skip.
    QSet<QString> From(const QString& From, const TRecordEntry* Skip) const;

private:
    void Read(const TRecordEntry* Entry);
    void Forget(const TRecordEntry* Entry);

    const TRecordStore* FStore = nullptr;
    int FColumn = -1;
    int FLength = -1;
    TFieldType FType = ftUnknown;
    quint64 FEpoch = 0;
    size_t FSeen = 0;
    std::unordered_map<const TRecordEntry*, std::multimap<QString, const TRecordEntry*>::iterator> FByEntry;
    std::multimap<QString, const TRecordEntry*> FTexts;
};

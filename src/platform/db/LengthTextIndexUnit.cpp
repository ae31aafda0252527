/*
 * Keeps one column's texts of a single length in sorted order, with a second map from each record
 * to its place there. Follow either rebuilds both maps or replays the store's noted records, and
 * From reads the sorted map from a lower bound on.
 */
#include "LengthTextIndexUnit.h"

#include <algorithm>

void TLengthTextIndex::Follow(const TRecordStore& Store, int Column, TFieldType Type, int Length) {
    if (FStore != &Store || Column != FColumn || Type != FType || Length != FLength || Store.Epoch() != FEpoch) {
        FStore = &Store;
        FColumn = Column;
        FType = Type;
        FLength = Length;
        FEpoch = Store.Epoch();
        FByEntry.clear();
        FTexts.clear();
        for (int i = 0; i < Store.Count(); ++i)
            Read(Store.At(i));
        // The full read covers everything noted so far, so the next call starts after it.
        FSeen = Store.Noted().size();
        return;
    }
    const std::vector<TRecordEntry*>& noted = Store.Noted();
    for (; FSeen < noted.size(); ++FSeen)
        Read(noted[FSeen]);
}

QSet<QString> TLengthTextIndex::From(const QString& From, const TRecordEntry* Skip) const {
    QSet<QString> texts;
    for (auto it = FTexts.lower_bound(From); it != FTexts.end(); ++it)
        if (it->second != Skip)
            texts.insert(it->first);
    return texts;
}

void TLengthTextIndex::Read(const TRecordEntry* Entry) {
    // A noted record may already be indexed under an earlier text, so that place is dropped before
    // the new text is judged.
    if (const auto kept = FByEntry.find(Entry); kept != FByEntry.end()) {
        FTexts.erase(kept->second);
        FByEntry.erase(kept);
    }
    const TCellView cell = CellOf(Entry->Data, FColumn);
    // An ASCII text has as many characters as bytes; only other texts are converted to be measured.
    if (cell.Type == TCellType::Text && !IsDateType(FType) && FType != ftBoolean) {
        // With Length 4, three bytes end here; six non-ASCII bytes are converted and measured
        // below.
        if (cell.Size < FLength)
            return;
        const bool ascii = std::all_of(cell.Data, cell.Data + cell.Size, [](char c) { return c >= 0; });
        if (ascii && cell.Size != FLength)
            return;
    }
    QString text = StringFromCell(FType, cell);
    if (text.size() != FLength)
        return;
    FByEntry.emplace(Entry, FTexts.emplace(std::move(text), Entry));
}

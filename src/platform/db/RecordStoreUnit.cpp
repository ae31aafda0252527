/*
 * Keeps a dataset's records as an ordered list of entries pointing to packed row blocks in an
 * arena. A TRowWriter builds a row in place in the arena's free space, Finish claims the bytes
 * used, and CellOf later reads cells as views into the block. Between the writer's construction
 * and Finish nothing else may allocate from the same arena, because opening a block does not move
 * the free position. Finished rows and entries are released together by Clear, which hands the
 * chunks to a process-wide pool and leaves every earlier row, entry and view pointer dangling.
 */
#include "RecordStoreUnit.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <new>

// Row block: quint32 count, count type bytes, padding to 8, count 8-byte slotArray, payload.
struct TRowData {
    quint32 Count;
};

namespace {
constexpr size_t ChunkSize = 256 * 1024;

// Rounds up to a multiple of 8: 13 becomes 16, 16 stays 16.
size_t Align8(size_t n) {
    return (n + 7) & ~size_t(7);
}

// For 5 cells the count and types take 9 bytes, so the slots start at 16 and the payload at 16 +
// 40 = 56.
size_t SlotOffset(quint32 count) {
    return Align8(sizeof(quint32) + count);
}

const quint8* TypesOf(const TRowData* row) {
    return reinterpret_cast<const quint8*>(row) + sizeof(quint32);
}

const quint64* SlotsOf(const TRowData* row) {
    return reinterpret_cast<const quint64*>(reinterpret_cast<const char*>(row) + SlotOffset(row->Count));
}

bool IsBytes(TCellType t) {
    return t == TCellType::Text || t == TCellType::Blob;
}

// Chunks of closed datasets, kept for the next open (up to 64 MB): reopening a long list then
// writes into memory the process already has instead of faulting in fresh pages.
class TChunkPool {
public:
    // A chunk comes back with whatever bytes it last held, and a new one is not zeroed either.
    std::unique_ptr<char[]> Take() {
        std::lock_guard<std::mutex> lock(FMutex);
        if (FFree.empty())
            return std::unique_ptr<char[]>(new char[ChunkSize]);
        std::unique_ptr<char[]> chunk = std::move(FFree.back());
        FFree.pop_back();
        return chunk;
    }
    // With 256 chunks already kept, the chunk is freed when the parameter goes out of scope.
    void Give(std::unique_ptr<char[]> chunk) {
        std::lock_guard<std::mutex> lock(FMutex);
        if (FFree.size() < MaxChunks)
            FFree.push_back(std::move(chunk));
    }

private:
    static constexpr size_t MaxChunks = 64 * 1024 * 1024 / ChunkSize;
    std::mutex FMutex;
    std::vector<std::unique_ptr<char[]>> FFree;
};

TChunkPool& ChunkPool() {
    static TChunkPool pool;
    return pool;
}
}  // namespace

TCellValue TCellValue::OfInt(qint64 v) {
    TCellValue c;
    c.Type = TCellType::Int;
    c.Int = v;
    return c;
}

TCellValue TCellValue::OfFloat(double v) {
    TCellValue c;
    c.Type = TCellType::Float;
    c.Float = v;
    return c;
}

TCellValue TCellValue::OfText(const QString& v) {
    return Of({TCellType::Text, 0, 0, nullptr, 0}, v.toUtf8());
}

TCellValue TCellValue::OfBytes(const QByteArray& v) {
    return Of({TCellType::Blob, 0, 0, nullptr, 0}, v);
}

// Copies the bytes, so the value outlives the row the view points into.
TCellValue TCellValue::Of(const TCellView& v) {
    return Of(v, IsBytes(v.Type) ? QByteArray(v.Data, v.Size) : QByteArray());
}

TCellValue TCellValue::Of(const TCellView& v, QByteArray bytes) {
    TCellValue c;
    c.Type = v.Type;
    c.Int = v.Int;
    c.Float = v.Float;
    c.Bytes = std::move(bytes);
    return c;
}

// The view borrows Bytes, so it holds only while this value lives unchanged.
TCellView TCellValue::View() const {
    TCellView v;
    v.Type = Type;
    v.Int = Int;
    v.Float = Float;
    if (IsBytes(Type)) {
        v.Data = Bytes.constData();
        v.Size = static_cast<int>(Bytes.size());
    }
    return v;
}

// Nothing is converted: Int 1 differs from Float 1.0, and Text from a Blob of the same bytes. Two
// nulls are the same, unlike in SQL, and a NaN differs even from itself.
bool SameCell(const TCellView& a, const TCellView& b) {
    if (a.Type != b.Type)
        return false;
    switch (a.Type) {
    case TCellType::Null:
        return true;
    case TCellType::Int:
        return a.Int == b.Int;
    case TCellType::Float:
        return a.Float == b.Float;
    default:
        return a.Size == b.Size && std::memcmp(a.Data, b.Data, static_cast<size_t>(a.Size)) == 0;
    }
}

// A null row or a column out of range yields a default view. Text and blob data are not copied but
// point into the row.
TCellView CellOf(const TRowData* row, int column) {
    TCellView v;
    if (!row || column < 0 || static_cast<quint32>(column) >= row->Count)
        return v;
    v.Type = static_cast<TCellType>(TypesOf(row)[column]);
    const quint64 slot = SlotsOf(row)[column];
    switch (v.Type) {
    case TCellType::Int:
        std::memcpy(&v.Int, &slot, sizeof slot);
        break;
    case TCellType::Float:
        std::memcpy(&v.Float, &slot, sizeof slot);
        break;
    case TCellType::Text:
    case TCellType::Blob:
        // The slot's low half is the offset from the row's start, the high half the size: 3 bytes
        // at offset 56 are stored as (3 << 32) | 56.
        v.Data = reinterpret_cast<const char*>(row) + static_cast<quint32>(slot);
        v.Size = static_cast<int>(slot >> 32);
        break;
    case TCellType::Null:
        break;
    }
    return v;
}

int CellCount(const TRowData* row) {
    return row ? static_cast<int>(row->Count) : 0;
}

// ---- TRecordArena -----------------------------------------------------------------------------

void TRecordArena::NewChunk() {
    FChunks.push_back(ChunkPool().Take());
    FReserved += ChunkSize;
    FPos = FChunks.back().get();
    FLeft = ChunkSize;
}

// Leaves FPos and FLeft alone, so small blocks go on filling the current chunk.
char* TRecordArena::NewLarge(size_t size) {
    FLarge.emplace_back(new char[size]);
    FReserved += size;
    return FLarge.back().get();
}

// A block over 64 KB gets its own allocation, so less than 64 KB of a chunk's tail is lost when
// the next one is started.
void* TRecordArena::Allocate(size_t size) {
    size = Align8(size);
    if (size > ChunkSize / 4)
        return NewLarge(size);
    if (size > FLeft)
        NewChunk();
    void* p = FPos;
    FPos += size;
    FLeft -= size;
    return p;
}

// Offers the whole rest of the chunk as room without claiming it; Close claims what was used.
char* TRecordArena::Open(size_t size, size_t& room) {
    size = Align8(size);
    if (size > ChunkSize / 4) {
        FOpenLarge = size;
        room = size;
        return NewLarge(size);
    }
    if (size > FLeft)
        NewChunk();
    FOpenLarge = 0;
    room = FLeft;
    return FPos;
}

// Moves the open block, so pointers into the old one must be taken again. The size at least
// doubles to keep repeated copying rare: 1000 bytes used and 1200 wanted give 2000.
char* TRecordArena::Grow(char* block, size_t used, size_t size, size_t& room) {
    size = Align8(std::max(size, 2 * used));
    char* to;
    std::unique_ptr<char[]> old;  // an open block of its own, freed once copied
    if (FOpenLarge == 0 && size <= ChunkSize / 4) {
        NewChunk();  // the old chunk's tail stays unused
        to = FPos;
        room = FLeft;
    } else {
        if (FOpenLarge != 0) {
            // The open block is the last in FLarge only because nothing else was allocated since
            // it was opened.
            old = std::move(FLarge.back());
            FLarge.pop_back();
            FReserved -= FOpenLarge;
        }
        to = NewLarge(size);
        FOpenLarge = size;
        room = size;
    }
    std::memcpy(to, block, used);
    return to;
}

void TRecordArena::Close(size_t used) {
    if (FOpenLarge != 0) {
        FOpenLarge = 0;
        return;
    }
    // FLeft stays a multiple of 8, so rounding up cannot pass the chunk's end.
    used = Align8(used);
    FPos += used;
    FLeft -= used;
}

void TRecordArena::Clear() {
    for (auto& chunk : FChunks)
        ChunkPool().Give(std::move(chunk));
    FChunks.clear();
    FLarge.clear();
    FPos = nullptr;
    FLeft = 0;
    FReserved = 0;
    FOpenLarge = 0;
}

// ---- TRowWriter -------------------------------------------------------------------------------

TRowWriter::TRowWriter(TRecordStore& store, int count)
    : FArena(store.FArena), FCount(static_cast<quint32>(count)), FSlots(SlotOffset(FCount)) {
    // Payload is appended from here on. Only the count is written now; types and slots hold
    // leftover bytes until each column is set.
    FUsed = FSlots + sizeof(quint64) * FCount;
    FBlock = FArena.Open(FUsed, FRoom);
    reinterpret_cast<TRowData*>(FBlock)->Count = FCount;
}

void TRowWriter::Grow(size_t more) {
    FBlock = FArena.Grow(FBlock, FUsed, FUsed + more, FRoom);
}

void TRowWriter::SetCell(int column, const TCellView& cell) {
    switch (cell.Type) {
    case TCellType::Null:
        SetNull(column);
        break;
    case TCellType::Int:
        SetInt(column, cell.Int);
        break;
    case TCellType::Float:
        SetFloat(column, cell.Float);
        break;
    case TCellType::Text:
    case TCellType::Blob:
        SetBytes(column, cell.Type, cell.Data, cell.Size);
        break;
    }
}

const TRowData* TRowWriter::Finish() {
    FArena.Close(FUsed);
    return reinterpret_cast<const TRowData*>(FBlock);
}

// ---- TRecordStore -----------------------------------------------------------------------------

TRecordStore::~TRecordStore() {
    Clear();
}

void TRecordStore::Clear() {
    // The arena frees memory without running destructors, so these values are destroyed by hand
    // first. FCalcCount must still be the count the arrays were made with.
    for (TCellValue* values : FCalcArrays)
        for (int i = 0; i < FCalcCount; ++i)
            values[i].~TCellValue();
    FCalcArrays.clear();
    FRows.clear();
    FRows.shrink_to_fit();
    FLog.clear();
    FDeleted.clear();
    FArena.Clear();
    NewEpoch();
}

const TRowData* TRecordStore::BuildRow(const TCellView* cells, int count) {
    TRowWriter row(*this, count);
    for (int i = 0; i < count; ++i)
        row.SetCell(i, cells[i]);
    return row.Finish();
}

// The entry joins no list until it is inserted.
TRecordEntry* TRecordStore::NewEntry(const TRowData* data) {
    auto* entry = new (FArena.Allocate(sizeof(TRecordEntry))) TRecordEntry;
    entry->Data = data;
    entry->Id = FNextId++;
    return entry;
}

// Built on first request, so records whose calculated values are never asked for cost nothing.
TCellValue* TRecordStore::CalcValues(TRecordEntry* entry) {
    if (!entry->Calc && FCalcCount > 0) {
        auto* values = static_cast<TCellValue*>(FArena.Allocate(sizeof(TCellValue) * static_cast<size_t>(FCalcCount)));
        for (int i = 0; i < FCalcCount; ++i)
            new (values + i) TCellValue;
        FCalcArrays.push_back(values);
        entry->Calc = values;
    }
    return entry->Calc;
}

// The index is clamped: among 3 rows, 10 appends and -1 puts the entry first.
void TRecordStore::Insert(int index, TRecordEntry* entry) {
    FRows.insert(FRows.begin() + std::clamp(index, 0, Count()), entry);
    Note(entry);
}

void TRecordStore::InsertRows(int index, const std::vector<TRecordEntry*>& entries) {
    FRows.insert(FRows.begin() + std::clamp(index, 0, Count()), entries.begin(), entries.end());
    NewEpoch();
}

// The index must be valid, as it is not clamped here. The entry stays in the arena, so the
// returned pointer remains usable until Clear.
TRecordEntry* TRecordStore::RemoveAt(int index) {
    TRecordEntry* entry = At(index);
    FRows.erase(FRows.begin() + index);
    NewEpoch();
    return entry;
}

// With 100 rows the limit is 264; once more are noted, the next call starts a new epoch instead of
// recording its entry.
void TRecordStore::Note(TRecordEntry* entry) {
    // A long journal costs more to follow than reading the rows again.
    if (FNoted.size() > 2 * FRows.size() + 64)
        NewEpoch();
    else
        FNoted.push_back(entry);
}

// A right hint saves the scan through all rows; -1 means the id is not in the list.
int TRecordStore::IndexOf(quint32 id, int hint) const {
    if (hint >= 0 && hint < Count() && FRows[static_cast<size_t>(hint)]->Id == id)
        return hint;
    for (int i = 0; i < Count(); ++i)
        if (FRows[static_cast<size_t>(i)]->Id == id)
            return i;
    return -1;
}

// The flag keeps an entry from being logged twice without searching the log.
void TRecordStore::Log(TRecordEntry* entry) {
    if (!entry->Logged) {
        entry->Logged = true;
        FLog.push_back(entry);
    }
}

void TRecordStore::Unlog(TRecordEntry* entry) {
    if (!entry->Logged)
        return;
    entry->Logged = false;
    FLog.erase(std::remove(FLog.begin(), FLog.end(), entry), FLog.end());
}

// The flags must be reset too, or these entries could not be logged again.
void TRecordStore::ClearLog() {
    for (TRecordEntry* e : FLog)
        e->Logged = false;
    FLog.clear();
}

void TRecordStore::ForgetDeleted(TRecordEntry* entry) {
    FDeleted.erase(std::remove(FDeleted.begin(), FDeleted.end(), entry), FDeleted.end());
}

// Counts memory reserved, not filled; bytes that calculated values hold outside the arena are not
// included.
size_t TRecordStore::MemoryUsed() const {
    return FArena.BytesReserved() + FRows.capacity() * sizeof(TRecordEntry*) +
           FCalcArrays.capacity() * sizeof(TCellValue*);
}

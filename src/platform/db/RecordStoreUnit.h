#pragma once
// The record buffer of a dataset. Each row is one compact block in an arena: a type byte and an
// 8-byte slot per column (integer, floating-point number, or offset and length of its text or
// bytes), followed by the texts as UTF-8. Rows are never changed in place: a posted change builds
// a new block, so the block before the change serves as the old values of cached updates. The
// store also keeps the cached-update log and the rows deleted under cached updates.

#include <QByteArray>
#include <QString>
#include <bit>
#include <cstring>
#include <memory>
#include <vector>

enum class TCellType : quint8 { Null, Int, Float, Text, Blob };

// A read-only view of one stored value; Data points into the row block.
struct TCellView {
    TCellType Type = TCellType::Null;
    qint64 Int = 0;
    double Float = 0;
    const char* Data = nullptr;
    int Size = 0;

    bool IsNull() const { return Type == TCellType::Null; }
    QString Text() const { return QString::fromUtf8(Data, Size); }
    QByteArray Bytes() const { return QByteArray(Data, Size); }
};

// An owned value: the edit buffer and calculated fields hold these.
struct TCellValue {
    TCellType Type = TCellType::Null;
    qint64 Int = 0;
    double Float = 0;
    QByteArray Bytes;

    static TCellValue OfInt(qint64 v);
    static TCellValue OfFloat(double v);
    static TCellValue OfText(const QString& v);
    static TCellValue OfBytes(const QByteArray& v);
    static TCellValue Of(const TCellView& v);
    TCellView View() const;
    bool IsNull() const { return Type == TCellType::Null; }

private:
    static TCellValue Of(const TCellView& v, QByteArray bytes);
};

bool SameCell(const TCellView& a, const TCellView& b);

// One row block; its layout is private to the store.
struct TRowData;

TCellView CellOf(const TRowData* row, int column);
int CellCount(const TRowData* row);

enum TUpdateStatus : quint8 { usUnmodified, usModified, usInserted, usDeleted };

struct TRecordEntry {
    const TRowData* Data = nullptr;
    const TRowData* Old = nullptr;   // the row before its first cached change
    TCellValue* Calc = nullptr;      // calculated and lookup values, when the dataset has such fields
    quint32 Id = 0;                  // identity for bookmarks
    TUpdateStatus Status = usUnmodified;
    bool CalcValid = false;
    bool Logged = false;             // in the cached-update log
    int DeletedAt = -1;              // position before a cached delete
};

// A bump allocator; everything is freed at once by Clear.
class TRecordArena {
public:
    TRecordArena() = default;
    ~TRecordArena() { Clear(); }
    TRecordArena(const TRecordArena&) = delete;
    TRecordArena& operator=(const TRecordArena&) = delete;
    void* Allocate(size_t size);
    void Clear();
    size_t BytesReserved() const { return FReserved; }

    // One block whose size is known only once it is written, at the arena's end: Open gives room
    // for at least size bytes, Grow moves the used bytes to a room of at least size bytes, Close
    // keeps the used bytes. Nothing else is allocated while a block is open.
    char* Open(size_t size, size_t& room);
    char* Grow(char* block, size_t used, size_t size, size_t& room);
    void Close(size_t used);

private:
    void NewChunk();
    char* NewLarge(size_t size);

    std::vector<std::unique_ptr<char[]>> FChunks;  // of the standard size, returned to the pool
    std::vector<std::unique_ptr<char[]>> FLarge;
    char* FPos = nullptr;
    size_t FLeft = 0;
    size_t FReserved = 0;
    size_t FOpenLarge = 0;  // the size of the open block's own allocation, 0 when it lies in a chunk
};

class TRecordStore;

// Writes one row block in place, each column once and in any order, so that a value is copied
// only from where it was read to where it stays; Finish gives the row.
class TRowWriter {
public:
    TRowWriter(TRecordStore& store, int count);
    TRowWriter(const TRowWriter&) = delete;
    TRowWriter& operator=(const TRowWriter&) = delete;

    void SetNull(int column) { Set(column, TCellType::Null, 0); }
    void SetInt(int column, qint64 value) { Set(column, TCellType::Int, std::bit_cast<quint64>(value)); }
    void SetFloat(int column, double value) { Set(column, TCellType::Float, std::bit_cast<quint64>(value)); }
    // Text or Blob.
    void SetBytes(int column, TCellType type, const char* data, int size) {
        const size_t n = size > 0 ? static_cast<size_t>(size) : 0;
        if (FUsed + n > FRoom)
            Grow(n);
        CopyBytes(FBlock + FUsed, data, n);
        Set(column, type, (static_cast<quint64>(n) << 32) | static_cast<quint32>(FUsed));
        FUsed += n;
    }
    void SetCell(int column, const TCellView& cell);
    const TRowData* Finish();

private:
    void Set(int column, TCellType type, quint64 slot) {
        reinterpret_cast<quint8*>(FBlock + sizeof(quint32))[column] = static_cast<quint8>(type);
        std::memcpy(FBlock + FSlots + sizeof(quint64) * static_cast<size_t>(column), &slot, sizeof slot);
    }
    void Grow(size_t more);
    // Copies n bytes; the short texts most cells hold are copied without a call.
    static void CopyBytes(char* to, const char* from, size_t n) {
        if (n >= 8 && n <= 16) {
            quint64 a, b;
            std::memcpy(&a, from, 8);
            std::memcpy(&b, from + n - 8, 8);
            std::memcpy(to, &a, 8);
            std::memcpy(to + n - 8, &b, 8);
        } else if (n >= 4 && n < 8) {
            quint32 a, b;
            std::memcpy(&a, from, 4);
            std::memcpy(&b, from + n - 4, 4);
            std::memcpy(to, &a, 4);
            std::memcpy(to + n - 4, &b, 4);
        } else if (n < 4) {
            for (size_t i = 0; i < n; ++i)
                to[i] = from[i];
        } else {
            std::memcpy(to, from, n);
        }
    }

    TRecordArena& FArena;
    quint32 FCount;
    size_t FSlots;  // offset of the slots
    char* FBlock;
    size_t FUsed;
    size_t FRoom = 0;
};

class TRecordStore {
public:
    TRecordStore() = default;
    ~TRecordStore();
    TRecordStore(const TRecordStore&) = delete;
    TRecordStore& operator=(const TRecordStore&) = delete;

    void Clear();
    // Number of calculated and lookup values each row carries.
    void SetCalcCount(int count) { FCalcCount = count; }
    int CalcCount() const { return FCalcCount; }

    const TRowData* BuildRow(const TCellView* cells, int count);
    TRecordEntry* NewEntry(const TRowData* data);
    TCellValue* CalcValues(TRecordEntry* entry);
    void Reserve(size_t rows) { FRows.reserve(rows); }

    int Count() const { return static_cast<int>(FRows.size()); }
    TRecordEntry* At(int index) const { return FRows[static_cast<size_t>(index)]; }
    void Insert(int index, TRecordEntry* entry);
    // Inserts the entries at index, in their order; a new epoch begins.
    void InsertRows(int index, const std::vector<TRecordEntry*>& entries);
    void Append(TRecordEntry* entry) {
        FRows.push_back(entry);
        NewEpoch();
    }
    TRecordEntry* RemoveAt(int index);
    // Position of the row with that id, or -1; hint is tried first.
    int IndexOf(quint32 id, int hint = -1) const;

    // Cached updates: the log lists changed rows in the order of their first change.
    void Log(TRecordEntry* entry);
    void Unlog(TRecordEntry* entry);
    const std::vector<TRecordEntry*>& ChangeLog() const { return FLog; }
    void ClearLog();
    void AddDeleted(TRecordEntry* entry) { FDeleted.push_back(entry); }
    void ForgetDeleted(TRecordEntry* entry);
    const std::vector<TRecordEntry*>& Deleted() const { return FDeleted; }

    // For readers that follow the rows (an index of one column's texts, say): the entries inserted
    // or given a new row since the epoch began, in order. Appending, removing and clearing rows
    // begin a new epoch, after which such a reader reads every row again.
    void Note(TRecordEntry* entry);
    quint64 Epoch() const { return FEpoch; }
    const std::vector<TRecordEntry*>& Noted() const { return FNoted; }
    // Bytes held by the rows, the row list and the calculated values.
    size_t MemoryUsed() const;

private:
    friend class TRowWriter;
    TRecordArena FArena;
    std::vector<TRecordEntry*> FRows;
    std::vector<TRecordEntry*> FLog;
    std::vector<TRecordEntry*> FDeleted;
    std::vector<TCellValue*> FCalcArrays;
    quint32 FNextId = 1;
    int FCalcCount = 0;
    quint64 FEpoch = 0;
    std::vector<TRecordEntry*> FNoted;
    void NewEpoch() {
        ++FEpoch;
        FNoted.clear();
    }
};

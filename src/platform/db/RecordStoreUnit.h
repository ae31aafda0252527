#pragma once
// The record buffer of a dataset. Each row is one compact block in an arena: a type byte and an
// 8-byte slot per column (integer, floating-point number, or offset and length of its text or
// bytes), followed by the texts as UTF-8. Rows are never changed in place: a posted change builds
// a new block, so the block before the change serves as the old values of cached updates. The
// store also keeps the cached-update log and the rows deleted under cached updates.

#include <QByteArray>
#include <QString>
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

private:
    std::vector<std::unique_ptr<char[]>> FChunks;  // of the standard size, returned to the pool
    std::vector<std::unique_ptr<char[]>> FLarge;
    char* FPos = nullptr;
    size_t FLeft = 0;
    size_t FReserved = 0;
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
    void Append(TRecordEntry* entry) { FRows.push_back(entry); }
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

    // Bytes held by the rows, the row list and the calculated values.
    size_t MemoryUsed() const;

private:
    TRecordArena FArena;
    std::vector<TRecordEntry*> FRows;
    std::vector<TRecordEntry*> FLog;
    std::vector<TRecordEntry*> FDeleted;
    std::vector<TCellValue*> FCalcArrays;
    quint32 FNextId = 1;
    int FCalcCount = 0;
};

#pragma once
// The dataset as the class library has it: states, a cursor over a buffered result, fields by name
// and position, editing with the Before/After events in the library's order, calculated and lookup
// fields, Locate and bookmarks, counted DisableControls, cached updates with a change log, and the
// notification of data sources. Subclasses fill the buffer when opening, or as the rows are needed,
// and write changes to the database (TQuery); the in-memory dataset writes nowhere.

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <functional>
#include <span>
#include <unordered_map>
#include <vector>

#include "ClassesUnit.h"
#include "DBErrorsUnit.h"
#include "FieldsUnit.h"
#include "RecordStoreUnit.h"
#include "VariantUnit.h"

class TDataSource;

enum TDataSetState { dsInactive, dsBrowse, dsEdit, dsInsert, dsCalcFields, dsOpening };
enum TDataEvent {
    deFieldChange, deRecordChange, deDataSetChange, deDataSetScroll, deLayoutChange,
    deUpdateRecord, deUpdateState, deCheckBrowseMode
};
enum TUpdateKind { ukModify, ukInsert, ukDelete };
enum TUpdateAction { uaFail, uaAbort, uaSkip, uaRetry, uaApplied };
enum TLocateOption { loCaseInsensitive = 1, loPartialKey = 2 };
using TLocateOptions = int;

// A position that stays with its record while rows are inserted and deleted around it.
struct TBookmark {
    quint32 Id = 0;
    bool IsNull() const { return Id == 0; }
    bool operator==(const TBookmark& other) const { return Id == other.Id; }
};

using TDataSetNotifyEvent = std::function<void(TDataSet* DataSet)>;
using TUpdateErrorEvent =
    std::function<void(TDataSet* DataSet, EDatabaseError& E, TUpdateKind UpdateKind, TUpdateAction& UpdateAction)>;

class TDataSet : public TComponent {
public:
    explicit TDataSet(TComponent* AOwner = nullptr);
    ~TDataSet() override;

    // ---- state
    TDataSetState State() const { return FState; }
    // True unless the dataset is inactive or still opening.
    bool Active() const { return FState != dsInactive && FState != dsOpening; }
    void SetActive(bool active);
    void Open();
    void Close();
    bool Modified() const { return FModified; }
    virtual bool CanModify() const { return Active(); }
    void CheckActive() const;
    void CheckInactive() const;

    // ---- fields
    int FieldCount() const { return static_cast<int>(FFields.size()); }
    TField* Fields(int index) const;
    // Raises EDatabaseError "Field 'X' not found" when the dataset has no such field.
    TField* FieldByName(const QString& name) const;
    TField* FindField(const QString& name) const;
    void GetFieldNames(QStringList& names) const;
    // A persistent field owned by the dataset (the dataset must be closed).
    TField* AddField(const QString& name, TFieldType type, int size = 0, TFieldKind kind = fkData);
    TFieldDefs& FieldDefs() { return FFieldDefs; }
    const TFieldDefs& FieldDefs() const { return FFieldDefs; }
    bool AutoCalcFields() const { return FAutoCalcFields; }
    void SetAutoCalcFields(bool value) { FAutoCalcFields = value; }

    // ---- cursor
    void First();
    void Last();
    void Next() { MoveBy(1); }
    void Prior() { MoveBy(-1); }
    int MoveBy(int distance);
    bool Bof() const { return FBof; }
    bool Eof() const { return FEof; }
    bool IsEmpty() const;
    // Posted records (the unposted new record is not counted).
    int RecordCount() const;
    // 1-based position of the current record, 0 when empty.
    int RecNo() const;
    void SetRecNo(int recNo);
    // KeyFields separated by ';'; KeyValues a value or an array of values, one per field.
    bool Locate(const QString& KeyFields, const Variant& KeyValues, TLocateOptions Options = 0);
    // ResultFields of the first matching record (an array for several fields), Null when none.
    Variant Lookup(const QString& KeyFields, const Variant& KeyValues, const QString& ResultFields);
    TBookmark GetBookmark() const;
    void GotoBookmark(const TBookmark& bookmark);
    bool BookmarkValid(const TBookmark& bookmark) const;
    void FreeBookmark(TBookmark& bookmark) { bookmark = {}; }
    void DisableControls();
    void EnableControls();
    bool ControlsDisabled() const { return FDisableCount > 0; }

    // ---- editing
    void Append();
    void Insert();
    void Edit();
    void Post();
    // A new record at the end whose fields Fields take the UTF-8 Texts, one each in that order: the
    // record, values, cursor, state and events of Append, SetAsString of each and Post. When nothing
    // could see the steps between (no control told: none attached or controls disabled; no event,
    // calculated field or change handler; text fields written each once) the row is written whole.
    void AppendTexts(const std::vector<TField*>& Fields, std::span<const QByteArrayView> Texts);
    void Cancel();
    void Delete();
    // Drops the current record when it was never written: a new record not yet posted, or one
    // posted into the cached updates only. No event and no statement; an edit in progress of it
    // goes too. Any other record raises EDatabaseError.
    void DropUnwrittenRecord();
    // Posts a modified record, cancels an unmodified one.
    void CheckBrowseMode();
    // Lets the linked controls write their pending edits into the fields.
    void UpdateRecord();

    // ---- cached updates
    bool CachedUpdates() const { return FCachedUpdates; }
    void SetCachedUpdates(bool value);
    // Writes the change log through the subclass inside one transaction; on success the log is
    // committed. OnUpdateError decides per failed record; a failure leaves log and tables unchanged.
    void ApplyUpdates();
    void CommitUpdates();
    void CancelUpdates();
    bool UpdatesPending() const { return !FStore.ChangeLog().empty(); }
    TUpdateStatus UpdateStatus() const;

    // ---- master/detail: the detail knows its master; nothing is refetched on scroll.
    void SetMasterDataSet(TDataSet* master);
    TDataSet* MasterDataSet() const { return FMaster; }
    int DetailCount() const { return static_cast<int>(FDetails.size()); }
    TDataSet* Details(int index) const { return FDetails.at(static_cast<size_t>(index)); }

    // ---- rows read as they are needed: while the result has rows not read yet, they stand after
    // the rows read and before the records appended since the open; an operation that needs them
    // (a move past the rows read, Last, RecordCount, Locate, Lookup ...) reads them first, so every
    // answer is the one of a result read whole at open.
    // Reads the rest of the result now.
    void FetchAll();

    // ---- rows for grids: read another record through the fields without moving the cursor.
    // Rows in the buffer (those read so far), an unposted new record included.
    int RecordBufferCount() const { return FStore.Count(); }
    // 0-based row whose values the fields show; SetActiveRecord returns the previous one.
    int ActiveRecord() const;
    int SetActiveRecord(int index);
    size_t RecordMemoryUsed() const { return FStore.MemoryUsed(); }

    // ---- events
    TDataSetNotifyEvent BeforeOpen, AfterOpen, BeforeClose, AfterClose;
    TDataSetNotifyEvent BeforeInsert, AfterInsert, OnNewRecord;
    TDataSetNotifyEvent BeforeEdit, AfterEdit, BeforePost, AfterPost;
    TDataSetNotifyEvent BeforeCancel, AfterCancel, BeforeDelete, AfterDelete;
    TDataSetNotifyEvent BeforeScroll, AfterScroll, OnCalcFields;
    TUpdateErrorEvent OnUpdateError;

protected:
    // Fills FieldDefs and the store; Fields are bound afterwards.
    virtual void InternalOpen() = 0;
    virtual void InternalClose() {}
    // Writes a posted or deleted record when updates are not cached; may return a changed row.
    virtual const TRowData* WriteRecord(TUpdateKind kind, TRecordEntry& entry, const TRowData* newRow);
    // Writes one logged record during ApplyUpdates (the record is the active one).
    virtual void ApplyRecord(TUpdateKind kind, TRecordEntry& entry);
    virtual void StartApply() {}
    virtual void EndApply(bool success) { (void)success; }
    // False when WriteRecord only hands the row back (the dataset writes nowhere).
    virtual bool WritesRecords() const { return true; }
    // Subclass destructors call this: closes without events while the subclass still exists. An
    // owner being freed calls it first; the dataset raises no events from then on.
    void Destroying() override;
    // Drops every record (in-memory datasets).
    void ClearRecords();
    // For a subclass that reads its result as it is needed: rows remain to be read. FetchRows reads
    // at least count further rows, or up to the end of the result, hands them to AddFetchedRows and
    // calls SetFetching(false) at the end.
    bool Fetching() const { return FFetching; }
    void SetFetching(bool value) { FFetching = value; }
    virtual void FetchRows(int count) { (void)count; }
    // Places rows read from the result after the rows read before them.
    void AddFetchedRows(const std::vector<TRecordEntry*>& entries);
    // For a subclass whose save an enclosing transaction rolled back: the record Id becomes current
    // and is edited (dsEdit) or inserted (dsInsert) again with Cells as its edit buffer, or only
    // shown (dsBrowse); an edit in progress of another record, or in another state, is dropped
    // first. No events are raised; the data sources follow. False when no record has that Id.
    bool ResumeEditing(quint32 Id, TDataSetState State, std::vector<TCellValue> Cells);

    TRecordStore& Store() { return FStore; }
    TRecordEntry* ActiveEntry() const { return FActiveEntry; }
    TCellView NewCell(const TRecordEntry* entry, int column) const;
    TCellView OldCell(const TRecordEntry* entry, int column) const;
    void DataEvent(TDataEvent event, TField* field = nullptr);

private:
    friend class TField;
    friend class TDataSource;

    // fields
    // The field list changed, or a field's name: the index of names is built again when needed.
    void FieldsChanged() {
        FFieldIndexBuilt = false;
        FFieldLookups = 0;
        FFieldLists.clear();
    }
    void BuildFieldIndex() const;
    void AddPersistentField(TField* field);
    void RemoveField(TField* field);
    int FieldIndex(const TField* field) const;
    void MoveField(TField* field, int index);
    void BindFields();
    void UnbindFields();
    TCellView FieldCell(const TField* field) const;
    TCellView OldFieldCell(const TField* field) const;
    void WriteFieldCell(TField* field, TCellValue cell);
    bool WriteLookupField(TField* field, const TCellValue& cell);
    void CalculateFields(TRecordEntry* entry);
    std::vector<TField*> FieldList(const QString& names) const;
    int FindRecord(const std::vector<TField*>& fields, const Variant& values, TLocateOptions options);
    bool RecordMatches(const std::vector<TField*>& fields, const std::vector<TCellValue>& keys,
                       const std::vector<QString>& texts, TLocateOptions options) const;

    // rows read as they are needed
    // Reads rows until the first count positions hold rows of the result, or the result ends.
    void EnsureRows(int count);
    void InsertIntoStore(int index, TRecordEntry* entry);
    TRecordEntry* RemoveFromStore(int index);

    // cursor and editing
    void SetState(TDataSetState state);
    void SetCurrent(int index);
    void Resync();
    void CheckCanModify() const;
    void CheckRequiredFields() const;
    void BeginInsertAppend();
    // Marks the columns the fields write in FAppendWritten.
    bool CanAppendWhole(const std::vector<TField*>& fields, std::span<const QByteArrayView> texts);
    void InsertRecordAt(int index);
    void EndEditing();
    // The current record leaves the buffer; the one after it, or else the last, becomes current.
    void RemoveCurrent();
    // After a record left: browsing, the cursor's ends and the controls brought up to date.
    void BrowseAfterRemoval();
    void CloseCursor(bool events);
    void CommitLogged(const std::vector<TRecordEntry*>& keep);
    void DoEvent(const TDataSetNotifyEvent& event) {
        if (event && !(ComponentState() & csDestroying))
            event(this);
    }

    // data sources
    void AddDataSource(TDataSource* source);
    void RemoveDataSource(TDataSource* source);

    TDataSetState FState = dsInactive;
    TRecordStore FStore;
    bool FFetching = false;
    int FFetchedEnd = 0;  // the rows read so far end here; records appended since stand after them
    TFieldDefs FFieldDefs;
    std::vector<TField*> FFields;
    // Names to their first field, for many fields of ASCII names only, told apart without case.
    struct TAsciiNameHash {
        size_t operator()(const QString& name) const;
    };
    struct TAsciiNameEqual {
        bool operator()(const QString& a, const QString& b) const;
    };
    mutable std::unordered_map<QString, TField*, TAsciiNameHash, TAsciiNameEqual> FFieldIndex;
    // Lists of names separated by ';' to their fields, kept with the index.
    mutable std::unordered_map<QString, std::vector<TField*>> FFieldLists;
    mutable bool FFieldIndexBuilt = false;
    mutable bool FFieldIndexUsed = false;
    mutable int FFieldLookups = 0;  // since the fields changed; the index is built after a few
    int FCalcCount = 0;
    int FCurrent = -1;
    TRecordEntry* FActiveEntry = nullptr;
    int FActiveHint = -1;  // where SetActiveRecord found the active record
    TRecordEntry* FEditEntry = nullptr;
    std::vector<TCellValue> FEditCells;
    std::vector<char> FAppendWritten;  // AppendTexts: the columns its fields write
    quint32 FInsertReturnId = 0;
    bool FBof = true;
    bool FEof = true;
    bool FModified = false;
    bool FAutoCalcFields = true;
    bool FCachedUpdates = false;
    int FDisableCount = 0;
    TDataSetState FDisableState = dsInactive;
    TDataEvent FEnableEvent = deDataSetChange;
    std::vector<TDataSource*> FDataSources;
    TDataSet* FMaster = nullptr;
    std::vector<TDataSet*> FDetails;
};

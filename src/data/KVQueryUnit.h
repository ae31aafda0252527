#pragma once
// TKVQuery: the dataset through which every business window reads and writes its rows. Windows fill
// the description arrays, set the public flags an operation needs and call the record operations;
// the query generates insert values, stamps edits, validates, refuses changes to records whose status
// is locked, writes each saved record through to its table by key, and keeps the window's grids,
// data source and focus in step. Refusals show one message and end with the silent abort.

#include <QSet>
#include <QString>
#include <QStringList>
#include <memory>
#include <utility>
#include <vector>

#include "FieldsDataUnit.h"
#include "KVQueryLinksUnit.h"
#include "KVQuerySqlUnit.h"
#include "LengthTextIndexUnit.h"
#include "QueryUnit.h"
#include "UpdateSqlUnit.h"

// The current record of a TKVQuery and the query's save state, kept before the writes of a
// transaction that may be rolled back.
struct TKVKeptRecord {
    quint32 Id = 0;  // 0: the query was empty or closed
    TDataSetState State = dsInactive;
    std::vector<TCellValue> Row;    // the row the record held
    std::vector<TCellValue> Old;    // its row before its first cached change, when HasOld
    std::vector<TCellValue> Cells;  // the edit buffer, while editing
    bool HasOld = false;
    TUpdateStatus Status = usUnmodified;
    bool Logged = false;
    bool PendingInsert = false;
    std::vector<std::pair<QString, QString>> OldValues;
    std::vector<std::pair<QString, QString>> Generated;
    quint32 GeneratedFor = 0;
    std::vector<QString> CheckOldValues;  // of every pair of every check, in order
};

class TKVQuery : public TQuery {
public:
    explicit TKVQuery(TComponent* AOwner = nullptr);
    ~TKVQuery() override;

    // ---- properties
    // The one table this query edits; a new name also sets the SQL to "SELECT  *  FROM  " + name.
    const QString& TableName() const { return FTableName; }
    void SetTableName(const QString& name);
    // Each call adds one status in which records may be edited, deleted or given detail rows.
    void SetStatusEditValue(const QString& status);
    const QStringList& StatusEditValues() const { return FStatusEditValues; }

    QString ActiveControl;  // window control focused and coloured on append and edit
    TSqlType SqlType = urStandard;
    int ColorOnFocus = 0;
    bool ActiveStatus = false;  // the status lock: records are checked by their STATUS column
    // The master and detail queries, the window's grids and data source; each reference clears
    // itself when its object is destroyed.
    TKVWindowRef<TKVQuery> QyMaster{this};
    TKVWindowRef<TKVQuery> QyDetail{this};
    TKVWindowRef<IKVRecordGrid> DBGride{this};
    TKVWindowRef<IKVDataGrid> DBNGride{this};
    TKVWindowRef<IKVStateFollower> KVDS{this};
    bool NotEdit = false;  // the next EditRecord writes no edit stamps

    // ---- flags windows set before an operation
    bool InternalChange = false;   // program-driven: no status lock, focus or validation
    bool NoDeleteConfirm = false;  // the next DeleteRecord asks nothing
    bool LocalOnly = false;        // the next save or delete stays in the cached rows
    bool KeyedWrite = false;       // with LocalOnly, CancelRecord drops every cached change
    bool HeaderPreSave = false;    // the first local save of a new bill header
    bool PendingInsert = false;    // the record exists only locally: the write-through appends it
    bool Succeeded = false;        // the last save or delete was stored
    QString YearMonth;             // "YYYYMM" of the working date
    QString Day;                   // "YYYYMMDD" of the computer's date
    QString UserName;              // written by VerifyRecord
    QString WorkDate;              // "YYYY-MM-DD", written by VerifyRecord

    // ---- record operations
    void OpenQuery();
    void CloseQuery();
    void AppendRecord();
    void EditRecord();
    void SaveRecord();
    void CancelRecord();
    void DeleteRecord();
    // Drops the current record while it exists only locally (PendingInsert): no delete event and no
    // statement, so nothing stored under its key is touched.
    void DropPendingRecord();
    void VerifyRecord(const QString& Status);
    bool GetActive() const { return Active(); }
    // The dataset has a field whose name equals Name exactly.
    bool HasField(const QString& Name) const;
    // Reads the current record again from its table by its key, for windows whose own transaction
    // enclosing a save was rolled back. Browse state only; False when the table has no such row.
    bool RefreshRecord();
    // The same for a row read by the caller (a join that also gives the looked-up columns): every
    // field of the current record that Stored has by name takes its value. Browse state only.
    bool ShowStoredRow(const TDataSet& Stored);
    // Before the saves of a transaction that may be rolled back: the current record as it stands.
    TKVKeptRecord KeepRecord() const;
    // After that transaction was rolled back: the record returns to the kept state (its row, its
    // edit with the values typed, its key and check values, a pending insert pending again) without
    // events; nothing of what the saves stored locally stays.
    void RestoreRecord(const TKVKeptRecord& Kept);

    // ---- description arrays, shared with the window
    void SetFieldsData(TFieldsDataArrayRef data) { FFieldsData = std::move(data); }
    void SetCheckData(TCheckDataArrayRef data) { FCheckData = std::move(data); }
    void SetInsertData(TInsertDataArrayRef data) { FInsertData = std::move(data); }
    void SetEditData(TEditDataArrayRef data) { FEditData = std::move(data); }
    void SetDataArrays(TFieldsDataArrayRef Fields, TCheckDataArrayRef Checks, TInsertDataArrayRef Inserts,
                       TEditDataArrayRef Edits) {
        SetFieldsData(std::move(Fields));
        SetCheckData(std::move(Checks));
        SetInsertData(std::move(Inserts));
        SetEditData(std::move(Edits));
    }
    TFieldsDataArray* FieldsData() const { return FFieldsData.get(); }
    TCheckDataArray* CheckData() const { return FCheckData.get(); }
    TInsertDataArray* InsertData() const { return FInsertData.get(); }
    TEditDataArray* EditData() const { return FEditData.get(); }

    // ---- generated insert values
    bool ApplyInsertData();
    bool ApplyInsertItem(int Index, bool Regenerate);
    bool RegenerateInsertValue(const QString& FieldName);
    // The values generated for the record being added (time and counter kinds), until it is stored
    // or another record is appended; only a field still holding such a value is generated anew when
    // the save finds it taken.
    void NoteGeneratedValue(const QString& FieldName, const QString& Value);
    bool HoldsGeneratedValue(const QString& FieldName) const;
    // The texts of FieldName in the buffered records other than the current one that are Length
    // characters long and not below From; an index of them follows the records, the current record
    // stays.
    QSet<QString> OtherRecordValues(const QString& FieldName, int Length, const QString& From);

    // ---- validation
    bool ValidateRecord();
    void BuildCheckSql(bool& Changed, int Index, QString& Sql);
    void ClearCheckOldValues();
    // The statement of the last clash the user accepted during this save.
    QString& AcceptedClash() { return FAcceptedClash; }

    // ---- field display and focus
    void PrepareGridLayout();
    void ApplyLayoutOrder();
    void ApplyFieldsData();
    void UpdateGridsEnabled();
    void FocusActiveControl();
    void HighlightActiveControl();
    void FocusFieldControl(const QString& FieldName);

    // The condition that finds the current record in its table, from the ModifySQL of the update
    // object ('' without one), its values bound; also copies the update statements into the inner
    // query.
    TBoundSql KeyCondition();
    // The fields named in that condition, in its order.
    QStringList KeyFieldNames() const;

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    struct TWindowHandlers {
        TDataSetNotifyEvent BeforeInsert, BeforeEdit, AfterOpen, AfterScroll, BeforePost;
        TUpdateErrorEvent OnUpdateError;
    };

    void ChainHandlers();
    void OwnBeforeInsert(TDataSet* DataSet);
    void OwnBeforeEdit(TDataSet* DataSet);
    void OwnAfterOpen(TDataSet* DataSet);
    void OwnAfterScroll(TDataSet* DataSet);
    void OwnBeforePost(TDataSet* DataSet);
    void OwnUpdateError(TDataSet* DataSet, EDatabaseError& E, TUpdateKind UpdateKind, TUpdateAction& UpdateAction);

    // Status lock: each shows its refusal and aborts.
    void CheckEditStatus();
    void CheckInsertStatus();
    void CheckDeleteStatus();

    bool Editing() const { return State() == dsEdit || State() == dsInsert; }
    bool ProgramDriven() const { return InternalChange || HeaderPreSave; }
    void PauseDataSource();
    void ClearOperationFlags();
    void TakeOldValues();
    Variant KeyValue(const QString& FieldName) const;
    void CheckKeyFilled();
    bool WriteThrough(const TBoundSql& Condition, bool IsEdit);
    void DeleteFromTable(const TBoundSql& Condition);
    void AimInner(const QString& Verb, const TBoundSql& Condition);
    void SettleEntry(TRecordEntry* Entry);
    void RecalcFooterSums();
    void SetUpGrids();

    QString FTableName;
    QStringList FStatusEditValues;
    std::unique_ptr<TUpdateSQL> FInnerUpdate;
    std::unique_ptr<TQuery> FInner;
    std::vector<std::pair<QString, QString>> FOldValues;  // field name and text, in field order
    std::vector<std::pair<QString, QString>> FGenerated;  // upper-case field name and generated text
    quint32 FGeneratedFor = 0;                            // the record they were generated for
    TWindowHandlers FWindow;
    bool FChained = false;
    bool FOpening = false;
    bool FBeforePostDone = false;
    QString FAcceptedClash;
    TFieldsDataArrayRef FFieldsData;
    TCheckDataArrayRef FCheckData;
    TInsertDataArrayRef FInsertData;
    TEditDataArrayRef FEditData;
    TLengthTextIndex FLengthTexts;  // for OtherRecordValues
};

/*
 * Runs the life of a record in a TKVQuery: opening, editing, appending, saving, cancelling and
 * deleting, with the status lock, the key checks and the window's own handlers woven in. When
 * cached updates are on and both a table and a key are known, a save or delete goes to the table
 * at once through the inner query FInner, and the local record is then settled so that it is not
 * written again. KeyCondition is the link between the two: it gives the condition and copies the
 * update statements FInner works with, so it has to run before a write. Flags such as
 * InternalChange, LocalOnly and NotEdit shape a single operation and are cleared when it finishes.
 * Refusals show a message and leave by Abort.
 */
#include "KVQueryUnit.h"

#include <QWidget>
#include <algorithm>

#include "ConvertUnit.h"
#include "DatabaseUnit.h"
#include "FieldsUnit.h"
#include "KVFunUnit.h"
#include "KVQueryCheckUnit.h"
#include "KVQueryDisplayUnit.h"
#include "KVQueryInsertUnit.h"
#include "KVQuerySqlUnit.h"
#include "SysUtilsUnit.h"

namespace {

const QString MsgOpenFailed = QStringLiteral("数据库操作过程发生错误");
const QString MsgDeletedMeanwhile = QStringLiteral("该记录已被其它用户删除或在其它窗口被删除");
const QString MsgIndexDamaged = QStringLiteral("数据保存过程发生错误,可能数据库索引已损坏，请先修复损坏的数据库索引");
const QString MsgSaveFailed = QStringLiteral("数据保存过程发生错误");
const QString MsgDeleteFailed = QStringLiteral("数据删除过程发生错误");
const QString MsgKeyTaken = QStringLiteral("数据库主键重复");
const QString MsgConfirmDelete = QStringLiteral("请确认是否删除");
const QString MsgMasterEmpty = QStringLiteral("主数据库页面没有数据纪录，从数据页面不能有新的纪录");

QString OwnStatusRefusal(const QString& status, const QString& action) {
    return QStringLiteral("状态为： “ ") + status + QStringLiteral(" ”  ") + action;
}

// The opening quotation mark is set here and the closing one comes with tail, so a new caller has
// to supply it.
QString MasterStatusRefusal(const QString& status, const QString& tail) {
    return QStringLiteral("主档纪录状态为： “ ") + status + tail;
}

const QString EditAction = QStringLiteral("的记录不能编辑");
const QString DeleteAction = QStringLiteral(" 的记录不能删除");

// Does not return: Abort leaves by an exception, so code after a status check runs only when the
// operation is allowed.
[[noreturn]] void Refuse(const QString& message) {
    ShowWarning(message);
    Abort();
}

// The trimmed STATUS of a query whose status lock would refuse it; empty when it is not locked.
QString LockedStatus(const TKVQuery& query) {
    // The list names the statuses that may be edited. With the list "OPEN", a record in "DONE" is
    // locked, while one with a blank status or a query without a STATUS field is not.
    if (!query.ActiveStatus || query.StatusEditValues().isEmpty()) return {};
    const TField* field = query.FindField(QStringLiteral("STATUS"));
    if (!field) return {};
    const QString status = field->AsString().trimmed();
    if (status.isEmpty() || query.StatusEditValues().contains(status)) return {};
    return status;
}

// A key value as the database stores it: numbers bare, Booleans as 1 or 0, dates and date-times
// in ISO form, everything else as a text.
Variant KeyValue(TFieldType type, const QString& value) {
    switch (type) {
        case ftBoolean:
            // The text of a Boolean field is turned into the number the condition compares; texts
            // other than True and False are treated like numbers.
            if (value.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0) return Variant(qint64(1));
            if (value.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0) return Variant(qint64(0));
            return NumberValue(value);
        case ftSmallint:
        case ftInteger:
        case ftWord:
        case ftFloat:
        case ftLargeint:
        case ftAutoInc:
            return NumberValue(value);
        case ftDate:
            // A date key whose text is no valid date raises here, so no statement is run with it.
            // A date-time that cannot be read is bound as its text instead.
            return Variant(IsoDateOrRaise(value));
        case ftDateTime:
            if (const auto stamp = TryStrToDateTime(value))
                return Variant(FormatDateTime(QStringLiteral("yyyy-mm-dd hh:nn:ss"), *stamp));
            return Variant(value);
        default:
            return Variant(value);
    }
}

// The update object's modify statement on one line: the key condition is read from it.
QString ModifyText(const TUpdateSQL& update) {
    QString text;
    // The blank before each line lets KeyParts find " WHERE " even when the word begins or ends a
    // line.
    for (const QString& line : update.SQL(ukModify).List()) text += QLatin1Char(' ') + line;
    return text;
}

}  // namespace

TKVQuery::TKVQuery(TComponent* AOwner)
    : TQuery(AOwner), FInnerUpdate(std::make_unique<TUpdateSQL>()), FInner(std::make_unique<TQuery>()) {
    // The inner query edits cached rows and writes them on ApplyUpdates through its own update
    // object, into which KeyCondition copies this query's statements.
    FInner->SetRequestLive(true);
    FInner->SetCachedUpdates(true);
    FInner->SetUpdateObject(FInnerUpdate.get());
}

TKVQuery::~TKVQuery() {
    // FInner holds a plain pointer to FInnerUpdate, so it has to go first.
    FInner.reset();
    FInnerUpdate.reset();
}

void TKVQuery::Notification(TComponent* AComponent, TOperation Operation) {
    TQuery::Notification(AComponent, Operation);
    if (Operation != opRemove) return;
    // Each reference clears itself only if the destroyed component is its target. Without this,
    // tests such as "if (QyMaster)" would go on to use a dead object.
    QyMaster.Removed(AComponent);
    QyDetail.Removed(AComponent);
    DBGride.Removed(AComponent);
    DBNGride.Removed(AComponent);
    KVDS.Removed(AComponent);
}

void TKVQuery::SetTableName(const QString& name) {
    // Setting the same name again leaves the SQL as it is; a new name replaces it, so a statement
    // of the window's own has to be set after the table name.
    if (name == FTableName) return;
    FTableName = name;
    SQL().SetText(QStringLiteral("SELECT  *  FROM  ") + name);
}

// Adds to the list and never replaces it. The first entry is what switches the lock on, since
// LockedStatus ignores an empty list.
void TKVQuery::SetStatusEditValue(const QString& status) { FStatusEditValues.append(status); }

bool TKVQuery::HasField(const QString& Name) const {
    // Names are compared exactly, case included.
    for (int i = 0; i < FieldCount(); ++i)
        if (Fields(i)->FieldName() == Name) return true;
    return false;
}

// ---- handlers ---------------------------------------------------------------------------------

void TKVQuery::ChainHandlers() {
    // Runs once. A second pass would take this query's own handlers for the window's, and they
    // would then call themselves without end.
    if (FChained) return;
    FChained = true;
    // The order follows the members of FWindow. Handlers the window assigns after the first
    // OpenQuery would replace the ones set below, and the status checks with them, so they have to
    // be in place earlier.
    FWindow = {BeforeInsert, BeforeEdit, AfterOpen, AfterScroll, BeforePost, OnUpdateError};
    BeforeInsert = [this](TDataSet* ds) { OwnBeforeInsert(ds); };
    BeforeEdit = [this](TDataSet* ds) { OwnBeforeEdit(ds); };
    AfterOpen = [this](TDataSet* ds) { OwnAfterOpen(ds); };
    AfterScroll = [this](TDataSet* ds) { OwnAfterScroll(ds); };
    BeforePost = [this](TDataSet* ds) { OwnBeforePost(ds); };
    OnUpdateError = [this](TDataSet* ds, EDatabaseError& e, TUpdateKind kind, TUpdateAction& action) {
        OwnUpdateError(ds, e, kind, action);
    };
}

void TKVQuery::OwnBeforeInsert(TDataSet* DataSet) {
    // A refusal leaves by Abort, so neither the focus nor the window's handler is touched when the
    // master record forbids a new one.
    CheckInsertStatus();
    if (!ProgramDriven()) FocusActiveControl();
    if (FWindow.BeforeInsert) FWindow.BeforeInsert(DataSet);
}

void TKVQuery::OwnBeforeEdit(TDataSet* DataSet) {
    if (ProgramDriven()) {
        PauseDataSource();
    } else {
        CheckEditStatus();
        FocusActiveControl();
    }
    // Whatever starts the edit (EditRecord, a control, the dataset's own Edit), the save is keyed
    // on this record's stored values.
    TakeOldValues();
    if (TCheckDataArray* checks = CheckData()) {
        for (TCheckData& check : *checks) {
            // Checks without a known trigger field or without SQL are passed over. For the others
            // the field texts at the start of the edit are kept as OldValue.
            if (!HasField(check.TriggerField) || check.SqlPrefix.isEmpty()) continue;
            for (TCheckFieldsData& pair : check.Pairs) {
                if (pair.FieldName.isEmpty() || pair.CheckField.isEmpty()) continue;
                if (const TField* field = FindField(pair.FieldName)) pair.OldValue = field->AsString();
            }
        }
    }
    if (FWindow.BeforeEdit) FWindow.BeforeEdit(DataSet);
}

void TKVQuery::OwnAfterOpen(TDataSet* DataSet) {
    if (FWindow.AfterOpen) FWindow.AfterOpen(DataSet);
}

void TKVQuery::OwnAfterScroll(TDataSet* DataSet) {
    // Scrolling while the query opens is held back; OpenQuery calls the window's handler once
    // itself when the rows are ready.
    if (!FOpening && FWindow.AfterScroll) FWindow.AfterScroll(DataSet);
}

void TKVQuery::OwnBeforePost(TDataSet* DataSet) {
    // WriteThrough has already run the window's handler before writing to the table, so the Post
    // that follows in SaveRecord must not run it again.
    if (!FBeforePostDone && FWindow.BeforePost) FWindow.BeforePost(DataSet);
}

void TKVQuery::OwnUpdateError(TDataSet* DataSet, EDatabaseError& E, TUpdateKind UpdateKind,
                              TUpdateAction& UpdateAction) {
    if (FWindow.OnUpdateError) FWindow.OnUpdateError(DataSet, E, UpdateKind, UpdateAction);
    if (!IsEmpty()) {
        // Puts the record back into edit after a failed update. NotEdit keeps EditRecord from
        // writing the edit stamps once more.
        NotEdit = true;
        EditRecord();
    }
}

// ---- status lock ------------------------------------------------------------------------------

void TKVQuery::CheckEditStatus() {
    const QString own = LockedStatus(*this);
    if (!own.isEmpty()) Refuse(OwnStatusRefusal(own, EditAction));
    // A detail record is locked by its master as well, even when its own status would allow the
    // edit.
    if (QyMaster) {
        const QString master = LockedStatus(*QyMaster);
        if (!master.isEmpty()) Refuse(MasterStatusRefusal(master, QStringLiteral(" ”") + EditAction));
    }
}

void TKVQuery::CheckInsertStatus() {
    if (!QyMaster) return;
    // A detail record needs a master row to belong to, so an empty master refuses the insert
    // before its status is looked at.
    if (QyMaster->IsEmpty()) Refuse(MsgMasterEmpty);
    const QString master = LockedStatus(*QyMaster);
    if (!master.isEmpty()) Refuse(MasterStatusRefusal(master, QStringLiteral(" ”的从档不能增加新记录")));
}

void TKVQuery::CheckDeleteStatus() {
    // Local and internal deletes skip the record's own status, but the master's status below still
    // counts.
    if (!LocalOnly && !InternalChange) {
        const QString own = LockedStatus(*this);
        if (!own.isEmpty()) Refuse(OwnStatusRefusal(own, DeleteAction));
    }
    if (QyMaster) {
        const QString master = LockedStatus(*QyMaster);
        if (!master.isEmpty()) Refuse(MasterStatusRefusal(master, QStringLiteral(" ”  ") + DeleteAction));
    }
}

// ---- record operations ------------------------------------------------------------------------

void TKVQuery::PauseDataSource() {
    // CancelRecord and DropPendingRecord make the data source follow the state again; EditRecord,
    // AppendRecord and SaveRecord leave it paused.
    if (KVDS) KVDS->SetActiveColor(false);
}

// These flags count for one operation. A caller sets them before each call and cannot rely on them
// afterwards.
void TKVQuery::ClearOperationFlags() {
    InternalChange = false;
    LocalOnly = false;
    HeaderPreSave = false;
}

void TKVQuery::TakeOldValues() {
    FOldValues.clear();
    // Holds the text of each field under its name. KeyValue reads the key from here, so it has to
    // be filled before a key field can be changed.
    FOldValues.reserve(static_cast<size_t>(FieldCount()));
    for (int i = 0; i < FieldCount(); ++i) FOldValues.emplace_back(Fields(i)->FieldName(), Fields(i)->AsString());
}

void TKVQuery::OpenQuery() {
    ChainHandlers();
    // The detail query is closed even when this one is already open; the window's AfterScroll
    // handler at the end runs in that case too.
    if (QyDetail) QyDetail->CloseQuery();
    if (!Active()) {
        DisableControls();
        FOpening = true;
        // Widths that change while columns are set up are not the user's doing; SetUpGrids turns
        // the recording on again after the layout is applied.
        if (DBNGride) DBNGride->SetColWidthChange(false);
        try {
            PrepareGridLayout();
            Open();
        } catch (const EAbort&) {
            // The display is set up and the controls are enabled on failure too, to balance
            // DisableControls. An EAbort goes on without the general message; other exceptions get
            // it first and then end as an abort.
            ApplyFieldsData();
            EnableControls();
            FOpening = false;
            throw;
        } catch (const std::exception&) {
            ShowWarning(MsgOpenFailed);
            ApplyFieldsData();
            EnableControls();
            FOpening = false;
            Abort();
        }
        ApplyLayoutOrder();
        ApplyFieldsData();
        EnableControls();
        SetUpGrids();
        FOpening = false;
    }
    if (FWindow.AfterScroll) FWindow.AfterScroll(this);
}

void TKVQuery::CloseQuery() {
    Close();
    if (DBGride) DBGride->ClearFieldsApplied();
    if (DBNGride) DBNGride->SetLayoutApplied(false);
}

void TKVQuery::SetUpGrids() {
    // The older grid is set up only when there is no main data grid; with both present DBNGride
    // alone is used.
    if (DBGride && !DBNGride) {
        DBGride->ClearFieldsApplied();
        DBGride->ApplyFieldsData();
    }
    if (DBNGride) {
        DBNGride->SetLayoutApplied(false);
        DBNGride->ApplyLayout();
        // Must come after ApplyLayout, or the widths it sets would be recorded as changes of the
        // user.
        DBNGride->SetColWidthChange(true);
    }
}

void TKVQuery::EditRecord() {
    if (ProgramDriven()) PauseDataSource();
    // Edit runs OwnBeforeEdit, where a locked status leaves by Abort before anything below
    // happens.
    Edit();
    if (!InternalChange) UpdateGridsEnabled();
    // Taken before the stamps are written below, so that the old values are still those of the
    // record as it was.
    TakeOldValues();
    // NotEdit holds back the stamps for one call only.
    if (NotEdit) {
        NotEdit = false;
    } else if (TEditDataArray* stamps = EditData()) {
        for (const TEditData& stamp : *stamps) FieldByName(stamp.FieldName)->SetAsString(stamp.Value);
    }
    if (!ProgramDriven()) HighlightActiveControl();
}

void TKVQuery::AppendRecord() {
    if (ProgramDriven()) PauseDataSource();
    // Values generated for an earlier record must not be taken for values of the new one.
    FGenerated.clear();
    try {
        Append();
        ClearCheckOldValues();
        UpdateGridsEnabled();
        if (!ApplyInsertData()) Abort();  // its messages were shown
    } catch (...) {
        // ApplyFixed may have cancelled the record already, hence the test. Whatever the cause,
        // the caller sees an abort and no half-filled record is left in edit.
        if (Editing()) CancelRecord();
        Abort();
    }
}

void TKVQuery::SaveRecord() {
    if (!Editing()) Abort();
    // Stays false on each way out before the write is through, so callers can test it after a save
    // that ended without an exception.
    Succeeded = false;
    FBeforePostDone = false;
    FAcceptedClash.clear();
    if (ProgramDriven()) PauseDataSource();
    // Changes made by the program itself are saved without validation, but the key is still
    // checked below when the record goes to the table.
    if (!InternalChange && !ValidateRecord()) Abort();
    // Read now because Post changes the state.
    const bool wasEdit = State() == dsEdit;
    const bool writesThrough = CachedUpdates() && !LocalOnly && !TableName().trimmed().isEmpty();
    if (writesThrough) CheckKeyFilled();
    const TBoundSql condition = KeyCondition();
    // There are three ways to save: a local Post alone, a direct write to the table by key, or
    // Post with ApplyUpdates when no table name or key is known.
    if (!CachedUpdates() || LocalOnly) {
        Post();
        Succeeded = true;
    } else if (writesThrough && !condition.Sql.isEmpty()) {
        // False means a message was shown and nothing was posted here. Succeeded stays false, and
        // the steps after the branches still run.
        if (WriteThrough(condition, wasEdit)) {
            Succeeded = true;
            // Posted only after the table has taken the row, so a failed write does not leave a
            // finished local record behind.
            Post();
            SettleEntry(ActiveEntry());  // stored: nothing of it is pending any more
            FGenerated.clear();          // from now on its numbers are the user's
        }
    } else {
        Post();
        ApplyUpdates();
        Succeeded = true;
    }
    UpdateGridsEnabled();
    if (State() == dsBrowse) RecalcFooterSums();
    ClearOperationFlags();
    FAcceptedClash.clear();
}

bool TKVQuery::WriteThrough(const TBoundSql& Condition, bool IsEdit) {
    try {
        // The window's handler may still change fields, so it runs before the values are copied
        // into the inner query.
        if (FWindow.BeforePost) FWindow.BeforePost(this);
        FBeforePostDone = true;
        // A new record is found by the key the window's handler left it with (it may fill or trim
        // it); an edited one by its stored key.
        const TBoundSql condition = IsEdit ? Condition : KeyCondition();
        if (condition.Sql.isEmpty()) return false;
        AimInner(QStringLiteral("SELECT *"), condition);
        FInner->Open();
        if (!FInner->IsEmpty() && !IsEdit) {
            // A new record whose key is stored already: refuse rather than overwrite that row.
            FInner->Close();
            ShowWarning(MsgKeyTaken);
            return false;
        }
        // A stored row is edited in place. An edited record without one was deleted by someone
        // else, unless PendingInsert says it never reached the table; then it is appended like a
        // new one.
        if (!FInner->IsEmpty()) {
            FInner->Edit();
        } else if (IsEdit && !PendingInsert) {
            FInner->Close();
            // An internal change has no user to go on editing it, so the record is cancelled
            // before the message.
            if (InternalChange) CancelRecord();
            ShowWarning(MsgDeletedMeanwhile);
            return false;
        } else {
            FInner->Append();
            PendingInsert = false;
        }
        for (int i = 0; i < FieldCount(); ++i) {
            const TField* field = Fields(i);
            // Both read the same table, so the same position or the same column mostly holds the
            // same field (the inner query's fields are its columns, their names told apart).
            const int column = field->FieldNo() - 1;
            // The same position is tried first, then the column number, which counts from 1, and
            // last the name. A field with no counterpart in the table is left out.
            TField* target = i < FInner->FieldCount() && FInner->Fields(i)->FieldName() == field->FieldName()
                                 ? FInner->Fields(i)
                             : column >= 0 && column < FInner->FieldCount() &&
                                     FInner->Fields(column)->FieldName() == field->FieldName()
                                 ? FInner->Fields(column)
                                 : FInner->FindField(field->FieldName());
            if (target) target->Assign(field);
        }
        {
            TOwnRowWrite own(*this, ActiveEntry());
            FInner->Post();
            FInner->ApplyUpdates();
        }
        FInner->Close();
        if (!IsEdit) {
            // A new row is looked up again by its key after the write. If it is not found, the
            // save is reported as failed and the local record is not posted.
            AimInner(QStringLiteral("SELECT 1"), condition);
            FInner->Open();
            const bool missing = FInner->IsEmpty();
            FInner->Close();
            if (missing) {
                ShowWarning(MsgIndexDamaged);
                return false;
            }
        }
        return true;
    } catch (const EAbort&) {
        throw;  // a refusal of the window's own handler ends the save with its own message
    } catch (const std::exception&) {
        // The user needs the record in edit to correct it, so it is reopened if it had left that
        // state.
        if (!Editing()) EditRecord();
        ShowWarning(MsgSaveFailed);
        // An inner query stuck in edit is cancelled as an internal change, the flag is put back
        // and the save ends by Abort. Otherwise false is returned and SaveRecord still does its
        // closing steps.
        if (FInner->State() == dsEdit || FInner->State() == dsInsert) {
            const bool internal = InternalChange;
            InternalChange = true;
            FInner->Cancel();
            FInner->Close();
            InternalChange = internal;
            Abort();
        }
        FInner->Close();
        return false;
    }
}

void TKVQuery::CancelRecord() {
    // Tests LocalOnly, so the flags may be cleared only at the end. The caller finds
    // InternalChange false after this method.
    if (LocalOnly && KeyedWrite && CachedUpdates()) CancelUpdates();
    Cancel();
    UpdateGridsEnabled();
    if (KVDS) KVDS->SetActiveColor(true);
    if (State() == dsBrowse) RecalcFooterSums();
    ClearOperationFlags();
}

void TKVQuery::DeleteRecord() {
    Succeeded = false;
    if (IsEmpty()) Abort();
    // The status is checked before the question, so the user is not asked about a delete that
    // would be refused.
    CheckDeleteStatus();
    if (!NoDeleteConfirm && !AskYesNo(MsgConfirmDelete)) Abort();
    // Skipping the question holds for one delete only.
    NoDeleteConfirm = false;
    // The key must be that of the current row; values left from an earlier edit could name another
    // record.
    TakeOldValues();
    const TBoundSql condition = KeyCondition();
    if (!CachedUpdates() || LocalOnly) {
        Delete();
    } else if (!TableName().trimmed().isEmpty() && !condition.Sql.isEmpty()) {
        DeleteFromTable(condition);
        // The record is gone by now; this call brings grids, data source, footer sums and flags
        // back to their resting state.
        CancelRecord();
    } else {
        try {
            Delete();
            ApplyUpdates();
        } catch (...) {
            // Takes the record out of the failed delete before the exception goes on to the
            // caller.
            CancelRecord();
            throw;
        }
    }
    ClearOperationFlags();
    Succeeded = true;
}

void TKVQuery::DropPendingRecord() {
    Succeeded = false;
    // Only for a record still marked as not written to the table; anything else is aborted.
    // Neither the status lock nor the confirmation question applies on this path.
    if (!PendingInsert) Abort();
    DropUnwrittenRecord();
    PendingInsert = false;
    NoDeleteConfirm = false;
    UpdateGridsEnabled();
    if (KVDS) KVDS->SetActiveColor(true);
    RecalcFooterSums();
    ClearOperationFlags();
    Succeeded = true;
}

// The table's row goes with the local one or neither goes: a failed statement, or one that finds
// no row of a record that is stored, leaves the record in view and in the table.
void TKVQuery::DeleteFromTable(const TBoundSql& Condition) {
    TKVTransaction transaction(DatabaseName());
    int deleted = 0;
    try {
        AimInner(QStringLiteral("DELETE"), Condition);
        TOwnRowWrite own(*this, ActiveEntry());
        FInner->ExecSQL();
        deleted = FInner->RowsAffected();
    } catch (const std::exception&) {
        // An error while running the statement is marked by -1 and refused below like a missing
        // row.
        deleted = -1;
    }
    // No deleted row is fine only for a pending record, which has none in the table yet.
    if (deleted < 0 || (deleted == 0 && !PendingInsert)) {
        transaction.Rollback();
        Refuse(MsgDeleteFailed);
    }
    // Fetched before Delete, which takes the record out of its place, because SettleEntry needs
    // the same entry afterwards.
    TRecordEntry* entry = ActiveEntry();
    Delete();  // a refusal of the window's handlers rolls the table back
    SettleEntry(entry);
    // Commit comes last: until then the row in the table can still be brought back together with
    // the local one.
    transaction.Commit();
}

// Sets the inner query, closed, to "Verb FROM table  WHERE Condition" on this query's database,
// the condition's values bound.
void TKVQuery::AimInner(const QString& Verb, const TBoundSql& Condition) {
    // Closed first, since text and database are about to change. For a key ID of 7 the verb DELETE
    // gives "DELETE FROM T  WHERE ID =:V0" with V0 bound to 7.
    FInner->Close();
    FInner->SetDatabaseName(DatabaseName());
    FInner->SQL().SetText(Verb + QStringLiteral(" FROM ") + TableName() + QStringLiteral("  WHERE ") + Condition.Sql);
    BindSqlParams(*FInner, Condition.Params);
}

// Takes a record's cached change as stored: it is no longer pending and its stored values are
// its current ones.
void TKVQuery::SettleEntry(TRecordEntry* Entry) {
    if (!Entry) return;
    // The status has to be tested before it is overwritten; a deleted entry is also dropped from
    // the store's list of deletions.
    if (Entry->Status == usDeleted) Store().ForgetDeleted(Entry);
    Entry->Status = usUnmodified;
    Entry->Old = nullptr;
    Store().Unlog(Entry);
}

bool TKVQuery::RefreshRecord() {
    if (!Active() || Editing() || IsEmpty() || TableName().trimmed().isEmpty()) return false;
    // With no old values KeyValue falls back to the field's present text.
    FOldValues.clear();  // the key as the record holds it now
    const TBoundSql condition = KeyCondition();
    if (condition.Sql.isEmpty()) return false;
    AimInner(QStringLiteral("SELECT *"), condition);
    FInner->Open();
    // False when the row is no longer in the table; the record shown then stays as it was.
    const bool shown = ShowStoredRow(*FInner);
    FInner->Close();
    return shown;
}

bool TKVQuery::ShowStoredRow(const TDataSet& Stored) {
    if (!Active() || Editing() || IsEmpty() || Stored.IsEmpty()) return false;
    TRecordEntry* entry = ActiveEntry();
    const int columns = FieldDefs().Count();
    std::vector<TCellValue> cells;
    cells.reserve(static_cast<size_t>(columns));
    for (int c = 0; c < columns; ++c) {
        const TField* stored = Stored.FindField(FieldDefs().Items(c).Name);
        // A column the stored row lacks, such as one joined from another table, keeps the value it
        // shows now.
        cells.push_back(TCellValue::Of(stored ? stored->Cell() : CellOf(entry->Data, c)));
    }
    std::vector<TCellView> views;
    views.reserve(cells.size());
    // The views are made from cells only once it is complete, and cells has to outlive BuildRow,
    // which reads through them.
    for (const TCellValue& cell : cells) views.push_back(cell.View());
    entry->Data = Store().BuildRow(views.data(), columns);
    Store().Note(entry);
    // Calculated fields were worked out from the old row, so they are marked for a new
    // calculation.
    entry->CalcValid = false;
    SettleEntry(entry);
    DataEvent(deDataSetChange);
    return true;
}

TKVKeptRecord TKVQuery::KeepRecord() const {
    TKVKeptRecord kept;
    const TRecordEntry* entry = Active() ? ActiveEntry() : nullptr;
    // Without a current record the result is left at its defaults, which carry no record for
    // RestoreRecord to bring back.
    if (!entry) return kept;
    const int columns = FieldDefs().Count();
    kept.Id = entry->Id;
    kept.State = State();
    for (int c = 0; c < columns; ++c) kept.Row.push_back(TCellValue::Of(CellOf(entry->Data, c)));
    kept.HasOld = entry->Old != nullptr;
    if (kept.HasOld)
        for (int c = 0; c < columns; ++c) kept.Old.push_back(TCellValue::Of(CellOf(entry->Old, c)));
    // The cells being typed are kept apart from the row, because they have not been posted into
    // it.
    if (Editing())
        for (int c = 0; c < columns; ++c) kept.Cells.push_back(TCellValue::Of(NewCell(entry, c)));
    kept.Status = entry->Status;
    kept.Logged = entry->Logged;
    kept.PendingInsert = PendingInsert;
    kept.OldValues = FOldValues;
    kept.Generated = FGenerated;
    kept.GeneratedFor = FGeneratedFor;
    // The old values of the checks go into one flat list. RestoreRecord walks checks and pairs in
    // the same order, so the two loops must stay alike.
    if (const TCheckDataArray* checks = CheckData())
        for (const TCheckData& check : *checks)
            for (const TCheckFieldsData& pair : check.Pairs) kept.CheckOldValues.push_back(pair.OldValue);
    return kept;
}

void TKVQuery::RestoreRecord(const TKVKeptRecord& Kept) {
    if (!Active() || Kept.Id == 0) return;
    // Looked up by Id, since the record may have moved. If it is gone, the row part is skipped and
    // only editing and the query's own state are restored.
    const int index = Store().IndexOf(Kept.Id);
    if (index >= 0) {
        TRecordEntry* entry = Store().At(index);
        auto rowOf = [this](const std::vector<TCellValue>& cells) {
            std::vector<TCellView> views;
            views.reserve(cells.size());
            for (const TCellValue& cell : cells) views.push_back(cell.View());
            return Store().BuildRow(views.data(), static_cast<int>(views.size()));
        };
        // A new record the saves posted is new again; any other gets back its row and cached state.
        const bool inserting = Kept.State == dsInsert;
        // The row of a new record is not rebuilt here; its typed values come back through
        // Kept.Cells in ResumeEditing.
        if (!inserting) {
            entry->Data = rowOf(Kept.Row);
            Store().Note(entry);
        }
        entry->Old = !inserting && Kept.HasOld ? rowOf(Kept.Old) : nullptr;
        entry->Status = inserting ? usUnmodified : Kept.Status;
        const bool logged = !inserting && Kept.Logged;
        // The store's log is touched only where it differs from the kept state, so an entry is
        // neither logged nor removed twice.
        if (logged && !entry->Logged) Store().Log(entry);
        if (!logged && entry->Logged) Store().Unlog(entry);
        entry->CalcValid = false;
    }
    ResumeEditing(Kept.Id, Kept.State, Kept.Cells);
    FOldValues = Kept.OldValues;
    FGenerated = Kept.Generated;
    FGeneratedFor = Kept.GeneratedFor;
    PendingInsert = Kept.PendingInsert;
    if (TCheckDataArray* checks = CheckData()) {
        size_t i = 0;
        for (TCheckData& check : *checks)
            for (TCheckFieldsData& pair : check.Pairs)
                if (i < Kept.CheckOldValues.size()) pair.OldValue = Kept.CheckOldValues[i++];
    }
    // Nothing of the interrupted operation may reach the next one: flags, the mark that BeforePost
    // has run and an accepted clash all start afresh.
    ClearOperationFlags();
    NotEdit = false;
    Succeeded = false;
    FBeforePostDone = false;
    FAcceptedClash.clear();
    UpdateGridsEnabled();
    // The footers are summed over the rows shown, the one being typed included.
    if (DBNGride && DBNGride->FooterSumsActive()) DBNGride->RecalcFooterSums();
}

void TKVQuery::VerifyRecord(const QString& Status) {
    if (!Active() || IsEmpty()) return;
    // The data source follows the state again afterwards, as it did before.
    const bool following = KVDS && KVDS->ActiveColor();
    auto finish = [&] {
        // The record is still in edit if SaveRecord failed without an exception, for instance when
        // the row was gone, so the new status is dropped with the edit.
        if (Editing()) CancelRecord();
        InternalChange = false;
        if (following) KVDS->SetActiveColor(true);
    };
    try {
        // Set before EditRecord so that the grids stay as they are and SaveRecord skips the
        // validation. It is reset in finish, because an abort can leave before the flags are
        // cleared.
        InternalChange = true;
        EditRecord();
        FieldByName(QStringLiteral("STATUS"))->SetAsString(Status);
        FieldByName(QStringLiteral("VERIFY_NAME"))->SetAsString(UserName);
        FieldByName(QStringLiteral("VERIFY_DATE"))->SetAsString(WorkDate);
        SaveRecord();
    } catch (...) {
        finish();
        throw;
    }
    finish();
}

void TKVQuery::RecalcFooterSums() {
    if (!DBNGride || !DBNGride->FooterSumsActive()) return;
    // The sums are worked out from the dataset, which can move the current row. Controls are held
    // still meanwhile, and the row is restored only if its bookmark is still valid.
    const TBookmark row = GetBookmark();
    DisableControls();
    try {
        DBNGride->RecalcFooterSums();
    } catch (...) {
        EnableControls();
        throw;
    }
    if (BookmarkValid(row)) GotoBookmark(row);
    EnableControls();
}

// ---- key condition ------------------------------------------------------------------------------

TBoundSql TKVQuery::KeyCondition() {
    TUpdateSQL* update = UpdateObject();
    // Without an update object the condition is empty, and SaveRecord and DeleteRecord fall back
    // to ApplyUpdates.
    if (!update) return {};
    // Copied on each call, so the inner query writes with the statements as they are now, even if
    // the window changed them since the last save.
    FInnerUpdate->InsertSQL().Assign(update->InsertSQL());
    FInnerUpdate->ModifySQL().Assign(update->ModifySQL());
    FInnerUpdate->DeleteSQL().Assign(update->DeleteSQL());
    TBoundSql condition;
    condition.Sql = BuildKeyCondition(ModifyText(*update),
                                      [this, &condition](const QString& name) { return condition.Bind(KeyValue(name)); });
    if (condition.Sql.isEmpty()) condition.Params.clear();
    return condition;
}

QStringList TKVQuery::KeyFieldNames() const {
    QStringList names;
    TUpdateSQL* update = UpdateObject();
    if (!update) return names;
    // Only the calls of the callback matter here; the condition that is built is thrown away. The
    // names come out in upper case.
    BuildKeyCondition(ModifyText(*update), [&names](const QString& name) {
        names << name;
        return QString();
    });
    return names;
}

// A record is written only with its key: an empty key field is refused as a required field. A key
// that was already empty when the edit began (rows stored before keys were required) is let be.
void TKVQuery::CheckKeyFilled() {
    for (const QString& name : KeyFieldNames()) {
        const TField* field = FindField(name);
        if (!field || !field->AsString().isEmpty()) continue;
        if (State() == dsEdit) {
            const auto old = std::find_if(FOldValues.begin(), FOldValues.end(), [&](const auto& entry) {
                return entry.first.compare(name, Qt::CaseInsensitive) == 0;
            });
            if (old == FOldValues.end() || old->second.isEmpty()) continue;
        }
        // The caption falls back to the field's display name, and the focus to a control bound to
        // the field, when the field descriptions name none.
        QString caption = field->DisplayName();
        QWidget* control = nullptr;
        if (const TFieldsDataArray* entries = FieldsData()) {
            for (const TFieldsData& entry : *entries) {
                if (entry.FieldName.compare(name, Qt::CaseInsensitive) != 0) continue;
                caption = entry.Caption;
                control = entry.Control;
                break;
            }
        }
        ShowWarning(caption + QStringLiteral("必须有一个值"));
        if (control)
            control->setFocus();
        else
            FocusFieldControl(field->FieldName());
        Abort();
    }
}

Variant TKVQuery::KeyValue(const QString& FieldName) const {
    const TField* field = FieldByName(FieldName);
    QString value = field->AsString();
    // While editing, the stored key counts: if ID 5 was changed to 6, the condition still asks for
    // 5 and finds the row. A new record has only its present text.
    if (State() != dsInsert && !FOldValues.empty()) {
        for (const auto& [name, text] : FOldValues)
            if (name.compare(field->FieldName(), Qt::CaseInsensitive) == 0) value = text;
    }
    // The leading :: is needed because this method hides the free function of the same name.
    return ::KeyValue(field->DataType(), value);
}

// ---- the parts in their own units -------------------------------------------------------------

bool TKVQuery::ApplyInsertData() { return KVQueryInsert::ApplyInsertData(*this); }
bool TKVQuery::ApplyInsertItem(int Index, bool Regenerate) {
    return KVQueryInsert::ApplyInsertItem(*this, Index, Regenerate);
}
bool TKVQuery::RegenerateInsertValue(const QString& FieldName) {
    return KVQueryInsert::RegenerateInsertValue(*this, FieldName);
}

void TKVQuery::NoteGeneratedValue(const QString& FieldName, const QString& Value) {
    const TRecordEntry* entry = ActiveEntry();
    const quint32 record = entry ? entry->Id : 0;
    // The notes belong to one record. A value for another record drops the earlier ones, so they
    // cannot be taken for its own.
    if (record != FGeneratedFor) FGenerated.clear();
    FGeneratedFor = record;
    const QString name = FieldName.toUpper();
    for (auto& [field, text] : FGenerated)
        if (field == name) {
            text = Value;
            return;
        }
    FGenerated.emplace_back(name, Value);
}

bool TKVQuery::HoldsGeneratedValue(const QString& FieldName) const {
    const TRecordEntry* entry = ActiveEntry();
    if (!entry || entry->Id != FGeneratedFor) return false;
    const TField* field = FindField(FieldName);
    if (!field) return false;
    const QString name = FieldName.toUpper();
    for (const auto& [generated, text] : FGenerated)
        if (generated == name) return field->AsString() == text;
    return false;
}

QSet<QString> TKVQuery::OtherRecordValues(const QString& FieldName, int Length, const QString& From) {
    QSet<QString> values;
    TField* field = FieldByName(FieldName);
    const int current = ActiveRecord();
    const auto keep = [&](const QString& value) {
        // Only texts that could clash are kept: those of the stamp's length and not below the
        // first candidate.
        if (value.size() == Length && value >= From) values.insert(value);
    };
    // A field that is no stored column has no cell to read directly, so the active record is moved
    // over the buffer to get its text. It has to be set back before returning.
    if (field->FieldKind() != fkData || field->FieldNo() <= 0) {
        for (int i = 0; i < RecordBufferCount(); ++i) {
            if (i == current) continue;
            SetActiveRecord(i);
            keep(field->AsString());
        }
        SetActiveRecord(current);
        return values;
    }
    // The texts of that length are kept in step with the records, so a new record's time stamp
    // does not read every record again.
    const TRecordStore& store = Store();
    // FieldNo counts from 1, the store's columns from 0.
    FLengthTexts.Follow(store, field->FieldNo() - 1, field->DataType(), Length);
    // The current record is left out, so its own present stamp does not count as taken.
    return FLengthTexts.From(From, current >= 0 && current < store.Count() ? store.At(current) : nullptr);
}

bool TKVQuery::ValidateRecord() { return KVQueryCheck::ValidateRecord(*this); }
void TKVQuery::BuildCheckSql(bool& Changed, int Index, QString& Sql) {
    KVQueryCheck::BuildCheckSql(*this, Changed, Index, Sql);
}
void TKVQuery::ClearCheckOldValues() { KVQueryCheck::ClearCheckOldValues(*this); }

void TKVQuery::PrepareGridLayout() { KVQueryDisplay::PrepareGridLayout(*this); }
void TKVQuery::ApplyLayoutOrder() { KVQueryDisplay::ApplyLayoutOrder(*this); }
void TKVQuery::ApplyFieldsData() { KVQueryDisplay::ApplyFieldsData(*this); }
void TKVQuery::UpdateGridsEnabled() { KVQueryDisplay::UpdateGridsEnabled(*this); }
void TKVQuery::FocusActiveControl() { KVQueryDisplay::FocusActiveControl(*this); }
void TKVQuery::HighlightActiveControl() { KVQueryDisplay::HighlightActiveControl(*this); }
void TKVQuery::FocusFieldControl(const QString& FieldName) { KVQueryDisplay::FocusFieldControl(*this, FieldName); }

/*
 * Stores the rows of an open Excel sheet as clients and keeps the map from sheet columns to client
 * fields. The map is read by ReadImportMapFields and then ReadImportMapPairs, extended under
 * ImportPairRefusal and stored by RewriteImportMap. ImportClientRows opens one transaction for the
 * run and a TImportRun goes through the sheet, with an inner transaction for each filled row: a
 * refused row is listed and the run goes on, while an error outside a row undoes everything.
 * TMessageCapture turns message boxes shown meanwhile into report texts, and TImportRecordIds
 * hands out record ids not yet taken.
 */
#include "ClientImportUnit.h"

#include <QDateTime>
#include <exception>
#include <optional>

#include "ClientListRulesUnit.h"
#include "DatabaseUnit.h"
#include "ExceptionTextsUnit.h"
#include "KVFunUnit.h"
#include "KVQueryUnit.h"
#include "SysUtilsUnit.h"
#include "UpdateSqlUnit.h"

namespace {

const QString RecordIdField = QStringLiteral("CLIENT_RECORD_ID");
const QString RowFailedText = QStringLiteral("该客户资料导入过程发生错误，没能导入到客户资料库中");
const QString MapSaveFailedText = QStringLiteral("导入字段设置保存过程发生错误");
constexpr int IdsPerBase = 1000;
constexpr int ReopenAfterRows = 50;
constexpr int BlankRowsStop = 100;
// The rows a reopen of the client query reads at once: about a screen of the list.
constexpr int ReopenPacketRows = 50;

// Keeps the message boxes of a unit of work from being shown while it is open: their texts are
// collected and questions are answered No; the previous presenter returns at destruction.
class TMessageCapture : public IMessagePresenter {
public:
    // Installs itself and remembers the presenter it replaced, so captures must end in the reverse
    // order of their creation. Copying is deleted because a copy's destructor would put the
    // presenter back too early.
    TMessageCapture() { FPrevious = SetMessagePresenter(this); }
    ~TMessageCapture() override { SetMessagePresenter(FPrevious); }
    TMessageCapture(const TMessageCapture&) = delete;
    TMessageCapture& operator=(const TMessageCapture&) = delete;
    bool Present(const TMessageRequest& Request) override {
        Texts << Request.Text;
        return false;
    }
    // The texts of an error that was caught here: those shown on its way, or its own translation.
    QStringList Explain(std::exception_ptr Error) {
        // Texts already shown win, so an error is not reported twice. Otherwise HandleAppException
        // shows the error while this object is the presenter, which lands its text in Texts. An
        // EAbort or an exception of an unknown type adds nothing, so the result can be empty.
        if (Texts.isEmpty() && Error) {
            try {
                std::rethrow_exception(Error);
            } catch (const EAbort&) {
            } catch (const std::exception& e) {
                HandleAppException(e);
            } catch (...) {
            }
        }
        return Take();
    }
    QStringList Take() {
        // Emptied on reading, so the texts of one row do not turn up in the entry of the next.
        QStringList texts = Texts;
        Texts.clear();
        return texts;
    }
    QStringList Texts;

private:
    IMessagePresenter* FPrevious = nullptr;
};

bool Editing(const TDataSet* DataSet) { return DataSet->State() == dsInsert || DataSet->State() == dsEdit; }

// Brings the query back to browsing before a rollback or a close. If CancelRecord fails, the plain
// Cancel drops the pending record; a closed or browsing query is left alone.
void CancelPending(TKVQuery* Query) {
    if (!Query->Active() || !Editing(Query))
        return;
    try {
        Query->CancelRecord();
    } catch (...) {
        Query->Cancel();
    }
}

// Reads a query again after the transaction it wrote in was rolled back; a failure leaves it closed.
void Reread(TKVQuery* Query) {
    try {
        CancelPending(Query);
        Query->CloseQuery();
        Query->OpenQuery();
    } catch (...) {
    }
}

// The same moment one second later, for an id ending in "yymmddhhnnss"; '' when it does not.
QString NextSecondId(const QString& Base) {
    if (Base.size() < 12)
        return {};
    const QString stamp = Base.right(12);
    const QDateTime time = QDateTime::fromString(stamp, QStringLiteral("yyMMddHHmmss"));
    if (!time.isValid())
        return {};
    // The time is advanced as a date and time, not as a number, so the carry is right: a stamp
    // ending in 095959 becomes one ending in 100000. Whatever precedes the twelve digits is kept.
    return Base.left(Base.size() - 12) + time.addSecs(1).toString(QStringLiteral("yyMMddHHmmss"));
}

// Cells of spaces count as blank, and so does a sheet without columns.
bool RowBlank(const TDataSet* Sheet) {
    for (int c = 0; c < Sheet->FieldCount(); ++c)
        if (!Sheet->Fields(c)->AsString().trimmed().isEmpty())
            return false;
    return true;
}

// The error list's entry of a row: its first two cells, the third when the sheet has more than
// three columns, why it failed, the closing sentence and a rule.
QStringList RowEntry(const TDataSet* Sheet, const QStringList& Reasons) {
    const auto cell = [Sheet](int c) { return c < Sheet->FieldCount() ? Sheet->Fields(c)->AsString() : QString(); };
    QStringList lines;
    lines << QStringLiteral("客户资料:") + cell(0);
    if (Sheet->FieldCount() > 1)
        lines << cell(1);
    if (Sheet->FieldCount() > 3)
        lines << cell(2);
    lines << Reasons << RowFailedText << QString(50, QLatin1Char('-'));
    return lines;
}

// For each sheet column, the client field the first map row of its caption names ('' unmapped).
std::vector<QString> ColumnTargets(TDataSet* Sheet, TDataSet* Mapping) {
    // Copied out once, which leaves Mapping at its end. With a null or closed Mapping the list
    // stays empty and no column gets a target.
    std::vector<std::pair<QString, QString>> map;
    if (Mapping && Mapping->Active())
        for (Mapping->First(); !Mapping->Eof(); Mapping->Next())
            map.emplace_back(Mapping->FieldByName(QStringLiteral("EXCEL_FIELD_NAME"))->AsString().trimmed(),
                             Mapping->FieldByName(QStringLiteral("TABLE_FIELD_NAME"))->AsString().trimmed());
    std::vector<QString> targets;
    for (int c = 0; c < Sheet->FieldCount(); ++c) {
        // Both sides are trimmed and then compared exactly, case included. With a map of "Name" to
        // CLIENT_NAME, the columns "Name " and "Tel" give CLIENT_NAME and an empty string, at the
        // same indexes as the sheet's columns.
        const QString caption = Sheet->Fields(c)->FieldName().trimmed();
        QString target;
        for (const auto& [excel, field] : map)
            if (excel == caption) {
                target = field;
                break;
            }
        targets.push_back(target);
    }
    return targets;
}

// While the import runs, each reopen of the client query reads only its first rows; Finish reads
// the rest of the last one, so the list holds what a whole reopen would have read.
class TReopenPackets {
public:
    // FPrevious takes the packet size in the initializer list, before the body changes it.
    explicit TReopenPackets(TKVQuery* Query) : FQuery(Query), FPrevious(Query->PacketRecords()) {
        Query->SetPacketRecords(ReopenPacketRows);
    }
    ~TReopenPackets() {
        // An exception must not leave a destructor, so a failure is dropped here. ImportClientRows
        // calls Finish itself to learn of one.
        try {
            Finish();
        } catch (...) {
        }
    }
    TReopenPackets(const TReopenPackets&) = delete;
    TReopenPackets& operator=(const TReopenPackets&) = delete;
    void Finish() {
        if (FDone)
            return;
        // Set before the work, so after a failing FetchAll neither a second call nor the
        // destructor tries again.
        FDone = true;
        FQuery->SetPacketRecords(FPrevious);  // set again also when reading the rest fails
        FQuery->FetchAll();
    }

private:
    TKVQuery* FQuery;
    int FPrevious;
    bool FDone = false;
};

// An error that ends the whole run, with the texts that explain it.
struct TRunFailure {
    // Thrown from PrepareQuery, outside the try block of ImportRow, so it passes the handling of
    // single rows and reaches ImportClientRows.
    QStringList Texts;
};

// Holds the state of one run. Input and Result are kept as references and must outlive it. Capture
// is declared before the other members, so it is built first and also catches messages shown while
// the column targets are worked out.
class TImportRun {
public:
    TImportRun(const TClientImportInput& Input, TClientImportResult& Result)
        : FIn(Input),
          FOut(Result),
          FQuery(Input.ClientQuery),
          FIds(Input.TakenIds ? Input.TakenIds : TImportRecordIds::TTakenLookup(StoredClientIdsWithBase)),
          FTargets(ColumnTargets(Input.Sheet, Input.Mapping)) {}

    void Run() {
        TDataSet* sheet = FIn.Sheet;
        const int rows = sheet->RecordCount();
        int position = 0;
        sheet->First();
        for (int step = 0; step < rows && !sheet->Eof(); ++step) {
            if (FIn.Progress)
                FIn.Progress(position);
            ++position;
            if (RowBlank(sheet)) {
                ++FOut.Blank;
                sheet->Next();
                // Blank counts over the whole sheet and is not reset by a filled row: 60 blank
                // rows, some filled ones and 40 more blank rows end the run. This is a normal end,
                // so the rows stored so far are committed.
                if (FOut.Blank >= BlankRowsStop) {
                    FOut.BlankStop = true;
                    return;
                }
                continue;
            }
            PrepareQuery();
            ImportRow();
            sheet->Next();
        }
    }

    TMessageCapture Capture;

private:
    void PrepareQuery() {
        // Counts filled rows only. The first reopen comes before the 51st; that row resets the
        // count to 0 without being counted, so the next comes before the 102nd. A run of 200
        // filled rows reopens three times.
        if (++FSinceReopen > ReopenAfterRows) {
            FQuery->CloseQuery();
            FSinceReopen = 0;
            ++FOut.Reopens;
        }
        if (FQuery->GetActive())
            return;
        try {
            FQuery->OpenQuery();
        } catch (...) {
            throw TRunFailure{Capture.Explain(std::current_exception())};
        }
        // OpenQuery can come back without an exception and leave the query closed; the captured
        // messages then give the reason.
        if (!FQuery->GetActive())
            throw TRunFailure{Capture.Take()};
    }

    // Stores the sheet's current row, and Run moves on afterwards, so RowEntry still reads the
    // cells of the row that failed. An error in here is caught and listed, unless the cancel or
    // the rollback itself throws, which ends the run.
    void ImportRow() {
        TKVTransaction row(FQuery->DatabaseName());
        // Drops texts left from earlier steps, so the reasons listed belong to this row.
        Capture.Take();
        try {
            FQuery->AppendRecord();
            // AppendRecord has filled in a generated id; rows added within one second could share
            // it, so Next adds a number that makes it distinct.
            FQuery->FieldByName(RecordIdField)->SetAsString(FIds.Next(FQuery->FieldByName(RecordIdField)->AsString()));
            FQuery->FieldByName(QStringLiteral("CLIENT_REGION_ID"))->SetAsString(FIn.TargetRegionCode);
            // Mapped cells are written last, so they replace a default of the new record. When two
            // columns name one field, the column further right wins.
            for (int c = 0; c < static_cast<int>(FTargets.size()); ++c)
                if (!FTargets[static_cast<size_t>(c)].isEmpty())
                    FQuery->FieldByName(FTargets[static_cast<size_t>(c)])->SetAsString(FIn.Sheet->Fields(c)->AsString());
            FQuery->SaveRecord();
            // A refused save can report itself through Succeeded without throwing; Abort sends it
            // down the same path as an error.
            if (!FQuery->Succeeded)
                Abort();
            row.Commit();
            ++FOut.Stored;
        } catch (...) {
            // The reasons are taken before the cancel and the rollback, whose own messages would
            // otherwise mix in. The pending record is dropped before the transaction is undone.
            const QStringList reasons = Capture.Explain(std::current_exception());
            CancelPending(FQuery);
            row.Rollback();
            ++FOut.Refused;
            FOut.ErrorLines << RowEntry(FIn.Sheet, reasons);
        }
    }

    const TClientImportInput& FIn;
    TClientImportResult& FOut;
    TKVQuery* FQuery;
    TImportRecordIds FIds;
    std::vector<QString> FTargets;
    int FSinceReopen = 0;
};

}  // namespace

QString WorkbookOpenErrorText(const QString& Path) {
    return QStringLiteral("Excel文件:") + Path + QStringLiteral("\r\n") + QStringLiteral("该文件打开过程发生错误,数据不能导入");
}

// One duplicate check, on the record id. It is what finally refuses an id that TImportRecordIds
// had to return without knowing it to be free.
TCheckDataArray ImportRecordIdChecks() {
    TCheckDataArray checks(1);
    TCheckData& c = checks[0];
    c.Pairs[0] = {RecordIdField, RecordIdField, QString(), QString(), QStringLiteral("C")};
    c.TriggerField = RecordIdField;
    c.SqlPrefix = QStringLiteral("SELECT CLIENT_RECORD_ID FROM KV_CLIENT_TABLE WHERE ");
    c.IsDuplicateCheck = true;
    c.Message = QStringLiteral("纪录编号重复");
    return checks;
}

void SetUpImportMapQuery(TKVQuery* Mapping, TUpdateSQL* Update) {
    Mapping->SetCachedUpdates(true);
    Mapping->SetTableName(ImportMapTable);
    Mapping->SetUpdateObject(Update);
    // The OLD_ parameter carries the value from before the edit, so a row whose TABLE_FIELD_NAME
    // was changed is still found. The leading space separates the clause from the statement it is
    // appended to.
    const QString key = QStringLiteral(" WHERE TABLE_FIELD_NAME = :OLD_TABLE_FIELD_NAME");
    Update->ModifySQL().SetText(QStringLiteral("UPDATE KV_INTO_CLIENT_FIELD_TABLE SET TABLE_FIELD_NAME = "
                                               ":TABLE_FIELD_NAME, EXCEL_FIELD_NAME = :EXCEL_FIELD_NAME, "
                                               "FIELD_ORDER = :FIELD_ORDER") +
                                key);
    Update->InsertSQL().SetText(QStringLiteral("INSERT INTO KV_INTO_CLIENT_FIELD_TABLE (TABLE_FIELD_NAME, "
                                               "EXCEL_FIELD_NAME, FIELD_ORDER) VALUES (:TABLE_FIELD_NAME, "
                                               ":EXCEL_FIELD_NAME, :FIELD_ORDER)"));
    Update->DeleteSQL().SetText(QStringLiteral("DELETE FROM KV_INTO_CLIENT_FIELD_TABLE") + key);
    Mapping->SQL().SetText(ImportMapSelect);
}

// ---- the column map -------------------------------------------------------------------------

void ReadImportMapFields(TDataSet* Layout, TImportMap& Map) {
    Map.Captions.clear();
    Map.FieldNames.clear();
    if (!Layout || !Layout->Active())
        return;
    // Reads from the row Layout stands on, without going to the first, so the caller must position
    // it. Captions and FieldNames grow together and share their indexes.
    for (; !Layout->Eof(); Layout->Next()) {
        const QString name = Layout->FieldByName(QStringLiteral("FIELD_NAME"))->AsString();
        // The region name is not offered as a target, since ImportRow gives the clients the region
        // chosen for the import.
        if (name == QLatin1String("CLIENT_REGION_NAME"))
            continue;
        Map.Captions << Layout->FieldByName(QStringLiteral("FIELD_DISPLAY_NAME"))->AsString();
        Map.FieldNames << name;
    }
}

// Needs the FieldNames and Captions of ReadImportMapFields. A stored pair whose field is no longer
// among them is left out, so the two lists built here keep matching indexes.
void ReadImportMapPairs(TDataSet* Mapping, TImportMap& Map) {
    Map.ExcelColumns.clear();
    Map.ClientCaptions.clear();
    if (!Mapping || !Mapping->Active())
        return;
    for (Mapping->First(); !Mapping->Eof(); Mapping->Next()) {
        const int field = static_cast<int>(
            Map.FieldNames.indexOf(Mapping->FieldByName(QStringLiteral("TABLE_FIELD_NAME"))->AsString()));
        if (field < 0)
            continue;
        Map.ExcelColumns << Mapping->FieldByName(QStringLiteral("EXCEL_FIELD_NAME"))->AsString();
        Map.ClientCaptions << Map.Captions[field];
    }
}

// A result without text accepts the pair. Missing choices are reported before duplicates, and as
// neither side may occur twice, pairs added through this check map one column to one field.
TImportPairRefusal ImportPairRefusal(const TImportMap& Map, const QString& ExcelColumn, const QString& ClientCaption) {
    if (ExcelColumn.isEmpty())
        return {QStringLiteral("必须选择EXCEL导入字段"), TImportMapFocus::ExcelCombo};
    if (ClientCaption.isEmpty())
        return {QStringLiteral("必须选择客户资料导入字段"), TImportMapFocus::ClientCombo};
    if (Map.ExcelColumns.contains(ExcelColumn))
        return {QStringLiteral("已有此项EXCEL导入字段")};
    if (Map.ClientCaptions.contains(ClientCaption))
        return {QStringLiteral("已有此项客户资料导入字段")};
    return {};
}

// Replaces the stored map: deletes the old pairs and inserts the new ones in one transaction.
// Returns an empty string on success and otherwise the text to show. An empty map is refused
// before anything is deleted.
QString RewriteImportMap(TKVQuery* Mapping, const TImportMap& Map) {
    if (Map.ExcelColumns.isEmpty())
        return QStringLiteral("没有设置要导入的字段");
    TMessageCapture capture;
    TKVTransaction tx(Mapping->DatabaseName());
    if (!ExecSql(Mapping->DatabaseName(), QStringLiteral("DELETE FROM KV_INTO_CLIENT_FIELD_TABLE  "))) {
        tx.Rollback();
        return QStringLiteral("旧的要导入的字段设置删除过程发生错误");
    }
    try {
        // Opened again after the delete, so the new records are not appended to the old pairs
        // still held by the query.
        Mapping->CloseQuery();
        Mapping->SQL().SetText(QStringLiteral("SELECT * FROM KV_INTO_CLIENT_FIELD_TABLE  ORDER BY FIELD_ORDER"));
        Mapping->OpenQuery();
        if (!Mapping->GetActive())
            Abort();
        for (int i = 0; i < Map.ExcelColumns.size() && i < Map.ClientCaptions.size(); ++i) {
            const int field = static_cast<int>(Map.Captions.indexOf(Map.ClientCaptions[i]));
            if (field < 0)
                continue;
            Mapping->AppendRecord();
            Mapping->FieldByName(QStringLiteral("TABLE_FIELD_NAME"))->SetAsString(Map.FieldNames[field]);
            Mapping->FieldByName(QStringLiteral("EXCEL_FIELD_NAME"))->SetAsString(Map.ExcelColumns[i]);
            // The index in the map, not a running count: if the second of three pairs has an
            // unknown caption, 0 and 2 are stored, which still sorts correctly.
            Mapping->FieldByName(QStringLiteral("FIELD_ORDER"))->SetAsInteger(i);
            Mapping->SaveRecord();
            if (!Mapping->Succeeded)
                Abort();
        }
        tx.Commit();
        return {};
    } catch (...) {
        QStringList texts = capture.Explain(std::current_exception());
        CancelPending(Mapping);
        try {
            tx.Rollback();
        } catch (...) {
        }
        // After the rollback the old pairs are in the table again, and the query must show them
        // instead of the failed attempt.
        Reread(Mapping);
        texts << MapSaveFailedText;
        return texts.join(QStringLiteral("\r\n"));
    }
}

// ---- record ids -----------------------------------------------------------------------------

TImportRecordIds::TImportRecordIds(TTakenLookup Taken) : FTaken(std::move(Taken)) {}

// Loads the ids already taken under a base once, so Next tests against a set in memory. FCounter
// is not reset and goes on from its last value under the new base.
void TImportRecordIds::UseBase(const QString& Base) {
    FBase = Base;
    FUsed = FTaken ? FTaken(Base) : QSet<QString>();
}

// Returns the base with the first free number behind it and notes it as used. With B0 and B1 taken
// and the counter at 0, it returns B2 and leaves the counter at 3.
QString TImportRecordIds::Next(const QString& GeneratedId) {
    // Never back to an earlier second once a later one was taken for want of free ids.
    const QString base = GeneratedId.size() == FBase.size() && GeneratedId < FBase ? FBase : GeneratedId;
    if (base != FBase)
        UseBase(base);
    for (;;) {
        // The counter wraps from 999 to 0, so 1000 tries test each number once from wherever it
        // stands. When all are taken, the search goes on under the next second.
        for (int tries = 0; tries < IdsPerBase; ++tries) {
            const QString id = FBase + QString::number(FCounter);
            FCounter = (FCounter + 1) % IdsPerBase;
            if (!FUsed.contains(id)) {
                FUsed.insert(id);
                return id;
            }
        }
        const QString later = NextSecondId(FBase);
        if (later.isEmpty()) {
            // No later id to go to: the id is given as it is and the record-id check refuses it.
            const QString id = FBase + QString::number(FCounter);
            FCounter = (FCounter + 1) % IdsPerBase;
            return id;
        }
        UseBase(later);
    }
}

QSet<QString> StoredClientIdsWithBase(const QString& Base) {
    QSet<QString> ids;
    const std::unique_ptr<TQuery> q = OpenParamQuery(
        QStringLiteral("SELECT CLIENT_RECORD_ID FROM KV_CLIENT_TABLE WHERE CLIENT_RECORD_ID >= :LO AND "
                       "CLIENT_RECORD_ID < :HI"),
        {{QStringLiteral("LO"), Variant(Base + QLatin1Char('0'))}, {QStringLiteral("HI"), Variant(Base + QLatin1Char(':'))}});
    for (; !q->Eof(); q->Next())
        ids.insert(q->Fields(0)->AsString());
    return ids;
}

// ---- the import -----------------------------------------------------------------------------

TClientImportResult ImportClientRows(const TClientImportInput& Input) {
    TClientImportResult result;
    TKVQuery* query = Input.ClientQuery;
    // Declared before the transaction and the packet guard, so it is destroyed after them and
    // messages shown while they end are still captured.
    TImportRun run(Input, result);
    TKVTransaction tx(query->DatabaseName());
    TReopenPackets packets(query);
    try {
        run.Run();
        // Inside the try block and before the commit, so a failure to read the rest of the list
        // also undoes the run.
        packets.Finish();
        tx.Commit();
        return result;
    } catch (const TRunFailure& failure) {
        // The texts travel in the exception, because taking them has already emptied Capture.
        result.Failure = failure.Texts.join(QStringLiteral("\r\n"));
    } catch (...) {
        result.Failure = run.Capture.Explain(std::current_exception()).join(QStringLiteral("\r\n"));
    }
    // A silent abort leaves no text, yet the result must still tell that the run failed.
    if (result.Failure.isEmpty())
        result.Failure = QStringLiteral("数据库操作过程发生错误");
    CancelPending(query);
    try {
        // Sets the packet size back before Reread opens the query again; a second call after the
        // one above does nothing.
        packets.Finish();
    } catch (...) {
    }
    try {
        if (tx.Active())
            tx.Rollback();
    } catch (...) {
    }
    // The rollback took back the stored rows as well. The counts of refused and blank rows and the
    // error lines stay as a record of what was met.
    result.Stored = 0;
    Reread(query);
    return result;
}

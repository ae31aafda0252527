#pragma once
// The query: SQL text with named parameters, opened into the dataset's buffer (all rows fetched at
// open, or with PacketRecords as they are needed) or executed. Field types come from the declared
// column types; expression columns take the type of their values. Changes are written when posted
// (RequestLive, updates not cached) or by ApplyUpdates through the update object, else by the
// result's key in its first source table.

#include <QByteArray>
#include <QSet>
#include <QString>
#include <memory>
#include <vector>

#include "ClassesUnit.h"
#include "DataSetUnit.h"
#include "ParamsUnit.h"
#include "SqliteUnit.h"

class TDatabase;
class TUpdateSQL;
namespace Sqlite {
class TStatement;
}

class TQuery : public TDataSet, private Sqlite::IOpenReader {
public:
    explicit TQuery(TComponent* AOwner = nullptr);
    ~TQuery() override;

    const QString& DatabaseName() const { return FDatabaseName; }
    void SetDatabaseName(const QString& name);
    // The connection in use while open, else the registered database of DatabaseName.
    TDatabase* Database() const;

    // Changing the text closes the query and, with ParamCheck, rebuilds Params keeping the values
    // of parameters of the same names.
    TStrings& SQL() { return FSQL; }
    const TStrings& SQL() const { return FSQL; }
    bool ParamCheck() const { return FParamCheck; }
    void SetParamCheck(bool value);
    TParams& Params() { return FParams; }
    int ParamCount() const { return FParams.Count(); }
    TParam* ParamByName(const QString& name) { return FParams.ParamByName(name); }

    bool RequestLive() const { return FRequestLive; }
    void SetRequestLive(bool value) { FRequestLive = value; }
    // The update object clears itself here when it is destroyed before the query.
    TUpdateSQL* UpdateObject() const { return FUpdateObject; }
    void SetUpdateObject(TUpdateSQL* updateObject);
    // Editable with cached updates, or live with a source table.
    bool CanModify() const override;
    // The table a live result writes to: the source table of its first column that has one.
    QString UpdateTableName() const;

    // Rows read at open and at each further read, the others being read as they are needed (see
    // TDataSet); -1, the default, reads the whole result at open, as does a result with columns of
    // no declared type. Setting -1 while rows remain to be read reads them. The rows read are those
    // of the moment of the open: any statement that writes on the connection first reads the rest,
    // but the query's own writes of its records (its posts and applied updates, and the writes a
    // subclass runs as TOwnRowWrite) inside a unit of work, when its statement selects the primary
    // key of the one table it reads (a row of that table each): a row they wrote is passed over
    // when the result brings it.
    int PacketRecords() const { return FPacketRecords; }
    void SetPacketRecords(int value);

    // Runs every statement of the text, several in one transaction (a failing one undoes the
    // others); RowsAffected counts the rows they changed.
    void ExecSQL();
    int RowsAffected() const { return FRowsAffected; }

protected:
    // While it lives, the statements run write only the row of Entry in the table the query reads
    // (under its old key, its new one, or both): the rows not yet read stay unread. A record whose
    // key is not filled yet has the rest read first.
    class TOwnRowWrite {
    public:
        TOwnRowWrite(TQuery& query, const TRecordEntry* entry);
        TOwnRowWrite(const TOwnRowWrite&) = delete;
        TOwnRowWrite& operator=(const TOwnRowWrite&) = delete;

    private:
        std::unique_ptr<Sqlite::TOwnWrites> FOwn;
    };

    virtual QString StatementText() const { return FSQL.SourceText(); }
    void InternalOpen() override;
    void InternalClose() override;
    void FetchRows(int count) override;
    const TRowData* WriteRecord(TUpdateKind kind, TRecordEntry& entry, const TRowData* newRow) override;
    void ApplyRecord(TUpdateKind kind, TRecordEntry& entry) override;
    void Notification(TComponent* AComponent, TOperation Operation) override;
    void StartApply() override;
    void EndApply(bool success) override;

private:
    friend class TUpdateSQL;
    struct TLiveTable {
        bool Known = false;
        QString Table;
        std::vector<QString> Columns;  // source column per result column, '' when not written
        std::vector<int> Key;          // result columns of the table's primary key
        int RowId = -1;                // result column of an INTEGER PRIMARY KEY
    };
    void QueryChanged();
    QString PreparedText(QStringList* names) const;
    void BindParams(Sqlite::TStatement& st, const QStringList& names) const;
    void Describe(const Sqlite::TStatement& st);
    void Fetch(Sqlite::TStatement& st, bool row);
    void BeforeWrite() override { FetchAll(); }
    // The statement's rest is read or dropped.
    void EndReading();
    // The key by which a row is passed over: its cells of the primary key's result columns; false
    // when one of them is null.
    template <class Cell>
    bool PassOverKey(Cell cell, QByteArray& key) const;
    bool CanPassOver();
    void InferTypes();
    const TLiveTable& LiveTable();
    const TRowData* WriteLive(TUpdateKind kind, TRecordEntry& entry, const TRowData* newRow);
    void ExecChecked(const QString& sql, const std::vector<TCellView>& values, bool exactlyOne);

    QString FDatabaseName;
    TDatabase* FOpenDatabase = nullptr;
    TStrings FSQL;
    TParams FParams;
    bool FParamCheck = true;
    bool FRequestLive = false;
    TUpdateSQL* FUpdateObject = nullptr;
    TComponent* FUpdateComponent = nullptr;  // the same object, compared while it is destroyed
    int FRowsAffected = 0;
    TLiveTable FLive;
    int FPacketRecords = -1;
    // The columns of the kept statements of the last opens, most recent first.
    struct TDescribed {
        quint64 Serial = 0;
        int Reprepares = 0;
        TFieldDefs Defs;
    };
    std::vector<TDescribed> FDescribed;
    // While rows remain to be read: the statement, standing on its next row, and the keys of the
    // rows the query wrote meanwhile.
    std::unique_ptr<Sqlite::TStatement> FReading;
    QSet<QByteArray> FPassOver;
    bool FPassOverKnown = false;  // CanPassOver has been answered for this open
    bool FPassOverKeyed = false;
};

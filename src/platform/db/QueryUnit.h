#pragma once
// The query: SQL text with named parameters, opened into the dataset's buffer (all rows fetched at
// open) or executed. Field types come from the declared column types; expression columns take the
// type of their values. Changes are written when posted (RequestLive, updates not cached) or by
// ApplyUpdates through the update object, else by the result's key in its first source table.

#include <QString>
#include <vector>

#include "ClassesUnit.h"
#include "DataSetUnit.h"
#include "ParamsUnit.h"

class TDatabase;
class TUpdateSQL;
namespace Sqlite {
class TStatement;
}

class TQuery : public TDataSet {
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

    // Runs every statement of the text, several in one transaction (a failing one undoes the
    // others); RowsAffected counts the rows they changed.
    void ExecSQL();
    int RowsAffected() const { return FRowsAffected; }

protected:
    virtual QString StatementText() const { return FSQL.SourceText(); }
    void InternalOpen() override;
    void InternalClose() override;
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
};

#pragma once
// TSelectEditForm: the editor and picker of a value list, the table of values offered for one
// choose-input field. The caller creates it, calls Setup (field, caption, table), opens Query,
// shows it modally, reads the value column of Query's current row on the OK result and frees it.

#include "ButtonsUnit.h"
#include "ExtCtrlsUnit.h"
#include "FormsUnit.h"
#include "KVDataSourceUnit.h"
#include "KVEditUnit.h"
#include "KVNDBGridUnit.h"
#include "KVQueryUnit.h"
#include "UpdateSqlUnit.h"

class TSelectEditForm : public TForm {
public:
    explicit TSelectEditForm(TComponent* AOwner);

    TKVQuery* Query;
    TKVDataSource* DS;
    TUpdateSQL* UpdateSQL1;
    TPanel* Panel1;
    TPanel* Panel2;
    TKVNDBGrid* DBGrid;
    TLabel* Label1;
    TKVDBEdit* KVDBEdit1;  // the value column while adding or editing
    TKVEdit* KVEdit1;      // the search box, in the same place while browsing
    TBitBtn* button_Ok;
    TBitBtn* button_close;
    TBitBtn* button_add;
    TBitBtn* button_edit;
    TBitBtn* button_delete;
    TBitBtn* button_save;
    TBitBtn* button_cancel;
    TBitBtn* button_All;

    // Binds the window to the value column FieldName of TableName, captioned Caption.
    void Setup(const QString& FieldName, const QString& Caption, const QString& TableName);
    // Opens the value list; when that fails the window is freed and the error goes on.
    void OpenOrFree();
    const QString& FieldName() const { return FFieldName; }
    const QString& TableName() const { return FTableName; }
    const QString& ListSql() const { return FListSql; }

    void FormCreate(TObject* Sender);
    void FormShow(TObject* Sender);
    void FormCloseQuery(TObject* Sender, bool& CanClose);
    void FormDestroy(TObject* Sender);
    void FormKeyDown(TObject* Sender, WORD& Key, TShiftState Shift);
    void button_OkClick(TObject* Sender);
    void button_closeClick(TObject* Sender);
    void button_addClick(TObject* Sender);
    void button_editClick(TObject* Sender);
    void button_deleteClick(TObject* Sender);
    void button_saveClick(TObject* Sender);
    void button_cancelClick(TObject* Sender);
    void button_AllClick(TObject* Sender);
    void DBGridDblClick(TObject* Sender);
    void DSStateChange(TObject* Sender);
    void QueryAfterScroll(TDataSet* DataSet);
    void QueryAfterPost(TDataSet* DataSet);
    void KVEdit1KeyDown(TObject* Sender, WORD& Key, TShiftState Shift);

private:
    bool Editing() const;
    void ShowCurrentValue();
    void Reopen(const QString& Sql, const QString& Pattern);

    QString FFieldName;
    QString FCaption;
    QString FTableName;
    QString FListSql;
    TFieldsDataArrayRef FFields;
    TCheckDataArrayRef FChecks;
    TInsertDataArrayRef FInserts;
    TEditDataArrayRef FEdits;
};

// The statements of a value list T with value column F: the list, the search (parameter
// :FIND_TEXT) and the update object's modify, insert and delete.
struct TValueListSql {
    QString List, Search, Modify, Insert, Delete;
};
TValueListSql ValueListStatements(const QString& FieldName, const QString& TableName);

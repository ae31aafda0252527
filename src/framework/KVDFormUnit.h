#pragma once
// TKVDForm: the list (maintenance) window. Its query Query is edited through the tool bar: add,
// edit, delete, save and cancel act on EditQuery, the four move buttons on NavDataSet (both Query
// after create); the rights of GroupName and ProgramName switch the buttons.

#include "KVAppUnit.h"
#include "KVDataSourceUnit.h"
#include "KVQueryUnit.h"
#include "UpdateSqlUnit.h"

class TKVDForm : public TKVAppForm {
public:
    explicit TKVDForm(TComponent* AOwner);

    TPanel* Panel1;
    TKVQuery* Query;
    TKVDataSource* DS;
    TUpdateSQL* UpdateSQL1;

    bool Adding = false;
    bool Editing = false;
    // Set by the verify button (button_checkClick) on a non-empty list.
    bool Checking = false;
    TKVQuery* EditQuery;
    TDataSet* NavDataSet;

    void FormCreate(TObject* Sender) override;
    void FormShow(TObject* Sender) override;
    void FormClose(TObject* Sender, TCloseAction& Action) override;
    virtual void button_addClick(TObject* Sender);
    virtual void button_editClick(TObject* Sender);
    virtual void button_deleteClick(TObject* Sender);
    void button_saveClick(TObject* Sender) override;
    virtual void button_cancelClick(TObject* Sender);
    void button_checkClick(TObject* Sender) override;
    virtual void button_FirstClick(TObject* Sender);
    virtual void Button_PriorClick(TObject* Sender);
    virtual void Button_NextClick(TObject* Sender);
    virtual void button_LastClick(TObject* Sender);

    // The find button has no base handler: a list window binds its own, usually opening its find
    // dialog with the window's field descriptions.
};

// Navigation of a list: "没有数据记录" on an empty set; at the ends "已到第一个纪录" and
// "已到最后一个纪录" (without the empty message when EmptySilent).
void MoveFirst(TDataSet* DataSet, bool EmptySilent);
void MoveLast(TDataSet* DataSet, bool EmptySilent);
void MovePrior(TDataSet* DataSet, bool EmptySilent);
void MoveNext(TDataSet* DataSet, bool EmptySilent);

// The record handlers of the list window and the record popups, on Query (the window's own or the
// caller's); each aborts silently while Query is missing or closed.
namespace RecordAction {
// Appends a record at the refreshed working date and sets Added.
void Add(TKVQuery* Query, bool& Added);
// Puts the current record in edit at the refreshed working date; False on an empty query.
bool Edit(TKVQuery* Query);
void Delete(TKVQuery* Query);
// Moves the focus to ButtonPanel, then saves an added or edited record.
void Save(TKVQuery* Query, TControl* ButtonPanel);
void Cancel(TKVQuery* Query);
// "必须选择一个记录" without records; else True (close with mrOk).
bool MayTakeRecord(TKVQuery* Query);
}  // namespace RecordAction

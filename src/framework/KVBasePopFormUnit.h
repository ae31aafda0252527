#pragma once
// TKVBasePopForm: a record popup with a query of its own; OK is enabled in browse state only
// (bound as its data source's last-record button). Shown modally, hidden on close, freed by its
// caller.

#include "ButtonsUnit.h"
#include "ExtCtrlsUnit.h"
#include "KVAppPopFormUnit.h"
#include "KVBaseFormUnit.h"
#include "KVDataSourceUnit.h"
#include "KVQueryUnit.h"
#include "UpdateSqlUnit.h"

class TKVBasePopForm : public TKVBaseForm, public TFindPopupButtonRow {
public:
    explicit TKVBasePopForm(TComponent* AOwner);

    TPanel* Panel2;
    TPanel* Panel1;
    TBitBtn* Button_add;
    TKVQuery* Query;
    TKVDataSource* DS;
    TUpdateSQL* UpdateSQL1;

    bool Added = false;

    void FormCreate(TObject* Sender) override;
    void FormShow(TObject* Sender) override;
    void FormClose(TObject* Sender, TCloseAction& Action) override;
    virtual void FormKeyDown(TObject* Sender, WORD& Key, TShiftState Shift);
    virtual void Button_addClick(TObject* Sender);
    virtual void button_editClick(TObject* Sender);
    virtual void button_deleteClick(TObject* Sender);
    virtual void button_saveClick(TObject* Sender);
    virtual void button_cancelClick(TObject* Sender);
    virtual void button_OkClick(TObject* Sender);
    virtual void button_closeClick(TObject* Sender);
    TRecordButtons RecordButtons() const;
};

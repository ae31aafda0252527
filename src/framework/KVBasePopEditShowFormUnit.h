#pragma once
// TKVBasePopEditShowForm: the record edit popup. It edits, with record navigation, the current
// record of the dataset its caller hands in (EditDataSet), with the caller's rights; shown
// modally, hidden on close, freed by its caller.

#include "ButtonsUnit.h"
#include "ExtCtrlsUnit.h"
#include "KVAppPopFormUnit.h"
#include "KVBaseFormUnit.h"
#include "KVDataSourceUnit.h"
#include "KVQueryUnit.h"

class TKVBasePopEditShowForm : public TKVBaseForm {
public:
    explicit TKVBasePopEditShowForm(TComponent* AOwner);

    TPanel* Panel2;
    TPanel* Panel1;
    TBitBtn* Button_add;
    TBitBtn* button_edit;
    TBitBtn* button_delete;
    TBitBtn* button_save;
    TBitBtn* button_cancel;
    TBitBtn* Button_Print;
    TBitBtn* button_Ok;
    TBitBtn* button_close;
    TBitBtn* button1_first;
    TBitBtn* button1_prior;
    TBitBtn* button1_next;
    TBitBtn* button1_last;
    TKVDataSource* DS;

    bool Added = false;
    TKVQuery* EditDataSet = nullptr;

    void FormShow(TObject* Sender) override;
    void FormClose(TObject* Sender, TCloseAction& Action) override;
    virtual void FormKeyDown(TObject* Sender, WORD& Key, TShiftState Shift);
    virtual void FormCloseQuery(TObject* Sender, bool& CanClose);
    virtual void FormActivate(TObject* Sender);
    virtual void Button_addClick(TObject* Sender);
    virtual void button_editClick(TObject* Sender);
    virtual void button_deleteClick(TObject* Sender);
    virtual void button_saveClick(TObject* Sender);
    virtual void button_cancelClick(TObject* Sender);
    virtual void button_OkClick(TObject* Sender);
    virtual void button_closeClick(TObject* Sender);
    virtual void button1_firstClick(TObject* Sender);
    virtual void button1_priorClick(TObject* Sender);
    virtual void button1_nextClick(TObject* Sender);
    virtual void button1_lastClick(TObject* Sender);
    TRecordButtons RecordButtons() const;
};

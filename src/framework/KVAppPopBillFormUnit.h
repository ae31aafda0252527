#pragma once
// TKVAppPopBillForm: the master/detail bill popup. The calling list window hands in its bill-header
// query (MasterDataSet); the descendant adds the lines query (DetailQuery). 新单 posts a new header
// into the header query's local rows only (a pending insert) and starts a first line; 增行 saves a
// filled line (the pending header with the first one) and starts the next; 保存 checks both levels
// before it writes either. Each save is one transaction: a refusal anywhere leaves nothing of it
// stored and both queries as they were before it. 取消 of a new bill that never got a saved line
// removes its header again, from the list only. Bill popups are never in the open-window list and
// post no window messages.

#include <functional>
#include <initializer_list>

#include "ButtonsUnit.h"
#include "DataSetUnit.h"
#include "ExtCtrlsUnit.h"
#include "FieldsDataUnit.h"
#include "FormsUnit.h"
#include "KVAppPopFormUnit.h"
#include "KVChildUnit.h"
#include "KVDataSourceUnit.h"
#include "KVQueryUnit.h"

class TKVAppPopBillForm : public TForm {
public:
    explicit TKVAppPopBillForm(TComponent* AOwner);

    TPanel* Panel400;
    TPanel* Panel2;
    TPanel* Panel1;
    TPanel* Panel4;
    TPanel* Panel3;
    TControl* DBGrid;
    TBitBtn* Button_New;
    TBitBtn* button_add;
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
    TKVChild* KVChild;
    TKVDataSource* DSDetail;
    TKVDataSource* DSMaster;

    TProgramRights Rights;
    bool NewBillPending = false;
    TBookmark MasterBookmark;
    TBookmark DetailBookmark;
    QString BillCaption;
    QString LineCaption;
    // Filled by the descendant and handed to the queries.
    TCheckDataArrayRef MasterCheckData = std::make_shared<TCheckDataArray>();
    TCheckDataArrayRef DetailCheckData = std::make_shared<TCheckDataArray>();
    TInsertDataArrayRef DetailInsertData = std::make_shared<TInsertDataArray>();
    TEditDataArrayRef DetailEditData = std::make_shared<TEditDataArray>();
    TKVQuery* MasterDataSet = nullptr;
    TKVQuery* DetailQuery = nullptr;
    TPrintFieldsArray PrintFields;
    // The header's column descriptions and print fields, for the descendant's header controls and
    // print button.
    TFieldsDataArray HeaderFields;
    TPrintFieldsArray HeaderPrintFields;

    virtual void FormCreate(TObject* Sender);
    virtual void FormShow(TObject* Sender);
    virtual void FormKeyDown(TObject* Sender, WORD& Key, TShiftState Shift);
    virtual void Button_NewClick(TObject* Sender);
    virtual void button_addClick(TObject* Sender);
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
    virtual void DBGridDblClick(TObject* Sender);

    // The descendant's own writes of a save (保存), run inside its transaction after the header and
    // the line were written; a refusal (an exception, or the silent abort after its message) rolls
    // the whole save back.
    virtual void SaveBillSteps() {}
    // The descendant's own writes of a delete (删除), run inside its transaction after the current
    // line (WholeBill False) or the header (True) was deleted; a refusal rolls the delete back. The
    // choice of what to delete is made before the transaction opens.
    virtual void DeleteBillSteps(bool /*WholeBill*/) {}

    void PrepareQuery(TKVQuery* Query);
    void ApplyRights(TKVDataSource* DS);
    TRecordButtons RecordButtons() const;

private:
    void ForgetBookmarks();
    void CheckBothOpen() const;
    // Runs Writes in one transaction; when they fail (False or an exception) it is rolled back and
    // both queries are put back as they were. True when everything was written.
    bool WriteBill(const std::function<bool()>& Writes);
    // Deletes the current header without asking; a header never written goes from the list only.
    void DeleteHeader();
    // Runs Delete and the descendant's delete steps in one transaction.
    void DeleteInOneWork(bool WholeBill, const std::function<void()>& Delete);
    // After a failed 新单: nothing of it stays, neither a local header nor the header query's flags.
    void DropFailedNewBill(TObject* Sender);
};

// Bill popup buttons out of sight, so their keys do nothing either: hidden and moved off the row,
// 80 apart from the left 2000, at Top.
void ParkBillButtons(std::initializer_list<TBitBtn*> Buttons, int Top);

// A line has a value worth saving: a field other than CREATE_NAME and CREATE_DATE whose text is
// not blank.
bool LineHasValues(const TDataSet* Line);

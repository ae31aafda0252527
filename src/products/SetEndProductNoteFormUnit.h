#pragma once
// TSetEndProductNoteForm: "产品说明录入编辑窗口", the one free note of a product
// (KV_ENDPRODUCT_NOTE_TABLE), its row created at its first edit; the Add right enables edit and
// delete.

#include "KVBasePopFormUnit.h"
#include "KVEditUnit.h"

class TSetEndProductNoteForm : public TKVBasePopForm {
public:
    explicit TSetEndProductNoteForm(TComponent* AOwner);

    TKVDBMemo* DBMemo1;
    QString OwnerRecordID;

    void FormShow(TObject* Sender) override;
    void button_editClick(TObject* Sender) override;
    void QueryAfterInsert(TDataSet* DataSet);
};

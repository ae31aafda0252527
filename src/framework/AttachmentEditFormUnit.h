#pragma once
// TEditAttachmentForm: the editor of one attachment of an owner record, working on the rows of
// its list window's query: the file is chosen and copied in through the title's button, the note
// and running number are typed.

#include "AttachmentStoreUnit.h"
#include "KVBasePopEditShowFormUnit.h"
#include "KVEditUnit.h"
#include "StdCtrlsUnit.h"

class TEditAttachmentForm : public TKVBasePopEditShowForm {
public:
    TEditAttachmentForm(TComponent* AOwner, const TAttachmentOwner& Owner, TAttachmentKind Kind);

    TLabel* LabelHeader;
    TLabel* Label1;
    TLabel* Label2;
    TLabel* Label3;
    TKVDBComboEdit* KVDBComboEdit1;  // the title, always read-only
    TKVDBEdit* KVDBEdit1;            // NOTE
    TKVDBEdit* KVDBEdit2;            // the running number

    QString OwnerRecordID;
    QString HeaderText;
    bool AddOnShow = false;
    bool EditOnShow = false;
    const TAttachmentSide& Side() const { return FSide; }

    void FormCreate(TObject* Sender) override;
    void FormShow(TObject* Sender) override;
    void Button_addClick(TObject* Sender) override;
    void button_editClick(TObject* Sender) override;
    void button_saveClick(TObject* Sender) override;
    void KVDBComboEdit1ButtonClick(TObject* Sender);

private:
    TAttachmentSide FSide;
};

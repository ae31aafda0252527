#pragma once
// TSelectAttachmentForm: the list of the documents or pictures of one owner record, from which
// they are added, edited and deleted (with the Add right) and viewed or exported.

#include "AttachmentEditFormUnit.h"
#include "AttachmentStoreUnit.h"
#include "KVAppPopFormUnit.h"
#include "StdCtrlsUnit.h"

class TSelectAttachmentForm : public TKVAppPopForm {
public:
    TSelectAttachmentForm(TComponent* AOwner, const TAttachmentOwner& Owner, TAttachmentKind Kind);

    TLabel* LabelHeader;
    QString OwnerRecordID;
    QString OwnerCode;
    QString OwnerName;
    TFieldsDataArrayRef FieldsData;
    TCheckDataArrayRef CheckData;
    TInsertDataArrayRef InsertData;
    TEditDataArrayRef EditData;
    const TAttachmentSide& Side() const { return FSide; }

    void FormShow(TObject* Sender) override;
    void button_addClick(TObject* Sender) override;
    void button_editClick(TObject* Sender) override;
    virtual void button_findClick(TObject* Sender);
    void QueryBeforeDelete(TDataSet* DataSet);
    void LoadAttachmentList();

protected:
    // The editor of this list's kind; a thin subclass names its own class.
    virtual TEditAttachmentForm* CreateEditor();
    // The header line: the owner's code and name under their captions.
    virtual QString HeaderCaption() const;

private:
    void OpenEditor(bool Adding);
    TAttachmentSide FSide;
};

// Shows List modally for one owner record (its record id, code and name, and the add right of the
// owner's list), Button disabled meanwhile and enabled again on every path; List is freed.
void ShowOwnerAttachments(TSelectAttachmentForm* List, const QString& RecordID, const QString& Code,
                          const QString& Name, bool RightAdd, TControl* Button);

#pragma once
// TEditClientForm: "客户资料录入编辑窗口", the single-client popup on its caller's client query. Its
// field panel is laid out from the client field layout; besides the laid-out fields it offers the
// region picker, the value lists of the spare text fields, the date picker, the employee picker,
// verification and a status strip. Every step acts on the caller's rows.

#include "AttachmentStoreUnit.h"
#include "FieldsDataUnit.h"
#include "KVEditUnit.h"
#include "RegionRecordEditFormUnit.h"

class TDataSet;

// Label24 shows the client's full region path; Panel3 is the status strip.
class TEditClientForm : public TRegionRecordEditForm {
public:
    explicit TEditClientForm(TComponent* AOwner);

    TKVDBEdit* KVDBEdit41;  // CLIENT_ID
    TKVDBEdit* KVDBEdit5;   // CLIENT_NAME
    TKVDBEdit* KVDBEdit_CLIENT_ADD;
    TKVDBEdit* KVDBEdit_TEXT_NOTE;
    TKVDBComboEdit* KVDBComboEdit_CLIENT_EMPLOYEE_NAME;

    // ---- inputs
    TDataSet* LayoutQuery = nullptr;
    QString RegionCode;
    TCheckDataArrayRef CheckData;
    bool AddOnShow = false;
    bool EditOnShow = false;
    // The caller's owner sweep that its before-delete step runs: the copies it noted are removed
    // once the delete is stored. Without it the delete is the query's own.
    TAttachmentSweep* Sweep = nullptr;

    void FormShow(TObject* Sender) override;
    void Button_addClick(TObject* Sender) override;
    void button_editClick(TObject* Sender) override;
    void button_saveClick(TObject* Sender) override;
    void button_cancelClick(TObject* Sender) override;
    void button_deleteClick(TObject* Sender) override;
    void button_OkClick(TObject* Sender) override;

    void ApplyFieldLayout();
    // True when a value was chosen and written (N 1 to 6).
    bool ChooseTextField(int N);
    bool ChooseEmployee();
    bool ChooseRegion();
    // True when a date was picked and written (N 1 to 3).
    bool ChooseDate(int N);
    void ShowStatus();

    TKVDBEdit* PlainEditor(const QString& FieldName) const;
    TKVDBComboEdit* ChoiceEditor(const QString& FieldName) const;

private:
    void BuildFieldPanel();
    void BindPickers();
};

// The status strip's colour of a client's status: red while "未审核", the button face otherwise.
TColor ClientStatusColor(const QString& Status);

#pragma once
// TEditClientPhoneForm: "客户来电记录录入编辑窗口", the call record editor on the call log's query.
// Its record panel is laid out from the call-record layout; below it stand the caller's number, the
// call date and time and the status panel, above it the region line. It adds, edits, deletes and
// steps through the calls, changes a call's status, picks the region, the client, the spare texts'
// values and the dates.

#include "FieldsDataUnit.h"
#include "KVEditUnit.h"
#include "RegionRecordEditFormUnit.h"

class TDataSet;

// Panel3, the status panel, stands in the fixed bottom row.
class TEditClientPhoneForm : public TRegionRecordEditForm {
public:
    explicit TEditClientPhoneForm(TComponent* AOwner);

    TPanel* Panel5;   // the fixed bottom row
    TLabel* Label25;  // "来电号码"
    TKVDBEdit* KVDBEdit_PHONE_NUMBER;
    TLabel* Label26;  // "来电时间"
    TKVDBComboEdit* KVDBComboEdit_PHONE_DATE;
    TKVDBEdit* KVDBEdit_PHONE_TIME;

    // ---- inputs
    TDataSet* CallLayoutQuery = nullptr;
    TKVQuery* ClientLayoutQuery = nullptr;
    TCheckDataArray* CallChecks = nullptr;  // the list query's checks
    bool StartAdding = false;
    bool StartEditing = false;

    // The region last chosen with the region picker in this editor.
    QString RememberedRegion;

    void FormShow(TObject* Sender) override;
    void FormDestroy(TObject* Sender) override;
    void Button_addClick(TObject* Sender) override;
    void button_editClick(TObject* Sender) override;
    void button_saveClick(TObject* Sender) override;
    void button_cancelClick(TObject* Sender) override;
    void button_deleteClick(TObject* Sender) override;
    void button_OkClick(TObject* Sender) override;  // "审核[F3]"

    void ApplyFieldLayout();
    void ChooseCallRegion();
    void ShowCallStatus();
    // The client-name box's button; True when a client was copied into the call.
    bool PickClient();
    // A spare text's value list (N 1 to 6); True when a value was written.
    bool ChooseTextField(int N);
    // A date box's calendar: N 0 the call date, 1 to 3 the spare dates; True when a date was written.
    bool ChooseDate(int N);

    TKVDBEdit* PlainEditor(const QString& FieldName) const;
    TKVDBComboEdit* ButtonEditor(const QString& FieldName) const;

private:
    void BuildRecordPanel();
    void BuildBottomRow();
    void BindPickers();
};

// The status panel's colour of a call's status: red while "未处理", the button face otherwise.
TColor CallStatusColor(const QString& Status);
// The refusal of a save by the texts of the number and date boxes ('' when the save may go on).
QString CallSaveRefusal(const QString& NumberText, const QString& DateText);

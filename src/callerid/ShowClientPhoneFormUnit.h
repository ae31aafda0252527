#pragma once
// TShowClientPhoneForm: "客户来电录入编辑窗口", the window the call timer fills with one call row per
// incoming number. A saved call without client is matched to the clients by its number; from the
// window the user changes a call's status, chooses its region, and opens the caller's client data
// and delivery bills.

#include <memory>

#include "KVAppPopFormUnit.h"
#include "PickServiceUnit.h"
#include "StdCtrlsUnit.h"

class TQuery;
class TSelectClientRegionForm;
class TSelectEmployeeForm;
class TSelectEndproductTypeForm;
class TCanvas;

class TShowClientPhoneForm : public TKVAppPopForm {
public:
    explicit TShowClientPhoneForm(TComponent* AOwner);
    ~TShowClientPhoneForm() override;

    TLabel* LabelNumber;
    TLabel* LabelTime;
    TBitBtn* SpeedButton1;  // 来电客户资料
    TBitBtn* SpeedButton2;  // 来电送水资料
    TBitBtn* SpeedButton3;  // 客户区域选择
    TQuery* QyFieldName;
    TKVQuery* QyClientFieldName;
    TKVQuery* QyClientRegion;

    TSelectClientRegionForm* RegionPicker = nullptr;
    TSelectEmployeeForm* EmployeePicker = nullptr;
    TSelectEndproductTypeForm* ProductTypePicker = nullptr;
    std::unique_ptr<IClientPicker> ClientPicker;
    std::unique_ptr<IProductPicker> ProductPicker;

    void FormCreate(TObject* Sender) override;
    void FormShow(TObject* Sender) override;
    void button_OkClick(TObject* Sender) override;
    void QueryAfterInsert(TDataSet* DataSet);
    void QueryAfterPost(TDataSet* DataSet);
    void QueryAfterScroll(TDataSet* DataSet);
    void DBGridApplyCellAttr(TObject* Sender, TField* Field, TCanvas* Canvas, int State);
    void DSStateChange(TObject* Sender);
    void SpeedButton1Click(TObject* Sender);
    void SpeedButton2Click(TObject* Sender);
    void SpeedButton3Click(TObject* Sender);

    // The call's client from the clients whose phone matches its number: one is taken, several are
    // offered in the client picker, none leaves the call as it is.
    void MatchCallerToClient();
    void ChooseCallRegion();
    // The client-name box's button: a client found by the box's text, copied into the call.
    void PickClientByName();
    // A spare text box's value-list button (N 1 to 6), and a date box's calendar button (N 1 to 3).
    void PickPhoneTextValue(int N);
    void PickPhoneDate(int N);
    // The header strip from the current call.
    void ShowCallHeader();

private:
    void BuildRecordPanel();
    void ApplyCallFieldLayout();
    void OrderCallFields();
    void ResetCallColumns();
    void LoadCallColumns();
    void KeepCallFieldCaption(const QString& FieldName, const QString& Caption);
    void SeedClientLayout();
    void EnsurePickers();
    bool HasCurrentCall() const;
    bool EditingCall() const;
    QString CurrentNumber() const;
    void TakeClient(const TPickedClient& Client);

    TFieldsDataArrayRef FColumns;
};

// Background and text colour of a call row by status and selection; False: the grid's own.
bool CallRowColours(const QString& Status, bool Selected, int& Background, int& Text);

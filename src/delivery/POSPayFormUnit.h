#pragma once
// TPOSPayForm: "收费结帐窗口", the checkout of one delivery bill in cash ("现金结账": amount received,
// change, collector, note) or in dudud tickets ("水票结账"). "结帐[F2-F4]" writes payment, settled
// status and verifier and, for a bill still "未派送", posts its goods out, in one transaction, and
// closes with OK; a refusal keeps the window open with nothing written.

#include "DeliveryStatusUnit.h"
#include "DialogControlsUnit.h"
#include "ExtCtrlsUnit.h"
#include "FieldsDataUnit.h"
#include "KVEditUnit.h"

class TKVQuery;
class TSelectEmployeeForm;
class TSelectPrintTableForm;

// Whether Received falls short of Due. A return (Due below zero) compares the two by size: a refund
// smaller than the amount due falls short, one at least as large does not.
bool ReceivedFallsShort(double Received, double Due);

class TPOSPayForm : public TForm {
public:
    explicit TPOSPayForm(TComponent* AOwner);

    // ---- inputs of the caller
    int MoneyDecimals = 1;
    QString MoneyRule;
    QString OldStatus;
    int CostDecimals = 1;
    QString CostRule;
    TKVQuery* BillDataSet = nullptr;
    TPrintFieldsArray PrintFields;
    QString PrintBinding;
    TSelectEmployeeForm* EmployeePicker = nullptr;
    // False when the layout names no collector: the collector boxes are hidden and the bill keeps
    // the collector it has.
    bool CollectorShown = true;

    // ---- components
    TPanel* Panel3;  // the mode title
    TPanel* Panel_money;
    TPanel* Panel_paper;
    TPanel* Panel4;
    TLabel *Label1, *Label11, *Label4, *Label5, *Label8;
    TLabel *Label7, *Label9, *Label2, *Label6;
    TKVEdit* KVEdit5;  // due money
    TKVEdit* KVEdit2;  // received money
    TKVEdit* KVEdit3;  // change
    TKVEdit* KVEdit4;  // cash note
    TKVEdit* KVEdit1;  // due tickets
    TKVEdit* KVEdit6;  // received tickets
    TKVEdit* KVEdit8;  // ticket note
    TKVComboEdit* KVComboEdit3;  // cash collector
    TKVComboEdit* KVComboEdit1;  // ticket collector
    TRadioButton* RadioButton1;  // "现金结账"
    TRadioButton* RadioButton2;  // "水票结账"
    TButton* Button_Cancel;
    TButton* Button_Save;
    TButton* Button_Card;  // the hidden print action

    bool CashMode() const { return RadioButton1->Checked(); }

    void FormCreate(TObject* Sender);
    void FormShow(TObject* Sender);
    void FormActivate(TObject* Sender);
    void FormKeyDown(TObject* Sender, WORD& Key, TShiftState Shift);
    void RadioButton1Click(TObject* Sender);
    void RadioButton2Click(TObject* Sender);
    void KVEdit2Change(TObject* Sender);
    void KVComboEdit3ButtonClick(TObject* Sender);
    void Button_SaveClick(TObject* Sender);
    void Button_CancelClick(TObject* Sender);
    void Button_CardClick(TObject* Sender);
    // Puts the picked employee's name into Box.
    void PickCollector(TKVComboEdit* Box);

protected:
    // The template chooser of the print action.
    virtual TSelectPrintTableForm* NewPrintChooser();

private:
    void FocusReceived();
    // The checks before the write; false after the refusal or a No.
    bool MaySettle(TKVEdit* Received, TKVEdit* Due, bool Cash);
};

// What a status change hands the checkout window besides the bill row.
struct TCheckoutSetup {
    TDeliveryBill Bill;
    int MoneyDecimals = 1;
    QString MoneyRule;
    QString OldStatus;
    TPrintFieldsArray PrintFields;
    QString PrintBinding;
    TSelectEmployeeForm* EmployeePicker = nullptr;
};

// Fills the checkout's inputs and controls from Setup and the bill row: notes, due and received
// amounts and tickets with their captions, the collectors (hidden without a collector caption) and
// the date panel.
void FillCheckoutWindow(TPOSPayForm& Form, const TCheckoutSetup& Setup);
// Creates, fills, shows modally and frees the checkout window; true when it settled the bill.
bool ShowCheckoutWindow(const TCheckoutSetup& Setup);
